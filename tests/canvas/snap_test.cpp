// Object snap on the headless harness: each mode, its status text, the tolerance and the
// automatic order.
#include <gtest/gtest.h>

#include "canvas/canvas_harness.h"
#include "model/stores.h"
#include "select/snap.h"
#include "state/state_codes.h"

namespace vn::test::snap_test {
namespace {

class Snap : public CanvasHarness {
 protected:
  void ExpectPoint(double x, double y) {
    ASSERT_GE(f.TenKensakuSu, 1);
    EXPECT_NEAR(f.TenKensakuX[0], x, 1e-9);
    EXPECT_NEAR(f.TenKensakuY[0], y, 1e-9);
  }
};

TEST_F(Snap, AutomaticTakesTheNearEndOfALine) {
  Line(0, 0, 50, 20);
  KrickTenKensaku(f, 49.2, 20.5);
  ExpectPoint(50, 20);
  EXPECT_EQ(f.TenKensakuSu, 1);
  EXPECT_EQ(Status(), "端点");
  EXPECT_FLOAT_EQ(f.SentakHaba, 1.5f);  // the pick took 1/200 of the visible width
}

TEST_F(Snap, AutomaticPrefersTheIntersectionOverANearbyPoint) {
  Line(-40, 0, 40, 0);
  Line(0, -40, 0, 40);
  Point(0.5, 0.5);
  KrickTenKensaku(f, 0.4, -0.3);
  ExpectPoint(0, 0);
  EXPECT_EQ(f.TenKensakuSu, 1);
  EXPECT_EQ(Status(), "交点");
}

TEST_F(Snap, AutomaticTakesAnExistingPoint) {
  Line(-40, 0, 40, 0);
  const std::int32_t p = Point(10, 1);
  KrickTenKensaku(f, 10.3, 0.6);  // near the line too, but the point search comes first
  ExpectPoint(10, 1);
  EXPECT_EQ(Status(), "点");
  EXPECT_EQ(f.TenKensakuBangou[0], p);
}

TEST_F(Snap, AutomaticFindsNothingOutsideTheTolerance) {
  Line(0, 0, 50, 0);
  KrickTenKensaku(f, 51.6, 0);  // 1.6 beyond the end with a tolerance of 1.5
  EXPECT_EQ(f.TenKensakuSu, 0);
  EXPECT_EQ(Status(), "");
  KrickTenKensaku(f, 51.4, 0);
  ExpectPoint(50, 0);
}

TEST_F(Snap, AutomaticLineAndCircleTakeTheMeetingPointInsideTheSquare) {
  Line(-40, 0, 40, 0);
  Circle(0, 0, 10);
  KrickTenKensaku(f, -9.5, 0.5);
  ExpectPoint(-10, 0);
  EXPECT_EQ(Status(), "交点");
  KrickTenKensaku(f, 9.6, -0.4);
  ExpectPoint(10, 0);
}

TEST_F(Snap, AutomaticGoesOnWhenNeitherMeetingPointIsNearTheClick) {
  Line(-40, 9, 40, 9);
  Circle(0, 0, 10);  // meets the line at x = +-4.36, far from the click
  KrickTenKensaku(f, 0.5, 9.7);
  EXPECT_EQ(Status(), "端点");  // the end-point search takes the line's nearer end
  ExpectPoint(40, 9);
}

// Every mode with the status text it writes.
TEST_F(Snap, EachModeShowsItsStatusText) {
  Line(-40, 0, 40, 0);         // 2
  Line(0, -40, 0, 40);         // 3
  Line(60, 60, 100, 60);       // 4
  Circle(-60, 60, 10, 0, 90);  // 2: an arc, start (-50, 60), end (-60, 70)
  Circle(60, -60, 10);         // 3: a full circle
  Point(-60, -60);
  Circle(20, 0, 5);  // 4: meets line 2 at (15, 0) and (25, 0)
  struct Case {
    int mode;
    std::int16_t zukei;
    double x, y;
    const char* status;
    double px, py;
  };
  const Case cases[] = {
      {1, 0, 15.4, 0.4, "交点", 15, 0},         {2, 0, 99, 60.5, "線の端点", 100, 60},
      {2, 0, -59.5, 69.8, "円の端点", -60, 70}, {3, 0, 70, 60.5, "線の中点", 80, 60},
      {3, 0, -52.5, 66, "円の中点", -60, 60},   {4, 1, 60, -50.5, "円の接線", 60, -50},
      {4, 2, 50.5, -60.3, "円の接線", 50, -60}, {5, 0, -60.5, -59.4, "２D点", -60, -60},
      {10, 0, 0.5, 0.5, "交点", 0, 0},          {10, 0, -60.5, -59.4, "点", -60, -60},
      {10, 0, 99, 60.5, "端点", 100, 60},
  };
  // The intersection mode on two lines keeps their single meeting point without a text.
  f.KrickShurui = KrickShurui::Intersection;
  KrickTenKensaku(f, 0.5, 0.5);
  ExpectPoint(0, 0);
  EXPECT_EQ(Status(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.x << "," << c.y);
    f.KrickShurui = static_cast<std::int16_t>(c.mode);
    f.ZukeiShurui = c.zukei;
    KrickTenKensaku(f, c.x, c.y);
    EXPECT_EQ(Status(), c.status);
    ExpectPoint(c.px, c.py);
  }
  // Tangent mode while a circle is drawn: the text only, no point.
  f.KrickShurui = KrickShurui::Tangent;
  f.ZukeiShurui = ZukeiShurui::Circle;
  KrickTenKensaku(f, 60, -50.5);
  EXPECT_EQ(Status(), "接線");
  EXPECT_EQ(f.TenKensakuSu, 0);
  // Any other kind finds nothing.
  f.KrickShurui = 7;
  f.ZukeiShurui = ZukeiShurui::None;
  KrickTenKensaku(f, 0.5, 0.5);
  EXPECT_EQ(f.TenKensakuSu, 0);
  EXPECT_EQ(Status(), "");
}

TEST_F(Snap, EndPointModeTiesAndDirections) {
  f.KrickShurui = KrickShurui::EndPoint;
  Line(0, 0, 2, 0);
  KrickTenKensaku(f, 1, 0.2);  // equidistant: the second end
  ExpectPoint(2, 0);
  EXPECT_NEAR(f.KensakuSenKakudo, 180, 1e-9);  // from the chosen end towards the other
  KrickTenKensaku(f, 0.3, 0.2);
  ExpectPoint(0, 0);
  EXPECT_NEAR(f.KensakuSenKakudo, 0, 1e-9);
}

TEST_F(Snap, EndPointModeOnAFullCircleFindsNothing) {
  f.KrickShurui = KrickShurui::EndPoint;
  Circle(0, 0, 10);
  KrickTenKensaku(f, 0, 10.5);
  EXPECT_EQ(f.TenKensakuSu, 0);
}

TEST_F(Snap, EndPointOfAnArcMayTakeAQuadrantPointForADimension) {
  Circle(0, 0, 10, 30, 150);  // the top quadrant (0, 10) lies on the arc
  f.KrickShurui = KrickShurui::Automatic;
  f.SunpouShurui = SunpouShurui::Vertical;  // vertical dimension
  KrickTenKensaku(f, 0.3, 10.4);
  ExpectPoint(0, 10);
  EXPECT_EQ(Status(), "端点");
}

TEST_F(Snap, MidpointModeSkipsConstructionLines) {
  f.KrickShurui = KrickShurui::MidPoint;
  f.MugenSenFlag = MugenSenFlag::Construction;
  Line(-1000000, 5, 1000000, 5);
  KrickTenKensaku(f, 0, 5.5);
  EXPECT_EQ(f.TenKensakuSu, 0);
}

TEST_F(Snap, PointModeLaterPointWinsAndDimensionPointsAreSkipped) {
  f.KrickShurui = KrickShurui::Point;
  Point(0, 0);
  const std::int32_t later = Point(0.5, 0.5);
  KrickTenKensaku(f, 0.2, 0.2);
  EXPECT_EQ(f.TenKensakuBangou[0], later);
  ExpectPoint(0.5, 0.5);
  f.TenIro[later] = f.SunpouIro;
  KrickTenKensaku(f, 0.2, 0.2);
  EXPECT_EQ(f.TenKensakuBangou[0], later - 1);
  ExpectPoint(0, 0);
}

TEST_F(Snap, TangentTopBottomLeftRight) {
  f.KrickShurui = KrickShurui::Tangent;
  Circle(0, 0, 10);
  f.ZukeiShurui = ZukeiShurui::Horizontal;  // horizontal line
  KrickTenKensaku(f, 0, 10.4);
  ExpectPoint(0, 10);
  KrickTenKensaku(f, -10.4, 0);  // at the centre's height: the bottom
  ExpectPoint(0, -10);
  f.ZukeiShurui = ZukeiShurui::Vertical;  // vertical line
  KrickTenKensaku(f, 0, -10.4);  // at the centre's x: the left
  ExpectPoint(-10, 0);
  KrickTenKensaku(f, 10.4, 0.5);  // (direction exactly 0 from the centre misses a full circle)
  ExpectPoint(10, 0);
}

TEST_F(Snap, SolidPointsBeyondTheResultSlotsStopAtCapacity) {
  // Sixty points of solids on one spot: the results hold 51 of them and the search ends
  // normally instead of failing.
  for (int i = 0; i < 60; ++i) Point(5, 5);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] != kJoutaiErased)
      f.TenJoutai[i] = static_cast<std::int16_t>(kBlockCodeBase + 1);
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  KrickTenKensaku(f, 5.1, 5.1);
  EXPECT_EQ(f.TenKensakuSu, kTenKensakuUpper + 1);
  EXPECT_EQ(Status(), "立体点");
  EXPECT_EQ(f.Senhozon3D[0], 1);
  EXPECT_EQ(f.Senhozon3D[50], 1);
}

TEST_F(Snap, ThreeDPointSearchByViewQuadrant) {
  f.SentakHaba = 1;
  Block3DRecord& b = f.Block3DTable[3];
  b.Kata = BlockKata::Point;
  b.Chouten[1] = {10, 20, 30};
  Ten3DKensaku(f, 40, 40);  // upper right: no view
  EXPECT_EQ(f.Ten3DKensakuFlag, 0);
  Ten3DKensaku(f, -10.2, 30.3);  // front view: (-x, z)
  EXPECT_EQ(f.Ten3DKensakuFlag, kTen3DFound);
  EXPECT_EQ(f.Ten3DKensakuBlock, 3);
  EXPECT_EQ(f.Ten3DKensakuTen[2], 30);
  EXPECT_EQ(Status(), "立体点");
  Ten3DKensaku(f, 30.2, -19.9);  // side view: (z, -y)
  EXPECT_EQ(f.Ten3DKensakuFlag, kTen3DFound);
  Ten3DKensaku(f, -10.2, -25);  // plan view (-x, -y) = (-10, -20): too far
  EXPECT_EQ(f.Ten3DKensakuFlag, 0);
}

TEST_F(Snap, MiddleButtonTakesTheRawPointLeftButtonSnaps) {
  Line(0, 0, 50, 0);
  MouseDownPress p;
  p.X = 49.5f;
  p.Y = 0.5f;
  double x = 0, y = 0;
  p.Button = 4;
  ASSERT_TRUE(TakePressPoint(f, p, x, y));
  EXPECT_DOUBLE_EQ(x, 49.5f);
  EXPECT_DOUBLE_EQ(y, 0.5f);
  p.Button = 1;
  ASSERT_TRUE(TakePressPoint(f, p, x, y));
  EXPECT_DOUBLE_EQ(x, 50);
  EXPECT_DOUBLE_EQ(y, 0);
  p.Button = 2;
  EXPECT_FALSE(TakePressPoint(f, p, x, y));
  p.Button = 1;
  p.X = 20;
  p.Y = 30;  // nothing near
  EXPECT_FALSE(TakePressPoint(f, p, x, y));
}

// A click whose snap finds two points gives no single snap, though the press point takes the
// first of them; one point found is taken by both.
TEST_F(Snap, SingleSnapRefusesTwoCandidates) {
  f.ZukeiShurui = ZukeiShurui::Rectangle;  // projection points snap while a figure is drawn
  MouseDownPress p;
  p.Button = 1;
  p.X = 1;
  double x = -1, y = -1;
  Ten5000Stock(f, 1, 0, 1);
  ASSERT_TRUE(TakeSingleSnap(f, p, x, y));
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  Ten5000Stock(f, 1, 0, 1);
  x = y = -1;
  EXPECT_FALSE(TakeSingleSnap(f, p, x, y));
  EXPECT_EQ(f.TenKensakuSu, 2);
  EXPECT_DOUBLE_EQ(x, -1);
  ASSERT_TRUE(TakePressPoint(f, p, x, y));
  EXPECT_DOUBLE_EQ(x, 1);
  p.X = 30;  // nothing near
  EXPECT_FALSE(TakeSingleSnap(f, p, x, y));
}

}  // namespace
}  // namespace vn::test::snap_test
