// The one-sheet development on the whole window: an L-shaped bracket drawn in front and plan
// views, F10, and the answer of the 3D window (scripted, on recorded OpenGL calls).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/keyboard_test_keys.h"
#include "model/stores.h"
#include "platform/surface.h"

namespace vn::one_sheet_development_test {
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
  w.ui.AnswerModal([](Form& form) { form.DispatchKeyDown('N', 0); });
  key_down(w, test::kF10);
  EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages[0].prompt;
  ASSERT_EQ(f.ImtoKazu, 6);
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::OneSheet);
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
    if (f.SenJoutai[i] != kJoutaiErased) {
      EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
    }
}

// Answered Y: the bracket is unfolded and stored beside the origin in yellow, each edge as long
// as on the bracket, its bend line in magenta labelled with the angle between the two flanges.
// The front view's loop runs counter-clockwise, or clockwise where the machine cuts clockwise:
// either way the same sheet and the same bend, read to the nearest thousandth of a degree.
class OneSheetEitherWay : public OneSheet, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(OneSheetEitherWay, YesStoresThePatternWithItsBendLineAndAngle) {
  f.NcTokeiFlag = GetParam();
  DrawBracket();
  w.ui.AnswerModal([](Form& form) { form.DispatchKeyDown('Y', 0); });
  const double d = f.GamenHaba / 20;
  const double text_height = f.picmain->ScaleWidth() / 100;
  const std::int32_t before = f.SenSaigo;
  const std::int32_t texts = f.JMojiKazu;
  key_down(w, test::kF10);
  // The pattern runs round in the sense the front view's loop was traced in.
  double area = 0;
  for (std::int32_t i = 0; i < f.ImtoKazu; ++i)
    area += f.ImtoTen[i].X * f.ImtoTen[i + 1].Y - f.ImtoTen[i + 1].X * f.ImtoTen[i].Y;
  EXPECT_NEAR(std::fabs(area) / 2, 60 * (40 + 30 * std::sqrt(2.0)), 1e-7);
  EXPECT_EQ(area > 0, GetParam() == 0);
  std::vector<std::int32_t> yellow, magenta;
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i) {
    if (f.SenIro[i] == kYellowC) yellow.push_back(i);
    if (f.SenIro[i] == kMagentaC) magenta.push_back(i);
    EXPECT_EQ(f.SenSenshu[i], 0) << i;
  }
  ASSERT_EQ(yellow.size(), 6u);
  ASSERT_EQ(magenta.size(), 1u);
  auto length = [&](std::int32_t i) {
    return std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
  };
  // The flat sheet: the flanges' true edges, 40 and 30 * sqrt(2) along, 60 across.
  std::vector<double> edges;
  double xmin = 1e9, ymin = 1e9;
  for (const std::int32_t i : yellow) {
    edges.push_back(length(i));
    xmin = std::min({xmin, f.SenX1[i], f.SenX2[i]});
    ymin = std::min({ymin, f.SenY1[i], f.SenY2[i]});
  }
  std::sort(edges.begin(), edges.end());
  const double slanted = 30 * std::sqrt(2.0);
  const std::vector<double> truth = {40, 40, slanted, slanted, 60, 60};
  for (std::size_t i = 0; i < edges.size(); ++i) EXPECT_NEAR(edges[i], truth[i], 1e-9) << i;
  EXPECT_NEAR(xmin, d, 1e-9);
  EXPECT_NEAR(ymin, d, 1e-9);
  const std::int32_t bend = magenta[0];
  EXPECT_NEAR(length(bend), 60, 1e-9);
  // The flanges' normals: the first faces along the depth, the second turned with it in plan.
  const double n1[2] = {0, 1}, n2[2] = {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0)};
  const double angle = std::acos(n1[0] * n2[0] + n1[1] * n2[1]) * 180 / 3.14159265358979323846;
  ASSERT_EQ(f.JMojiKazu, texts + 1);
  const JMojiRecord& t = f.JMojiTable[f.JMojiKazu];
  ASSERT_GE(t.Text.size(), 3u);
  EXPECT_EQ(t.Text.substr(t.Text.size() - 3), "度");
  // The first flange is laid as the front view shows it (its loop keeps the front view's sense),
  // so the contour's z, the depth turned about 0, stays the pattern's z; the second flange goes
  // back into the depth, towards -z: a bend of -45 degrees, to the nearest thousandth.
  EXPECT_NEAR(angle, 45, 1e-12);
  EXPECT_EQ(t.Text, "-45度");
  EXPECT_NEAR(t.X, (f.SenX1[bend] + f.SenX2[bend]) / 2, 1e-6);
  EXPECT_NEAR(t.Y, (f.SenY1[bend] + f.SenY2[bend]) / 2, 1e-6);
  EXPECT_NEAR(t.Takasa, text_height, 1e-6);
  EXPECT_EQ(t.Iro, 0xFFFFFF);
  EXPECT_EQ(f.GaikeiPrintChuu, 0);
}

INSTANTIATE_TEST_SUITE_P(FrontViewSense, OneSheetEitherWay, ::testing::Values(0, -1));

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
  EXPECT_NE(f.TenkaiSyurui, TenkaiSyurui::OneSheet);
}

}  // namespace
}  // namespace vn::one_sheet_development_test
