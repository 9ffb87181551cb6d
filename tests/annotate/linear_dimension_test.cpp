#include <cmath>
#include <string>

#include "annotate/dimension_harness.h"
#include "base/numeric.h"

namespace vn::test::linear_dimension_test {
namespace {

class LinearDimension : public DimensionHarness {};

struct LinearCase {
  const char* what;
  std::int16_t kind;
  double x0, y0, x1, y1, cx, cy;
  double p3x, p3y, p4x, p4y;  // ordered measured points
  double b;                   // direction
  double p1x, p1y, p5x, p5y;  // ends of the dimension line
  double value;
  std::int32_t text_angle;
  const char* text;
};

TEST_F(LinearDimension, PointsValueAndNumberText) {
  const LinearCase cases[] = {
      {"horizontal", 1, 30, 10, 0, 0, 15, 40, 0, 0, 30, 10, 0, 30, 40, 0, 40, 30, 0, "30.0"},
      {"vertical rising", 2, 0, 0, 30, 10, 50, 5, 0, 0, 30, 10, 90, 50, 10, 50, 0, 10, 90, "10.0"},
      // Falling: 270, and the text is turned so that it never stands upside down.
      {"vertical falling",
       2,
       0,
       10,
       30,
       0,
       50,
       5,
       0,
       10,
       30,
       0,
       270,
       50,
       0,
       50,
       10,
       10,
       450,
       "10.0"},
      {"aligned", 3,  0,   0,  30, 40, -40,   30, 0, 0, 30, 40, std::atan2(40.0, 30.0) * 180 / kPi,
       -10,       70, -40, 30, 50, 53, "50.0"},
      {"aligned vertical", 3, 5, 20, 5, 0, 0, 10, 5, 0, 5, 20, 90, 0, 20, 0, 0, 20, 90, "20.0"},
      // Same x on a horizontal dimension: ordered by y, the value is 0.
      {"horizontal same x", 1, 5, 10, 5, 0, 20, 30, 5, 0, 5, 10, 0, 5, 30, 5, 30, 0, 0, "0.0"},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Linear(c.kind, c.x0, c.y0, c.x1, c.y1, c.cx, c.cy);
    const SunpouRecord& d = f.SunpouHyou(c.kind, 0);
    EXPECT_EQ(d.Joutai, 1);
    EXPECT_NEAR(d.P3.X, c.p3x, 1e-9);
    EXPECT_NEAR(d.P3.Y, c.p3y, 1e-9);
    EXPECT_NEAR(d.P4.X, c.p4x, 1e-9);
    EXPECT_NEAR(d.P4.Y, c.p4y, 1e-9);
    EXPECT_NEAR(d.B, c.b, 1e-9);
    EXPECT_NEAR(d.P1.X, c.p1x, 1e-6);
    EXPECT_NEAR(d.P1.Y, c.p1y, 1e-6);
    EXPECT_NEAR(d.P5.X, c.p5x, 1e-6);
    EXPECT_NEAR(d.P5.Y, c.p5y, 1e-6);
    EXPECT_DOUBLE_EQ(d.P6.X, c.value);
    EXPECT_EQ(d.P2.X, c.cx);
    EXPECT_EQ(d.P7.X, 2);  // one decimal from the digits box
    EXPECT_EQ(f.MojiText, c.text);
    EXPECT_EQ(f.MojiKakudo, c.text_angle);
    EXPECT_EQ(f.SunpouKariHyouji, 1);
    // Markers 4 and 5 hold the ordered points, 6 the click.
    EXPECT_EQ(f.BatuTenX[4], c.p3x);
    EXPECT_EQ(f.BatuTenY[5], c.p4y);
    EXPECT_EQ(f.BatuTenX[6], c.cx);
    // Both ends of the dimension line are points of the provisional dimension.
    EXPECT_EQ(PointsWithState(c.kind * 200), 2);
  }
}

TEST_F(LinearDimension, ExtensionLinesOvershootAndVanishOnTheSecondPointsLine) {
  // Above the two points: two extension lines overshooting by Bairitu / 2, the dimension line
  // and its stretch from the number's foot to P5.
  Linear(1, 0, 0, 30, 0, 15, 20);
  EXPECT_EQ(LinesWithState(200), 4);
  bool found = false;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kSunpouCodeBase || std::fabs(f.SenX1[i]) > 1e-9 ||
        std::fabs(f.SenX2[i]) > 1e-9)
      continue;
    found = true;
    EXPECT_NEAR(f.SenY1[i], 22.5, 1e-9);  // the upper end first
    EXPECT_NEAR(f.SenY2[i], 0, 1e-9);
    EXPECT_EQ(f.SenIro[i], f.SunpouIro);
  }
  EXPECT_TRUE(found);

  // Clicked at the height of the second point: P1 = P4, no extension lines at all.
  SetUp();
  Linear(1, 0, 10, 30, 0, 15, 0);
  EXPECT_EQ(LinesWithState(200), 2);
}

TEST_F(LinearDimension, ExtensionLineStartsAtTheEndOfADrawnSide) {
  // The lower corners of a rectangle measured, the dimension placed above it: the extension
  // lines start at the upper corners.
  Line(0, 0, 0, 10);
  Line(30, 0, 30, 10);
  Linear(1, 0, 0, 30, 0, 15, 20);
  int from_upper_corner = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kSunpouCodeBase && f.SenY2[i] == 10) ++from_upper_corner;
  EXPECT_EQ(from_upper_corner, 2);
}

TEST_F(LinearDimension, FullKindRefusesWithMessage) {
  for (int n = 1; n <= 199; ++n) f.SunpouHyou(1, n).Joutai = 1;
  const std::int32_t lines = f.SenSaigo;
  Linear(1, 0, 0, 30, 0, 15, 20);
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 0);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(text1.Text(), "1の寸法表示数が200を超えました");
}

TEST_F(LinearDimension, FullKindKeepsItsMessageOnTheCanvas) {
  Point(0, 0);
  Point(40, 0);
  for (int n = 1; n <= 199; ++n) f.SunpouHyou(1, n).Joutai = 1;
  f.SunpouShurui = SunpouShurui::Horizontal;
  Press(kLeftButton, 0.2f, 0.1f);
  Press(kLeftButton, 40.1f, 0.2f);
  ASSERT_EQ(f.BatuTenFlag[1], 1.0);
  Press(kMiddleButton, 20, 30);
  EXPECT_EQ(text1.Text(), "1の寸法表示数が200を超えました");
  EXPECT_EQ(f.SunpouHyou(1, 0).Joutai, 0);
}

TEST_F(LinearDimension, ExtraTextAndHeldKey) {
  struct Case {
    const char* typed;
    std::uint8_t key;
    std::int16_t renzoku;
    const char* moji;
  } cases[] = {
      {"4-", 1, 0, "4-φ,"},   {"M,10", 0, 0, "M,10"}, {"", 0, 0, ""},     {",TYP", 0, 0, "TYP"},
      {"a,b,c", 0, 0, "a,b"}, {"R", 97, 0, "Ra,"},    {"R", 97, 1, "R,"},  // continuous mode keeps
                                                                           // the caller's code (0)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    text_moji.SetText(c.typed);
    f.SunpouKigouCode = c.key;
    f.SunpouRenzokuMode = c.renzoku;
    Linear(1, 0, 0, 30, 0, 15, 20);
    EXPECT_EQ(f.SunpouHyou(1, 0).Moji, c.moji);
    EXPECT_EQ(f.SunpouKigouCode, 0);
    EXPECT_EQ(text_moji.Text(), c.typed);  // the box keeps what was typed
  }
}

TEST_F(LinearDimension, AutomaticSizeFollowsTheViewWidth) {
  f.JidouBairitu = JidouBairitu::On;
  f.JidouBairituKijun = 70.0f;
  f.GamenHaba = 350;
  Linear(1, 0, 0, 30, 0, 15, 20);
  EXPECT_DOUBLE_EQ(f.SunpouHyou(1, 0).Bairitu, 5);
  EXPECT_EQ(bairitu.Text(), "5");
}

}  // namespace
}  // namespace vn::test::linear_dimension_test
