// The 3D corner on the whole main window: armed by its button, its division count and radius
// typed box after box, then two line solids picked by their plan lines on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../app/command_window.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "state/kinds.h"

namespace vn::test::corner_window_test {
namespace {

class CornerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    w.press(f.Cmd3d);
    ASSERT_EQ(f.RittaiMode, 1);
    Line(1, {10, 10, 10}, {100, 10, 10});
    Line(2, {150, 20, 10}, {150, 100, 10});
    f.Opt3Dmaru->SetVisible(true);
    w.press(f.Opt3Dmaru);
    ASSERT_EQ(f.Henshu3DKind, Henshu3DKind::RoundCorner);
  }
  void Line(int n, Block3DPoint a, Block3DPoint b) {
    Block3DRecord& l = f.Block3DTable[n];
    l.Joutai = Block3DJoutai::Shown;
    l.Kata = BlockKata::Line;
    l.ChoutenKazu = 1;
    l.Iro = 0x00FF00;
    l.Chouten[1] = a;
    l.Chouten[1001] = b;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  }
  void Enter(TextBox* box, const std::string& text) {
    ASSERT_TRUE(box->Visible()) << box->Name() << " is hidden";
    w.press(box);
    box->SetText(text);
    Events::Run([&] { f.form.DispatchKeyPress(13); });
    Events::Drain();
  }
  // A left click in the plan view, which shows (-x, -y).
  void ClickPlan(double x, double y) {
    Events::Run(
        [&] { f.Picmain->MouseDown(1, 0, static_cast<float>(-x), static_cast<float>(-y)); });
    Events::Drain();
  }
  int NewSolids() const {
    int n = 0;
    for (int k = 1; k <= kLastUserBlock; ++k) n += f.Block3DTable[k].Joutai == Block3DJoutai::New;
    return n;
  }

  CommandWindow w;
  Form1& f = *w.f;
};

TEST_F(CornerWindow, TheDivisionCountIsAWholeNumberUpTo99AndLeadsOn) {
  const struct {
    const char* typed;
    const char* shown;
    const char* next;
  } cases[] = {
      {"2.7", "2", "Textx"}, {"-3", "3", "Textx"}, {"150", "99", "Textx"}, {"0", "0", "Textr"}};
  for (const auto& c : cases) {
    Enter(f.Texty, c.typed);
    EXPECT_EQ(f.Texty->Text(), c.shown) << c.typed;
    EXPECT_EQ(w.focused(), c.next) << c.typed;
  }
}

// The angle box, shown here by hand, leads back to the radius boxes while the count is 0.
TEST_F(CornerWindow, TheAngleBoxLeadsToTheBendOrPipeRadiusWhileTheCountIs0) {
  f.textk->SetVisible(true);
  const struct {
    const char* count;
    const char* typed;
    const char* next;
  } cases[] = {{"0", "5", "Textx"}, {"0", "0", "Textr"}, {"3", "5", "textk"}};
  for (const auto& c : cases) {
    f.Texty->SetText(c.count);
    Enter(f.textk, c.typed);
    EXPECT_EQ(w.focused(), c.next) << c.count << " " << c.typed;
  }
}

TEST_F(CornerWindow, TwoPickedLinesMeetInASharpCorner) {
  f.Textx->SetText("0");
  f.Texty->SetText("0");
  f.Textr->SetText("0");
  ClickPlan(50, 10);
  EXPECT_EQ(NewSolids(), 0);
  ClickPlan(150, 60);
  ASSERT_EQ(NewSolids(), 2);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
  bool corner_reached = false;
  for (int k = 3; k <= 100; ++k) {
    const Block3DRecord& b = f.Block3DTable[k];
    if (b.Joutai != Block3DJoutai::New) continue;
    for (int j : {1, 1001})
      corner_reached |= std::fabs(b.Chouten[j].X - 150) < 1e-3 &&
                        std::fabs(b.Chouten[j].Y - 10) < 1e-3 &&
                        std::fabs(b.Chouten[j].Z - 10) < 1e-3;
  }
  EXPECT_TRUE(corner_reached);

  // The next pick settles the step: the old lines go, the new ones stay.
  ClickPlan(40000, 40000);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
  EXPECT_EQ(NewSolids(), 0);
}

}  // namespace
}  // namespace vn::test::corner_window_test
