// The selection buttons (画面, 囲内, 囲外, 除く, 追加, 線含), the end of a selection command, the
// erase-kind buttons over the real view, and the picked loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "edit/commands/selection.h"
#include "interaction/command_reset.h"
#include "model/canvas_fixture.h"
#include "model/drawing_builders.h"
#include "model/redraw_mark_sets.h"
#include "platform/controls.h"
#include "select/erase_commands.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/picked_loop.h"
#include "select/selection_buttons.h"
#include "state/colours.h"

namespace vn::test::selection_buttons_test {
namespace {

// Drives the button handlers directly on the shared form f, then reads back mode fields, button
// colours and the state tables they changed. The button tests own the controls and lend them to
// the form, and the erase-kind tests add a mixed drawing on top of that. The picked-loop tests
// prepare their own small loop instead. Handlers only mark or blank entities; RunCommandReset, or
// for loops LoopSentakKakutei, later turns the marks into plain or erased entries. Table tests
// call SetUp again for each case, because marks, modes and colours would otherwise carry over.
constexpr std::int32_t kYellow = 0x00FFFF;
// Red sits in the lowest byte and green in the next, so 0x0000FF is red and 0x00FFFF, red plus
// green, is yellow.
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kFace = kButtonFace;
constexpr std::int32_t kActive = kSentakButtonActive;

// Holds the prompt box and nine buttons as members, so the handlers repaint objects whose colours
// the tests can read directly. SetUp may run several times within one test and has to work from
// whatever state the last case left.
class SelectionButtonTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    // A fresh command and mark state, so that the table cases start alike.
    static_cast<CommandState&>(f) = CommandState{};
    // Assigning through the base reference replaces only the members of that base; the rest of the
    // form keeps its values.
    static_cast<MarkState&>(f) = MarkState{};
    // Must start Off in each case, since a press toggles it: with a leftover 5, the two presses of
    // the "off again" case would end at 5 instead of 0.
    f.FukumMode = FukumMode::Off;
    f.Text1 = &prompt;
    f.cmdHani = &hani;
    f.cmdHaniigai = &haniigai;
    f.cmdNozoku = &nozoku;
    f.cmdTuika = &tuika;
    f.cmdFukum = &fukum;
    f.cmdKesu = &kesu;
    f.cmdCls = &cls;
    f.Cmdgroop = &groop;
    f.Cmdgroopkaijo = &groopkaijo;
    // The control objects outlive a repeated SetUp, so colours painted by the previous case have
    // to be undone here.
    for (CommandButton* b : buttons()) b->SetBackColor(kFace);
  }
  // Includes 線含 so that SetUp repaints it too; the selection reset does not touch that button, so
  // its test skips it.
  std::vector<CommandButton*> buttons() {
    return {&hani, &haniigai, &nozoku, &tuika, &fukum, &kesu, &cls, &groop, &groopkaijo};
  }
  // What Esc does to the pending sets before the command ends: each set with a display
  // decision is toggled.
  void EscToggle() {
    // For points, toggling turns Blanked into Shown, and the next command reset then makes the
    // marks plain instead of erasing them.
    if (f.Ten3Flag != MarkDisplay::Undecided) Ten3Kirikae(f);
    if (f.En3Flag != MarkDisplay::Undecided) En3Kirikae(f);
    if (f.Sen3Flag != MarkDisplay::Undecided) Sen3Kirikae(f);
    if (f.Groop3000Mode != Groop3000Mode::None) Groop3000Kirikae(f);
    if (f.Moji3Flag != MarkDisplay::Undecided) Moji3Kirikae(f);
  }
  // Rows run from 1 to SenSaigo inclusive. Erased rows are skipped, so the count is the same
  // before and after the table is compacted.
  std::int32_t LinesOfType(std::uint8_t type) {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] != kJoutaiErased && f.SenSenshu[i] == type) ++n;
    return n;
  }

  TextBox prompt{"Text1"};
  CommandButton hani{"cmdHani"}, haniigai{"cmdHaniigai"}, nozoku{"cmdNozoku"}, tuika{"cmdTuika"},
      fukum{"cmdFukum"}, kesu{"cmdKesu"}, cls{"cmdCls"}, groop{"Cmdgroop"},
      groopkaijo{"Cmdgroopkaijo"};
};

TEST_F(SelectionButtonTest, EachButtonChangesTheModeAndColours) {
  struct Case {
    std::string name;
    std::function<void(Form1&)> arm;  // the state before the press
    void (*press)(Form1&);
    int presses;
    // 0 is no window selection, 1 inside and 2 outside.
    std::int16_t hani_sentak;
    // 3 is 除く and 4 is 追加. They share this one field, so pressing either replaces the other, and
    // pressing the same one again returns it to 0.
    std::uint8_t sentak_mode;
    // 5 is 線含 switched on, the value of FukumMode::Touching.
    std::int16_t fukum_mode;
    std::int32_t hani_colour, haniigai_colour, nozoku_colour, tuika_colour, fukum_colour;
  };
  // The arm steps write HaniSentak directly and paint nothing. That is why the ungrouping case
  // ends with mode 1 while all five buttons keep the face colour: the refused press changed
  // neither.
  const std::vector<Case> cases = {
      {"囲外 with nothing armed does nothing", [](Form1&) {}, cmdHaniigai_Click, 1, 0, 0, 0, kFace,
       kFace, kFace, kFace, kFace},
      {"囲外 with a transform armed",
       [](Form1& g) { g.IdouMode = IdouMode::Move, g.HaniSentak = HaniSentak::Inside; },
       cmdHaniigai_Click, 1, 2, 0, 0, kFace, kActive, kFace, kFace, kFace},
      {"囲外 with erasing armed",
       [](Form1& g) { g.KesuMode = KesuMode::Erase, g.HaniSentak = HaniSentak::Inside; },
       cmdHaniigai_Click, 1, 2, 0, 0, kFace, kActive, kFace, kFace, kFace},
      {"囲外 with ungrouping only does nothing",
       [](Form1& g) { g.GroopMode = GroopMode::Ungroup, g.HaniSentak = HaniSentak::Inside; },
       cmdHaniigai_Click, 1, 1, 0, 0, kFace, kFace, kFace, kFace, kFace},
      {"囲内 after 囲外 with grouping armed",
       [](Form1& g) { g.GroopMode = GroopMode::Group, g.HaniSentak = HaniSentak::Outside; },
       cmdHani_Click, 1, 1, 0, 0, kActive, kFace, kFace, kFace, kFace},
      {"囲内 in 3D mode 8", [](Form1& g) { g.RittaiMode = 8; }, cmdHani_Click, 1, 1, 0, 0, kActive,
       kFace, kFace, kFace, kFace},
      {"囲内 in 3D mode 9 does nothing", [](Form1& g) { g.RittaiMode = 9; }, cmdHani_Click, 1, 0, 0,
       0, kFace, kFace, kFace, kFace, kFace},
      {"囲内 with the colour change armed",
       [](Form1& g) { g.IroHenkanMode = IroHenkanMode::Armed; }, cmdHani_Click, 1, 1, 0, 0, kActive,
       kFace, kFace, kFace, kFace},
      {"追加 once", [](Form1&) {}, cmdTuika_Click, 1, 0, 4, 0, kFace, kFace, kFace, kActive, kFace},
      {"追加 twice turns it off", [](Form1&) {}, cmdTuika_Click, 2, 0, 0, 0, kFace, kFace, kFace,
       kFace, kFace},
      {"除く while 追加 is on", [](Form1& g) { cmdTuika_Click(g); }, cmdNozoku_Click, 1, 0, 3, 0,
       kFace, kFace, kActive, kFace, kFace},
      {"除く twice turns it off", [](Form1&) {}, cmdNozoku_Click, 2, 0, 0, 0, kFace, kFace, kFace,
       kFace, kFace},
      {"追加 while 除く is on", [](Form1& g) { cmdNozoku_Click(g); }, cmdTuika_Click, 1, 0, 4, 0,
       kFace, kFace, kFace, kActive, kFace},
      {"線含 on", [](Form1&) {}, cmdFukum_Click, 1, 0, 0, 5, kFace, kFace, kFace, kFace, kActive},
      {"線含 off again", [](Form1&) {}, cmdFukum_Click, 2, 0, 0, 0, kFace, kFace, kFace, kFace,
       kFace},
  };
  for (const Case& c : cases) {
    SetUp();
    // Arming has to follow SetUp, which wipes the command state.
    c.arm(f);
    // Repeated presses act on the same form, so the second one sees the mode left by the first and
    // switches it off.
    for (int i = 0; i < c.presses; ++i) c.press(f);
    EXPECT_EQ(f.HaniSentak, c.hani_sentak) << c.name;
    EXPECT_EQ(f.SentakMode, c.sentak_mode) << c.name;
    EXPECT_EQ(f.FukumMode, c.fukum_mode) << c.name;
    EXPECT_EQ(hani.BackColor(), c.hani_colour) << c.name;
    EXPECT_EQ(haniigai.BackColor(), c.haniigai_colour) << c.name;
    EXPECT_EQ(nozoku.BackColor(), c.nozoku_colour) << c.name;
    EXPECT_EQ(tuika.BackColor(), c.tuika_colour) << c.name;
    EXPECT_EQ(fukum.BackColor(), c.fukum_colour) << c.name;
  }
}

TEST_F(SelectionButtonTest, InsideButtonEndsTheWindowZoomWhateverIsArmed) {
  f.ZuumMode = ZuumMode::Armed;
  cmdHani_Click(f);
  EXPECT_EQ(f.ZuumMode, ZuumMode::None);
  // With no command armed there is nothing to select for, so the press cancels the zoom but does
  // not arm the inside selection.
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
}

// 線含 is a lasting setting rather than part of a command, so both the mode and the button colour
// must survive the reset.
TEST_F(SelectionButtonTest, TheCommandResetLeavesTheLineInclusionOn) {
  cmdFukum_Click(f);
  RunCommandReset(f);
  EXPECT_EQ(f.FukumMode, FukumMode::Touching);
  EXPECT_EQ(fukum.BackColor(), kActive);
}

TEST_F(SelectionButtonTest, ScreenButtonMarksTheViewAsTheArmedCommandNeeds) {
  // The view is 300 x 225 about the origin.
  struct Case {
    std::string name;
    std::function<void(Form1&)> arm;
    // 1 is plain, 2 selected and 3 pending. Erasing also blanks the marks, so its case is checked
    // in a branch of its own below.
    std::int32_t in_view_state;
    std::int16_t waku_flag;
  };
  // Grouping alone marks nothing, but grouping with an erase kind set marks as pending, so the
  // outcome depends on KesuShurui as well as on the armed mode.
  const std::vector<Case> cases = {
      {"transform: selected", [](Form1& g) { g.IdouMode = IdouMode::Move; }, 2, 0},
      {"ungrouping: pending", [](Form1& g) { g.GroopMode = GroopMode::Ungroup; }, 3, 2},
      {"erasing: pending", [](Form1& g) { g.KesuMode = KesuMode::Erase; }, 3, 2},
      {"colour change: pending", [](Form1& g) { g.IroHenkanMode = IroHenkanMode::Armed; }, 3, 0},
      {"grouping only: nothing", [](Form1& g) { g.GroopMode = GroopMode::Group; }, 1, 0},
      {"grouping after an erase kind: pending",
       [](Form1& g) { g.GroopMode = GroopMode::Group, g.KesuShurui = kErasePoints; }, 3, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    const auto in = AddLine(f, -100, 0, 100, 0);
    // Runs from x = 140 to 200 and so crosses the right edge at 150. Not being wholly in view, it
    // must stay plain.
    const auto out = AddLine(f, 140, 0, 200, 0);
    const auto circle = AddCircle(f, 0, 50, 20);
    c.arm(f);
    CmdGamenSentak_GotFocus(f);
    // The handler turns the view into the selection window: a width of 300 gives -150 to 150, and
    // a height of 225 gives -112.5 to 112.5.
    EXPECT_DOUBLE_EQ(f.GamenHidari, -150) << c.name;
    EXPECT_DOUBLE_EQ(f.GamenMigi, 150) << c.name;
    EXPECT_DOUBLE_EQ(f.GamenUe, 112.5) << c.name;
    EXPECT_DOUBLE_EQ(f.GamenShita, -112.5) << c.name;
    EXPECT_EQ(f.HaniSentak, HaniSentak::Inside) << c.name;
    EXPECT_EQ(hani.BackColor(), kActive) << c.name;
    EXPECT_EQ(haniigai.BackColor(), kFace) << c.name;
    if (f.KesuMode == KesuMode::Erase) {
      // Erasing blanks what the view marked at once.
      EXPECT_EQ(f.SenJoutai[in], kJoutaiNew) << c.name;
      EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked) << c.name;
    } else {
      EXPECT_EQ(f.SenJoutai[in], c.in_view_state) << c.name;
    }
    // The circle spans y = 30 to 70, wholly in view like the line, so both must end in the same
    // state whichever command is armed.
    EXPECT_EQ(f.EnJoutai[circle], f.SenJoutai[in]) << c.name;
    EXPECT_EQ(f.SenJoutai[out], kJoutaiPlain) << c.name;
    EXPECT_EQ(f.WakuSentakFlag, c.waku_flag) << c.name;
  }
}

TEST_F(SelectionButtonTest, ScreenButtonSettlesThePreviousMarksFirst) {
  const auto shown = AddLine(f, -100, 0, 100, 0, 3);
  const auto blanked = AddCircle(f, 0, 50, 20, 0, 360, 2);
  // The display flag decides what settling does to a set: shown pending lines go back to plain,
  // blanked selected circles are erased. This has to happen before the view is marked, or old and
  // new marks would mix.
  f.Sen3Flag = MarkDisplay::Shown;
  f.En2Flag = MarkDisplay::Blanked;
  f.IroHenkanMode = IroHenkanMode::Armed;
  CmdGamenSentak_GotFocus(f);
  EXPECT_EQ(f.EnJoutai[blanked], kJoutaiErased);  // erased by the settling, not marked again
  EXPECT_EQ(f.SenJoutai[shown], kJoutaiNew);  // plain after the settling, then marked by the view
}

TEST_F(SelectionButtonTest, SelectionResetDropsUndecidedMarksAndPutsTheButtonsBack) {
  const auto pending = AddLine(f, -100, 0, 100, 0, 3);
  // 3012 is the pending form of group 12, that is 3000 + 12. Dropping the mark must give back 12,
  // not the plain state, or the line would lose its group.
  const auto member = AddLine(f, -100, 10, 100, 10, 3012);
  f.HaniSentak = HaniSentak::Inside;
  f.SentakMode = SentakMode::Add;
  f.GroopMode = GroopMode::Group;
  // Painted active first, so that a face colour afterwards can only come from the reset.
  for (CommandButton* b : buttons()) b->SetBackColor(kActive);
  SentakButtonReset(f);
  EXPECT_EQ(f.SenJoutai[pending], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[member], 12);
  EXPECT_EQ(f.HaniSentak, HaniSentak::None);
  EXPECT_EQ(f.SentakMode, SentakMode::None);
  EXPECT_EQ(f.GroopMode, GroopMode::None);
  for (CommandButton* b : buttons()) {
    if (b == &fukum) continue;  // 線含 is not a selection-command button
    EXPECT_EQ(b->BackColor(), kFace) << b->Name();
  }
  // Without a window selection armed the marks stay.
  f.SenJoutai[pending] = kJoutaiNew;
  // The first call already set HaniSentak to None, so this one takes the path with no window
  // selection.
  SentakButtonReset(f);
  EXPECT_EQ(f.SenJoutai[pending], kJoutaiNew);
}

// The erase-kind buttons over a drawing that reaches outside the view.
class EraseKindButtonTest : public SelectionButtonTest {
 protected:
  // Varies one property at a time around the current yellow and solid: line type, colour, position
  // in view and group membership. An erase kind that tests too little then takes an extra entity
  // and shows up in the tables.
  void SetUp() override {
    SelectionButtonTest::SetUp();
    f.GenzaiIro = kYellow;
    f.GenzaiIroR8 = kYellow;  // the command reset takes the current colour from here
    f.GenzaiSenshu = 0;
    solid_in = AddLine(f, -100, 0, 100, 0, 1, kYellow, 0);
    dashed_in = AddLine(f, -100, 10, 100, 10, 1, kYellow, 1);
    red_in = AddLine(f, -100, 20, 100, 20, 1, kRed, 0);
    poly_in = AddLine(f, -100, 30, 100, 30, 1, kPolyIro, 0);
    dashed_out = AddLine(f, 200, 10, 300, 10, 1, kYellow, 1);
    // Dashed and in view like dashed_in, but in group 10, so only its membership protects it from
    // the dashed erase.
    member_dashed = AddLine(f, -100, -30, 100, -30, 10, kYellow, 1);
    member_other = AddCircle(f, 0, -60, 5, 0, 360, 10, kYellow);
    circle_in = AddCircle(f, 0, 60, 20, 0, 360, 1, kYellow);
    circle_out = AddCircle(f, 500, 0, 20, 0, 360, 1, kYellow);
    point_in = AddPoint(f, 5, 5);
    point_out = AddPoint(f, 400, 5);
    text_in = AddText(f, -50, -90, "A");
    text_out = AddText(f, 400, -90, "B");
  }
  // Row numbers from the latest SetUp. They are reliable only until a reset erases something,
  // because compaction removes rows; checks after that count entries instead.
  std::int32_t solid_in, dashed_in, red_in, poly_in, dashed_out, member_dashed, member_other,
      circle_in, circle_out, point_in, point_out, text_in, text_out;
};

TEST_F(EraseKindButtonTest, EachButtonBlanksExactlyItsKindInView) {
  struct Case {
    std::string name;
    void (*press)(Form1&);
    std::vector<std::int32_t> lines, circles, points, texts;  // blanked for erasing
  };
  // The colour erase takes an extra Shift argument, so this wrapper fits it to the table's
  // one-argument function pointer.
  auto colour = [](Form1& g) { Cmdirokesu_GotFocus(g, false); };
  const std::vector<Case> cases = {
      {"色消", colour, {solid_in}, {circle_in}, {}, {}},
      {"破線消", CmdhasenKesu_GotFocus, {dashed_in}, {}, {}, {}},
      {"点消", CmdTenKesu_GotFocus, {}, {}, {point_in}, {}},
      {"文字消", CmdTextkesu_GotFocus, {}, {}, {}, {text_in}},
      {"ポリ消", CmdPkesu_GotFocus, {poly_in}, {}, {}, {}},
  };
  auto in = [](const std::vector<std::int32_t>& v, std::int32_t i) {
    return std::find(v.begin(), v.end(), i) != v.end();
  };
  for (const Case& c : cases) {
    SetUp();
    c.press(f);
    EXPECT_NE(f.KesuShurui, 0) << c.name;
    // Group members are never taken: they wait as pending members (or are back in their
    // group already) and are not blanked.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      // Checked before the group member is skipped below, so a blanked member would fail here.
      EXPECT_EQ(f.SenWhiteFlag[i], in(c.lines, i) ? 1 : 0) << c.name << " line " << i;
      if (i == member_dashed) {
        // Accepts both a waiting member and a restored one: 3010 % 3000 and 10 % 3000 are both 10,
        // while a selected member, 2010, would not pass.
        EXPECT_EQ(f.SenJoutai[i] % 3000, 10) << c.name;
        continue;
      }
      EXPECT_EQ(f.SenJoutai[i], in(c.lines, i) ? 3 : 1) << c.name << " line " << i;
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      if (i == member_other) {
        EXPECT_EQ(f.EnJoutai[i] % 3000, 10) << c.name;
        continue;
      }
      EXPECT_EQ(f.EnJoutai[i], in(c.circles, i) ? 3 : 1) << c.name << " circle " << i;
    }
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      EXPECT_EQ(f.TenJoutai[i], in(c.points, i) ? 3 : 1) << c.name << " point " << i;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
      EXPECT_EQ(f.JMojiTable[i].Joutai, in(c.texts, i) ? 3 : 1) << c.name << " text " << i;
    // The command reset erases exactly those (the compaction then removes them).
    const std::int32_t lines = f.SenSaigo, circles = f.EnSaigo, points = f.TenSaigo,
                       texts = f.MojiKazu;
    // The totals are taken before this call because the reset shrinks them. For 色消, six lines
    // become five and three circles become two.
    RunCommandReset(f);
    EXPECT_EQ(f.SenSaigo, lines - static_cast<std::int32_t>(c.lines.size())) << c.name;
    EXPECT_EQ(f.EnSaigo, circles - static_cast<std::int32_t>(c.circles.size())) << c.name;
    EXPECT_EQ(f.TenSaigo, points - static_cast<std::int32_t>(c.points.size())) << c.name;
    EXPECT_EQ(f.MojiKazu, texts - static_cast<std::int32_t>(c.texts.size())) << c.name;
    std::int32_t members = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) members += f.SenJoutai[i] == kGroopFirst;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) members += f.EnJoutai[i] == kGroopFirst;
    // One line and one circle belong to the group. After the reset both must hold exactly 10
    // again, with no pending 3000 left on them.
    EXPECT_EQ(members, 2) << c.name;
  }
}

TEST_F(EraseKindButtonTest, DashedEraseKeepsWhatLiesOutsideTheViewAndTheGroups) {
  CmdhasenKesu_GotFocus(f);
  RunCommandReset(f);
  // Left: the dashed line outside the view and the group's dashed member.
  EXPECT_EQ(LinesOfType(1), 2);
  // The solid, red and poly lines are all of type 0, so the dashed erase leaves these three.
  EXPECT_EQ(LinesOfType(0), 3);
}

TEST_F(EraseKindButtonTest, EscBeforeTheResetKeepsThem) {
  CmdhasenKesu_GotFocus(f);
  // Starting a second erase kind settles the first, so the later Esc can only save the points.
  CmdTenKesu_GotFocus(f);  // commits the dashed erase, blanks the points in view
  EXPECT_EQ(LinesOfType(1), 2);
  EXPECT_EQ(f.Ten3Flag, MarkDisplay::Blanked);
  EscToggle();
  EXPECT_EQ(f.Ten3Flag, MarkDisplay::Shown);
  const std::int32_t points = f.TenSaigo;
  RunCommandReset(f);
  EXPECT_EQ(f.TenSaigo, points);
  EXPECT_EQ(f.TenJoutai[point_in], kJoutaiPlain);
}

TEST_F(EraseKindButtonTest, DimensionEraseLeavesTheOtherEntitiesPlain) {
  const std::int32_t lines = f.SenSaigo;
  CmdsunpouKesu_GotFocus(f);
  EXPECT_EQ(f.KesuShurui, kEraseDimensions);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::None);
  EXPECT_EQ(f.SunpouBangou, 0);
  EXPECT_EQ(f.SenJoutai[solid_in], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle_in], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[point_in], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text_in].Joutai, 1);
  // Compared without the modulo used above: here the member must already be back in its group
  // before the reset runs.
  EXPECT_EQ(f.SenJoutai[member_dashed], kGroopFirst);
  RunCommandReset(f);
  EXPECT_EQ(f.SenSaigo, lines);
}

TEST_F(EraseKindButtonTest, AnEmptyViewErasesNothing) {
  // The drawing reaches no further than x = 520, so nothing lies in this view and the kind test
  // alone must not be enough to erase.
  View(5000, 5000, 300);
  const std::int32_t lines = f.SenSaigo, points = f.TenSaigo;
  Cmdirokesu_GotFocus(f, true);  // with Shift: everything not yellow and solid, but in view
  RunCommandReset(f);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.TenSaigo, points);
}

class PickedLoopTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    f.HaikeiIroL = 0;
    a = AddLine(f, 0, 0, 50, 0, 1, kRed);
    b = AddLine(f, 50, 0, 50, 50, 1, kYellow);
    // Starts at (25 + 25, 50) = (50, 50), the end of b, and runs over the top to (0, 50).
    arc = AddCircle(f, 25, 50, 25, 0, 180, 1, kYellow);
    // The bound is inclusive, giving entries 0 to 2. In each entry the first number is the kind, 1
    // for a line and 2 for a circle or arc, and the second is the row in that kind's table.
    f.LoopGenzai.Redim(2);
    f.LoopGenzai[0] = {1, a};
    f.LoopGenzai[1] = {1, b};
    f.LoopGenzai[2] = {2, arc};
    f.LoopKazu = 3;
  }
  std::int32_t a, b, arc;
};

// Follows the loop from keeping through toggling to settling. The flag at the time of
// LoopSentakKakutei decides the outcome: Shown makes the entities plain, Blanked erases them.
TEST_F(PickedLoopTest, KeptShownItStaysBlankedItIsErased) {
  LoopSentakHozon(f);
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Shown);
  LoopSentakIroPrint(f);
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Shown);
  LoopSentakKirikae(f);
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Blanked);
  EXPECT_EQ(f.SenWhiteFlag[a], WhiteFlag::Blanked);
  EXPECT_EQ(f.EnWhiteFlag[arc], WhiteFlag::Blanked);
  LoopSentakKirikae(f);
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::Shown);
  EXPECT_EQ(f.SenWhiteFlag[b], WhiteFlag::Shown);
  LoopSentakKakutei(f);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[arc], kJoutaiPlain);
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_EQ(f.LoopSentakFlag, LoopSentakFlag::None);

  // Settling emptied the picked list and reset its flag, so the erasing half needs a newly built
  // loop.
  SetUp();
  LoopSentakHozon(f);
  LoopSentakWhite(f);
  LoopSentakKakutei(f);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[b], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[arc], kJoutaiErased);
}

TEST_F(PickedLoopTest, OriginalColoursAreNotDrawnWhilePointLinking) {
  f.TenRenketuMode = true;
  // Drops the calls recorded so far, so that the empty log below speaks only for the suppressed
  // draw.
  canvas.ClearCalls();
  LoopMotoIroPrint(f);
  EXPECT_TRUE(DeviceCalls().empty());
  f.TenRenketuMode = false;
  LoopMotoIroPrint(f);
  EXPECT_FALSE(DeviceCalls().empty());
}

// The loop mixes lines and an arc, so the pending mark has to reach both tables and both display
// flags, not just the lines.
TEST_F(PickedLoopTest, TracedLoopBecomesPending) {
  LoopJoutai3Set(f);
  EXPECT_EQ(f.SenJoutai[a], kJoutaiNew);
  EXPECT_EQ(f.EnJoutai[arc], kJoutaiNew);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Shown);
  EXPECT_EQ(f.En3Flag, MarkDisplay::Shown);
}

}  // namespace
}  // namespace vn::test::selection_buttons_test
