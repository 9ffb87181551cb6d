// Display and settling of the marked sets, and the marked solids on the block array.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/canvas_fixture.h"
#include "model/colors.h"
#include "model/drawing_builders.h"
#include "model/redraw_mark_sets.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/solid_step.h"

namespace vn::test::marked_sets_test {
namespace {

class MarkedSetTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EmptyTables(f);
  }
  // The settling of the command reset: selected sets first, then the new sets.
  void Settle() {
    Joutai2Kakutei(f);
    Joutai3Kakutei(f);
  }
};

TEST_F(MarkedSetTest, NewLineShownToggledOnceOrTwice) {
  for (int toggles = 0; toggles <= 2; ++toggles) {
    EmptyTables(f);
    const auto i = AddLine(f, -10, 0, 10, 0, 3);
    f.Sen3Flag = MarkDisplay::Shown;
    for (int t = 0; t < toggles; ++t) Sen3Kirikae(f);
    Settle();
    EXPECT_EQ(f.SenJoutai[i], toggles == 1 ? 0 : 1) << toggles;
    EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);
  }
}

TEST_F(MarkedSetTest, SettlingAtTheResetOnEveryKind) {
  // Shown new sets become plain, blanked ones are erased, group members get their group back.
  const auto line = AddLine(f, -10, 0, 10, 0, 3);
  const auto circle = AddCircle(f, 0, 0, 5, 0, 360, 3);
  const auto point = AddPoint(f, 1, 1, 3);
  const auto text = AddText(f, 0, 0, "A", 3);
  const auto gone_line = AddLine(f, -10, 5, 10, 5, 2);
  const auto gone_circle = AddCircle(f, 0, 0, 8, 0, 360, 2);
  const auto gone_point = AddPoint(f, 2, 2, 2);
  const auto gone_text = AddText(f, 0, 20, "B", 2);
  const auto member_line = AddLine(f, -10, 9, 10, 9, 2012);
  const auto member_point = AddPoint(f, 3, 3, 2012);
  const auto member_text = AddText(f, 0, 40, "C", 2012);
  const auto pending_circle = AddCircle(f, 0, 0, 9, 0, 360, 3014);
  f.Sen3Flag = f.En3Flag = f.Ten3Flag = f.Moji3Flag = MarkDisplay::Shown;
  f.Sen2Flag = f.En2Flag = f.Ten2Flag = MarkDisplay::Blanked;
  f.Moji2Flag = MarkDisplay::Blanked;
  f.Groop2000Mode = Groop2000Mode::Shown;
  f.Groop3000Mode = Groop3000Mode::Shown;
  Settle();
  EXPECT_EQ(f.SenJoutai[line], kJoutaiPlain);
  EXPECT_EQ(f.EnJoutai[circle], kJoutaiPlain);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  EXPECT_EQ(f.SenJoutai[gone_line], kJoutaiErased);
  EXPECT_EQ(f.EnJoutai[gone_circle], kJoutaiErased);
  EXPECT_EQ(f.TenJoutai[gone_point], kJoutaiErased);
  EXPECT_EQ(f.JMojiTable[gone_text].Joutai, 0);
  EXPECT_EQ(f.SenJoutai[member_line], 12);
  EXPECT_EQ(f.TenJoutai[member_point], 12);
  EXPECT_EQ(f.JMojiTable[member_text].Joutai, 12);
  EXPECT_EQ(f.EnJoutai[pending_circle], 14);
  EXPECT_EQ(f.Groopkk, 14);
  for (auto v : {f.Sen3Flag, f.En3Flag, f.Ten3Flag, f.Moji3Flag, f.Sen2Flag, f.En2Flag, f.Ten2Flag,
                 f.Groop3000Mode})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(f.Moji2Flag, MarkDisplay::Undecided);
  EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::None);
}

TEST_F(MarkedSetTest, FlagZeroLeavesTheMarksForALaterSettle) {
  const auto i = AddLine(f, -10, 0, 10, 0, 3);
  const auto p = AddPoint(f, 1, 1, 2);
  Settle();
  EXPECT_EQ(f.SenJoutai[i], kJoutaiNew);
  EXPECT_EQ(f.TenJoutai[p], kJoutaiSelected);
  f.Sen3Flag = MarkDisplay::Blanked;
  f.Ten2Flag = MarkDisplay::Shown;
  Settle();
  EXPECT_EQ(f.SenJoutai[i], kJoutaiErased);
  EXPECT_EQ(f.TenJoutai[p], kJoutaiPlain);
}

TEST_F(MarkedSetTest, BlankingOfEmptySetsAndTheCopyTransforms) {
  Sen3White(f);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Blanked);
  Sen3Kirikae(f);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);

  const auto copy = AddLine(f, -10, 0, 10, 0, 3);
  const auto moved = AddLine(f, -10, 5, 10, 5, 2);
  f.IdouMode = IdouMode::Copy;
  f.Sen3Flag = MarkDisplay::Shown;
  Sen3Kirikae(f);
  EXPECT_EQ(f.SenJoutai[copy], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[moved], kJoutaiErased);
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);
  Sen3Kirikae(f);  // nothing left to show
  EXPECT_EQ(f.Sen3Flag, MarkDisplay::Undecided);
}

TEST_F(MarkedSetTest, DashedCircleIsBlankedSolidAndDashedLineWithItsPattern) {
  const auto c = AddCircle(f, 0, 0, 20, 0, 360, 3);
  f.EnSenshu[c] = 1;
  const auto l = AddLine(f, -10, 0, 10, 0, 3, 0x00FFFF, 1);
  canvas.ClearCalls();
  En3White(f);
  Sen3White(f);
  const auto arcs = canvas.CallsOf("AngleArc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].draw_style, 0);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].draw_style, 1);
  EXPECT_EQ(f.EnWhiteFlag[c], WhiteFlag::Blanked);
  EXPECT_EQ(f.SenWhiteFlag[l], WhiteFlag::Blanked);
}

TEST_F(MarkedSetTest, SelectedPointsWhiteByPrintAndSelectionColourByTheHighlight) {
  AddPoint(f, 1, 1, 2);
  canvas.ClearCalls();
  Ten2Print(f);
  ASSERT_EQ(canvas.CallsOf("PSet").size(), 1u);
  EXPECT_EQ(canvas.CallsOf("PSet")[0].color, 0xFFFFFF);
  canvas.ClearCalls();
  Joutai2SentakIro(f);
  EXPECT_EQ(canvas.CallsOf("PSet")[0].color, kSentakIro);
  EXPECT_EQ(f.Ten2Flag, MarkDisplay::Shown);
}

TEST_F(MarkedSetTest, UngroupingGivesNewTextsTheStateButNotNewLines) {
  TextBox prompt{"Text1"};
  f.Text1 = &prompt;
  const auto line = AddLine(f, -10, 0, 10, 0, 3);
  const auto member = AddLine(f, -10, 5, 10, 5, 3012);
  const auto text = AddText(f, 0, 0, "A", 3);
  f.GroopMode = GroopMode::Ungroup;
  Joutai3Sentak(f, kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[member], kJoutaiPlain);
  EXPECT_EQ(f.JMojiTable[text].Joutai, 1);
  EXPECT_EQ(prompt.Text(), "解除しました");
}

TEST_F(MarkedSetTest, PickedLinesHighlightedUpToCountMinusOneAndBlankedUpToCount) {
  const auto a = AddLine(f, -10, 0, 10, 0);
  const auto b = AddLine(f, -10, 5, 10, 5);
  const auto c = AddLine(f, -10, 9, 10, 9);
  f.Senhozon.Fresh(5);
  f.Senhozon[0] = a, f.Senhozon[1] = b, f.Senhozon[2] = c;
  f.SenhozonKazu = 2;
  canvas.ClearCalls();
  SenhozonSentakIro(f);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u);
  canvas.ClearCalls();
  SenhozonWhite(f);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 3u);
}

// The Esc toggles pass over every set whose flag or mode is 0, and blank every shown one.
TEST_F(MarkedSetTest, EscTogglesOnlyTheSetsWithADisplayState) {
  struct Case {
    const char* what;
    void (*toggle)(Form1&);
    std::int32_t state, member;
  };
  for (const Case& c :
       {Case{"new", toggle_new_sets, 3, 3012}, Case{"selected", toggle_selected_sets, 2, 2012}}) {
    SCOPED_TRACE(c.what);
    EmptyTables(f);
    f.Sen3Flag = f.En3Flag = f.Ten3Flag = f.Moji3Flag = MarkDisplay::Undecided;
    f.Sen2Flag = f.En2Flag = f.Ten2Flag = MarkDisplay::Undecided;
    f.Moji2Flag = MarkDisplay::Undecided;
    f.Groop3000Mode = Groop3000Mode::None;
    f.Groop2000Mode = Groop2000Mode::None;
    AddLine(f, -10, 0, 10, 0, c.state);
    AddCircle(f, 0, 0, 5, 0, 360, c.state);
    AddPoint(f, 1, 1, c.state);
    AddText(f, 0, 0, "A", c.state);
    AddLine(f, -10, 9, 10, 9, c.member);
    canvas.ClearCalls();
    c.toggle(f);
    EXPECT_TRUE(canvas.calls.empty());
    for (int v : std::initializer_list<int>{f.Sen3Flag, f.En3Flag, f.Ten3Flag, f.Moji3Flag,
                                            f.Sen2Flag, f.En2Flag, f.Ten2Flag, f.Moji2Flag,
                                            f.Groop3000Mode, f.Groop2000Mode})
      EXPECT_EQ(v, 0);

    f.Sen3Flag = f.En3Flag = f.Ten3Flag = f.Moji3Flag = MarkDisplay::Shown;
    f.Sen2Flag = f.En2Flag = f.Ten2Flag = MarkDisplay::Shown;
    f.Moji2Flag = MarkDisplay::Shown;
    f.Groop3000Mode = Groop3000Mode::Shown;
    f.Groop2000Mode = Groop2000Mode::Shown;
    c.toggle(f);
    EXPECT_FALSE(canvas.calls.empty());
    if (c.state == 3) {
      for (auto v : {f.En3Flag, f.Ten3Flag, f.Moji3Flag}) EXPECT_EQ(v, 2);
      EXPECT_EQ(f.Groop3000Mode, Groop3000Mode::Blanked);
      EXPECT_EQ(f.Ten2Flag, MarkDisplay::Shown);  // the other kind untouched
    } else {
      for (auto v : {f.Sen2Flag, f.En2Flag, f.Ten2Flag}) EXPECT_EQ(v, 2);
      EXPECT_EQ(f.Moji2Flag, MarkDisplay::Blanked);
      EXPECT_EQ(f.Groop2000Mode, Groop2000Mode::Blanked);
      EXPECT_EQ(f.Ten3Flag, MarkDisplay::Shown);
    }
  }
}

class SolidSetTest : public MarkedSetTest {
 protected:
  Block3DRecord& B(int n) { return f.Block3DTable[n]; }
};

TEST_F(SolidSetTest, EndOfA3DStepStoresTheWorkBlockAndSettles) {
  Label status{"lblStatus"};
  f.lblStatus = &status;
  status.SetCaption("x");
  B(1).Joutai = 1;
  B(0).Joutai = 1;
  B(0).Iro = 0xFF;
  const auto projection = AddLine(f, 0, 0, 1, 1, 5000);
  B(3).Joutai = 2;  // selected and blanked: erased with its projection
  const auto edge = AddLine(f, 0, 0, 2, 2, 5003);
  const auto point = AddPoint(f, 1, 1, 5003);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Blanked;
  B(4).Joutai = 3;  // new, not shown: stays new
  Block3DZenKettei(f);
  EXPECT_EQ(B(0).Joutai, 0);
  EXPECT_EQ(B(2).Joutai, 1);
  EXPECT_EQ(B(2).Iro, 0xFF);
  EXPECT_EQ(f.SenJoutai[projection], 5002);
  EXPECT_EQ(B(3).Joutai, 0);
  EXPECT_EQ(f.SenJoutai[edge], kJoutaiErased);
  EXPECT_EQ(f.TenJoutai[point], kJoutaiErased);
  EXPECT_EQ(B(4).Joutai, 3);
  EXPECT_EQ(status.Caption(), "");
}

TEST_F(SolidSetTest, ErasePickedSolidsOnlyWhileTheFlagIsSetAndOnlyUpTo200) {
  B(5).Joutai = 3;
  B(201).Joutai = 3;
  const auto edge = AddLine(f, 0, 0, 1, 1, 5005);
  Block3DKesuKettei(f);
  EXPECT_EQ(B(5).Joutai, 3);
  EXPECT_EQ(f.SenJoutai[edge], 5005);
  f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
  Block3DKesuKettei(f);
  EXPECT_EQ(B(5).Joutai, 0);
  EXPECT_EQ(B(201).Joutai, 3);
  EXPECT_EQ(f.SenJoutai[edge], kJoutaiErased);
  EXPECT_EQ(f.Kesu3DFlag, Kesu3DFlag::Off);
}

TEST_F(SolidSetTest, ClearingEverySolidKeepsTheWorkBlock) {
  B(0).Joutai = 1;
  B(0).ChoutenKazu = 7;
  B(7).Joutai = 1;
  B(7).Chouten[5].X = 3;
  B(250).Joutai = 2;
  Block3DZenClear(f);
  EXPECT_EQ(B(0).ChoutenKazu, 7);
  EXPECT_EQ(B(7).Joutai, 0);
  EXPECT_EQ(B(7).Chouten[5].X, 0);
  EXPECT_EQ(B(250).Joutai, 0);
}

TEST_F(SolidSetTest, NoFreeNumberFreesTheWorkBlockWithAMessage) {
  for (int n = 1; n <= 250; ++n) B(n).Joutai = 1;
  B(0).Joutai = 1;
  Block0Stock(f);  // no Ui: the message is not shown, the block is still freed
  EXPECT_EQ(B(0).Joutai, 0);
}

TEST_F(SolidSetTest, MarkedSolidsToggleAndThePickedList) {
  B(2).Joutai = 2;
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Senstock3D200(f);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);
  Senstock3D200(f);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  Senstock3D200(f);  // a third toggle does nothing
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);

  B(6).Joutai = 3;
  const auto edge = AddLine(f, 0, 0, 1, 1, 5006);
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Senstock3D00(f);
  EXPECT_EQ(B(6).Joutai, 0);
  EXPECT_EQ(f.SenJoutai[edge], kJoutaiErased);

  // Two edges of one solid under one click: listed once with edit kind 9, twice otherwise.
  B(8).Joutai = 1;
  const auto e1 = AddLine(f, 0, 0, 1, 1, 5008);
  const auto e2 = AddLine(f, 0, 0, 1, 2, 5008);
  f.SenKouho[0] = e1, f.SenKouho[1] = e2;
  f.SenKouhoKazu = 2;
  Senhozon3DStock(f, 4, 5);
  EXPECT_EQ(f.Senhozon3D[0], 8);
  EXPECT_EQ(f.Senhozon3D[1], 8);
  EXPECT_EQ(f.KrickX[1], 4);
  Senhozon3DReset(f);
  f.Henshu3DKind = Henshu3DKind::RoundCorner;
  Senhozon3DStock(f, 4, 5);
  EXPECT_EQ(f.Senhozon3D[0], 8);
  EXPECT_EQ(f.Senhozon3D[1], 0);
  B(8).Joutai = 0;
  Senhozon3DClear(f);
  EXPECT_EQ(f.Senhozon3D[0], 0);

  B(9).Joutai = 2;
  B(10).Joutai = 3;
  IdouSentak3DCancel(f);
  EXPECT_EQ(B(9).Joutai, 1);
  EXPECT_EQ(B(10).Joutai, 3);
}

}  // namespace
}  // namespace vn::test::marked_sets_test
