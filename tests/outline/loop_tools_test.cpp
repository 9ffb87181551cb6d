// The total length of the figure under a click and the centre lines through a loop's centroid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "outline/loop_tools.h"
#include "outline/loop_trace.h"
#include "model/stores.h"
#include "outline_harness.h"
#include "support/scenario.h"

namespace vn::test::loop_tools_test {
namespace {

class LoopTools : public OutlineHarness {};

TEST_F(LoopTools, TotalLengthOfTheFigureUnderTheClick) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    double x, y;  // the click
    const char* shown;
    double text_x, text_y;  // where the text stands
  };
  const std::vector<Case> cases = {
      {"circle of radius 10", [this] { PlainArc(0, 0, 10, 0, 360); }, 0, 10, "62.832", 10, 0},
      // The loop from the bottom side ends with the left side, kept from (0, 50) down.
      {"rectangle 100 x 50", [this] { Rectangle(0, 0, 100, 50); }, 50, 0.3, "300", 0, 50},
      // An open figure is traced once more from its far end: the arc comes back reversed.
      {"arc of radius 10 from 350 to 10 degrees", [this] { PlainArc(0, 0, 10, 350, 10); }, 10, 0,
       "3.491", 10 * std::cos(10 * kPi / 180), -10 * std::sin(10 * kPi / 180)},
      {"open chain of the picked colour, without the side in another colour",
       [this] {
         PlainLine(0, 0, 30, 0);
         PlainLine(30, 0, 30, 40);
         PlainLine(30, 40, 0, 0, kRedC);
       },
       15, 0, "70", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Empty();
    LoopClear(f);  // as the command reset leaves them: no loop kept from another drawing
    c.draw();
    const std::int32_t texts = f.MojiKazu;
    ZenchouHyouji(f, c.x, c.y);
    EXPECT_EQ(Prompt(), std::string(c.shown) + " mm");
    ASSERT_EQ(f.MojiKazu, texts + 1);
    const JMojiRecord& t = f.JMojiTable[f.MojiKazu];
    EXPECT_EQ(t.Text, "全長" + std::string(c.shown) + " mm    ");
    EXPECT_NEAR(t.X, c.text_x, 1e-9);
    EXPECT_NEAR(t.Y, c.text_y, 1e-9);
    EXPECT_DOUBLE_EQ(t.Takasa, 0.015 * f.GamenHaba);
    EXPECT_EQ(t.Kakudo, 0);
    EXPECT_EQ(t.HabaHi, 1.0);
    EXPECT_EQ(t.Font, "ＭＳ Ｐ明朝");
    EXPECT_EQ(t.Iro, f.HaikeiIro == 0xFFFFFF ? 0 : 0xFFFFFF);
    EXPECT_EQ(t.Joutai, 3);
    // The measured figure goes back to plain.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) EXPECT_EQ(f.EnJoutai[i], kJoutaiPlain);
  }
}

// The loop measured last is kept for its redraw; the tables may change under it (an undo, an
// open) without a command reset. Measuring again redraws what is left of it and goes on.
TEST_F(LoopTools, TotalLengthAfterTheTablesChangedUnderTheKeptLoop) {
  Rectangle(0, 0, 100, 50);
  PlainArc(300, 0, 10, 0, 360);
  ZenchouHyouji(f, 50, 0.3);
  ASSERT_EQ(Prompt(), "300 mm");
  // Fewer entities than the kept loop names: only a circle is left.
  Empty();
  PlainArc(0, 0, 10, 0, 360);
  ZenchouHyouji(f, 0, 10);
  EXPECT_EQ(Prompt(), "62.832 mm");
  EXPECT_EQ(f.JMojiTable[f.MojiKazu].Text, "全長62.832 mm    ");
  EXPECT_EQ(f.EnJoutai[1], kJoutaiPlain);
  // A kept loop whose entities were erased meanwhile is not drawn back.
  Empty();
  Rectangle(0, 0, 100, 50);
  ZenchouHyouji(f, 50, 0.3);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = kJoutaiErased;
  PlainArc(300, 0, 10, 0, 360);
  const std::size_t calls = canvas.calls.size();
  ZenchouHyouji(f, 300, 10);
  EXPECT_EQ(Prompt(), "62.832 mm");
  for (std::size_t i = calls; i < canvas.calls.size(); ++i) {
    const SurfaceCall& c = canvas.calls[i];
    EXPECT_TRUE(c.op != "Line" && c.op != "LineTo" && c.op != "Polyline") << i << " " << c.op;
  }
}

TEST_F(LoopTools, CentroidLinesOnlyForAClosedLoopThatEnclosesSomething) {
  struct Line {
    double x1, y1, x2, y2;
  };
  struct Case {
    const char* name;
    std::function<void()> draw;  // picks the entity clicked
    std::vector<Line> want;      // the centre lines, horizontal then vertical
  };
  // An L: a 60 x 20 foot and a 20 x 30 upright on its left end, centroid from the two parts.
  const double lx = (1200 * 30.0 + 600 * 10.0) / 1800, ly = (1200 * 10.0 + 600 * 35.0) / 1800;
  auto polygon = [this](const std::vector<std::pair<double, double>>& p, std::int32_t colour2) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& a = p[i];
      const auto& b = p[(i + 1) % p.size()];
      PlainLine(a.first, a.second, b.first, b.second, i == 2 ? colour2 : kYellowC);
    }
    PickLine(1);
  };
  const std::vector<Case> cases = {
      {"rectangle",
       [this] {
         Rectangle(0, 0, 100, 50);
         PickLine(1);
       },
       {{0, 25, 100, 25}, {50, 50, 50, 0}}},
      {"L-shaped outline",
       [&] {
         polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}}, kYellowC);
       },
       {{0, ly, 60, ly}, {lx, 50, lx, 0}}},
      {"loop in two colours",
       [&] {
         polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}}, kRedC);
       },
       {}},
      {"open chain",
       [this] {
         PlainLine(0, 0, 30, 0);
         PlainLine(30, 0, 30, 40);
         PickLine(1);
       },
       {}},
      // Closed but enclosing nothing: out along two lines and back along their copies.
      {"chain out and back along itself",
       [this] {
         PlainLine(0, 0, 50, 0);
         PlainLine(50, 0, 50, 30);
         PlainLine(50, 30, 50, 0);
         PlainLine(50, 0, 0, 0);
         PickLine(1);
       },
       {}},
      {"slanted zigzag out and back, away from the origin",
       [this] {
         const double p[3][2] = {{1000.1, 2000.7}, {1037.3, 2011.9}, {1080.1, 1976.3}};
         PlainLine(p[0][0], p[0][1], p[1][0], p[1][1]);
         PlainLine(p[1][0], p[1][1], p[2][0], p[2][1]);
         PlainLine(p[2][0], p[2][1], p[1][0], p[1][1]);
         PlainLine(p[1][0], p[1][1], p[0][0], p[0][1]);
         PickLine(1);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Empty();
    f.CyusenMode = true;
    f.Text1->SetText("");
    c.draw();
    const std::int32_t before = f.SenSaigo;
    JuusinChuusinSen(f);
    ASSERT_EQ(f.SenSaigo, before + static_cast<std::int32_t>(c.want.size()));
    EXPECT_EQ(Prompt(), c.want.empty() ? "" : "図形の重心の中心線である｡");
    EXPECT_TRUE(ui.messages.empty());
    for (std::size_t k = 0; k < c.want.size(); ++k) {
      const std::int32_t i = before + 1 + static_cast<std::int32_t>(k);
      EXPECT_NEAR(f.SenX1[i], c.want[k].x1, 1e-5);
      EXPECT_NEAR(f.SenY1[i], c.want[k].y1, 1e-5);
      EXPECT_NEAR(f.SenX2[i], c.want[k].x2, 1e-5);
      EXPECT_NEAR(f.SenY2[i], c.want[k].y2, 1e-5);
      EXPECT_EQ(f.SenIro[i], kCyanC);
      EXPECT_EQ(f.SenSenshu[i], 3);
      EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
    }
    for (std::int32_t i = 1; i <= before; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
  }
}

// With a move armed, a Ctrl-click on one side of a rectangle drawn in two colours selects the
// whole rectangle and leaves no traced loop behind.
TEST(LoopToolsOnTheCanvas, CtrlClickWithAMoveArmedSelectsTheWholeChain) {
  Scenario w;
  Form1& f = *w.f;
  SenStockPub(f, -40, -20, 40, -20, kYellowC, 0);
  SenStockPub(f, 40, -20, 40, 20, kRedC, 0);
  SenStockPub(f, 40, 20, -40, 20, kYellowC, 1);
  SenStockPub(f, -40, 20, -40, -20, kRedC, 0);
  w.press(f.Optheikouidou);
  ASSERT_EQ(f.SenSaigo, 4);
  w.click(0, -20, kLeftButton, kCtrlMask);
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiSelected) << "side " << i;
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_EQ(f.LoopGenzai.Upper(), 0);
  EXPECT_EQ(f.LoopHozonList.Upper(), 0);
}

}  // namespace
}  // namespace vn::test::loop_tools_test
