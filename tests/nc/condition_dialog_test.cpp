// The cutting-condition dialog on the scripted window: what it shows when opened, the lookups of
// its boxes, the hand-over of every close and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "nc/condition_dialog.h"
#include "nc/nc_conditions.h"
#include "nc/nc_program.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::condition_dialog_test {
namespace {

class ConditionDialog : public testing::Test {
 protected:
  // Opens the dialog from the menu, runs `inside` while it is shown, and closes it with the
  // close box unless `inside` closed it.
  void Open(const std::function<void(FormNcTime&)>& inside) {
    s.ui.AnswerModal([&](Form& form) {
      FormNcTime* d = FormNcTimeShown();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(&d->form, &form);
      inside(*d);
      if (form.Visible()) form.RequestClose(0);
    });
    mnuNC_Click(f);
    EXPECT_EQ(FormNcTimeShown(), nullptr);
  }
  static void Enter(TextBox* box, const std::string& text) {
    box->SetText(text);
    int key = 13;
    box->KeyPress(key);
  }
  Scenario s;
  Form1& f = *s.f;
};

TEST_F(ConditionDialog, OpensWithTheStartUpValues) {
  Open([&](FormNcTime& d) {
    EXPECT_EQ(d.form.Caption(), "レーザ切断条件設定");
    EXPECT_EQ(d.TextVcut->Text(), "1500");
    EXPECT_EQ(d.TextVkegaki->Text(), "4000");
    EXPECT_EQ(d.TextVsend->Text(), "6000");
    EXPECT_EQ(d.TextTpias->Text(), "10");
    EXPECT_EQ(d.TextSTime->Text(), "0");
    EXPECT_EQ(d.TxtT->Text(), "0");
    EXPECT_TRUE(d.TxtT->HasFocus());
    EXPECT_EQ(d.TextItaatu->Text(), "6");
    EXPECT_TRUE(d.OptSS->Value());
    EXPECT_EQ(NcJouken(f).NcJoukenSibuya, "I6");
    EXPECT_EQ(d.Textstop->Text(), "150");
    EXPECT_EQ(d.TextTeisoku->Text(), "150");
    EXPECT_EQ(d.TextCyuusoku->Text(), "1000");
    EXPECT_EQ(d.TextKousoku->Text(), "2000");
    EXPECT_EQ(d.TextKomatu->Text(), "12");
    EXPECT_TRUE(d.OptionZ[1]->Value());  // SS400
    EXPECT_EQ(d.TextT->Text(), "6.0");
    EXPECT_TRUE(d.OptionN[2]->Value());  // 1.1
    EXPECT_EQ(d.TextA->Text(), "10");
    EXPECT_EQ(d.TextO->Text(), "13");
    EXPECT_EQ(d.TextPiaTime->Text(), "0");
  });
  // Merely opening keeps the remembered cutting speed.
  EXPECT_EQ(f.NcSetsudanSokudo[0], 1500);
}

TEST_F(ConditionDialog, ShibuyaConditionByMaterialAndThickness) {
  struct Case {
    int material;  // 0 SS400, 1 SUS(O2), 2 SUS(N2)
    const char* thickness;
    const char* code;
    const char* t4;
  };
  const Case cases[] = {
      {0, "3.2", "I4", "3000"}, {0, "3.19", "I3", "3600"}, {0, "0.5", "I0", "4500"},
      {0, "20", "I9", "700"},   {1, "1.5", "I2", "3000"},  {1, "2", "I2", "4000"},
      {2, "12", "I4", "1000"},  {2, "0.7", "I0", "1800"},
  };
  Open([&](FormNcTime& d) {
    OptionButton* options[] = {d.OptSS, d.OptSUS, d.Optsusn};
    const char* zs[] = {"Z1", "Z2", "Z3"};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(zs[c.material]) + " " + c.thickness);
      options[c.material]->SetValue(true);
      Enter(d.TextItaatu, c.thickness);
      EXPECT_EQ(NcJouken(f).NcZaishituSibuya, zs[c.material]);
      EXPECT_EQ(NcJouken(f).NcJoukenSibuya, c.code);
      EXPECT_EQ(d.TextKousoku->Text(), c.t4);
      EXPECT_EQ(d.TextVcut->Text(), c.t4) << "the cutting speed follows T4";
    }
    // A sheet under 3 mm gets no punch dwell.
    Enter(d.TextItaatu, "2.3");
    EXPECT_EQ(f.NcPunchStop, "0");
    Enter(d.TextPiaTime, "1.57");
    EXPECT_EQ(d.TextPiaTime->Text(), "0");
    Enter(d.TextItaatu, "6");
    for (const auto& [typed, shown] :
         {std::pair{"1.57", "1.5"}, std::pair{"5", "2.0"}, std::pair{"0", "0.0"}}) {
      Enter(d.TextPiaTime, typed);
      EXPECT_EQ(d.TextPiaTime->Text(), shown);
      EXPECT_EQ(f.NcPunchStop, shown);
    }
  });
  // T4 of the last choice (nitrogen at 6 mm: its 4 mm row) goes over as the cutting speed.
  EXPECT_EQ(f.NcSetsudanSokudo[0], 1000);
}

TEST_F(ConditionDialog, KomatsuACodeAndThicknessSearch) {
  Open([&](FormNcTime& d) {
    struct Case {
      const char* typed;
      const char* shown;
      int material, nozzle;
      const char* thickness;
      const char* code;
    };
    const Case cases[] = {
        {"0", "12", 1, 2, "6.0", "12"},  {"51", "12", 1, 2, "6.0", "12"},
        {"-3", "12", 1, 2, "6.0", "12"}, {"abc", "12", 1, 2, "6.0", "12"},
        {"50", "50", 2, 3, "15", "50"},  {"1.5", "1.5", 1, 0, "1.6", "2"},
        {"32", "32", 3, 1, "1", "32"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      Enter(d.TextKomatu, c.typed);
      EXPECT_EQ(d.TextKomatu->Text(), c.shown);
      EXPECT_TRUE(d.OptionZ[static_cast<std::size_t>(c.material)]->Value());
      EXPECT_TRUE(d.OptionN[static_cast<std::size_t>(c.nozzle)]->Value());
      EXPECT_EQ(d.TextT->Text(), c.thickness);
      EXPECT_EQ(f.NcACode, c.code);
    }
    // Thickness 6: SUS304 26, then A5052 37, then SUS304 46; the "6.0" codes are not found.
    s.ui.AnswerMsgBox(kIdNo, "再度検索");
    s.ui.AnswerMsgBox(kIdNo, "再再度検索");
    Enter(d.TextT, "6");
    EXPECT_EQ(f.NcACode, "46");
    EXPECT_EQ(d.TextKomatu->Text(), "46");
    s.ui.AnswerMsgBox(kIdYes, "再度検索");
    Enter(d.TextT, "2*3");
    EXPECT_EQ(d.TextT->Text(), "6");
    EXPECT_EQ(f.NcACode, "26");
    s.ui.AnswerMsgBox(kIdNo, "再度検索");
    s.ui.AnswerMsgBox(kIdYes, "再再度検索");
    Enter(d.TextT, "6");
    EXPECT_EQ(f.NcACode, "37");
    EXPECT_TRUE(d.OptionZ[3]->Value());
    // Thickness 25 has one code only; 7 has none.
    s.ui.AnswerMsgBox(kIdNo, "再度検索");
    Enter(d.TextT, "25");
    EXPECT_EQ(f.NcACode, "20");
    EXPECT_EQ(s.ui.messages.back().prompt, "指定板厚の条件は他には無い ");
    Enter(d.TextT, "7");
    EXPECT_EQ(s.ui.messages.back().prompt, "指定板厚なし(ss=1.2~25 sus=1~15 A5052=1~8) ");
    EXPECT_EQ(s.ui.messages.back().title, "指定板厚");
  });
}

TEST_F(ConditionDialog, MitsubishiLookupAndTheBoxesKeys) {
  Open([&](FormNcTime& d) {
    Enter(d.TxtT, "2.3");
    EXPECT_EQ(d.TextVcut->Text(), "2800");
    EXPECT_EQ(d.TextTpias->Text(), "1");
    EXPECT_EQ(d.TextVkegaki->Text(), "8000");
    EXPECT_EQ(d.TextSTime->Text(), "0.5");
    EXPECT_EQ(d.LblComent->Caption(), "");
    Enter(d.TxtT, "2.2");
    EXPECT_EQ(d.LblComent->Caption(), "データが無い");
    EXPECT_EQ(d.TextVcut->Text(), "2800") << "a miss changes nothing";
    d.OptMsus->SetValue(true);
    Enter(d.TxtT, "3.0");
    EXPECT_EQ(d.TextVcut->Text(), "2000") << "3.0 finds the record written 3";
    EXPECT_EQ(d.LblComent->Caption(), "");
    Enter(d.TxtT, "0");
    EXPECT_EQ(d.LblComent->Caption(), "データが無い");
    // The general boxes take formula characters only, evaluate on Enter and go round.
    for (const auto& [key, passes] :
         {std::pair{'5', true}, std::pair{'*', true}, std::pair{'a', false}, std::pair{'(', false},
          std::pair{'\b', true}}) {
      int k = key;
      d.TextVcut->KeyPress(k);
      EXPECT_EQ(k != 0, passes) << key;
    }
    Enter(d.TextVcut, "1000*3");
    EXPECT_EQ(d.TextVcut->Text(), "3000");
    EXPECT_TRUE(d.TextVkegaki->HasFocus());
    Enter(d.TextTpias, "0.2");
    EXPECT_TRUE(d.TextVcut->HasFocus());
    // The D codes.
    for (const auto& [typed, shown] : {std::pair{"13", "13"}, std::pair{"7", "07"},
                                       std::pair{"0", "10"}, std::pair{"14", "10"}}) {
      Enter(d.TextA, typed);
      EXPECT_EQ(d.TextA->Text(), shown);
      EXPECT_TRUE(d.TextO->HasFocus());
    }
    for (const auto& [typed, shown] : {std::pair{"12", "13"}, std::pair{"32", "32"}}) {
      Enter(d.TextO, typed);
      EXPECT_EQ(d.TextO->Text(), shown);
      EXPECT_TRUE(d.TextA->HasFocus());
    }
    Enter(d.TextA, "7");
  });
  // The pierce time keeps its tenths.
  EXPECT_FLOAT_EQ(NcJouken(f).NcPiasJikan, 0.2f);
  EXPECT_EQ(f.NcSetsudanSokudo[0], 3000);
  EXPECT_EQ(f.NcDUchi, "07");
  EXPECT_EQ(f.NcDSoto, "32");
}

TEST_F(ConditionDialog, TheCloseBoxAndTheEndButtonHandOverTheSame) {
  auto fill = [&](FormNcTime& d) {
    d.TextVcut->SetText("2222");
    d.TextVkegaki->SetText("3333");
    d.TextVsend->SetText("4444");
    d.TextTpias->SetText("1.5");
    d.TextSTime->SetText("0.25");
    d.TxtT->SetText("3.2");
    d.Textstop->SetText("77");
    d.TextKousoku->SetText("1800");
    d.TextA->SetText("05");
    d.TextO->SetText("20");
  };
  auto check = [&] {
    EXPECT_EQ(f.NcSetsudanSokudo[0], 2222);
    EXPECT_EQ(f.NcKegakiSokudo, 3333);
    EXPECT_EQ(f.NcSetsudanSokudo[1], 4444);
    EXPECT_FLOAT_EQ(NcJouken(f).NcPiasJikan, 1.5f);
    EXPECT_FLOAT_EQ(NcJouken(f).NcLossJikan, 0.25f);
    EXPECT_FLOAT_EQ(NcJouken(f).NcItaatuMitubisi, 3.2f);
    EXPECT_EQ(NcJouken(f).NcStopSibuya, "77");
    EXPECT_EQ(f.NcKousoku, "1800");
    EXPECT_EQ(f.NcDUchi, "05");
    EXPECT_EQ(f.NcDSoto, "20");
  };
  Open([&](FormNcTime& d) {
    fill(d);
    d.form.RequestClose(0);
  });
  check();
  // Back to other values, so that the button has everything to hand over again.
  f.NcSetsudanSokudo[0] = 1500;
  f.NcKegakiSokudo = 4000;
  f.NcSetsudanSokudo[1] = 6000;
  NcJouken(f) = NcConditions{};
  f.NcKousoku = "1500";
  f.NcDUchi = "10";
  f.NcDSoto = "13";
  Open([&](FormNcTime& d) {
    fill(d);
    d.CmdEnd->Press();
    EXPECT_FALSE(d.form.Visible());
  });
  check();
  // The next opening shows what was handed over.
  Open([&](FormNcTime& d) {
    EXPECT_EQ(d.TextTpias->Text(), "1.5");
    EXPECT_EQ(d.TxtT->Text(), "3.2");
  });
}

TEST_F(ConditionDialog, ASpeedOfZeroOrLessIsRefused) {
  struct Case {
    const char* box;
    const char* typed;
  };
  for (const Case c :
       {Case{"TextVcut", "0"}, Case{"TextVkegaki", "-5"}, Case{"TextVsend", "abc"}}) {
    SCOPED_TRACE(c.box);
    Open([&](FormNcTime& d) {
      TextBox* box = static_cast<TextBox*>(d.form.Find(c.box));
      box->SetText(c.typed);
      const std::size_t shown = s.ui.messages.size();
      EXPECT_FALSE(d.form.RequestClose(0));
      EXPECT_TRUE(d.form.Visible());
      ASSERT_EQ(s.ui.messages.size(), shown + 1);
      EXPECT_NE(s.ui.messages.back().prompt.find("0より大きい"), std::string::npos);
      EXPECT_TRUE(box->HasFocus());
      box->SetText("1234");
      d.CmdEnd->Press();
      EXPECT_FALSE(d.form.Visible());
    });
    EXPECT_GT(f.NcSetsudanSokudo[0], 0);
    EXPECT_GT(f.NcSetsudanSokudo[1], 0);
    EXPECT_GT(f.NcKegakiSokudo, 0);
  }
}

TEST_F(ConditionDialog, TheShibuyaMachineShowsTheDCodesAfterwards) {
  f.Text1->SetText("");
  for (const std::uint8_t code : {1, 2}) {
    f.NcKishu = code;
    Open([&](FormNcTime&) {});
    EXPECT_EQ(f.Text1->Text(), code == 2 ? "内形 D10  外形 D13" : "");
  }
}

}  // namespace
}  // namespace vn::test::condition_dialog_test
