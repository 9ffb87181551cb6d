// The explanatory sketch of the development dialog, drawn on a recording surface.
#include <gtest/gtest.h>

#include <cmath>

#include "develop/dialog/sketch.h"
#include "support/recording_surface.h"

namespace vn::test::sketch_test {
namespace {

constexpr double kRad = 3.14159265358979 / 180;
constexpr int kMagenta = 0xFF00FF;

struct SketchSurface : ::testing::Test {
  SketchSurface() { s.Resize(1198, 674); }
  RecordingSurface s;
  SketchState z;
};

TEST_F(SketchSurface, TheScalePutsTheOriginByTheMarginDivisor) {
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  SetumeiZuPrint(s, z, 0.5625);
  EXPECT_FLOAT_EQ(s.ScaleLeft(), -330);
  EXPECT_FLOAT_EQ(s.ScaleTop(), 186);
  EXPECT_FLOAT_EQ(s.ScaleWidth(), 1500);
  EXPECT_FLOAT_EQ(s.ScaleHeight(), -843);
  // Nothing but the clearing without a path; a negative width counts by its size.
  EXPECT_EQ(s.CallsOf("Cls").size(), 1u);
  EXPECT_TRUE(s.CallsOf("Line").empty());
  z.SetumeiHaba = -1500;
  SetumeiZuPrint(s, z, 0.5625);
  EXPECT_FLOAT_EQ(s.ScaleLeft(), -330);
}

TEST_F(SketchSurface, ArcsAreSplitWhereTheyCrossAngleZero) {
  struct Case {
    double start, sweep;                          // degrees
    std::vector<std::pair<float, float>> pieces;  // start and sweep of each drawn piece
  };
  const std::vector<Case> cases = {
      {350, 20, {{350, 10}, {0, 10}}},
      {10, -20, {{350, 10}, {0, 10}}},
      {30, 60, {{30, 60}}},
      {90, -45, {{45, 45}}},
      {45, 0, {{45, 360}}},   // no sweep: the full circle
      {370, 10, {{10, 10}}},  // a start beyond a turn is brought into range first
      {-30, 20, {{330, 20}}},
  };
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    s.ClearCalls();
    z.SetumeiTenKazu = 1;
    z.SetumeiX[0] = 100;
    z.SetumeiY[0] = 0;
    z.SetumeiHankei[1] = 100;
    z.SetumeiKaishiKaku[1] = c.start * kRad;
    z.SetumeiEnkoKaku[1] = c.sweep * kRad;
    SetumeiZuPrint(s, z, 0.5625);
    const auto arcs = s.CallsOf("AngleArc");
    ASSERT_EQ(arcs.size(), c.pieces.size());
    for (size_t i = 0; i < arcs.size(); ++i) {
      EXPECT_NEAR(arcs[i].args[3], c.pieces[i].first, 1e-3);
      EXPECT_NEAR(arcs[i].args[4], c.pieces[i].second, 1e-3);
      EXPECT_EQ(arcs[i].color, 0x00FFFF);  // yellow
    }
  }
}

TEST_F(SketchSurface, StepsTakeTheirColoursStylesAndMovesDrawInBlack) {
  z.SetumeiHaba = 1500;
  z.SetumeiYohaku = 5;
  z.SetumeiTenKazu = 4;
  z.SetumeiX = {0, 100, 200, 300, 400};
  z.SetumeiIro[1] = 2;
  z.SetumeiIro[2] = 1;
  z.SetumeiIdou[3] = 1;
  z.SetumeiSenSyurui[4] = 3;
  SetumeiZuPrint(s, z, 0.5625);
  const auto lines = s.CallsOf("Line");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].color, 0x0000FF);
  EXPECT_EQ(lines[1].color, 0x55FF55);
  EXPECT_EQ(lines[2].color, 0x000000);
  EXPECT_EQ(lines[3].color, 0x00FFFF);
  EXPECT_EQ(lines[3].draw_style, 3);
  EXPECT_EQ(s.DrawStyle(), 0);  // solid again afterwards
}

TEST_F(SketchSurface, LabelsTurnMagentaFromTheFirstTwoPointLabelAndEndAtAnEmptyText) {
  z.SetumeiHojoNagasa = 100;
  auto label = [&](int i, const char* text, double x2, double leader) {
    z.SetumeiMojiRetu[i] = text;
    z.SetumeiMojiX1[i] = 10 * i;
    z.SetumeiMojiY1[i] = 0;
    z.SetumeiMojiX2[i] = x2;
    z.SetumeiMojiY2[i] = 0;
    z.SetumeiMojiKakudo[i] = 90;
    z.SetumeiHikidasi[i] = leader;
  };
  label(0, "A", kSketchNoSecondPoint, 0);   // a text at a point
  label(1, "B", 400, 0);                    // two points
  label(2, "C", kSketchNoSecondPoint, 60);  // a leader
  label(4, "E", 400, 0);                    // after the empty entry 3: never drawn
  s.SetForeColor(0);
  SetumeiMojiPrint(s, z);
  const auto texts = s.CallsOf("Print");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[0].color, 0);
  EXPECT_EQ(texts[1].text, "B");
  EXPECT_EQ(texts[1].color, kMagenta);  // the first two-point label is magenta already
  EXPECT_EQ(texts[2].color, kMagenta);
  // B's text sits at the midpoint moved along the extension lines.
  EXPECT_NEAR(texts[1].args[0], (10 + 400) / 2.0, 1e-9);
  EXPECT_NEAR(texts[1].args[1], 100, 1e-9);
  // B: two extension lines and the dimension line; C: two leader strokes.
  EXPECT_EQ(s.CallsOf("Line").size(), 5u);
}

TEST_F(SketchSurface, TheMenuOpeningEmptiesThePathAndTheLabels) {
  z.SetumeiX[5] = 3;
  z.SetumeiMojiRetu[0] = "D";
  z.SetumeiSenSyurui[2] = 3;
  SetumeiMenuClear(s, z);
  EXPECT_EQ(z.SetumeiX[5], 0);
  EXPECT_TRUE(z.SetumeiMojiRetu[0].empty());
  EXPECT_EQ(z.SetumeiSenSyurui[2], 3);  // the styles go only with SetumeiZuClear
  SetumeiZuClear(z);
  EXPECT_EQ(z.SetumeiSenSyurui[2], 0);
  EXPECT_EQ(s.CallsOf("Cls").size(), 1u);
}

}  // namespace
}  // namespace vn::test::sketch_test
