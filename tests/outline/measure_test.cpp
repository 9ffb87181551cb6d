#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "input/value_keys.h"
#include "outline/hatching.h"
#include "outline/loop_orient.h"
#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "nc/part_conversion.h"
#include "outline/measure.h"
#include "outline_harness.h"

namespace vn::test::measure_test {
namespace {

class Measure : public OutlineHarness {
 protected:
  // The number that follows `label` in the prompt's report.
  double After(const std::string& label) {
    const std::string& t = Prompt();
    const auto at = t.find(label);
    if (at == std::string::npos) return -1e300;
    return LeadingNumber(std::string_view(t).substr(at + label.size()));
  }
  std::string TextOf(int i) { return f.JMojiTable[i].Text; }
};

TEST_F(Measure, RectangleAreaCentroidSectionAndWeight) {
  Rectangle(0, 0, 100, 50);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("");
  f.Texty->SetText("7.85");
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(f.Textx->Text(), "1");
  EXPECT_EQ(After("図形の面積＝"), 50);
  EXPECT_EQ(After(" ｃ㎡ ("), 0.005);
  EXPECT_EQ(After(" ㎡)("), 0.001);
  EXPECT_EQ(After("重心ｘ座標＝"), 50);
  EXPECT_EQ(After("重心ｙ座標"), 25);
  EXPECT_EQ(After("断面２次モーメント＝"), 104.167);
  EXPECT_EQ(After("断面係数（上）＝"), 41.667);
  EXPECT_EQ(After("断面係数（下）＝"), 41.667);
  EXPECT_EQ(After("断面２次半径＝"), 1.443);
  // The centroid point and the two texts.
  ASSERT_GE(f.TenSaigo, 1);
  EXPECT_EQ(f.TenX[f.TenSaigo], 50);
  EXPECT_EQ(f.TenY[f.TenSaigo], 25);
  ASSERT_GE(f.MojiKazu, 2);
  EXPECT_EQ(TextOf(f.MojiKazu - 1), "W0.0393");
  EXPECT_EQ(TextOf(f.MojiKazu), "T1");
}

// Holes inside the outline are subtracted; one outside is not.
TEST_F(Measure, GreenCirclesInsideAreHoles) {
  struct Case {
    double hole_y;
    double area, cy, moment, top, bottom;
  } cases[] = {{25, 46.858, 25, 103.381, 41.353, 41.353},  // 103.38127 cm4 over 2.5 cm
               {35, 46.858, 24.33, 100.029, 38.967, 41.114}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hole_y);
    Empty();
    Rectangle(0, 0, 100, 50);
    PlainArc(50, c.hole_y, 10, 0, 360, kGreenC);
    PlainArc(300, 25, 10, 0, 360, kGreenC);  // outside
    f.ZokuseiMode = ZokuseiMode::AreaCentroid;
    f.Textx->SetText("6");
    MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
    EXPECT_EQ(After("図形の面積＝"), c.area);
    EXPECT_EQ(After("重心ｘ座標＝"), 50);
    EXPECT_EQ(After("重心ｙ座標"), c.cy);
    EXPECT_EQ(After("断面２次モーメント＝"), c.moment);
    EXPECT_EQ(After("断面係数（上）＝"), c.top);
    EXPECT_EQ(After("断面係数（下）＝"), c.bottom);
  }
}

// Closed green loops inside are holes as the green circles are; an open green chain and a
// green loop outside are not.
TEST_F(Measure, GreenLoopsAndCirclesInsideAreHoles) {
  Rectangle(0, 0, 100, 50);
  PlainArc(30, 25, 5, 0, 360, kGreenC);
  PlainArc(45, 35, 3, 0, 360, kGreenC);
  Rectangle(60, 15, 75, 40, kGreenC);
  // A slot: two lines and two half circles.
  PlainLine(30, 5, 50, 5, kGreenC);
  PlainArc(50, 10, 5, 270, 90, kGreenC);
  PlainLine(50, 15, 30, 15, kGreenC);
  PlainArc(30, 10, 5, 90, 270, kGreenC);
  PlainLine(80, 40, 85, 45, kGreenC);  // open
  Rectangle(200, 0, 210, 10, kGreenC);  // outside
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("6");
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  // 5000 less 78.54 + 28.274 + 375 + 278.54 (the slot) mm2.
  EXPECT_EQ(After("図形の面積＝"), 42.396);
  EXPECT_EQ(After("重心ｘ座標＝"), 49.513);
  EXPECT_EQ(After("重心ｙ座標"), 25.698);
  EXPECT_EQ(After("断面２次モーメント＝"), 94.952);
  EXPECT_EQ(After("断面係数（上）＝"), 39.071);
}

// A closed figure that encloses nothing (out along its lines and back along their copies) has
// no centroid: no point or text stands in for one at the middle of its extents.
TEST_F(Measure, AFigureWithoutAreaReportsNoCentroid) {
  PlainLine(0, 0, 50, 0);
  PlainLine(50, 0, 50, 30);
  PlainLine(50, 30, 50, 0);
  PlainLine(50, 0, 0, 0);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("6");
  const std::int32_t texts = f.MojiKazu;
  MensekiJuusin(f, 25, 0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(Prompt(), "図形の面積＝0 ｃ㎡  面積の無い図形なので重心は無い");
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_EQ(f.MojiKazu, texts);
  // A cyan circle with a green one of its own size inside: no net area either.
  Empty();
  PlainArc(0, 0, 50, 0, 360, kCyanC);
  PlainArc(0, 0, 50, 0, 360, kGreenC);
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  ASSERT_EQ(f.AnaMenseki.size(), 1u);
  EXPECT_EQ(Prompt(), "図形の面積＝0 ｃ㎡  面積の無い図形なので重心は無い");
  EXPECT_EQ(f.TenSaigo, 0);
}

TEST_F(Measure, CyanFullCircleIsMeasuredByItsFormula) {
  PlainArc(0, 0, 50, 0, 360, kCyanC);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("6");
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(After("図形の面積＝"), 78.54);
  EXPECT_EQ(After(" ｃ㎡ ("), 0.007854);
  EXPECT_EQ(After(" ㎡)("), 0.002);
  EXPECT_EQ(After("断面２次モーメント＝"), 490.874);
  EXPECT_EQ(After("断面係数（上）＝"), 98.175);
  EXPECT_EQ(After("断面２次半径＝"), 2.5);
  EXPECT_EQ(TextOf(f.MojiKazu - 1), "W0.3699");
}

TEST_F(Measure, OtherColoursAreNotMeasurable) {
  PlainLine(0, 0, 100, 0, 0xFFFFFF);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(Prompt(), "ループ図形でない");
  EXPECT_EQ(f.TenSaigo, 0);
}

TEST_F(Measure, HatchingLinesOfARectangle) {
  Rectangle(0, 0, 100, 50);
  struct Case {
    const char* count;
    const char* angle;
    int lines;
  } cases[] = {{"50", "0", 22}, {"50", "90", 44}, {"0.5", "45", 0}, {"10", "180", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " @ " << c.angle);
    LoopJoutaiClear(f);
    PickLine(1);
    LoopKrickset(f);
    ASSERT_EQ(f.LoopTojiFlag, 1);
    f.Textx->SetText(c.count);
    f.Texty->SetText(c.angle);
    const auto before = f.SenSaigo;
    HatchingSet(f);
    EXPECT_EQ(f.SenSaigo - before, c.lines);
    // Each hatch line runs across the rectangle from side to side.
    for (int i = before + 1; i <= f.SenSaigo; ++i) {
      const double len = std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
      EXPECT_NEAR(len, std::string(c.angle) == "90" ? 50 : 100, 1e-6);
    }
    for (int i = f.SenSaigo; i > before; --i) f.SenJoutai[i] = kJoutaiErased;
  }
}

TEST_F(Measure, HatchingACShapeUprightLeavesItsMouthEmpty) {
  // A C opening to the right: the mouth 10 < x < 30, 10 < y < 20 is outside. Traced from each
  // of its edges in turn, so the crossings come in every loop order.
  const std::int32_t edges[8] = {
      PlainLine(0, 0, 30, 0),   PlainLine(30, 0, 30, 10),  PlainLine(30, 10, 10, 10),
      PlainLine(10, 10, 10, 20), PlainLine(10, 20, 30, 20), PlainLine(30, 20, 30, 30),
      PlainLine(30, 30, 0, 30),  PlainLine(0, 30, 0, 0)};
  auto inside = [](double x, double y) {
    return 0 < x && x < 30 && 0 < y && y < 30 && !(x > 10 && y > 10 && y < 20);
  };
  for (const std::int32_t start : edges) {
    SCOPED_TRACE(start);
    LoopJoutaiClear(f);
    PickLine(start);
    LoopKrickset(f);
    ASSERT_EQ(f.LoopTojiFlag, 1);
    f.Textx->SetText("20");
    f.Texty->SetText("90");
    const auto before = f.SenSaigo;
    HatchingSet(f);
    ASSERT_GT(f.SenSaigo - before, 0);
    for (int i = before + 1; i <= f.SenSaigo; ++i) {
      // Every stretch lies inside: its middle and the points a quarter from each end.
      for (double t : {0.25, 0.5, 0.75}) {
        const double x = f.SenX1[i] + t * (f.SenX2[i] - f.SenX1[i]);
        const double y = f.SenY1[i] + t * (f.SenY2[i] - f.SenY1[i]);
        EXPECT_TRUE(inside(x, y)) << x << ", " << y;
      }
    }
    for (int i = f.SenSaigo; i > before; --i) f.SenJoutai[i] = kJoutaiErased;
  }
}

// The y box's Enter hatches the traced outline with the typed values.
TEST_F(Measure, EnterInTheAngleBoxHatches) {
  Rectangle(0, 0, 100, 50);
  f.HachinguMode = HachinguMode::On;
  PickLine(1);
  LoopKrickset(f);
  ASSERT_EQ(f.LoopTojiFlag, 1);
  f.Textx->SetText("50");
  f.Texty->SetText("0");
  const auto before = f.SenSaigo;
  int key = 13;
  Texty_KeyPress(f, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f.SenSaigo - before, 22);
}

TEST_F(Measure, HatchingAt45DegreesIsSpacedEvenly) {
  Rectangle(0, 0, 100, 50);
  PickLine(1);
  LoopKrickset(f);
  f.Textx->SetText("50");
  f.Texty->SetText("45");
  const auto before = f.SenSaigo;
  HatchingSet(f);
  ASSERT_GT(f.SenSaigo - before, 2);
  const double d = std::sqrt(100.0 * 100 + 50 * 50) / 50;
  // Distance between neighbouring parallel lines, measured at right angles.
  auto offset = [&](int i) { return (f.SenY1[i] - f.SenX1[i]) / std::sqrt(2.0); };
  for (int i = before + 2; i <= f.SenSaigo; ++i)
    EXPECT_NEAR(std::fabs(offset(i) - offset(i - 1)), d, 1e-6);
}

TEST_F(Measure, CentreLines) {
  f.CyusenMode = true;
  const auto circle = PlainArc(0, 0, 10, 0, 360);
  PickArc(circle);
  const auto before = f.SenSaigo;
  ChuusinSenSet(f);
  ASSERT_EQ(f.SenSaigo, before + 2);
  EXPECT_NEAR(std::fabs(f.SenX1[before + 1] - f.SenX2[before + 1]), 20, 1e-9);
  EXPECT_NEAR(std::fabs(f.SenY1[before + 2] - f.SenY2[before + 2]), 20, 1e-9);
  EXPECT_EQ(f.SenSenshu[before + 1], 3);
  EXPECT_EQ(f.SenIro[before + 1], kCyanC);
  // The centroid lines of a closed rectangle.
  Empty();
  Rectangle(0, 0, 100, 50);
  PickLine(1);
  ChuusinSenSet(f);
  ASSERT_EQ(f.SenSaigo, 6);
  EXPECT_EQ(f.SenY1[5], 25);
  EXPECT_EQ(f.SenY2[5], 25);
  EXPECT_EQ(f.SenX1[6], 50);
  EXPECT_EQ(Prompt(), "図形の重心の中心線である｡");
}

TEST_F(Measure, CentreLineBetweenTwoLines) {
  f.CyusenMode = true;
  // Parallel: half way.
  const auto a = PlainLine(0, 0, 100, 0);
  const auto b = PlainLine(0, 20, 100, 20);
  f.SenKouho[0] = b;
  f.SenKouho[1] = a;
  HeikouChuusinSen(f);
  EXPECT_EQ(f.SenY1[f.SenSaigo], 10);
  EXPECT_EQ(f.SenY2[f.SenSaigo], 10);
  // Crossing: the bisector from the crossing point, as long as the longer distance.
  Empty();
  const auto c = PlainLine(10, 0, 100, 0);
  const auto d = PlainLine(0, 100, 0, 10);
  f.SenKouho[0] = c;
  f.SenKouho[1] = d;
  HeikouChuusinSen(f);
  const int n = f.SenSaigo;
  EXPECT_NEAR(std::hypot(f.SenX2[n] - f.SenX1[n], f.SenY2[n] - f.SenY1[n]), 100, 1e-6);
  EXPECT_NEAR(f.SenKakudoArr[n], 45, 1e-5);  // one direction is held in single precision
}

TEST_F(Measure, TotalLengthOfACircleAndOfARectangle) {
  const auto circle = PlainArc(0, 0, 10, 0, 360);
  f.SenKouho[0] = 0;
  PickArc(circle);
  ZenchouHyouji(f, 0, 10);
  EXPECT_EQ(Prompt(), "62.832 mm");
  EXPECT_EQ(TextOf(f.MojiKazu), "全長62.832 mm    ");
  Empty();
  Rectangle(0, 0, 100, 50);
  ZenchouHyouji(f, 50, 0.3);
  EXPECT_EQ(Prompt(), "300 mm");
  for (int i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
}

TEST_F(Measure, AttributeReportOfALineAndAnArc) {
  PlainLine(0, 0, 100, 0);
  ZukeiZokusei(f, 50, 0.3);
  EXPECT_EQ(Prompt(), "1=1線の端座標 (0 , 0 )- (100 , 0)角度0無限線＝0");
  Empty();
  PlainArc(0, 0, 10, 300, 60);
  ZukeiZokusei(f, 10, 0);
  EXPECT_NE(Prompt().find(") 中心角度=120 半径=10 始角度=300 終角度=60"), std::string::npos);
}

}  // namespace
}  // namespace vn::test::measure_test
