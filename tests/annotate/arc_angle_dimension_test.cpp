// Arc-length, angle and width dimensions, placed through the canvas press as a user places them.
#include <cmath>
#include <string>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"
#include "platform/controls.h"

namespace vn::test::arc_angle_dimension_test {
namespace {

constexpr std::int32_t kArcProvisional = 800, kAngleProvisional = 1000, kWidthProvisional = 1600;

double rad(double d) { return d * kPi / 180; }

class ArcAngleDimension : public DimensionHarness {
 protected:
  void Arm(std::int16_t kind) { f.SunpouShurui = kind; }
  void Click(int button, double x, double y) {
    Press(button, static_cast<float>(x), static_cast<float>(y));
  }
  // A click at distance d from (cx, cy) in direction a degrees.
  void ClickAt(int button, double cx, double cy, double d, double a) {
    Click(button, cx + d * std::cos(rad(a)), cy + d * std::sin(rad(a)));
  }
  int ArcsWithState(std::int32_t s) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] == s;
    return n;
  }
  std::int32_t ArcWithState(std::int32_t s) const {
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == s) return i;
    return 0;
  }
  bool TextShown(const std::string& t) const {
    for (const SurfaceCall& c : canvas.calls)
      if (c.text == t) return true;
    return false;
  }
  bool HasLine(std::int32_t s, double x1, double y1, double x2, double y2) const {
    return DimensionHarness::HasLine(s, x1, y1, x2, y2, 1e-4);
  }
  double Value(std::int16_t kind, std::int32_t n) const {
    return LeadingNumber(f.SunpouHyou(kind, n).ChiMoji);
  }
};

TEST_F(ArcAngleDimension, ArcLengthIsTheSweepAlongTheArc) {
  struct Case {
    double s, e, r, length;
  } cases[] = {{350, 10, 10, 3.49066}, {0, 360, 10, 62.83185}, {0, 90, 100, 157.07963}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    SetUp();
    const std::int32_t arc = Circle(0, 0, c.r, c.s, c.e);
    EnkoSunpouSet(f, 0, 2 * c.r, arc);
    EXPECT_DOUBLE_EQ(f.SunpouHyou(4, 0).P6.X, c.length);
    EXPECT_DOUBLE_EQ(Value(4, 0), c.length);
  }
}

TEST_F(ArcAngleDimension, ArcLengthPlacedMovedAndCommittedOnTheCanvas) {
  keta.SetText("2");
  const std::int32_t arc = Circle(0, 0, 100, 0, 90);
  Arm(4);
  ClickAt(kLeftButton, 0, 0, 100, 45);  // picks the arc
  ClickAt(kMiddleButton, 0, 0, 120, 45);
  EXPECT_TRUE(TextShown("157.08"));
  EXPECT_TRUE(TextShown("⌒"));
  const std::int32_t a = ArcWithState(kArcProvisional);
  ASSERT_NE(a, 0);
  EXPECT_NEAR(f.EnR[a], 120, 1e-4);  // the click is a single-precision point
  EXPECT_NEAR(f.EnKaishiKaku[a], 0, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[a], 90, 1e-9);
  // The extension lines run out from the arc's ends past the dimension arc by half the size.
  EXPECT_TRUE(HasLine(kArcProvisional, 100, 0, 122.5, 0));
  EXPECT_TRUE(HasLine(kArcProvisional, 0, 100, 0, 122.5));

  // A second middle click puts it again at the new distance, without picking the arc again.
  ClickAt(kMiddleButton, 0, 0, 140, 30);
  EXPECT_EQ(ArcsWithState(kArcProvisional), 1);
  EXPECT_NEAR(f.EnR[ArcWithState(kArcProvisional)], 140, 1e-4);
  EXPECT_EQ(LinesWithState(kArcProvisional), 2);
  EXPECT_EQ(f.SunpouEnNo, arc);

  Click(kLeftButton, -120, -120);  // commits it
  EXPECT_EQ(f.SunpouHyou(4, 1).Joutai, 1);
  EXPECT_DOUBLE_EQ(Value(4, 1), 157.07963);
  EXPECT_EQ(ArcsWithState(801), 1);
  EXPECT_EQ(ArcsWithState(kArcProvisional), 0);
}

TEST_F(ArcAngleDimension, ArcLengthPlacedInsideTheArcStillRunsFromStartToEnd) {
  const std::int32_t arc = Circle(0, 0, 100, 0, 90);
  EnkoSunpouSet(f, 50 * std::cos(rad(45)), 50 * std::sin(rad(45)), arc);
  const std::int32_t a = ArcWithState(kArcProvisional);
  ASSERT_NE(a, 0);
  EXPECT_NEAR(f.EnKaishiKaku[a], 0, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[a], 90, 1e-9);
  EXPECT_TRUE(HasLine(kArcProvisional, 100, 0, 47.5, 0));
}

TEST_F(ArcAngleDimension, AngleBetweenTwoLinesBySideOfThePlacement) {
  // Lines from their intersection along 0 and 60 degrees, picked on those rays.
  Line(0, 0, 100, 0);
  Line(0, 0, 100 * std::cos(rad(60)), 100 * std::sin(rad(60)));
  Arm(5);
  ClickAt(kLeftButton, 0, 0, 60, 0);
  ClickAt(kLeftButton, 0, 0, 60, 60);
  ClickAt(kMiddleButton, 0, 0, 40, 30);
  EXPECT_DOUBLE_EQ(Value(5, 0), 60);
  EXPECT_NEAR(f.SunpouHyou(5, 0).B, 30, 1e-9);
  std::int32_t a = ArcWithState(kAngleProvisional);
  ASSERT_NE(a, 0);
  EXPECT_NEAR(f.EnKaishiKaku[a], 0, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[a], 60, 1e-9);
  // Both arc points lie on the lines: no extension line is drawn.
  EXPECT_EQ(LinesWithState(kAngleProvisional), 0);

  // Outside the two rays: the reflex angle, placed again from the kept picks.
  ClickAt(kMiddleButton, 0, 0, 40, 200);
  EXPECT_DOUBLE_EQ(Value(5, 0), 300);
  EXPECT_NEAR(f.SunpouHyou(5, 0).B, 210, 1e-9);
  a = ArcWithState(kAngleProvisional);
  EXPECT_NEAR(f.EnKaishiKaku[a], 60, 1e-9);
  EXPECT_NEAR(f.EnShuuryouKaku[a], 360, 1e-9);
  EXPECT_EQ(ArcsWithState(kAngleProvisional), 1);

  // Beyond the lines' ends the extension lines start at the nearer end.
  ClickAt(kMiddleButton, 0, 0, 150, 30);
  EXPECT_TRUE(HasLine(kAngleProvisional, 100, 0, 152.5, 0));
  EXPECT_EQ(LinesWithState(kAngleProvisional), 2);
}

TEST_F(ArcAngleDimension, AngleFollowsTheHalfLinesPickedAndTheRightButton) {
  struct Case {
    double pick1, pick2, place;
    int button;
    double angle;
  } cases[] = {
      {180, 60, 120, kMiddleButton, 120},  // picked on the other side of the vertex
      {0, 240, 270, kMiddleButton, 120},
      {180, 240, 30, kRightButton, 60},  // the right button: the placement's feet decide
      {0, 60, 0, kMiddleButton, 300},    // on a ray counts as outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    SetUp();
    Line(-100, 0, 100, 0);
    Line(-100 * std::cos(rad(60)), -100 * std::sin(rad(60)), 100 * std::cos(rad(60)),
         100 * std::sin(rad(60)));
    Arm(5);
    ClickAt(kLeftButton, 0, 0, 60, c.pick1);
    ClickAt(kLeftButton, 0, 0, 60, c.pick2);
    ClickAt(c.button, 0, 0, 40, c.place);
    EXPECT_DOUBLE_EQ(Value(5, 0), c.angle);
  }
}

TEST_F(ArcAngleDimension, AngleOfAnArcAtItsCentre) {
  Circle(10, 10, 50, 30, 100);
  Arm(5);
  ClickAt(kLeftButton, 10, 10, 50, 60);
  ClickAt(kMiddleButton, 10, 10, 80, 60);
  EXPECT_DOUBLE_EQ(Value(5, 0), 70);
  EXPECT_NEAR(f.SunpouHyou(5, 0).P1.X, 10 + 80 * std::cos(rad(30)), 1e-4);
  EXPECT_NEAR(f.SunpouHyou(5, 0).P5.Y, 10 + 80 * std::sin(rad(100)), 1e-4);
}

TEST_F(ArcAngleDimension, ParallelLinesHaveNoAngle) {
  Line(0, 0, 100, 0);
  Line(0, 10, 100, 10);
  Arm(5);
  Click(kLeftButton, 30, 0);
  Click(kLeftButton, 60, 10);
  Click(kMiddleButton, 50, 30);
  EXPECT_EQ(text1.Text(), "線の交点が無い？角度は０か、１８０度である。");
  EXPECT_EQ(f.SunpouHyou(5, 0).Joutai, 0);
  EXPECT_EQ(ArcsWithState(kAngleProvisional), 0);
  EXPECT_EQ(f.SunpouKariHyouji, 0);
}

TEST_F(ArcAngleDimension, ThicknessOfConcentricCircles) {
  struct Case {
    double dx;
    bool measured;
  } cases[] = {{0, true}, {0.001, false}, {-0.001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    SetUp();
    Circle(0, 0, 50);
    Circle(c.dx, 0, 56);
    Arm(8);
    Click(kLeftButton, 0, 50);
    Click(kLeftButton, 0, 56);
    Click(kMiddleButton, 100, 0);
    if (!c.measured) {
      EXPECT_EQ(f.SunpouHyou(8, 0).Joutai, 0);
      continue;
    }
    EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P6.X, 6);
    EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P3.X, 50);
    EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P4.X, 56);
    EXPECT_GT(LinesWithState(kWidthProvisional), 0);
    // The temporary markers of the two measured points are gone.
    EXPECT_EQ(f.BatuTenFlag[0], 0.0);
  }
}

TEST_F(ArcAngleDimension, WidthNeedsParallelLines) {
  struct Case {
    double a1, a2;
    bool parallel;
  } cases[] = {{0, 0, true},
               {10, 190, true},
               {10, 10.0005, true},
               {10, 40, false},
               {359.9995, 0.0001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a2);
    SetUp();
    const std::int32_t l1 = Line(0, 0, 100, 0);
    const std::int32_t l2 = Line(0, 10, 100, 10);
    // The stored directions under test; the picks and the feet follow the lines' ends.
    f.SenKakudoArr[l1] = c.a1;
    f.SenKakudoArr[l2] = c.a2;
    Arm(8);
    Click(kLeftButton, 1, 0);  // near the first ends, on the lines whatever their direction
    Click(kLeftButton, 1, 10);
    text1.SetText("");
    Click(kMiddleButton, 120, 5);
    if (c.parallel) {
      EXPECT_EQ(f.SunpouHyou(8, 0).Joutai, 1);
      EXPECT_EQ(text1.Text(), "");
    } else {
      EXPECT_EQ(text1.Text(), "平行線を選択せよ");
      EXPECT_EQ(f.SunpouHyou(8, 0).Joutai, 0);
    }
    EXPECT_EQ(f.Senhozon[0], 0);
  }
}

TEST_F(ArcAngleDimension, WidthBetweenParallelLinesIsTheirDistance) {
  Line(0, 0, 100, 0);
  Line(0, 10, 100, 10);
  Arm(8);
  Click(kLeftButton, 30, 0);
  Click(kLeftButton, 60, 10);
  Click(kMiddleButton, 120, 5);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P6.X, 10);
  Click(kMiddleButton, 140, 5);  // placed again through the new click
  EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P6.X, 10);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(8, 0).P2.X, 140);
}

}  // namespace
}  // namespace vn::test::arc_angle_dimension_test
