// The command reset: every armed mode back to its load value except the few that outlive it,
// plain entities, compact tables, the counts, and one error box when a step fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "interaction/command_reset.h"
#include "command_window.h"
#include "model/stores.h"
#include "model/table_traits.h"
#include "platform/surface.h"
#include "base/color.h"

namespace vn::command_reset_test {
namespace {

using test::CommandWindow;

// Every variable of the command state, by name, with a way to set it to a non-zero value and
// to read it back as a number.
struct Var {
  const char* name;
  std::function<void(Form1&)> set;
  std::function<double(const Form1&)> get;
};

#define VAR(v)                                                                                \
  Var {                                                                                       \
#v, [](Form1 & f) { f.v = decltype(f.v)(3); }, [](const Form1& f) { return double(f.v); } \
  }

std::vector<Var> command_variables() {
  return {VAR(ZukeiShurui),
          VAR(KrickShurui),
          VAR(SunpouShurui),
          VAR(IdouMode),
          VAR(SentakMode),
          VAR(HaniSentak),
          VAR(KadoShurui),
          VAR(KesuShurui),
          VAR(KesuMode),
          VAR(GroopMode),
          VAR(OffsetShurui),
          VAR(SyuseiShurui),
          VAR(SyuseiDankai),
          VAR(ClipMode),
          VAR(BuhinMode),
          VAR(MojiMode),
          VAR(ZokuseiMode),
          VAR(IroHenkanMode),
          VAR(DouituCheckMode),
          VAR(GouseiMode),
          VAR(CyusenMode),
          VAR(TakakukeiMode),
          VAR(HachinguMode),
          VAR(KigouMode),
          VAR(KouzaiShurui),
          VAR(HaikanMode),
          VAR(ZuumMode),
          VAR(GomuMode),
          VAR(KrickJoutai),
          VAR(PrintWakuMode),
          VAR(NcMode),
          VAR(RittaiMode),
          VAR(NestMode),
          VAR(Sakusei3DMode),
          VAR(Henshu3DKind),
          VAR(Kataban3D),
          VAR(F5Flag),
          VAR(F12Flag),
          VAR(MojiCtrlFlag),
          VAR(GroopCtrlFlag),
          VAR(NcGyakuFlag),
          VAR(KakudoSenKijunFlag),
          VAR(SunpouRenzokuMode),
          VAR(SunpouHenkouMode),
          VAR(ZumenWakuMode),
          VAR(WelKigouMode),
          VAR(ZairyouHyouMode),
          VAR(InsatuMode),
          VAR(TenRenketuMode),
          VAR(MitorizuMode),
          VAR(TextMojiFocus),
          VAR(MojiHenshuuNo),
          VAR(TenkaiChuu),
          VAR(MoveONFlag),
          VAR(TsukatenKazu),
          VAR(IdouKaitenKaku),
          VAR(WakuSentakFlag),
          VAR(KousaSenKazu),
          VAR(KousaEnKazu),
          VAR(PatQKouhoKazu),
          VAR(PatQKouhoNo),
          VAR(Kouho3DTenKazu),
          VAR(KyokumenShurui),
          VAR(KyokumenTenkaiHouhou),
          VAR(Ryouiki3DKrick1),
          VAR(Ryouiki3DKrick2),
          VAR(Ryouiki3DKrick3),
          VAR(TextFocusNo),
          VAR(SetsuEnKouhoKazu),
          VAR(SetsuEnKouhoNo),
          Var{"DouituKrickSen",
              [](Form1& f) {
                f.DouituKrickSen = {3, 4};
              },
              [](const Form1& f) { return double(f.DouituKrickSen[0] + f.DouituKrickSen[1]); }},
          Var{"Kijun3DTen", [](Form1& f) { f.Kijun3DTen.fill(2); },
              [](const Form1& f) { return f.Kijun3DTen[0] + f.Kijun3DTen[8]; }}};
}
#undef VAR

TEST(CommandReset, EveryModeGoesBackToItsLoadValueExceptThoseThatOutliveIt) {
  CommandWindow w;
  Form1& f = *w.f;
  // What the reset keeps, and the value it has after the load step.
  const std::vector<std::string> kept = {"KrickShurui",   "KesuShurui",   "RittaiMode",
                                         "PrintWakuMode", "TsukatenKazu", "IdouKaitenKaku",
                                         "TenkaiChuu"};
  const auto vars = command_variables();
  for (const Var& v : vars) v.set(f);
  f.KesuMode = KesuMode::Erase;       // erase-all (2) would empty the drawing; it has its own test
  f.IdouMode = IdouMode::MirrorMove;  // not the move-rotate, so MoveON recording ends too
  zukeibackcolorreset(f);
  for (const Var& v : vars) {
    const bool keeps = std::find(kept.begin(), kept.end(), v.name) != kept.end();
    if (v.name == std::string("TsukatenKazu")) {
      // With the 3D mode on the reset clears the temporary 3D points, and their count with them.
      EXPECT_EQ(v.get(f), 0) << v.name;
    } else if (keeps) {
      EXPECT_NE(v.get(f), 0) << v.name;
    } else {
      EXPECT_EQ(v.get(f), 0) << v.name;
    }
  }
  EXPECT_FLOAT_EQ(f.SunpouChiBairitu, 1.0f);
  EXPECT_EQ(f.mnuMoveOnOFF->Caption(), "MoveOFF");
  EXPECT_FALSE(f.mnuWell->Enabled());
  EXPECT_TRUE(w.ui.messages.empty());
  // Outside the 3D mode the count of passing points outlives the reset.
  f.RittaiMode = RittaiMode::Off;
  f.TsukatenKazu = 3;
  zukeibackcolorreset(f);
  EXPECT_EQ(f.TsukatenKazu, 3);
}

TEST(CommandReset, MoveOnRecordingSurvivesOnlyTheMoveRotate) {
  for (std::uint8_t mode : {9, 1}) {
    CommandWindow w;
    w.f->IdouMode = mode;
    w.f->MoveONFlag = MoveONFlag::Recording;
    zukeibackcolorreset(*w.f);
    EXPECT_EQ(w.f->MoveONFlag, mode == 9 ? 1 : 0) << int(mode);
  }
}

TEST(CommandReset, PromptAndBoxesAndTheCanvasPensGoBack) {
  CommandWindow w;
  Form1& f = *w.f;
  f.Text1->SetText("old prompt");
  f.Text1->Move(5, 5, 900, 50);
  f.Textx->SetVisible(true);
  f.TextMoji->SetVisible(true);
  f.Lblofsetx->SetVisible(true);
  f.Lbly2->SetForeColor(0xFFFFFF);
  f.lblx->SetCaption("中心x");
  f.lblStatus->SetCaption("status");
  f.picmain->SetDrawMode(kDrawModeInvert);
  f.GenzaiSenshu = 2;
  f.GenzaiIroR8 = 255;
  f.HaikanMode = true;
  f.mnuHaikan->SetCaption("配管ON");
  zukeibackcolorreset(f);
  EXPECT_EQ(f.Text1->Text(), "");
  EXPECT_EQ(f.Text1->Left(), 0);
  EXPECT_EQ(f.Text1->Top(), 0);
  EXPECT_NEAR(f.Text1->Width(), 0.22 * f.MadoHaba, 1);
  EXPECT_NEAR(f.Text1->Height(), 0.048 * f.MadoTakasa, 1);
  EXPECT_NEAR(f.TextMoji->Width(), 0.337 * f.MadoHaba, 1);
  EXPECT_FALSE(f.Textx->Visible());
  EXPECT_FALSE(f.TextMoji->Visible());
  EXPECT_FALSE(f.Lblofsetx->Visible());
  EXPECT_EQ(f.Lbly2->ForeColor(), 0);
  EXPECT_EQ(f.lblx->Caption(), "中心x");  // hidden, caption kept
  EXPECT_EQ(f.lblStatus->Caption(), "");
  EXPECT_EQ(f.picmain->DrawMode(), kDrawModeCopyPen);
  EXPECT_EQ(f.picmain->DrawStyle(), 2);
  EXPECT_EQ(f.GenzaiIro, 255);
  EXPECT_FALSE(f.HaikanMode);
  EXPECT_EQ(f.mnuHaikan->Caption(), "配管OFF");
  EXPECT_EQ(w.focused(), "Picmain");
}

void store_line(Form1& f, double y) {
  f.PenX1 = 0;
  f.PenY1 = y;
  f.PenX2 = 100;
  f.PenY2 = y;
  SenStock(f);
}

TEST(CommandReset, TablesAreCompactedAndCounted) {
  CommandWindow w;
  Form1& f = *w.f;
  store_line(f, 0);
  store_line(f, 10);
  store_line(f, 20);
  // The load step leaves slot 1 unused; the lines are 2, 3 and 4.
  ASSERT_EQ(f.SenSaigo, 4);
  f.SenJoutai[2] = kJoutaiErased;  // erased: the compaction closes the gap
  f.SenIro[4] = f.HaikeiIroL;    // drawn in the background colour: erased by the reset
  ASSERT_EQ(f.SenJoutai[3], 3);  // a new line, pending
  f.Sen3Flag = MarkDisplay::Shown;  // the new set is shown: it settles as plain entities
  zukeibackcolorreset(f);
  EXPECT_EQ(f.SenSaigo, 1);
  EXPECT_DOUBLE_EQ(f.SenY1[1], 10);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiPlain);
  EXPECT_EQ(f.ZukeiTotal, 1);
  EXPECT_EQ(f.lblKazu->Caption(), "2D1:3D0");
}

// On a large table the reset's passes find the few lines they have work for wherever they lie
// (first and last entries, either side of every 64th): selected lines of an erased selection
// and lines in the background colour go, new lines of a shown new set stay as plain lines, and
// the compaction leaves exactly the rest, every one of them once.
TEST(CommandReset, TheFewMarkedLinesOfALargeTableAreFoundWhereverTheyLie) {
  CommandWindow w;
  Form1& f = *w.f;
  store_line(f, 0);
  const std::int32_t n = 3000;
  const std::int32_t first = f.SenSaigo + 1;
  f.SenKazu = n;
  redim_table<LineTraits>(f, n);
  enum Mark { kPlain, kSelected, kNew, kBackground };
  std::vector<Mark> marks(static_cast<std::size_t>(n + 1), kPlain);
  const std::int32_t at[] = {first, 63, 64, 65, 127, 128, 1000, 1001, 2047, 2048, n - 1, n};
  for (std::size_t k = 0; k < std::size(at); ++k)
    marks[static_cast<std::size_t>(at[k])] = static_cast<Mark>(1 + k % 3);
  std::vector<double> survivors;
  for (std::int32_t i = first; i <= n; ++i) {
    const Mark m = marks[static_cast<std::size_t>(i)];
    f.SenX1[i] = 0, f.SenX2[i] = 100, f.SenY1[i] = f.SenY2[i] = i;
    f.SenIro[i] = m == kBackground ? f.HaikeiIroL : 0x0000FF;
    f.SenJoutai[i] = m == kSelected ? kJoutaiSelected : m == kNew ? kJoutaiNew : kJoutaiPlain;
    if (m == kPlain || m == kNew) survivors.push_back(i);
  }
  f.SenSaigo = n;
  f.Sen3Flag = MarkDisplay::Shown;     // the new set is kept
  f.Sen2Flag = MarkDisplay::Blanked;   // the selected set was blanked for erasing
  zukeibackcolorreset(f);
  // The survivors and the line stored first (at y 0), packed from slot 1 on.
  survivors.insert(survivors.begin(), 0);
  ASSERT_EQ(f.SenSaigo, static_cast<std::int32_t>(survivors.size()));
  std::vector<double> left;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
    left.push_back(f.SenY1[i]);
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, survivors);
}

TEST(CommandReset, TheFormulaResultTheTurnAngleAndThePathCountAreCleared) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SuusikiKekka = 3.5;
  f.KaitenKaku = 30;
  f.NcPathKosuu = 7;
  zukeibackcolorreset(f);
  EXPECT_EQ(f.SuusikiKekka, FormulaValue(std::string()));
  EXPECT_EQ(f.KaitenKaku, 0);
  EXPECT_EQ(f.NcPathKosuu, 0);
}

TEST(CommandReset, TheWorkSolidIsCommittedAndTheWorkBlockStartsBlank) {
  CommandWindow w;
  Form1& f = *w.f;
  Block3DRecord& work = f.Block3DTable[0];
  work.Joutai = Block3DJoutai::New;
  work.Kata = BlockKata::ThickPipe;
  work.Hankei = 6;
  work.TojiFlag = BlockFlag::Yes;
  work.KazuA = 4;
  work.ChoutenKazu = 25;
  work.Chouten[1] = {1, 2, 3};
  zukeibackcolorreset(f);
  const Block3DRecord& solid = f.Block3DTable[1];
  EXPECT_EQ(solid.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(solid.Kata, BlockKata::ThickPipe);
  EXPECT_EQ(solid.Hankei, 6);
  // Nothing of the last solid is left for the next one built in the work block to inherit.
  const Block3DRecord& blank = f.Block3DTable[kBlankBlock];
  EXPECT_EQ(work.Joutai, blank.Joutai);
  EXPECT_EQ(work.Kata, blank.Kata);
  EXPECT_EQ(work.Hankei, blank.Hankei);
  EXPECT_EQ(work.TojiFlag, blank.TojiFlag);
  EXPECT_EQ(work.KazuA, blank.KazuA);
  EXPECT_EQ(work.ChoutenKazu, blank.ChoutenKazu);
  EXPECT_EQ(work.Chouten[1].X, blank.Chouten[1].X);
  EXPECT_EQ(work.Chouten[1].Z, blank.Chouten[1].Z);
}

TEST(CommandReset, NewTextsBecomePlainWhenTheNewSetIsNotShown) {
  CommandWindow w;
  Form1& f = *w.f;
  f.MojiHabaHi = 1;
  JMojiStock(f, 0, 0, 0, 10, "A");
  const std::int32_t n = f.MojiKazu;
  f.JMojiTable[n].Joutai = 3;
  f.Moji3Flag = MarkDisplay::Undecided;
  zukeibackcolorreset(f);
  ASSERT_EQ(f.MojiKazu, 1);  // compacted to the front
  EXPECT_EQ(f.JMojiTable[1].Joutai, 1);
}

TEST(CommandReset, BlankedDimensionsAreFreedAndTheProvisionalOneToo) {
  CommandWindow w;
  Form1& f = *w.f;
  f.SunpouHyou(3, 0).Joutai = 1;
  f.SunpouHyou(3, 7).Joutai = 2;
  f.SunpouHyou(5, 199).Joutai = 2;
  f.SunpouHyou(5, 8).Joutai = 1;
  zukeibackcolorreset(f);
  EXPECT_EQ(f.SunpouHyou(3, 0).Joutai, 0);
  EXPECT_EQ(f.SunpouHyou(3, 7).Joutai, 0);
  EXPECT_EQ(f.SunpouHyou(5, 199).Joutai, 0);
  EXPECT_EQ(f.SunpouHyou(5, 8).Joutai, 1);
}

TEST(CommandReset, EraseAllEmptiesEveryTable) {
  CommandWindow w;
  Form1& f = *w.f;
  store_line(f, 0);
  store_line(f, 10);
  f.KesuMode = KesuMode::EraseAllDone;
  zukeibackcolorreset(f);
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.KesuMode, KesuMode::None);
  EXPECT_EQ(f.lblKazu->Caption(), "2D0:3D0");
}

// A guarded step reads its mode as the earlier steps left it and runs only when the mode is on;
// a step that ran for every command would undo what an unarmed command keeps.
TEST(CommandReset, AGuardedStepRunsOnlyWhenItsModeIsOn) {
  struct Case {
    const char* what;
    std::function<void(Form1&, bool on)> arrange;
    std::function<bool(const Form1&)> step_ran;
  };
  const std::vector<Case> cases = {
      {"nesting gives its button back",
       [](Form1& f, bool on) {
         f.NestMode = on ? 1 : 0;
         f.CmdNest->SetBackColor(0x8855FF);
       },
       [](const Form1& f) { return f.CmdNest->BackColor() == kButtonFace; }},
  };
  for (const Case& c : cases) {
    for (bool on : {true, false}) {
      CommandWindow w;
      c.arrange(*w.f, on);
      zukeibackcolorreset(*w.f);
      EXPECT_EQ(c.step_ran(*w.f), on) << c.what << (on ? " (on)" : " (off)");
      EXPECT_TRUE(w.ui.messages.empty()) << c.what;
    }
  }
}

TEST(CommandReset, AnErrorInAStepGivesOneBoxAndSkipsTheRest) {
  CommandWindow w;
  Form1& f = *w.f;
  // A text count beyond the table makes the walk over the texts fail with index out of range.
  f.MojiKazu = f.JMojiKazu + 5;
  f.Moji3Flag = MarkDisplay::Undecided;
  f.ZukeiShurui = ZukeiShurui::Segment;
  f.lblKazu->SetCaption("before");
  zukeibackcolorreset(f);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt.rfind("9 zukeibackcolorreset ", 0), 0u)
      << w.ui.messages[0].prompt;
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);  // a later step, skipped
  EXPECT_EQ(f.lblKazu->Caption(), "before");
}

TEST(CommandReset, AnErrorInTheResetStillLetsTheButtonArmItsCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  f.MojiKazu = f.JMojiKazu + 5;
  f.Moji3Flag = MarkDisplay::Undecided;
  w.press(f.Optsenbun);
  EXPECT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);
  EXPECT_TRUE(f.Textx->Visible());
}

}  // namespace
}  // namespace vn::command_reset_test
