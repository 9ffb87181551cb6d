// The bolt window: three boxes that take numbers and formulas, Enter evaluating a box and going
// on to the next, and the leading numbers handed over however the window closes.
#include <gtest/gtest.h>

#include <string>

#include "catalog/bolt_window.h"
#include "catalog/steel_sections.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::bolt_window_test {
namespace {

class BoltWindow : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }
  // A key typed into the diameter box; gives what is left of it.
  int key(int code) {
    int k = code;
    Events::Run([&] { TextD_KeyPress(w, k); });
    return k;
  }

  Scenario s;
  Form1& f = *s.f;
  FormBolt w{f};
};

TEST_F(BoltWindow, TheBoxesOpenWithTheLastValuesAndTheFocusOnTheDiameter) {
  SteelSection = {1.5f, 0, 0, 50, 0.1f, 0, 0};
  Form_Load(w);
  EXPECT_EQ(w.TextD->Text(), "1.5");
  EXPECT_EQ(w.TextL->Text(), "50");
  EXPECT_EQ(w.TextS->Text(), "0.1");
  EXPECT_EQ(w.form.ActiveControl(), w.TextD);
  EXPECT_EQ(w.TextD->SelStart(), 0);
  EXPECT_EQ(w.TextD->SelLength(), 3);
  EXPECT_EQ(w.form.Caption(), "六角ボルト");
  EXPECT_EQ(w.LabelS->Caption(), "ねじ部長さ");
}

TEST_F(BoltWindow, OnlyDigitsFormulaSignsAndControlKeysPass) {
  Form_Load(w);
  const int pass[] = {'*', '+', ',', '-', '.', '/', '0', '5', '9', 8, 0, 31};
  const int drop[] = {'a', 'Z', ' ', '(', ')', ':', ')', '=', 'x', 127, 200, -40, 0x3042};
  for (int code : pass) EXPECT_EQ(key(code), code) << code;
  for (int code : drop) EXPECT_EQ(key(code), 0) << code;
  for (auto handler : {TextD_KeyPress, TextL_KeyPress, TextS_KeyPress}) {
    int k = 'q';
    handler(w, k);
    EXPECT_EQ(k, 0);
  }
}

TEST_F(BoltWindow, EnterEvaluatesTheBoxAndMovesOn) {
  Form_Load(w);
  w.TextD->SetText("10*2");
  int k = kKeyReturn;
  Events::Run([&] { TextD_KeyPress(w, k); });
  EXPECT_EQ(w.TextD->Text(), "20");
  EXPECT_EQ(w.form.ActiveControl(), w.TextL);
  w.TextL->SetText("45+5");
  Events::Run([&] { TextL_KeyPress(w, k = kKeyReturn); });
  EXPECT_EQ(w.TextL->Text(), "50");
  EXPECT_EQ(w.form.ActiveControl(), w.TextS);
  EXPECT_EQ(w.TextS->SelLength(), 1);
  w.TextS->SetText("60/2");
  Events::Run([&] { TextS_KeyPress(w, k = kKeyReturn); });
  EXPECT_EQ(w.TextS->Text(), "30");
  EXPECT_EQ(w.form.ActiveControl(), w.TextD);
  EXPECT_EQ(w.TextD->SelLength(), 2);
  Form_Unload(w);
  EXPECT_EQ(SteelSection.ZaiA, 20);
  EXPECT_EQ(SteelSection.ZaiR, 50);
  EXPECT_EQ(SteelSection.ZaiR2, 30);
}

// Closing reads each box's leading number: a formula not confirmed counts as its first number.
TEST_F(BoltWindow, ClosingHandsOverTheLeadingNumbers) {
  SteelSection = {0, 7, 8, 0, 0, 9, 10};
  Form_Load(w);
  w.TextD->SetText("10*2");
  w.TextL->SetText("");
  w.TextS->SetText("2.5+1");
  Form_Unload(w);
  EXPECT_EQ(SteelSection.ZaiA, 10);
  EXPECT_EQ(SteelSection.ZaiR, 0);
  EXPECT_EQ(SteelSection.ZaiR2, 2.5f);
  // No other field is touched.
  EXPECT_EQ(SteelSection.ZaiB, 7);
  EXPECT_EQ(SteelSection.ZaiT1, 8);
  EXPECT_EQ(SteelSection.ZaiT2, 9);
  EXPECT_EQ(SteelSection.ZaiT, 10);
}

}  // namespace
}  // namespace vn::test::bolt_window_test
