// The piping palette: its lists and starting state, the size, class and end-kind choices, the
// composed fitting name, the reset, the flange set-back boxes and the distance to a stacked
// fitting.
#include <gtest/gtest.h>

#include <string>

#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::piping_palette_test {
namespace {

class PipingPalette : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }
  static void Choose(ComboBox* c, int i) { c->SetListIndex(i); }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  FormHaikan& w = HaikanPalette(f);
};

TEST_F(PipingPalette, ItLoadsWithItsListsAndNothingChosen) {
  struct List {
    ComboBox* combo;
    int count;
    int index;
    const char* entry;
    const char* caption;
    int drop_down;
  };
  const List lists[] = {
      {w.ComboPipe1, 36, 8, "50A(2)", "母菅呼径", 50},
      {w.ComboPipe2, 36, 35, "1200A(48)", "枝菅呼径", 50},
      {w.ComboElbo, 15, 14, "差込自由角度E", "エルボ類", 20},
      {w.ComboSonota, 29, 27, "WRCレジュサー(Sch160)", "その他配管継手", 35},
      {w.ComboF, 4, 3, "ねじ込み形", "フランジ・弁継手", 0},
      {w.ComboKg, 7, 6, "63K", "圧力?", 0},
      {w.ComboBalbSyurui, 6, 5, "ストレーナ", "バルブ種類", 0},
      {w.ComboKikaku, 3, 2, "FCMB", "規格指定", 0},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(l.caption);
    EXPECT_EQ(l.combo->ListCount(), l.count);
    EXPECT_EQ(l.combo->List(l.index), l.entry);
    EXPECT_EQ(l.combo->ListIndex(), -1);
    EXPECT_EQ(l.combo->Text(), l.caption);
    EXPECT_EQ(l.combo->DropDownItems, l.drop_down);
  }
  // Every size has its outside diameter.
  const std::pair<int, const char*> ods[] = {
      {0, "10.5"}, {5, "34"}, {12, "114.3"}, {21, "508.0"}, {35, "1219.2"}};
  for (const auto& [i, od] : ods) EXPECT_EQ(w.PipeGaikei[static_cast<std::size_t>(i)], od) << i;
  EXPECT_EQ(w.PipeGaikei.size(), 36u);
  EXPECT_TRUE(w.OptNeji->Value());
  EXPECT_FALSE(w.OptSasi->Value());
  EXPECT_EQ(w.KomiFukasa[3], "8.2");  // screwed A at 15A
  EXPECT_EQ(w.KomiFukasa2[3], "8.2");
  EXPECT_EQ(f.HaikanBuhinNo, 0);
  EXPECT_EQ(w.LblName->Caption(), "");
  EXPECT_EQ(w.form.Caption(), "配管表");
  EXPECT_FALSE(w.form.ShowInTaskbar);
}

TEST_F(PipingPalette, TheEndKindChosenByHandTakesTheSecondDepthTable) {
  w.OptSasi->Press();
  EXPECT_EQ(w.KomiFukasa[3], "12");   // socket B
  EXPECT_EQ(w.KomiFukasa2[3], "14");  // socket 2
  EXPECT_EQ(w.KomiFukasa.size(), 23u);
  w.OptNeji->Press();
  EXPECT_EQ(w.KomiFukasa[3], "11");  // screwed B, not screwed A
  EXPECT_EQ(w.KomiFukasa2[3], "8.2");
  EXPECT_EQ(w.KomiFukasa.size(), 24u);
}

TEST_F(PipingPalette, TheSizesSetTheDiametersAndTheName) {
  Choose(w.ComboPipe1, 12);
  EXPECT_FLOAT_EQ(f.HaikanBoKei, 114.3f);
  EXPECT_EQ(f.HaikanMei, "100A(4)- 規格指定(捻込)");
  EXPECT_EQ(w.LblName->Caption(), f.HaikanMei);
  EXPECT_EQ(w.ComboSonota->Text(), "その他");
  EXPECT_EQ(w.BoKanNo, 12);
  // A fitting chosen, then the branch size: the fitting is no longer chosen but still shown.
  Choose(w.ComboPipe1, 8);
  Choose(w.ComboElbo, 1);
  f.HaikanBuhinNo = 2;
  HaikanMeiSet(w);
  EXPECT_EQ(f.HaikanMei, "50A(2)-L90°鋼管製E 規格指定(捻込)");
  Choose(w.ComboPipe2, 5);
  EXPECT_EQ(f.HaikanBuhinNo, 1);
  EXPECT_FLOAT_EQ(f.HaikanEdaKei, 34);
  EXPECT_EQ(w.ComboElbo->ListIndex(), 1);
  EXPECT_EQ(f.HaikanMei, "50A(2)-25A(1)L90°鋼管製E 規格指定(捻込)");
  // The name of a placed fitting carries the branch size only for a two-size fitting.
  f.HaikanBuhinNo = 9;
  HaikanMeiSet2(w);
  EXPECT_EQ(f.HaikanMei, "50A(2)-L90°鋼管製E 規格指定(捻込)");
  f.HaikanBuhinNo = 3;
  HaikanMeiSet2(w);
  EXPECT_EQ(f.HaikanMei, "50A(2)-25A(1)L90°鋼管製E 規格指定(捻込)");
}

TEST_F(PipingPalette, AClassBeforeASizeIsAnErrorAndClearsTheFitting) {
  f.HaikanBuhinNo = 9;
  Choose(w.ComboKg, 1);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, "最初は母菅呼径を選択せよ");
  EXPECT_EQ(s.ui.messages[0].title, "手順エラー");
  EXPECT_EQ(s.ui.messages[0].style & kMbCritical, kMbCritical);
  EXPECT_EQ(f.HaikanBuhinNo, 0);
  EXPECT_EQ(w.ComboKg->ListIndex(), 1);  // the class stays shown
  // After a size the class is taken.
  Choose(w.ComboPipe1, 8);
  Choose(w.ComboKg, 2);
  EXPECT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(f.HaikanMei, "50A(2)-16K 規格指定(捻込)");
}

TEST_F(PipingPalette, TheResetClearsTheChoicesButNotTheStandardOptionOrBoxes) {
  Choose(w.ComboPipe1, 8);
  Choose(w.ComboPipe2, 3);
  Choose(w.ComboKg, 2);
  Choose(w.ComboKikaku, 2);
  w.OptSasi->Press();
  w.TextF->SetText("9");
  f.HaikanBuhinNo = 4;
  w.CmdCancel->Press();
  EXPECT_EQ(w.ComboKg->Text(), "圧力?");
  EXPECT_EQ(w.ComboKg->ListIndex(), -1);
  EXPECT_EQ(w.ComboPipe2->Text(), "枝菅呼径");
  EXPECT_EQ(w.ComboPipe1->ListIndex(), -1);
  EXPECT_EQ(w.ComboKikaku->ListIndex(), 2);
  EXPECT_TRUE(w.OptSasi->Value());
  EXPECT_EQ(w.TextF->Text(), "9");
  EXPECT_EQ(f.HaikanBoKei, 0);
  EXPECT_EQ(f.HaikanEdaKei, 0);
  EXPECT_EQ(f.HaikanBuhinNo, 0);
  EXPECT_EQ(f.HaikanMei, "");
  // A class after the reset needs a size again.
  Choose(w.ComboKg, 1);
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

TEST_F(PipingPalette, TheFlangeSetBackIsTheFlangeDistancePlusHalfThePacking) {
  struct Case {
    const char* flange;
    const char* packing;
    float set_back;
  };
  const Case cases[] = {{"0", "3", 6.5f}, {"7", "", 7}, {"abc", "4", 7}, {"12.5mm", "3", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flange);
    w.TextF->SetText(c.flange);
    w.TextPakkn->SetText(c.packing);
    int enter = kKeyReturn;
    TextF_KeyPress(w, enter);
    EXPECT_FLOAT_EQ(SteelSection.ZaiT2, c.set_back);
  }
  // Any other key goes into the box unchanged.
  SteelSection.ZaiT2 = 0;
  int key = '5';
  TextPakkn_KeyPress(w, key);
  EXPECT_EQ(key, '5');
  EXPECT_EQ(SteelSection.ZaiT2, 0);
}

TEST_F(PipingPalette, TheDistanceToAStackedFittingSumsTheFittingsBeforeIt) {
  f.HaikanRoot.assign(2, PipeRouteRecord{});
  PipeEndRecord& e = f.HaikanRoot[0].Owari;
  e.T2 = {40, 15, 7};
  e.T1 = {0, 10, 20};
  EXPECT_EQ(HaikanBuhinKyori(f, 0, 2, 0), 0);
  EXPECT_FLOAT_EQ(HaikanBuhinKyori(f, 0, 2, 1), 40 + 10);
  EXPECT_FLOAT_EQ(HaikanBuhinKyori(f, 0, 2, 2), 40 + 10 + 15 + 20);
  EXPECT_EQ(HaikanBuhinKyori(f, 0, 1, 2), 0);  // nothing at the start end
  EXPECT_EQ(HaikanBuhinKyori(f, 0, 3, 2), 0);
}

}  // namespace
}  // namespace vn::test::piping_palette_test
