// The erase-kind filters over a pending view, their settling, and the erase-all confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/runtime_error.h"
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

// Erase-all with its blanking unseen (as 戻る empties the drawing before the load) leaves what
// erase-all with every blanking print made leaves: the same canvas, pen and colour, the same
// print variables and states, and the same error from the same line with the same state.
struct AfterEraseAll {
  Image screen;  // only without an error: with one, the unseen blanking drew less
  int pen_x = 0, pen_y = 0, style = 0, width = 0;
  std::int32_t fore = 0;
  std::vector<std::uint64_t> values;  // bit patterns, so that a NaN left behind compares
  std::vector<std::int32_t> states;
  int error = 0;
  std::string description;
  bool operator==(const AfterEraseAll&) const = default;
};

std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

AfterEraseAll erase_all(const std::function<void(Form1&)>& drawing, BlankingSeen seen) {
  Scenario s{Scenario::CanvasOnly{.with_ui = false}};
  Form1& f = *s.f;
  EmptyTables(f);
  // The drawing and the view far from the origin, whose mark, drawn at the end of erase-all
  // when in view, would take the pen and the colour whatever the blanking left.
  constexpr double kAway = 1000;
  f.GamenCX = kAway, f.GamenCY = kAway, f.GamenHaba = 300;
  f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba;
  ApplyView(f);
  drawing(f);
  const auto away = [](Slots<double>& column, std::int32_t last) {
    for (long long i = 1; i <= std::min<long long>(last, column.Upper()); ++i) column[i] += kAway;
  };
  for (Slots<double>* v : {&f.SenX1, &f.SenY1, &f.SenX2, &f.SenY2}) away(*v, f.SenSaigo);
  for (Slots<double>* v : {&f.EnCX, &f.EnCY, &f.EnSX, &f.EnSY, &f.EnEX, &f.EnEY})
    away(*v, f.EnSaigo);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) f.TenX[i] += kAway, f.TenY[i] += kAway;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    f.JMojiTable[i].X += kAway, f.JMojiTable[i].Y += kAway;
  AfterEraseAll r;
  try {
    ZenKesu(f, seen);
  } catch (const RuntimeError& e) {
    r.error = e.number;
    r.description = e.description;
  }
  const Surface& c = *f.picmain;
  if (r.error == 0) r.screen = c.ScreenImage();
  r.pen_x = c.PenX(), r.pen_y = c.PenY(), r.style = c.DrawStyle(), r.width = c.DrawWidth();
  r.fore = c.ForeColor();
  for (double v : {f.SenPrintX1, f.SenPrintY1, f.SenPrintX2, f.SenPrintY2, f.SenPrintKakudo,
                   f.PixelHidari, f.PixelUe, f.EnPrintSX, f.EnPrintSY, f.EnPrintEX, f.EnPrintEY,
                   f.PenX1, f.PenY1, f.PenX2, f.PenY2, f.PenCX, f.PenCY, f.PenR,
                   f.PenKaishiKaku, f.PenShuuryouKaku, f.SenKakudo, f.GamenHaba,
                   f.GamenUe, f.GamenShita, f.GamenHidari, f.GamenMigi, c.CurrentX(),
                   c.CurrentY()})
    r.values.push_back(bits(v));
  r.states = {f.SenPrintFlag, f.EnPrintFlag, f.MugenSenFlag, f.PenIro, f.Sen3Flag, f.En3Flag,
              f.Ten3Flag, f.Moji3Flag, f.Sunpou2Hyouji};
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {  // as far as a column shortened reaches
    if (i <= f.SenJoutai.Upper()) r.states.push_back(f.SenJoutai[i]);
    if (i <= f.SenWhiteFlag.Upper()) r.states.push_back(f.SenWhiteFlag[i]);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) r.states.push_back(f.EnJoutai[i]);
  return r;
}

// Lines over the view of 300 x 225 (drawn about the origin; erase_all moves them and the view
// away from it), of every type and colour.
void lines_in_view(Form1& f) {
  for (int i = 0; i < 30; ++i)
    AddLine(f, -140 + i * 9, -100 + i * 5, -100 + i * 7, 90 - i * 6, 1,
            i % 4 == 0 ? kJikuIro : 0x00FFFF + i, static_cast<std::uint8_t>(i % 4));
}

// Arcs and circles about the view of every size below its width, angles past a turn, ends
// below their starts.
void arcs_in_view(Form1& f) {
  for (int i = 0; i < 24; ++i)
    AddCircle(f, -130 + i * 11, -90 + i * 8, 1 + i * 3, i * 47 - 200, i * 31 + (i % 3) * 400);
}

// The view zoomed to a width of `width`, its height by the canvas's proportions.
void zoom_to(Form1& f, double width) {
  f.GamenHaba = width;
  f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba;
  ApplyView(f);
}

// A drawing erase-all blanks, and the error the blanking raises (-1: either way): a pixel past
// the whole-number range or not a number overflows, the mapping of a view of no width divides
// by zero, and an entry past a column is out of range.
struct BlankingCase {
  const char* name;
  std::function<void(Form1&)> drawing;
  int error;
};

// Erase-all of each drawing, with the blanking drawn on no canvas, leaves what it leaves drawn
// on the canvas, the error included.
void expect_unseen_blanking_as_seen(const std::vector<BlankingCase>& cases) {
  for (const BlankingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AfterEraseAll drawn = erase_all(c.drawing, BlankingSeen::Yes);
    if (c.error >= 0) {
      EXPECT_EQ(drawn.error, c.error);
    }
    EXPECT_EQ(erase_all(c.drawing, BlankingSeen::No), drawn);
  }
}

TEST(EraseAllUnseen, LeavesWhatEveryBlankingPrintLeaves) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<BlankingCase> cases = {
      {"lines in view", lines_in_view, 0},
      {"the last lines draw nothing (no length)",
       [](Form1& f) {
         lines_in_view(f);
         for (int i = 0; i < 5; ++i) AddLine(f, 10 + i, 10, 10 + i, 10);
       },
       0},
      {"lines off the canvas and through it, far out",
       [](Form1& f) {
         lines_in_view(f);
         AddLine(f, 5e6, 5e6, 5e6 + 10, 5e6 + 3);
         AddLine(f, -4e7, -3e7, 4e7, 3e7);
         AddLine(f, -1e6, 200, 1e6, 200);
         AddLine(f, 1000, 1000, 1000, 1000);
       },
       0},
      {"construction lines",
       [](Form1& f) {
         lines_in_view(f);
         for (int i = 0; i < 3; ++i) {
           const std::int32_t n = AddLine(f, -1e6, i * 20, 1e6, i * 20 + 1);
           f.SenMugen[n] = 1;
         }
       },
       0},
      {"a line far past the pixel range in the middle",
       [](Form1& f) {
         lines_in_view(f);
         AddLine(f, 1e12, 1e12, 1e12 + 5, 1e12 + 5);
         lines_in_view(f);
       },
       0},
      {"a line whose direction is not its ends', out to 4e12 pixels, in the middle",
       [](Form1& f) {
         lines_in_view(f);
         f.SenKakudoArr[AddLine(f, 0, 0, 1e12, 0)] = 90;
         lines_in_view(f);
       },
       kErrOverflow},
      {"a line through the view from past the pixel range",
       [](Form1& f) {
         lines_in_view(f);
         AddLine(f, -1e12, -1e12, 1e12, 1e12);
         lines_in_view(f);
       },
       -1},
      {"a direction that is not a number",
       [](Form1& f) {
         lines_in_view(f);
         f.SenKakudoArr[7] = nan;
       },
       kErrOverflow},
      {"an end that is not a number",
       [](Form1& f) {
         lines_in_view(f);
         f.SenX2[12] = nan;
       },
       kErrOverflow},
      {"zoomed in: nearly every line off the canvas",
       [](Form1& f) {
         lines_in_view(f);
         zoom_to(f, 0.5);
       },
       0},
      {"a view of no width",
       [](Form1& f) {
         lines_in_view(f);
         AddLine(f, -10, 0, 10, 0);  // through the view centre: in a band of no width
         f.GamenHaba = 0;
       },
       kErrDivisionByZero},
      {"small arcs and circles in view", arcs_in_view, 0},
      {"the last circle drawn in chords",
       [](Form1& f) {
         arcs_in_view(f);
         AddCircle(f, 0, -300, 350, 10, 170);
       },
       0},
      {"the last circles off the view, of no size, of no sweep",
       [](Form1& f) {
         arcs_in_view(f);
         AddCircle(f, 5000, 5000, 3);
         AddCircle(f, 10, 10, 0);
         AddCircle(f, 10, 10, 5, 30, 30);
       },
       0},
      {"circles as large as the view and larger, about it and across it",
       [](Form1& f) {
         AddCircle(f, 0, 0, 299.9999, 0, 360);
         AddCircle(f, 0, 0, 300, 20, 300);
         AddCircle(f, 0, 0, 1e5, 0, 360);
         arcs_in_view(f);
         AddCircle(f, 1e12, 0, 1e12 - 10, 170, 190);
         arcs_in_view(f);
         AddCircle(f, 0, 0, 1e7, 300, 40);
       },
       0},
      {"a circle as wide as the canvas's scale (drawn in chords), then a small arc",
       [](Form1& f) {
         arcs_in_view(f);
         const double w = Single7(f.picmain->ScaleWidth());
         AddCircle(f, 0, 50 - w, w, 0, 180);  // through the view
         AddCircle(f, 5, 5, 10, 20, 300);
       },
       0},
      {"a circle in chords, then one just narrower than the scale (one angle arc)",
       [](Form1& f) {
         const double w = Single7(f.picmain->ScaleWidth()) * (1 - 1e-12);
         AddCircle(f, 0, -350, 400, 0, 180);
         AddCircle(f, 0, 50 - w, w, 0, 180);
       },
       0},
      {"circles a hair inside and outside the scale's width, and touching the view's disc",
       [](Form1& f) {
         const double w = Single7(f.picmain->ScaleWidth());
         for (double k : {-1e-9, -1e-12, -1e-14, -1e-15, -3e-16, 0.0, 3e-16, 1e-15, 1e-14, 1e-12}) {
           AddCircle(f, 0, 50 - w, w * (1 + k), 0, 180);  // through the view
           arcs_in_view(f);
           AddCircle(f, (w + 20) * (1 + k), 0, 20, 0, 90);  // touching the disc from outside
           AddCircle(f, 0, -(w + 7) * (1 + k), 7, 90, 270);
           AddCircle(f, 1e-120, -1e-120, 4, 0, 45);  // about the view centre itself
           arcs_in_view(f);
         }
       },
       0},
      {"a circle whose centre is not a number, in the middle",
       [](Form1& f) {
         arcs_in_view(f);
         AddCircle(f, nan, 0, 5);
         arcs_in_view(f);
       },
       kErrOverflow},
      {"zoomed in: the arcs larger than the view",
       [](Form1& f) {
         arcs_in_view(f);
         zoom_to(f, 2);
       },
       0},
      {"a line column shorter than the table",
       [](Form1& f) {
         lines_in_view(f);
         f.SenX2.Redim(f.SenSaigo - 3);
       },
       kErrIndexOutOfRange},
      {"a circle column shorter than the table",
       [](Form1& f) {
         arcs_in_view(f);
         f.EnR.Redim(f.EnSaigo - 3);
       },
       kErrIndexOutOfRange},
      {"every kind",
       [](Form1& f) {
         lines_in_view(f);
         for (int i = 0; i < 8; ++i) {
           AddCircle(f, -100 + i * 25, 20 - i * 4, 3 + i, i * 40, 100 + i * 30);
           AddPoint(f, -50 + i * 11, 30 - i * 7);
         }
         AddCircle(f, 0, 0, 5e5, 0, 360);  // far larger than the view
         AddText(f, 20, 20, "板厚 t=3.2");
         AddLine(f, 0, -50, 100, -50, 1050);  // a dimension's line
         AddLine(f, 0, -60, 100, -60, kGroopFirst);  // a group member
         AddLine(f, 0, 60, 100, 60, 1, kJikuIro, 3);  // an axis line
         AddLine(f, 3, 3, 3, 3);
       },
       0},
  };
  expect_unseen_blanking_as_seen(cases);
}

// The unseen blanking takes the lines 64 at a time (by line number); the same comparison over
// tables of many blocks: block ends, blocks with nothing to blank, a line that must be printed
// at once among lines put off, and runs of put-off lines that stroke nothing across blocks.
// Erase-all clears the canvas and then draws the dashed axis lines again, each in its colour:
// the lines are counted out from how the table was filled, not from what the erase does.
TEST(EraseAll, DrawsEveryDashedAxisLineAgainAfterTheCanvasIsCleared) {
  for (BlankingSeen seen : {BlankingSeen::Yes, BlankingSeen::No}) {
    SCOPED_TRACE(seen == BlankingSeen::Yes ? "blanking seen" : "blanking unseen");
    Scenario s{Scenario::CanvasOnly{.with_ui = false}};
    Form1& f = *s.f;
    EmptyTables(f);
    // The view away from the origin, whose mark erase-all also draws.
    f.GamenCX = 1000, f.GamenCY = 1000, f.GamenHaba = 300;
    f.GamenTakasa = static_cast<double>(f.GamenHi) * f.GamenHaba;
    ApplyView(f);
    // Upright lines across the view over several blocks of 64, every seventh in the axis
    // colour, of the four line types in turn.
    int dashed_axis = 0;
    for (int i = 0; i < 700; ++i) {
      const bool axis = i % 7 == 0;
      const auto type = static_cast<std::uint8_t>(i % 4);
      const double x = 900 + i * 0.25;
      AddLine(f, x, 950, x, 1050, kJoutaiPlain, axis ? kJikuIro : 0x00FF00, type);
      if (axis && type == 3) ++dashed_axis;
    }
    ASSERT_GT(dashed_axis, 20);
    RecordingSurface& canvas = s.canvas();
    canvas.ClearCalls();
    ZenKesu(f, seen);
    std::size_t cleared = 0;
    for (std::size_t k = 0; k < canvas.calls.size(); ++k)
      if (canvas.calls[k].op == "Cls") cleared = k;
    int drawn = 0;
    for (std::size_t k = cleared; k < canvas.calls.size(); ++k)
      if (canvas.calls[k].op == "LineTo" && canvas.calls[k].color == kJikuIro) ++drawn;
    EXPECT_EQ(drawn, dashed_axis);
  }
}

TEST(EraseAllUnseen, LeavesWhatEveryBlankingPrintLeavesOverManyBlocks) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // n lines about the view, each of some length, in turn: a solid line, an axis line, a line
  // already stored (not blanked), a dimension's line, a group member.
  const auto mixed = [](Form1& f, int n) {
    struct Sort {
      std::int32_t state;
      bool axis;
    };
    constexpr std::int32_t kDimensionLine = 1050;
    constexpr Sort kSorts[] = {{kJoutaiPlain, false},
                               {kJoutaiPlain, true},
                               {kJoutaiNew, false},
                               {kDimensionLine, false},
                               {kGroopFirst, false}};
    for (int i = 0; i < n; ++i) {
      const double x = -140 + (i * 37) % 280, y = -100 + (i * 23) % 200;
      const Sort& sort = kSorts[i % 5];
      AddLine(f, x, y, x + 5 + i % 7, y - 3 - i % 4, sort.state,
              sort.axis ? kJikuIro : 0x00FF00 + i, static_cast<std::uint8_t>(i % 4));
    }
  };
  std::vector<BlankingCase> cases;
  for (int n : {62, 63, 64, 65, 127, 128, 129, 700})
    cases.push_back({"lines of every kind", [=](Form1& f) { mixed(f, n); }, 0});
  const std::vector<BlankingCase> more = {
      {"a block with nothing to blank between blocks to blank",
       [=](Form1& f) {
         mixed(f, 200);
         for (std::int32_t i = 64; i < 128; ++i) f.SenJoutai[i] = kJoutaiNew;
       },
       0},
      {"nothing to blank at all",
       [=](Form1& f) {
         mixed(f, 200);
         for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenIro[i] = kJikuIro;
       },
       0},
      {"lines far past the pixel range at a block's ends and within one",
       [=](Form1& f) {
         mixed(f, 300);
         for (std::int32_t i : {1, 63, 64, 100, 127, 128, 255})
           f.SenX1[i] = 1e12, f.SenY1[i] = 1e12, f.SenX2[i] = 1e12 + 5, f.SenY2[i] = 1e12 + 5;
       },
       0},
      {"the last lines put off stroke nothing, back over several blocks (zoomed in)",
       [=](Form1& f) {
         mixed(f, 400);
         zoom_to(f, 0.5);
       },
       0},
      {"lines of no length after the last that strokes, over blocks",
       [=](Form1& f) {
         mixed(f, 70);
         for (int i = 0; i < 200; ++i) AddLine(f, 10 + i % 9, 10, 10 + i % 9, 10);
       },
       0},
      {"a direction that is not a number in the sixth block's first line to blank",
       [=](Form1& f) {
         mixed(f, 400);
         f.SenKakudoArr[321] = nan;  // after a group member; the dimensions' lines all before
         f.Sunpou2Hyouji = 0;  // which the blanking sets on passing a dimension's line
       },
       kErrOverflow},
      {"an end that is not a number in the second block",
       [=](Form1& f) {
         mixed(f, 400);
         f.SenY1[70] = nan;
       },
       kErrOverflow},
      // Enough blocks for the later half to be sorted on a thread of its own.
      {"lines of every kind over a large table", [=](Form1& f) { mixed(f, 70001); }, 0},
      {"an end that is not a number in the later half of a large table",
       [=](Form1& f) {
         mixed(f, 70001);
         f.SenX2[52001] = nan;  // a solid line
       },
       kErrOverflow},
      {"the white flag column shorter than the table",
       [=](Form1& f) {
         mixed(f, 200);
         f.SenWhiteFlag.Redim(f.SenSaigo - 70);
       },
       kErrIndexOutOfRange},
      {"the state column shorter than the table",
       [=](Form1& f) {
         mixed(f, 200);
         f.SenJoutai.Redim(f.SenSaigo - 1);
       },
       kErrIndexOutOfRange},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  expect_unseen_blanking_as_seen(cases);
}

}  // namespace
}  // namespace vn::test::erase_test
