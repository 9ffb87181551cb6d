// The one-sheet development on the whole window: an L-shaped bracket drawn in front and plan
// views, F10, and the answer of the 3D window (scripted, the window itself being a stand-in).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/keyboard_test_keys.h"
#include "model/stores.h"
#include "platform/surface.h"

namespace vn {
namespace {

using test::CommandWindow;
using test::key_down;

constexpr std::int32_t kYellowC = 0x00FFFF;
constexpr std::int32_t kGreenC = 0x00FF00;
constexpr std::int32_t kMagentaC = 0xFF00FF;

// The bracket: a plate 60 high, 40 wide at depth 20, bent along the vertical line x = -60 and
// going back 45 degrees for another 30 in x. Its depth at x, as the plan view draws it.
double bracket_depth(double x) { return x <= -60 ? 20 : 20 + (x + 60); }

class OneSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    w.press(f.CmdIMT);
    ASSERT_EQ(f.IchimaiTenkaiMode, 1);
  }
  // A solid line in the given colour, as drawn with that colour chosen.
  void Draw(double x1, double y1, double x2, double y2, std::int32_t colour) {
    SenStockPub(f, x1, y1, x2, y2, colour, 0);
    f.SenIro[f.StockNo] = colour;
  }
  void DrawBracket() {
    // Front view: the first flange yellow, the second green, split where the bend line ends.
    Draw(-100, -80, -60, -80, kYellowC);
    Draw(-60, -80, -30, -80, kGreenC);
    Draw(-30, -80, -30, -20, kGreenC);
    Draw(-30, -20, -60, -20, kGreenC);
    Draw(-60, -20, -100, -20, kYellowC);
    Draw(-100, -20, -100, -80, kYellowC);
    Draw(-60, -80, -60, -20, kMagentaC);
    // Plan view: each flange seen from above, in its colour.
    Draw(-100, 20, -60, 20, kYellowC);
    Draw(-60, 20, -30, 50, kGreenC);
  }
  // Edge i of the contour in 3D.
  double EdgeLength(std::int32_t i) const {
    const GaikeiRecord& a = f.ImtoTen[i];
    const GaikeiRecord& b = f.ImtoTen[i + 1];
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) +
                     (a.Z - b.Z) * (a.Z - b.Z));
  }

  CommandWindow w;
  Form1& f = *w.f;
};

// Answered N: the contour stays centred for the 3D window, its edges as long as the bracket's,
// and nothing enters the drawing.
TEST_F(OneSheet, BracketGivesATrue3DContourAndNoMeansNothingIsStored) {
  DrawBracket();
  const std::int32_t lines = f.SenSaigo, texts = f.JMojiKazu;
  key_down(w, test::kF10);
  EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  ASSERT_EQ(f.ImtoKazu, 6);
  EXPECT_EQ(f.TenkaiSyurui, 21);
  EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 70);
  // Centred on the middle of the front view's extents, (-65, -50); the depth turned about 0.
  double perimeter = 0;
  for (std::int32_t i = 0; i < f.ImtoKazu; ++i) {
    const GaikeiRecord& a = f.ImtoTen[i];
    const GaikeiRecord& b = f.ImtoTen[i + 1];
    const double ax = a.X - 65, ay = a.Y - 50, bx = b.X - 65, by = b.Y - 50;
    EXPECT_NEAR(a.Z, -bracket_depth(ax), 1e-9) << i;
    const double dz = bracket_depth(ax) - bracket_depth(bx);
    const double truth = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + dz * dz);
    EXPECT_NEAR(EdgeLength(i), truth, 1e-9) << i;
    perimeter += EdgeLength(i);
  }
  // The flat sheet: 60 high, 40 + 30 * sqrt(2) long.
  EXPECT_NEAR(perimeter, 2 * 60 + 2 * (40 + 30 * std::sqrt(2.0)), 1e-9);
  EXPECT_EQ(f.ImtoTen[f.ImtoKazu].X, f.ImtoTen[0].X);
  EXPECT_EQ(f.GaikeiSenBangou, 2);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.JMojiKazu, texts);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != 0) EXPECT_EQ(f.SenJoutai[i], 1) << i;
}

// Answered Y: the pattern (here the contour as the stand-in development leaves it) is stored
// beside the origin in yellow, its bend line in magenta with its angle.
TEST_F(OneSheet, YesStoresThePatternWithItsBendLineAndAngle) {
  DrawBracket();
  f.View3DKotae = -1;
  f.MageKakudoMoji = {"", "90"};
  const double d = f.GamenHaba / 20;
  const double text_height = f.picmain->ScaleWidth() / 100;
  const std::int32_t before = f.SenSaigo;
  const std::int32_t texts = f.JMojiKazu;
  key_down(w, test::kF10);
  std::vector<std::int32_t> yellow, magenta;
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i) {
    if (f.SenIro[i] == kYellowC) yellow.push_back(i);
    if (f.SenIro[i] == kMagentaC) magenta.push_back(i);
    EXPECT_EQ(f.SenSenshu[i], 0) << i;
  }
  ASSERT_EQ(yellow.size(), 6u);
  ASSERT_EQ(magenta.size(), 1u);
  double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
  for (const std::int32_t i : yellow) {
    xmin = std::min({xmin, f.SenX1[i], f.SenX2[i]});
    ymin = std::min({ymin, f.SenY1[i], f.SenY2[i]});
    xmax = std::max({xmax, f.SenX1[i], f.SenX2[i]});
    ymax = std::max({ymax, f.SenY1[i], f.SenY2[i]});
  }
  EXPECT_NEAR(xmin, d, 1e-9);
  EXPECT_NEAR(ymin, d, 1e-9);
  EXPECT_NEAR(xmax, d + 70, 1e-9);
  EXPECT_NEAR(ymax, d + 60, 1e-9);
  // The bend line joins the two points where the front view's bend line ended.
  const std::int32_t bend = magenta[0];
  EXPECT_NEAR(f.SenX1[bend], d + 40, 1e-9);
  EXPECT_NEAR(f.SenX2[bend], d + 40, 1e-9);
  EXPECT_NEAR(std::fabs(f.SenY1[bend] - f.SenY2[bend]), 60, 1e-9);
  ASSERT_EQ(f.JMojiKazu, texts + 1);
  const JMojiRecord& t = f.JMojiTable[f.JMojiKazu];
  EXPECT_EQ(t.Text, "90度");
  EXPECT_NEAR(t.X, d + 40, 1e-6);
  EXPECT_NEAR(t.Y, d + 30, 1e-6);
  EXPECT_NEAR(t.Takasa, text_height, 1e-6);
  EXPECT_EQ(t.Iro, 0xFFFFFF);
  EXPECT_EQ(f.GaikeiPrintChuu, 0);
}

// An open front view: the sequence stops at its message; the contour of an earlier build is not
// drawn, whatever the 3D window would have answered.
TEST_F(OneSheet, OpenFrontViewStopsTheSequenceAndStoresNothing) {
  Draw(-100, -80, -60, -80, kYellowC);
  Draw(-60, -80, -60, -20, kYellowC);
  f.ImtoTen.Fresh(4);
  for (std::int32_t i = 0; i <= 4; ++i) f.ImtoTen[i].X = -10.0 * (i + 1);
  f.ImtoKazu = 4;
  f.View3DKotae = -1;
  const std::int32_t lines = f.SenSaigo;
  key_down(w, test::kF10);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt, "外形線がループで無い");
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_NE(f.TenkaiSyurui, 21);
}

}  // namespace
}  // namespace vn
