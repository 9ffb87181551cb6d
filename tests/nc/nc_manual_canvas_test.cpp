#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/value_keys.h"
#include "nc/nc_harness.h"
#include "nc/part_conversion.h"

namespace vn::test::nc_manual_canvas_test {
namespace {

class ManualCanvas : public NcHarness {};

TEST_F(ManualCanvas, ClicksAppendInTheirOrderAndTheYBoxMakesTheWords) {
  Rectangle(0, 0, 100, 50);
  Arc(50, 25, 5, 0, 360, kGreenC);
  Point(20, 20);
  f.Textx->SetText("0");
  f.Texty->SetText("3");

  canvas.ClearCalls();
  Click(50, 0.3);  // the yellow rectangle
  EXPECT_EQ(Count(), 7);
  EXPECT_EQ(Prompt(), "外形線はループだ");
  EXPECT_EQ(f.TextFocusNo, 1);  // the x box
  Click(50, 30);                // the green circle: a hole, cut by the hole program
  EXPECT_EQ(Count(), 8);
  Click(20.2, 20);  // the point: a punch
  EXPECT_EQ(Count(), 9);
  Press(kMiddleButton, 150, 100);
  EXPECT_EQ(Count(), 10);

  const std::vector<Element> path = Path();
  EXPECT_EQ(path[7].x, 52);  // the hole's pierce point, after the outline
  EXPECT_EQ(f.NcAnaBangou[8], 10);
  EXPECT_EQ(f.NcAnaKei[1], 10);
  EXPECT_EQ(f.NcAnaJouken[1], 3);
  EXPECT_EQ(path[8].kind, 3);
  EXPECT_EQ(path[8].x, 20);
  EXPECT_EQ(path[9].idou, 1);
  EXPECT_EQ(path[9].x, 150);
  EXPECT_EQ(path[9].y, 100);

  // The last drawing of the path: its rapid moves white and dotted, the outline's cuts red.
  std::vector<SurfaceCall> last;
  for (const SurfaceCall& c : canvas.calls) {
    if (c.op == "Line" || c.op == "LineTo" || c.op == "AngleArc") last.push_back(c);
  }
  int rapids = 0, cuts = 0;
  for (const SurfaceCall& c : last) {
    if (c.op == "Line" && c.draw_style == 2) {
      ++rapids;
      EXPECT_EQ(c.color, kWhiteC);
    } else if (c.color == 255) {
      ++cuts;
    }
  }
  EXPECT_GE(rapids, 5);  // outline in and out, hole, punch, the middle click
  EXPECT_GE(cuts, 5);    // the lead-in and the outline's four sides

  f.Texty->SetText("3");
  int enter = 13;
  Texty_KeyPress(f, enter);
  ASSERT_EQ(f.NcX.Upper(), 10);
  EXPECT_EQ(f.NcX[1], "100.000");
  EXPECT_EQ(f.NcY[1], "-3.000");
  EXPECT_EQ(f.NcX[8], "52.000");  // the hole's pierce point, 3 in from its rightmost point
  EXPECT_EQ(f.TextFocusNo, 3);  // the radius box
}

TEST_F(ManualCanvas, TheSameOutlineTwiceAppendsTwice) {
  Rectangle(0, 0, 100, 50);
  Click(50, 0.3);
  const std::vector<Element> first = Path();
  Click(50, 0.3);
  ASSERT_EQ(Count(), 14);
  const std::vector<Element> again = Path(8);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].x, first[i].x);
    EXPECT_EQ(again[i].y, first[i].y);
  }
}

TEST_F(ManualCanvas, FiguresOfNoCuttingRoleAppendNothing) {
  const struct {
    const char* what;
    void (*draw)(ManualCanvas&);
    double x, y;
  } cases[] = {
      {"a cyan arc", [](ManualCanvas& m) { m.Arc(0, 0, 10, 0, 90, kCyanC); }, 7.07, 7.07},
      {"a yellow full circle", [](ManualCanvas& m) { m.Arc(0, 0, 10, 0, 360, kYellowC); }, 0, 10},
      {"a white line", [](ManualCanvas& m) { m.PlainLine(0, 0, 50, 0, kWhiteC); }, 25, 0.3},
      {"empty canvas", [](ManualCanvas&) {}, 25, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.draw(*this);
    Click(c.x, c.y);
    EXPECT_EQ(Count(), 0);
  }
}

TEST_F(ManualCanvas, FigureCompositionTakesOnlyTheReferenceOfAClosedOutline) {
  f.GouseiMode = GouseiMode::Compose;
  f.NcKishu = NcKishu::ShibuyaClockwise;  // the clockwise machines do not turn the outline in the
                                          // composition
  Rectangle(0, 0, 100, 50);
  LoopKrickJunbi(f, 50, 0.3f);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(f.NcTokeiFlag, NcTokeiFlag::CounterClockwise);
  EXPECT_EQ(f.GouseiKijunX, 100);
  EXPECT_EQ(f.GouseiKijunY, 0);
  EXPECT_NEAR(f.GouseiKijunKaku, -kPiT / 2, 1e-9);

  Fresh();
  f.GouseiKijunX = 7;
  PlainLine(0, 0, 100, 0);
  LoopKrickJunbi(f, 50, 0.3f);
  EXPECT_EQ(Prompt(), "外形線はループで無い");
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(f.GouseiKijunX, 7);
}

TEST_F(ManualCanvas, TheXBoxTakesThePathOffsetOnlyOnMitsubishiMachines) {
  const struct {
    int code;
    const char* typed;
    const char* shown;
    float offset;
  } cases[] = {{1, "60", "5", 5},
               {1, "2.5", "2.5", 2.5f},
               {9, "50", "50", 50},
               {2, "7", "0", 0},
               {6, "60", "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.typed);
    f.NcKishu = static_cast<std::uint8_t>(c.code);
    f.Textx->SetText(c.typed);
    int enter = 13;
    Textx_KeyPress(f, enter);
    EXPECT_EQ(f.Textx->Text(), c.shown);
    EXPECT_EQ(f.NcHoseiChi, c.offset);
    EXPECT_EQ(f.TextFocusNo, 2);  // on to the lead-in
  }
}

// The dispatcher alone, on the candidates of a click as the picks leave them.
class ManualDispatch : public OutlineHarness {};

TEST_F(ManualDispatch, ManualClickMovesTheFocusOnlyForAPathFigure) {
  PlainArc(0, 0, 10, 0, 360, kYellowC);  // a yellow full circle: nothing
  f.EnKouhoKazu = 1;
  f.EnKouho[0] = 1;
  f.SenKouhoKazu = 0;
  f.TenKensakuSu = 0;
  TedouNcBunki(f);
  EXPECT_EQ(f.TextFocusNo, 0);
  PlainLine(20, 0, 30, 0, kGreenC);
  f.EnKouhoKazu = 0;
  f.SenKouhoKazu = 1;
  f.SenKouho[0] = 1;
  TedouNcBunki(f);
  EXPECT_EQ(f.TextFocusNo, 1);  // the x box was given the focus
}

}  // namespace
}  // namespace vn::test::nc_manual_canvas_test
