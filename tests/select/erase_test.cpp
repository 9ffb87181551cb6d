// The erase-kind filters over a pending view, their settling, and the erase-all confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "edit/commands/selection.h"
#include "model/canvas_fixture.h"
#include "model/drawing_builders.h"
#include "interaction/command_reset.h"
#include "state/file.h"
#include "model/redraw_mark_sets.h"
#include "platform/ui.h"
#include "select/erase_commands.h"
#include "select/marked_sets.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"
#include "state/colours.h"

namespace vn::test::erase_test {
namespace {

constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;

class EraseTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
    f.GenzaiIro = kYellow;
    f.GenzaiSenshu = 0;
    // The view as the 画面 selection leaves it: everything pending, one group member pending.
    solid_yellow = AddLine(f, 0, 0, 10, 0, 3, kYellow, 0);
    dashed_yellow = AddLine(f, 0, 1, 10, 1, 3, kYellow, 1);
    solid_red = AddLine(f, 0, 2, 10, 2, 3, kRed, 0);
    leader = AddLine(f, 0, 3, 10, 3, 3, kHikidashiIro, 0);
    axis = AddLine(f, 0, 4, 10, 4, 3, kJikuIro, 3);
    axis_colour_solid = AddLine(f, 0, 5, 10, 5, 3, kJikuIro, 0);
    member_dashed = AddLine(f, 0, 6, 10, 6, 3010, kYellow, 1);
    outside = AddLine(f, 500, 0, 510, 0, 1, kYellow, 0);  // not in view: never pending
    circle_yellow = AddCircle(f, 0, 0, 5, 0, 360, 3, kYellow);
    circle_poly = AddCircle(f, 0, 0, 6, 0, 90, 3, kPolyIro);
    point = AddPoint(f, 1, 1, 3);
    text = AddText(f, 0, 0, "A", 3);
    f.Groop3000Mode = Groop3000Mode::Shown;  // the pending group members are shown
  }
  // The filter and the settling of the other tables, as the button runs them.
  void Erase(std::uint8_t kind, bool invert = false) {
    KesuShuruiFilter(f, kind, invert);
    JoutaiZenKakutei(f);
  }
  // The command reset's settling.
  void Reset() { Joutai3Kakutei(f); }
  std::int32_t solid_yellow, dashed_yellow, solid_red, leader, axis, axis_colour_solid,
      member_dashed, outside, circle_yellow, circle_poly, point, text;
};

TEST_F(EraseTest, ColourEraseTakesTheCurrentColourAndLineType) {
  Erase(kEraseColour);
  EXPECT_EQ(f.SenWhiteFlag[solid_yellow], WhiteFlag::Blanked);
  EXPECT_EQ(f.EnWhiteFlag[circle_yellow], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenJoutai[dashed_yellow], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[solid_red], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle_poly], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  Reset();
  EXPECT_EQ(f.SenJoutai[member_dashed], kGroopFirst);
  EXPECT_EQ(f.SenJoutai[solid_yellow], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[circle_yellow], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[dashed_yellow], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);
}

TEST_F(EraseTest, ColourEraseWithShiftTakesEverythingElse) {
  Erase(kEraseColour, true);
  Reset();
  EXPECT_EQ(f.SenJoutai[solid_yellow], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle_yellow], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[dashed_yellow], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[solid_red], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[circle_poly], kJoutaiErased);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[outside], kJoutaiPlain);
}

TEST_F(EraseTest, EachKindBlanksExactlyItsOwn) {
  struct Case {
    std::uint8_t kind;
    std::vector<std::int32_t> lines_gone, circles_gone;
    bool point_gone, text_gone;
  };
  const std::vector<Case> cases = {
      {kEraseDashed, {dashed_yellow, axis}, {}, false, false},
      {kErasePoints, {}, {}, true, false},
      {kEraseTexts, {}, {}, false, true},
      {kErasePoly, {leader, axis_colour_solid}, {circle_poly}, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Erase(c.kind);
    Reset();
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      const bool gone =
          std::find(c.lines_gone.begin(), c.lines_gone.end(), i) != c.lines_gone.end();
      if (i == member_dashed) {
        EXPECT_EQ(f.SenJoutai[i], kGroopFirst) << int(c.kind);  // group members are never taken
        continue;
      }
      EXPECT_EQ(f.SenJoutai[i], gone ? 0 : 1) << int(c.kind) << " line " << i;
    }
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
      const bool gone =
          std::find(c.circles_gone.begin(), c.circles_gone.end(), i) != c.circles_gone.end();
      EXPECT_EQ(f.EnJoutai[i], gone ? 0 : 1) << int(c.kind) << " circle " << i;
    }
    EXPECT_EQ(f.TenJoutai[point], c.point_gone ? 0 : 1) << int(c.kind);
    EXPECT_EQ(f.JMojiTable[text].Joutai, c.text_gone ? 0 : 1) << int(c.kind);
  }
}

TEST_F(EraseTest, ShownAgainBeforeTheReset) {
  // Toggling the blanked lines back (as Esc does) keeps them when the command ends.
  Erase(kEraseDashed);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  Sen3Kirikae(f);
  Reset();
  EXPECT_EQ(f.SenJoutai[dashed_yellow], kJoutaiPlain);
}

TEST_F(EraseTest, EraseAllOnlyOnYes) {
  TempHome home;
  ScriptedUi ui;
  f.ui = &ui;
  JoutaiZenKakutei(f);  // a plain drawing: the fixture's marks dropped
  f.FileMei = "a.iow";
  f.OpenFileMei = "b.iow";
  ui.AnswerMsgBox(kIdNo);
  cmdCls_GotFocus(f);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, "本当に図形を全て消去しますか？");
  EXPECT_EQ(ui.messages[0].title, "ＶＯＲＮＥＬ");
  EXPECT_EQ(f.SenSaigo, 8);
  EXPECT_EQ(f.KesuMode, KesuMode::None);
  EXPECT_EQ(f.FileMei, "a.iow");
  ui.AnswerMsgBox(kIdYes);
  cmdCls_GotFocus(f);
  // Everything is blanked and marked; the axis line of the 3D views stays.
  EXPECT_EQ(f.KesuMode, KesuMode::EraseAllDone);
  EXPECT_EQ(f.SenJoutai[solid_yellow], kJoutaiNew);
  EXPECT_EQ(f.SenWhiteFlag[solid_yellow], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenJoutai[member_dashed], 3010);
  EXPECT_EQ(f.SenJoutai[axis], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle_poly], kJoutaiNew);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiNew);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 3);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Blanked);
  EXPECT_EQ(f.FileMei, "");
  EXPECT_EQ(f.OpenFileMei, "");
  EXPECT_EQ(f.FileMeiHozon, "b.iow");
  EXPECT_EQ(f.form.Caption(), "VN308");
  // The next command empties the tables.
  RunCommandReset(f);
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.EnSaigo, 0);
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_EQ(f.MojiKazu, 0);
  EXPECT_EQ(f.KesuMode, KesuMode::None);
  f.ui = nullptr;
}

TEST_F(EraseTest, EraseAllKeepsTheFileNameDuringAnUndoReload) {
  f.FileMei = "a.iow";
  f.UnDoMode = kUnDoLoading;
  ZenKesu(f);
  EXPECT_EQ(f.FileMei, "a.iow");
}

TEST_F(EraseTest, EscAfterEraseAllBringsTheDrawingBack) {
  TempHome home;
  ScriptedUi ui;
  f.ui = &ui;
  JoutaiZenKakutei(f);
  ui.AnswerMsgBox(kIdYes);
  cmdCls_GotFocus(f);
  // Esc: the erase-all is called off and every blanked set is shown again.
  f.KesuMode = KesuMode::None;
  Ten3Kirikae(f);
  En3Kirikae(f);
  Sen3Kirikae(f);
  Groop3000Kirikae(f);
  Moji3Kirikae(f);
  RunCommandReset(f);
  EXPECT_EQ(f.SenSaigo, 8);
  EXPECT_EQ(f.SenJoutai[solid_yellow], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[member_dashed], kGroopFirst);
  EXPECT_EQ(f.MojiKazu, 1);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  f.ui = nullptr;
}

}  // namespace
}  // namespace vn::test::erase_test
