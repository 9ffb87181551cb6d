// Grouping, the Ctrl paths of the colour change, the erase command and grouping, through the
// canvas press as a user makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/commands/selection.h"
#include "interaction/command_reset.h"
#include "canvas/canvas_harness.h"
#include "canvas/mouse_up.h"
#include "select/colour_commands.h"
#include "model/drawing_builders.h"
#include "outline/part_pick.h"
#include "select/erase_commands.h"
#include "select/groups.h"
#include "select/line_type_colour.h"
#include "select/selection_buttons.h"
#include "support/temp_home.h"
#include "state/colours.h"

namespace vn::test::select_blocks_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;

class SelectBlocks : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    EmptyTables(f);
    f.Text1 = &prompt;
    f.lblStatus = &status;
  }
  void Release(int button, float x, float y) { Picmain_MouseUp(f, button, 0, x, y); }
  // Two middle clicks: a window frame between the two points.
  void Frame(float x1, float y1, float x2, float y2) {
    Press(4, x1, y1);
    Release(4, x1, y1);
    Press(4, x2, y2);
    Release(4, x2, y2);
  }
  std::vector<std::uint8_t> Blocks() const { return f.MouseDownBlocks; }
  // A closed chain: three lines and an arc, as the trace of the chain leaves it.
  void TracedChain() {
    a = AddLine(f, -40, 0, 40, 0, 1, kYellow);
    b = AddLine(f, 40, 0, 40, 40, 1, kYellow);
    c = AddLine(f, -40, 40, -40, 0, 1, kYellow);
    arc = AddCircle(f, 0, 40, 40, 0, 180, 1, kYellow);
    f.LoopGenzai.Redim(3);
    f.LoopGenzai[0] = {1, a};
    f.LoopGenzai[1] = {1, b};
    f.LoopGenzai[2] = {2, arc};
    f.LoopGenzai[3] = {1, c};
    f.LoopKazu = 4;
  }
  std::int32_t CountState(std::int32_t s) {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) n += f.EnJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i) n += f.TenJoutai[i] == s;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i) n += f.JMojiTable[i].Joutai == s;
    return n;
  }

  TempHome home;
  TextBox prompt{"Text1"};
  Label status{"lblStatus"};
  std::int32_t a = 0, b = 0, c = 0, arc = 0;
};

TEST_F(SelectBlocks, GroupAWindowThenOneClickPicksItThenUngroupFreesIt) {
  const auto line = AddLine(f, -40, 0, 40, 0);
  const auto circle = AddCircle(f, 0, 30, 10);
  const auto point = AddPoint(f, 20, -20);
  const auto text = AddText(f, -30, -30, "A");
  const auto outside = AddLine(f, 100, 80, 140, 80);
  const auto g10 = AddLine(f, 100, -80, 140, -80, 10);
  const auto g11 = AddLine(f, 100, -90, 140, -90, 11);

  Cmdgroop_Click(f);
  Frame(-60, 50, 60, -50);
  for (std::int32_t s :
       {f.SenJoutai[line], f.EnJoutai[circle], static_cast<std::int32_t>(f.TenJoutai[point]),
        static_cast<std::int32_t>(f.JMojiTable[text].Joutai)})
    EXPECT_EQ(s, 3);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);

  Press(2, 0, 0);
  EXPECT_EQ(prompt.Text(), "グループ化した");
  EXPECT_EQ(f.SenJoutai[line], 12);
  EXPECT_EQ(f.EnJoutai[circle], 12);
  EXPECT_EQ(f.TenJoutai[point], 12);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 12);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[g10], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[g11], 11);

  // One click on one member picks the whole group.
  Press(1, 0, 0.3f);
  EXPECT_EQ(f.SenJoutai[line], 3012);
  EXPECT_EQ(f.EnJoutai[circle], 3012);
  EXPECT_EQ(f.TenJoutai[point], 3012);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 3012);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[g10], kGroopFirst);

  // G解 settles the pick back into the group, then a click frees the whole group.
  Cmdgroopkaijo_Click(f);
  EXPECT_EQ(f.SenJoutai[line], 12);
  EXPECT_EQ(prompt.Text(), " グループ図形数=3 グループ図形か[画面]を左クリックせよ");
  Press(1, 0, 40.2f);
  EXPECT_EQ(prompt.Text(), "解除しました");
  EXPECT_EQ(f.SenJoutai[line], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  EXPECT_EQ(f.SenJoutai[g10], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[g11], 11);
}

TEST_F(SelectBlocks, GroupingStopsAtTheLastGroupNumber) {
  // Groups 10..198 in use: the pending line gets 199.
  for (int g = 10; g <= 198; ++g) AddLine(f, 100, g, 140, g, g);
  const auto pending = AddLine(f, -40, 0, 40, 0, 3);
  f.GroopMode = GroopMode::Group;
  Press(2, 0, 0);
  EXPECT_EQ(f.SenJoutai[pending], kGroopLast);
  EXPECT_EQ(prompt.Text(), "グループ化した");
  // Groups 10..199 in use: refused, nothing changes.
  const auto next = AddLine(f, -40, 10, 40, 10, 3);
  prompt.SetText("");
  Press(2, 0, 0);
  EXPECT_EQ(prompt.Text(), "グループ番号が200を越えました");
  EXPECT_EQ(f.SenJoutai[next], kJoutaiNew);
  EXPECT_EQ(CountState(199), 1);
}

TEST_F(SelectBlocks, ScreenThenRightClickRecoloursWhatIsInView) {
  const auto in_line = AddLine(f, -40, 0, 40, 0, 1, kYellow, 0);
  const auto in_circle = AddCircle(f, 0, 40, 10, 0, 360, 1, kYellow);
  const auto in_text = AddText(f, -30, -30, "A", 1, 10, 0, kYellow);
  const auto in_leader = AddLine(f, -40, 20, 40, 20, 1, kHikidashiIro);
  const auto member = AddLine(f, -40, -50, 40, -50, 10, kYellow);
  const auto far_line = AddLine(f, 400, 0, 500, 0, 1, kYellow);
  cmdirohenkan_GotFocus(f);
  f.GenzaiIro = kRed;
  canvas.SetDrawStyle(2);  // the line type of the recolour
  CmdGamenSentak_GotFocus(f);
  EXPECT_EQ(f.SenJoutai[in_line], kJoutaiNew);
  Press(2, 0, 90);
  EXPECT_EQ(f.SenIro[in_line], kRed);
  EXPECT_EQ(f.SenSenshu[in_line], 2);
  EXPECT_EQ(f.EnIro[in_circle], kRed);
  EXPECT_EQ(f.JMojiTable[in_text].Iro, kRed);
  EXPECT_EQ(f.SenIro[in_leader], kHikidashiIro);
  EXPECT_EQ(f.SenIro[member], kYellow);  // a group is recoloured by a click on it, not here
  EXPECT_EQ(f.SenIro[far_line], kYellow);
  for (auto i : {in_line, in_leader, far_line}) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[member], kGroopFirst);
  EXPECT_EQ(f.EnJoutai[in_circle], kJoutaiPlain);
  EXPECT_EQ(f.HaniSentak, HaniSentak::Inside);  // a frame or 画面 may collect the next set
  EXPECT_EQ(f.IroHenkanMode, IroHenkanMode::Armed);
  // Esc takes back the changes of that click.
  IroHenkanModosu(f);
  EXPECT_EQ(f.SenIro[in_line], kYellow);
  EXPECT_EQ(f.SenSenshu[in_line], 0);
  EXPECT_EQ(f.EnIro[in_circle], kYellow);
}

TEST_F(SelectBlocks, ClickRecoloursAPointAndTheLineItLiesOnAndAGroupButItsLeaders) {
  const auto line = AddLine(f, -40, 0, 40, 0, 1, kYellow);
  const auto point = AddPoint(f, 10, 0, 1, kYellow);
  const auto member = AddLine(f, -40, 30, 40, 30, 12, kYellow);
  const auto member_leader = AddLine(f, -40, 60, 40, 60, 12, kHikidashiIro);
  const auto member_circle = AddCircle(f, 100, 80, 5, 0, 360, 12, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;
  f.GenzaiIro = kRed;
  Press(1, 10, 0);
  EXPECT_EQ(static_cast<std::int32_t>(f.TenIro[point]), kRed);
  EXPECT_EQ(f.SenIro[line], kRed);
  Press(1, 0, 30.3f);
  EXPECT_EQ(f.SenIro[member], kRed);
  EXPECT_EQ(f.EnIro[member_circle], kRed);
  EXPECT_EQ(f.SenIro[member_leader], kHikidashiIro);
}

TEST_F(SelectBlocks, CtrlRecolourRefusesGroupMembersLeadersAndAxisLines) {
  const auto member = AddLine(f, -40, 0, 40, 0, 12, kYellow);
  const auto leader = AddLine(f, -40, 20, 40, 20, 1, kHikidashiIro);
  const auto axis = AddLine(f, -40, 40, 40, 40, 1, kJikuIro, 3);
  const auto circle_member = AddCircle(f, 0, -50, 10, 0, 360, 12, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;
  f.GenzaiIro = kRed;
  struct Case {
    float x, y;
  };
  for (const Case& k : std::vector<Case>{{0, 0.3f}, {0, 20.3f}, {0, 40.3f}, {0, -39.7f}}) {
    f.CtrlFlag = CtrlFlag::Held;
    Press(1, k.x, k.y);
    EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
    EXPECT_EQ(Blocks(), std::vector<std::uint8_t>{7}) << k.y;  // the press ends there
  }
  EXPECT_EQ(f.SenIro[member], kYellow);
  EXPECT_EQ(f.SenIro[leader], kHikidashiIro);
  EXPECT_EQ(f.SenIro[axis], kJikuIro);
  EXPECT_EQ(f.EnIro[circle_member], kYellow);
  EXPECT_NE(prompt.Text(), "色変換しました。");
}

TEST_F(SelectBlocks, CtrlRecolourOfNothingReportsNothing) {
  AddLine(f, -40, 0, 40, 0, 1, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 0, 90);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
  EXPECT_EQ(prompt.Text(), "");
  EXPECT_EQ(Status(), "");
}

TEST_F(SelectBlocks, CtrlRecolourTakesTheWholeChainAndEscUndoesIt) {
  TracedChain();
  const auto other = AddLine(f, -40, -50, 40, -50, 1, kYellow);
  f.IroHenkanMode = IroHenkanMode::Armed;
  f.GenzaiIro = kRed;
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 0, 0.3f);
  EXPECT_EQ(f.SenIro[a], kRed);
  EXPECT_EQ(f.SenIro[b], kRed);
  EXPECT_EQ(f.SenIro[c], kRed);
  EXPECT_EQ(f.EnIro[arc], kRed);
  EXPECT_EQ(f.SenIro[other], kYellow);
  EXPECT_EQ(prompt.Text(), "色変換しました。");
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(f.SenJoutai[a], kJoutaiPlain);
  // The chain recolour lets the press go on.
  EXPECT_EQ(Blocks().front(), 7);
  IroHenkanModosu(f);
  EXPECT_EQ(f.SenIro[a], kYellow);
  EXPECT_EQ(f.EnIro[arc], kYellow);
}

TEST_F(SelectBlocks, CtrlEraseBlanksTheChainAndTheResetErasesIt) {
  TracedChain();
  const auto other = AddLine(f, -40, -50, 40, -50, 1, kYellow);
  f.KesuMode = KesuMode::Erase;
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 0, 0.3f);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[c], kJoutaiNew);
  EXPECT_EQ(f.EnJoutai[arc], kJoutaiNew);
  EXPECT_EQ(f.SenWhiteFlag[b], WhiteFlag::Blanked);
  EXPECT_EQ(f.EnWhiteFlag[arc], WhiteFlag::Blanked);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  EXPECT_EQ(f.En3Flag, MarkDisplay::Blanked);
  EXPECT_EQ(f.SenJoutai[other], kJoutaiPlain);
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_EQ(Status(), "");
  RunCommandReset(f);
  EXPECT_EQ(f.SenSaigo, 1);
  EXPECT_EQ(f.EnSaigo, 0);
}

TEST_F(SelectBlocks, CtrlEraseOnNothingEndsThePress) {
  const auto line = AddLine(f, -40, 0, 40, 0, 1, kYellow);
  f.KesuMode = KesuMode::Erase;
  f.CtrlFlag = CtrlFlag::Held;
  Press(1, 0, 90);
  EXPECT_EQ(f.CtrlFlag, CtrlFlag::Up);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiPlain);
  EXPECT_EQ(Blocks(), std::vector<std::uint8_t>{9});
  EXPECT_EQ(Status(), "");
}

TEST_F(SelectBlocks, ALeaderLineTakesItsWholeFigure) {
  const auto l1 = AddLine(f, -40, 0, 40, 0, 1, kHikidashiIro);
  const auto l2 = AddLine(f, 40, 0, 60, 20, 1, kHikidashiIro);
  const auto plain = AddLine(f, -40, 30, 40, 30, 1, kYellow);
  f.LoopGenzai.Redim(1);
  f.LoopGenzai[0] = {1, l1};
  f.LoopGenzai[1] = {1, l2};
  f.LoopKazu = 2;
  f.KesuMode = KesuMode::Erase;
  Press(1, 0, 0.3f);
  EXPECT_EQ(f.SenJoutai[l1], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[l2], kJoutaiNew);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  EXPECT_EQ(f.SenJoutai[plain], kJoutaiPlain);
}

TEST_F(SelectBlocks, ALineOfASolidMarksTheSolidForErasing) {
  f.RittaiMode = RittaiMode::On;
  f.Block3DTable[3].Joutai = Block3DJoutai::Shown;
  const auto edge = AddLine(f, -40, 0, 40, 0, 5003);
  f.KesuMode = KesuMode::Erase;
  Press(1, 0, 0.3f);
  EXPECT_EQ(prompt.Text(), "立体図形番号3を消去した。");
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::MarksErasing);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 3);
  EXPECT_EQ(f.SenJoutai[edge], 5003);
}

TEST_F(SelectBlocks, SolidsAreMarkedThroughTheirPointsAndLines) {
  f.RittaiMode = RittaiMode::On;  // solid points are searched in 3D mode
  f.Block3DTable[4].Joutai = Block3DJoutai::Shown;
  const auto corner = AddPoint(f, 30, 30, 5004);
  f.SentakMode = SentakMode::Add;
  Press(1, 30, 30);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 2);  // the solid, not the point
  EXPECT_EQ(f.TenJoutai[corner], 5004);
  // Remove mode on a line of the selected solid makes it plain again (the line pick takes the
  // lines of solids while a 3D edit kind is armed).
  AddLine(f, -40, 0, 40, 0, 5004);
  f.Henshu3DKind = Henshu3DKind::Cut;
  f.SentakMode = SentakMode::Remove;
  Press(1, 0, 0.3f);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 1);
}

TEST_F(SelectBlocks, CtrlGroupPickGroupsOnlyAClosedOutlineOrAHole) {
  const auto open_line = AddLine(f, -40, 0, 40, 0);
  const auto hole = AddCircle(f, 0, 60, 20, 0, 360, 1, 0xFFFF00);  // cyan: yellow stays out
  const auto inside = AddPoint(f, 0, 60);
  const auto far_line = AddLine(f, 100, -80, 140, -80);
  Cmdgroop_Click(f);
  f.GroopCtrlFlag = true;
  Press(1, 0, 0.3f);  // an open line: no outline
  EXPECT_EQ(Blocks().back(), 10);
  for (int g = 10; g <= 199; ++g) ASSERT_EQ(CountState(g), 0);
  Press(1, 0, 80.2f);  // the full circle
  EXPECT_EQ(Blocks().back(), 10);
  // The circle and what lies inside it form one group; the rest stays plain.
  EXPECT_GE(f.EnJoutai[hole], 10);
  EXPECT_EQ(f.EnJoutai[hole], f.TenJoutai[inside]);
  EXPECT_EQ(f.SenJoutai[far_line], kJoutaiPlain);
  EXPECT_NE(f.SenJoutai[open_line], kJoutaiErased);
}

}  // namespace
}  // namespace vn::test::select_blocks_test
