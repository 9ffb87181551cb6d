// The canvas blocks of the colour change, the erase command and grouping.
#include <gtest/gtest.h>

#include "edit/commands/selection.h"
#include "model/canvas_fixture.h"
#include "select/colour_commands.h"
#include "model/drawing_builders.h"
#include "platform/controls.h"
#include "select/erase_commands.h"
#include "select/line_type_colour.h"
#include "state/colours.h"

namespace vn::test::recolour_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;

class CanvasBlockTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    f.Text1 = &prompt;
    f.GenzaiIro = kRed;
  }
  MouseDownPress Press(std::int16_t button, float x, float y) {
    MouseDownPress p;
    p.Button = button;
    p.X = x;
    p.Y = y;
    return p;
  }
  TextBox prompt{"Text1"};
};

TEST_F(CanvasBlockTest, ClickRecoloursTheLineUnderTheCursorAndEscUndoes) {
  const auto line = AddLine(f, -50, 0, 50, 0, 1, kYellow);
  const auto other = AddLine(f, -50, 40, 50, 40, 1, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;
  auto p = Press(1, 0, 0.5f);
  EXPECT_EQ(colour_change_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.SenIro[line], kRed);
  EXPECT_EQ(f.SenIro[other], kYellow);
  IroHenkanModosu(f);
  EXPECT_EQ(f.SenIro[line], kYellow);
}

TEST_F(CanvasBlockTest, ClickOnAGroupMemberRecoloursTheGroup) {
  const auto a = AddLine(f, -50, 0, 50, 0, 12, kYellow);
  const auto c = AddCircle(f, 80, 80, 5, 0, 360, 12, kYellow);
  const auto plain = AddLine(f, -50, 40, 50, 40, 1, kYellow);
  auto p = Press(1, 0, 0.5f);
  colour_change_block(f, p);
  EXPECT_EQ(f.SenIro[a], kRed);
  EXPECT_EQ(f.EnIro[c], kRed);
  EXPECT_EQ(f.SenIro[plain], kYellow);
}

TEST_F(CanvasBlockTest, RightClickRecoloursThePendingSet) {
  const auto pending = AddLine(f, -50, 0, 50, 0, 3, kYellow);
  const auto leader = AddLine(f, -50, 10, 50, 10, 3, kHikidashiIro);
  const auto member = AddLine(f, -50, 20, 50, 20, 3012, kYellow);
  const auto circle = AddCircle(f, 0, 0, 5, 0, 360, 3, kYellow);
  const auto point = AddPoint(f, 1, 1, 3, kYellow);
  const auto text = AddText(f, 0, 0, "A", 3, 10, 0, kYellow);
  const auto plain = AddLine(f, -50, 30, 50, 30, 1, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;  // as 変換 arms it
  f.HaniSentak = HaniSentak::Inside;
  auto p = Press(2, 0, 0);
  EXPECT_EQ(colour_change_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.SenIro[pending], kRed);
  EXPECT_EQ(f.EnIro[circle], kRed);
  EXPECT_EQ(static_cast<std::int32_t>(f.TenIro[point]), kRed);
  EXPECT_EQ(f.JMojiTable[text].Iro, kRed);
  EXPECT_EQ(f.SenIro[leader], kHikidashiIro);
  EXPECT_EQ(f.SenIro[member], kYellow);
  EXPECT_EQ(f.SenIro[plain], kYellow);
  // Everything is plain again and the members are back in their group.
  EXPECT_EQ(f.SenJoutai[pending], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[leader], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[member], 12);
  EXPECT_EQ(f.EnJoutai[circle], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
}

TEST_F(CanvasBlockTest, EraseClicksBlankAndTheSettlingErases) {
  const auto line = AddLine(f, -50, 0, 50, 0, 1, kYellow);
  const auto axis = AddLine(f, -50, 20, 50, 20, 1, kJikuIro, 3);
  const auto circle = AddCircle(f, 100, 60, 5, 0, 360, 1, kYellow);
  f.KesuMode = KesuMode::Erase;
  auto p = Press(1, 0, 0.5f);
  EXPECT_EQ(erase_pick_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiNew);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  p = Press(1, 100, 65.2f);
  EXPECT_EQ(erase_pick_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.EnJoutai[circle], kJoutaiNew);
  EXPECT_EQ(f.En3Flag, MarkDisplay::Blanked);
  p = Press(1, 0, 20.5f);
  EXPECT_EQ(erase_pick_block(f, p), StepFlow::kGoOn);
  EXPECT_EQ(f.SenJoutai[axis], kJoutaiPlain);
  // A click on a group member blanks the whole group for erasing.
  const auto m1 = AddLine(f, -50, -40, 50, -40, 11);
  const auto m2 = AddCircle(f, -100, -60, 5, 0, 360, 11);
  p = Press(1, 0, -39.5f);
  erase_pick_block(f, p);
  EXPECT_EQ(f.SenJoutai[m1], 3011);
  EXPECT_EQ(f.EnJoutai[m2], 3011);
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Blanked);
  const auto pt = AddPoint(f, 120, -90, 1);
  p = Press(1, 120, -90);
  EXPECT_EQ(erase_pick_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(f.TenJoutai[pt], kJoutaiNew);
  EXPECT_EQ(f.Ten3Flag, MarkDisplay::Blanked);
}

TEST_F(CanvasBlockTest, RightClickGroupsThePendingSetOnlyWhenThereIsOne) {
  f.GroopMode = GroopMode::Group;
  const auto plain = AddLine(f, -50, 0, 50, 0, 1);
  auto p = Press(2, 0, 0);
  EXPECT_EQ(group_make_block(f, p), StepFlow::kEnd);
  EXPECT_EQ(prompt.Text(), "");
  const auto marked = AddLine(f, -50, 10, 50, 10, 3);
  group_make_block(f, p);
  EXPECT_EQ(f.SenJoutai[marked], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
  EXPECT_EQ(prompt.Text(), "グループ化した");
}

TEST_F(CanvasBlockTest, GroupedThenOneClickPicksTheWholeGroupAndUngroupingFreesIt) {
  const auto a = AddLine(f, -50, 0, 50, 0, 3);
  const auto c = AddCircle(f, 100, 60, 5, 0, 360, 3);
  const auto t = AddText(f, 0, -80, "A", 3);
  const auto plain = AddLine(f, -50, 40, 50, 40, 1);
  f.GroopMode = GroopMode::Group;
  auto right = Press(2, 0, 0);
  group_make_block(f, right);
  ASSERT_EQ(f.SenJoutai[a], 10);
  // A click on one member in add mode marks all of them as pending group members.
  f.GroopMode = GroopMode::None;
  f.SentakMode = SentakMode::Add;
  auto click = Press(1, 0, 0.5f);
  selection_block(f, click);
  EXPECT_EQ(f.SenJoutai[a], 3010);
  EXPECT_EQ(f.EnJoutai[c], 3010);
  EXPECT_EQ(f.JMojiTable[t].Joutai, 3010);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
  // Remove mode on the line gives the lines back to the group; the others stay marked.
  f.SentakMode = SentakMode::Remove;
  selection_block(f, click);
  EXPECT_EQ(f.SenJoutai[a], kGroopFirst);
  EXPECT_EQ(f.EnJoutai[c], 3010);
}

TEST_F(CanvasBlockTest, RemoveModeMakesAPickedLineOrCircleOrItsGroupPlainAgain) {
  // A picked (2) or pending (3) entry is plain again; a marked group member (2000 + g or
  // 3000 + g) gives every entry of its table in that mark back to group g; a plain entry stays.
  struct Case {
    std::int32_t line, circle;  // the states before the click
    std::int32_t line_after, circle_after;
  };
  const Case cases[] = {
      {2, 1, 1, 1}, {3, 1, 1, 1},     {1, 2, 1, 1},     {1, 3, 1, 1},
      {1, 1, 1, 1}, {3010, 1, 10, 1}, {1, 3010, 1, 10}, {2010, 2010, 10, 10},
  };
  for (const Case& c : cases) {
    EmptyTables(f);
    const auto line = AddLine(f, -50, 0, 50, 0, c.line);
    const auto twin = AddLine(f, -50, 80, 50, 80, c.line);
    const auto circle = AddCircle(f, 100, 0, 20, 0, 360, c.circle);
    const auto ring = AddCircle(f, 100, 80, 20, 0, 360, c.circle);
    f.SentakMode = SentakMode::Remove;
    auto on_line = Press(1, 0, 0.5f);
    selection_block(f, on_line);
    auto on_circle = Press(1, 100, 20.3f);
    selection_block(f, on_circle);
    EXPECT_EQ(f.SenJoutai[line], c.line_after) << c.line << " " << c.circle;
    EXPECT_EQ(f.EnJoutai[circle], c.circle_after) << c.line << " " << c.circle;
    // The twins are not under the cursor: only a group takes them along.
    EXPECT_EQ(f.SenJoutai[twin], c.line >= 2000 ? c.line_after : c.line);
    EXPECT_EQ(f.EnJoutai[ring], c.circle >= 2000 ? c.circle_after : c.circle);
  }
}

TEST_F(CanvasBlockTest, AddModeMarksAPlainLinePendingOrSelected) {
  const auto a = AddLine(f, -50, 0, 50, 0, 1);
  f.SentakMode = SentakMode::Add;
  auto click = Press(1, 0, 0.5f);
  selection_block(f, click);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiNew);
  f.SenJoutai[a] = kJoutaiPlain;
  f.IdouMode = IdouMode::Move;
  selection_block(f, click);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiSelected);
  selection_block(f, click);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiSelected);
}

TEST_F(CanvasBlockTest, LineTypeButtonKeepsTheCommandAndSettlesTheMarkedSets) {
  CommandButton dashed{"cmdJissen", 1};
  f.cmdJissen[1] = &dashed;
  const auto shown = AddLine(f, -50, 0, 50, 0, 3);
  const auto moved_away = AddLine(f, -50, 10, 50, 10, 2);
  f.Sen3Flag = MarkDisplay::Shown;
  f.Sen2Flag = MarkDisplay::Blanked;  // a moved copy pending: the originals blanked
  f.ZukeiShurui = ZukeiShurui::Horizontal;
  cmdJissen_GotFocus(f, 1);
  EXPECT_EQ(f.GenzaiSenshu, 1);
  EXPECT_EQ(canvas.DrawStyle(), 1);
  EXPECT_EQ(dashed.BackColor(), kLineTypeButtonColour);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Horizontal);
  EXPECT_EQ(f.SenJoutai[shown], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[moved_away], kJoutaiErased);
  f.cmdJissen[1] = nullptr;
}

TEST_F(CanvasBlockTest, ColourChangeArmed) {
  cmdirohenkan_GotFocus(f);
  EXPECT_EQ(f.IroHenkanMode, IroHenkanMode::Armed);
  EXPECT_EQ(f.HaniSentak, HaniSentak::Inside);
  EXPECT_EQ(prompt.Text(),
            "図形を選択して、マウス右クリック。又は、Ctrlキーをクリックして図形を選択する。");
}

}  // namespace
}  // namespace vn::test::recolour_test
