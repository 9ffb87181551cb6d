#include <cmath>

#include "canvas/canvas_harness.h"
#include "geometry/segment_band.h"
#include "geometry/construction_lines.h"
#include "input/value_keys.h"
#include "state/state_codes.h"
#include "platform/surface.h"

namespace vn::test::segments_test {
namespace {

class Segments : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.ZukeiShurui = ZukeiShurui::Segment;  // the segment command armed
    base = f.SenSaigo;
  }
  // Lines stored since the fixture was set up; the first of them is line L(1).
  std::int32_t Stored() const { return f.SenSaigo - base; }
  std::int32_t L(std::int32_t k) const { return base + k; }
  std::int32_t base = 0;
  // What the release of the first press does: the band begins at the start point.
  void Release() {
    if (f.GomuMode == GomuMode::Started) {
      f.GomuMode = GomuMode::Shown;
      f.PenX2 = f.WakuKaishiX;
      f.PenY2 = f.WakuKaishiY;
    }
  }
  // Band lines (colour 0) between the two points in either order, by draw mode.
  int BandLines(double x1, double y1, double x2, double y2, int mode) const {
    int n = 0;
    for (const auto& c : canvas.CallsOf("Line")) {
      if (c.color != 0 || c.draw_mode != mode) continue;
      const bool same =
          (c.args[0] == x1 && c.args[1] == y1 && c.args[2] == x2 && c.args[3] == y2) ||
          (c.args[0] == x2 && c.args[1] == y2 && c.args[2] == x1 && c.args[3] == y1);
      if (same) ++n;
    }
    return n;
  }
};

TEST_F(Segments, TwoClicksWithSnapOffStoreOneSegmentPlainAfterTheNextReset) {
  f.KrickShurui = 0;  // snap off
  Press(4, 0, 0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  EXPECT_EQ(f.GomuMode, GomuMode::Started);
  EXPECT_EQ(Stored(), 0);
  Release();
  SegmentPointBandMove(f, 60, 0);
  SegmentPointBandMove(f, 100, 0);
  Press(4, 100, 0);

  ASSERT_EQ(Stored(), 1);
  EXPECT_EQ(f.SenJoutai[L(1)], kJoutaiNew);
  EXPECT_EQ(f.SenMugen[L(1)], 0);
  EXPECT_DOUBLE_EQ(f.SenX1[L(1)], 0);
  EXPECT_DOUBLE_EQ(f.SenY1[L(1)], 0);
  EXPECT_DOUBLE_EQ(f.SenX2[L(1)], 100);
  EXPECT_DOUBLE_EQ(f.SenY2[L(1)], 0);
  EXPECT_DOUBLE_EQ(f.SenKakudoArr[L(1)], 0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);

  // The next press settles the new set: the segment becomes plain, and no chaining.
  Press(4, 300, 300);
  EXPECT_EQ(f.SenJoutai[L(1)], kJoutaiPlain);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  EXPECT_DOUBLE_EQ(f.BatuTenSaigoX, 300);
}

TEST_F(Segments, TheBandIsErasedWithTheInvertingPenNeverPaintedBlack) {
  f.KrickShurui = 0;
  Press(4, 0, 0);
  Release();
  SegmentPointBandMove(f, 100, 0);
  Press(4, 100, 0);
  // Drawn once by the move and once more by the second click: the two inversions cancel.
  EXPECT_EQ(BandLines(0, 0, 100, 0, kDrawModeNotMergePen), 2);
  EXPECT_EQ(BandLines(0, 0, 100, 0, kDrawModeCopyPen), 0);
  EXPECT_EQ(canvas.DrawMode(), kDrawModeCopyPen);
}

TEST_F(Segments, LeftClicksSnapToPointsAndTheRightButtonDoesNothing) {
  Point(0, 0);
  Point(100, 50);
  Press(2, 0, 0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  Press(1, 0.4f, -0.3f);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld);
  EXPECT_DOUBLE_EQ(f.BatuTenSaigoX, 0);
  Release();
  Press(2, 50, 50);
  EXPECT_EQ(Stored(), 0);
  Press(1, 100.3f, 49.8f);
  ASSERT_EQ(Stored(), 1);
  EXPECT_DOUBLE_EQ(f.SenX2[L(1)], 100);
  EXPECT_DOUBLE_EQ(f.SenY2[L(1)], 50);
}

TEST_F(Segments, CtrlStoresTheSegmentSnappedToWholeDegrees) {
  f.KrickShurui = 0;
  Press(4, 0, 0);
  Release();
  f.CtrlFlag = CtrlFlag::Held;
  const double a = 30.4 * 3.14159265358979 / 180;
  const double cx = 100 * std::cos(a), cy = 100 * std::sin(a);
  SegmentPointBandMove(f, cx, cy);
  EXPECT_EQ(Status(), "30");
  EXPECT_DOUBLE_EQ(f.SenKakudoArr[0], 30);
  Press(4, static_cast<float>(cx), static_cast<float>(cy));
  ASSERT_EQ(Stored(), 1);
  EXPECT_NEAR(f.SenKakudoArr[L(1)], 30, 1e-9);
  // The end is the foot of the perpendicular from the cursor on the 30 degree direction.
  EXPECT_NEAR(std::hypot(f.SenX2[L(1)], f.SenY2[L(1)]),
              100 * std::cos(0.4 * 3.14159265358979 / 180), 1e-6);
  EXPECT_EQ(f.SenX1[0], 0);
  EXPECT_EQ(f.SenX2[0], 0);

  // Ctrl again right after, without a band move under Ctrl: entry 0 is zero, nothing stored.
  Press(4, 10, 10);
  Release();
  Press(4, 50, 20);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
}

TEST(SegmentBand, TangentBandAngleSnapsToMultiplesOf15) {
  const struct {
    double in, out;
  } cases[] = {{7.1, 15}, {7.0, 0}, {22.0, 30}, {21.9, 15}, {-7.1, -15}, {0, 0}, {-180, -180}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SnapTangentAngle(c.in), c.out) << c.in;
}

// Distance from (cx, cy) to the line through line n.
double distance_to_line(const Form1& f, std::int32_t n, double cx, double cy) {
  const double dx = f.SenX2[n] - f.SenX1[n], dy = f.SenY2[n] - f.SenY1[n];
  return std::abs((cx - f.SenX1[n]) * dy - (cy - f.SenY1[n]) * dx) / std::hypot(dx, dy);
}

TEST_F(Segments, FromAPointToACircleTheSegmentTouchesItOnThePickedSide) {
  f.KrickShurui = KrickShurui::Tangent;  // tangent snap: a click on a circle picks it
  Circle(50, 0, 20);
  Press(4, -50, 0);
  Release();
  // A left click finds no point but the one circle under it.
  Press(1, 50, 20);
  ASSERT_EQ(Stored(), 1);
  EXPECT_NEAR(distance_to_line(f, L(1), 50, 0), 20, 1e-9);
  EXPECT_GT(f.SenY2[L(1)] + f.SenY1[L(1)], 0);  // the upper tangent: the circle was picked on top
  EXPECT_EQ(f.Enhozon[0], 0);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
}

// A circle picked first: a snapped or a typed point ends the segment tangent to it from there.
TEST_F(Segments, FromAPickedCircleToASnappedOrTypedPointTheSegmentTouchesTheCircle) {
  Circle(50, 0, 20);
  Point(-50, 0);
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "snapped");
    base = f.SenSaigo;
    f.KrickShurui = KrickShurui::Tangent;  // tangent snap: the click picks the circle
    Press(1, 50, 20);
    ASSERT_NE(f.Enhozon[0], 0);
    f.KrickShurui = kKrickShuruiJidou;
    if (typed) {
      // The point typed into the x and y boxes, then Enter in the y box.
      f.Textx->SetText("-50");
      f.Texty->SetText("0");
      int key = kKeyReturn;
      Texty_KeyPress(f, key);
    } else {
      Press(1, -50.2f, 0.1f);
    }
    ASSERT_EQ(Stored(), 1);
    EXPECT_NEAR(distance_to_line(f, L(1), 50, 0), 20, 1e-9);
    const bool starts_at_point = std::hypot(f.SenX1[L(1)] + 50, f.SenY1[L(1)]) < 1e-9 ||
                                 std::hypot(f.SenX2[L(1)] + 50, f.SenY2[L(1)]) < 1e-9;
    EXPECT_TRUE(starts_at_point);
    EXPECT_EQ(f.Enhozon[0], 0);
    EXPECT_EQ(f.Senhozon[0], 0);
  }
}

TEST_F(Segments, FromCircleToCircleTheSegmentIsACommonTangent) {
  f.KrickShurui = KrickShurui::Tangent;
  const std::int32_t first = Circle(0, 0, 10);
  Circle(100, 0, 20);
  Press(1, 0, 10);  // the top of the first circle
  EXPECT_EQ(f.GomuMode, GomuMode::Shown);
  EXPECT_EQ(f.Enhozon[0], first);
  Press(1, 100, 20);  // the top of the second
  ASSERT_EQ(Stored(), 1);
  EXPECT_NEAR(distance_to_line(f, L(1), 0, 0), 10, 1e-9);
  EXPECT_NEAR(distance_to_line(f, L(1), 100, 0), 20, 1e-9);
  EXPECT_GT(f.SenY1[L(1)], 0);
  EXPECT_GT(f.SenY2[L(1)], 0);
  // The tangent band was drawn and erased with the inverting pen.
  EXPECT_EQ(canvas.DrawMode(), kDrawModeCopyPen);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
}

TEST_F(Segments, HorizontalAndVerticalLinesByTheMiddleButton) {
  f.ZukeiShurui = ZukeiShurui::Horizontal;
  Press(4, 3, 5);
  ASSERT_EQ(Stored(), 1);
  EXPECT_EQ(f.SenMugen[L(1)], 1);
  EXPECT_DOUBLE_EQ(f.SenX1[L(1)], -1000000);
  EXPECT_DOUBLE_EQ(f.SenY1[L(1)], 5);
  EXPECT_DOUBLE_EQ(f.SenY2[L(1)], 5);
  f.ZukeiShurui = ZukeiShurui::Vertical;
  Press(4, 7, 5);
  ASSERT_EQ(Stored(), 2);
  EXPECT_DOUBLE_EQ(f.SenX1[L(2)], 7);
  EXPECT_DOUBLE_EQ(f.SenY1[L(2)], 1000000);
  EXPECT_DOUBLE_EQ(f.SenY2[L(2)], -1000000);
}

// The right button takes the value typed in the line's box (an empty box is first set to "0"),
// the left one the snapped point; a left click that snaps to nothing stores no line.
TEST_F(Segments, HorizontalAndVerticalLinesByTypedValueAndSnap) {
  const std::int32_t p = Point(3, 8);
  ASSERT_GT(p, 0);
  for (const bool horizontal : {true, false}) {
    SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
    f.ZukeiShurui = horizontal ? 1 : 2;
    TextBox* box = horizontal ? f.Texty : f.Textx;
    const std::int32_t first = f.SenSaigo;
    auto at = [&](std::int32_t n) { return horizontal ? f.SenY1[n] : f.SenX1[n]; };
    auto other_end = [&](std::int32_t n) { return horizontal ? f.SenY2[n] : f.SenX2[n]; };

    box->SetText("");
    Press(2, 40, 40);
    ASSERT_EQ(f.SenSaigo, first + 1);
    EXPECT_EQ(box->Text(), "0");
    EXPECT_DOUBLE_EQ(at(first + 1), 0);
    EXPECT_DOUBLE_EQ(other_end(first + 1), 0);

    box->SetText("12.5");
    Press(2, 40, 40);
    ASSERT_EQ(f.SenSaigo, first + 2);
    EXPECT_DOUBLE_EQ(at(first + 2), 12.5);
    EXPECT_EQ(f.SenMugen[first + 2], 1);
    EXPECT_DOUBLE_EQ(horizontal ? f.SenX1[first + 2] : f.SenY1[first + 2],
                     horizontal ? -1000000 : 1000000);

    Press(1, 3.3f, 8.2f);
    ASSERT_EQ(f.SenSaigo, first + 3);
    EXPECT_DOUBLE_EQ(at(first + 3), horizontal ? 8 : 3);
    EXPECT_DOUBLE_EQ(other_end(first + 3), horizontal ? 8 : 3);
  }
}

// The straight line through two points, given by the middle button or snapped by the left: the
// first point is marked and the next asked for, the second stores the line through both.
TEST_F(Segments, StraightLineThroughTwoPointsByEitherButton) {
  Point(5, 5);
  Point(25, 15);
  struct Case {
    int button;
    float x1, y1, x2, y2;
    const char* next;
  };
  const Case cases[] = {{4, 5, 5, 25, 15, "次の点を打て"},
                        {1, 5.2f, 5.1f, 25.1f, 14.9f, "次の点又は円を選べ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    f.ZukeiShurui = ZukeiShurui::Line;
    const std::int32_t first = f.SenSaigo;
    Press(c.button, c.x1, c.y1);
    EXPECT_EQ(f.SenSaigo, first);
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
    EXPECT_EQ(f.BatuTenSaigoX, 5);
    EXPECT_EQ(f.BatuTenSaigoY, 5);
    EXPECT_EQ(f.Text1->Text(), c.next);
    EXPECT_EQ(f.TextFocusNo, 1);
    Press(c.button, c.x2, c.y2);
    ASSERT_EQ(f.SenSaigo, first + 1);
    EXPECT_EQ(f.Text1->Text(), "直線を描いた");
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
    EXPECT_EQ(f.SenMugen[first + 1], 1);
    // The line through (5, 5) and (25, 15): slope one half.
    const std::int32_t n = first + 1;
    EXPECT_NEAR((f.SenY2[n] - f.SenY1[n]) / (f.SenX2[n] - f.SenX1[n]), 0.5, 1e-9);
    EXPECT_NEAR(f.SenY1[n] - 5, 0.5 * (f.SenX1[n] - 5), 1e-6);
  }
}

class AngleLines : public Segments {
 protected:
  void SetUp() override {
    Segments::SetUp();
    f.ZukeiShurui = ZukeiShurui::AngleLine;
    f.textk = &angle_box;
  }
  // The direction of line n modulo 180 degrees.
  double Direction(std::int32_t n) const {
    const double a =
        std::atan2(f.SenY2[n] - f.SenY1[n], f.SenX2[n] - f.SenX1[n]) * 180 / 3.14159265358979323846;
    return std::fmod(a + 360, 180);
  }
  TextBox angle_box{"textk"};
};

TEST_F(AngleLines, TheAngleIsTakenFromTheReferenceLineEvenAfterLaterPicks) {
  const double r = 30 * 3.14159265358979 / 180;
  const std::int32_t ref = Line(-100, 50, -100 + 80 * std::cos(r), 50 + 80 * std::sin(r));
  const std::int32_t other = Line(-100, -80, 100, -60);
  Press(4, 10, 10);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  Press(1, static_cast<float>(-100 + 40 * std::cos(r)), static_cast<float>(50 + 40 * std::sin(r)));
  EXPECT_EQ(f.KijunSenFlag, KijunSenFlag::Picked);
  EXPECT_EQ(f.KakudoKijunSen, ref);
  f.SentakNo = other;  // a later snap or pick moves the pick index elsewhere
  angle_box.SetText("20");
  const std::int32_t before = f.SenSaigo;
  Press(2, 0, 0);
  ASSERT_EQ(f.SenSaigo, before + 1);
  const std::int32_t n = f.SenSaigo;
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_NEAR(Direction(n), 50, 1e-9);
  // The line runs through the marked point, and the marker stays for the next angle.
  const double dx = f.SenX2[n] - f.SenX1[n], dy = f.SenY2[n] - f.SenY1[n];
  EXPECT_NEAR(((10 - f.SenX1[n]) * dy - (10 - f.SenY1[n]) * dx) / std::hypot(dx, dy), 0, 1e-6);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::InUse);
  // Only the leading number of the box is read.
  angle_box.SetText("30+5");
  Press(2, 0, 0);
  EXPECT_NEAR(Direction(f.SenSaigo), 60, 1e-9);
}

// Distance from (x, y) to the infinite line n.
double off_line(const Form1& f, std::int32_t n, double x, double y) {
  const double dx = f.SenX2[n] - f.SenX1[n], dy = f.SenY2[n] - f.SenY1[n];
  return std::abs((x - f.SenX1[n]) * dy - (y - f.SenY1[n]) * dx) / std::hypot(dx, dy);
}

TEST_F(AngleLines, StraightLinesThroughTwoPointsAndTangentToTwoCircles) {
  f.ZukeiShurui = ZukeiShurui::Line;
  Press(4, 0, 0);
  Press(4, 100, 100);
  std::int32_t n = f.SenSaigo;
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_NEAR(Direction(n), 45, 1e-9);
  EXPECT_NEAR(off_line(f, n, 0, 0), 0, 1e-6);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);

  f.KrickShurui = KrickShurui::Tangent;
  const std::int32_t before = f.SenSaigo;
  Circle(0, -300, 10);
  Circle(100, -300, 20);
  Press(1, 0, -290);
  Press(1, 100, -280);
  ASSERT_EQ(f.SenSaigo, before + 1);
  n = f.SenSaigo;
  EXPECT_NEAR(off_line(f, n, 0, -300), 10, 1e-9);
  EXPECT_NEAR(off_line(f, n, 100, -300), 20, 1e-9);
}

TEST_F(AngleLines, ParallelTouchesThePickedCircleAndPerpendicularCrossesAtRightAngles) {
  f.ZukeiShurui = ZukeiShurui::Parallel;
  f.KrickShurui = KrickShurui::Tangent;
  Line(-100, 0, 100, 0);
  Circle(0, 50, 10);
  Press(1, 30, 0);  // the reference line
  Press(1, 0, 60);  // the top of the circle, no snap point there
  std::int32_t n = f.SenSaigo;
  EXPECT_EQ(f.SenMugen[n], 1);
  EXPECT_NEAR(f.SenY1[n], 60, 1e-9);
  EXPECT_NEAR(f.SenY2[n], 60, 1e-9);

  f.ZukeiShurui = ZukeiShurui::Perpendicular;
  const double r = 30 * 3.14159265358979 / 180;
  Line(200, 200, 200 + 80 * std::cos(r), 200 + 80 * std::sin(r));
  Press(1, static_cast<float>(200 + 40 * std::cos(r)), static_cast<float>(200 + 40 * std::sin(r)));
  Press(4, 10, 10);
  n = f.SenSaigo;
  EXPECT_NEAR(Direction(n), 120, 1e-9);
  EXPECT_NEAR(off_line(f, n, 10, 10), 0, 1e-6);
}

TEST_F(AngleLines, PointsByTheMiddleButtonAndByTypedValuesOnlyWhenBothBoxesHoldOne) {
  f.ZukeiShurui = ZukeiShurui::Point;
  TextBox bx{"Textx"}, by{"Texty"};
  f.Textx = &bx;
  f.Texty = &by;
  const std::int32_t before = f.TenSaigo;
  Press(4, 12, 34);
  ASSERT_EQ(f.TenSaigo, before + 1);
  EXPECT_DOUBLE_EQ(f.TenX[f.TenSaigo], 12);
  EXPECT_DOUBLE_EQ(f.TenY[f.TenSaigo], 34);
  bx.SetText("5");
  by.SetText("");
  Press(2, 0, 0);
  EXPECT_EQ(f.TenSaigo, before + 1);
  by.SetText("-7");
  Press(2, 0, 0);
  ASSERT_EQ(f.TenSaigo, before + 2);
  EXPECT_DOUBLE_EQ(f.TenY[f.TenSaigo], -7);
}

TEST(AngleLine, RelativeAnglesAreBroughtBackByWholeHalfTurns) {
  const struct {
    double a, ref, out;
  } cases[] = {{30, 170, 20}, {0, 200.7, 20.7}, {0, 359.6, -0.4}, {0, -200, -20}, {20, 30, 50}};
  for (const auto& c : cases)
    EXPECT_NEAR(RelativeAngle(c.a, c.ref), c.out, 1e-12) << c.a << " " << c.ref;
}

}  // namespace
}  // namespace vn::test::segments_test
