// The dialog's irregular transition and spiral strip: what each set-up shows, the order of each
// check's tests with their bounds and focus, what a passed check hands over (angles in radians),
// the spiral's message and its correction of the division count, the remembered values and the
// 3D buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::transition_spiral_dialog_test {
namespace {

constexpr double kProgramPi = 3.14159265358979;

// The transition's boxes in the order its cases give their texts: SD, D, H, S1, S2, U1, U2,
// divisions, thickness.
const std::vector<int> kIkeiBoxes = {kBoxSD, kBoxD,  kBoxH,   kBoxS1, kBoxS2,
                                     kBoxU1, kBoxU2, kBoxBun, kBoxT};
// The spiral's: R, D, H, U, U2, divisions, thickness.
const std::vector<int> kUzuBoxes = {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxU2, kBoxBun, kBoxT};

void fill(DialogUser& u, const std::vector<int>& boxes, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size() && i < boxes.size(); ++i)
    u.window().box[boxes[i]]->SetText(texts[i]);
}

std::vector<std::string> box_texts(DialogUser& u) {
  std::vector<std::string> v;
  for (int n = 1; n <= kBoxCount; ++n)
    if (u.window().box[n]->Visible()) v.push_back(u.window().box[n]->Text());
  return v;
}

TEST(TransitionSpiralSetUp, EachFirstSetUpShowsItsLabelsEmptyBoxesNotesAndButtons) {
  struct Case {
    const char* menu;
    const char* caption;
    int kind;
    std::vector<std::pair<int, std::string>> labels;
    std::vector<std::string> printed;
    std::vector<std::string> texts;
    std::set<std::string> buttons;
  };
  const Case cases[] = {
      {"menuikei",
       "異形展開",
       1,
       {{kBoxSD, "SD 直径"},
        {kBoxD, "D  直径"},
        {kBoxH, "H  高さ"},
        {kBoxU1, "U1 角度"},
        {kBoxU2, "U2 角度"},
        {kBoxS1, "S1 角度"},
        {kBoxS2, "S2 角度"},
        {kBoxBun, "分割数"},
        {kBoxT, "管の板厚"}},
       {"SD", "D", "H", "U1", "U2", "S1", "S2", "板厚が+なら内径基準。板厚が-なら外形基準である．",
        "異形管は180度展開"},
       {"", "", "", "", "0", "", "", "", ""},  // U2 is the one plain number
       {"CMDIKEI", "Cmd3Dikei"}},
      {"menuuzu",
       "渦巻き展開",
       4,
       {{kBoxSD, "円錐の内径半径Ｒ"},
        {kBoxD, "始点の傾きＤ"},
        {kBoxH, "円錐の幅Ｈ　"},
        {kBoxU1, "終点の傾きＵ"},
        {kBoxU2, "扇の中心角"},
        {kBoxBun, "分割数"},
        {kBoxT, "板厚"}},
       {"板中心R", "H", "面", "下", "Ｄ＞Ｕの角度条件", "始点の傾きD", "終点の傾きU"},
       {"", "", "", "", "", "", "0"},
       {"cmduzu", "Cmd3DUzu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      Form2Window& w = u.window();
      EXPECT_EQ(w.form.Caption(), c.caption);
      EXPECT_EQ(u.dialog().HyoujiSyurui, c.kind);
      std::vector<std::pair<int, std::string>> labels;
      for (int n = 1; n <= kBoxCount; ++n) {
        EXPECT_EQ(w.box[n]->Visible(), w.lbl[n]->Visible()) << n;
        if (w.box[n]->Visible()) labels.emplace_back(n, w.lbl[n]->Caption());
      }
      EXPECT_EQ(labels, c.labels);
      EXPECT_EQ(box_texts(u), c.texts);
      auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
      std::vector<std::string> printed;
      for (const auto& t : rec.CallsOf("Print")) printed.push_back(t.text);
      EXPECT_EQ(printed, c.printed);
      std::set<std::string> shown;
      for (const auto& [name, b] : w.ok_buttons)
        if (b->Visible()) shown.insert(name);
      for (const auto& [name, b] : w.buttons_3d)
        if (b->Visible()) shown.insert(name);
      EXPECT_EQ(shown, c.buttons);
      EXPECT_EQ(u.focused(), "Txtsd");
      u.press("Cmdcan");
    });
  }
}

TEST(TransitionSpiralSetUp, OnlyTheTransitionsSetUpChoosesItsKind) {
  for (const char* menu : {"menuikei", "menuuzu"}) {
    SCOPED_TRACE(menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(menu);
      u.close();
    });
    EXPECT_EQ(s.f->TenkaiSyurui, std::string(menu) == "menuikei" ? 1 : 0);
  }
}

struct CheckCase {
  std::vector<std::string> texts;
  const char* focus;  // "" when the check passes
};

// Presses OK on each case: a failed check keeps the dialog open with the focus in its box and
// no message.
void expect_ikei(const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    std::string trace;
    for (const std::string& t : c.texts) trace += "[" + t + "] ";
    SCOPED_TRACE(trace);
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = 777;
    std::string focus;
    bool closed = false;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuikei");
      fill(u, kIkeiBoxes, c.texts);
      u.press("CMDIKEI");
      closed = !u.window().form.Visible();
      if (!closed) {
        focus = u.focused();
        u.close();
      }
    });
    const bool passes = std::string(c.focus).empty();
    EXPECT_EQ(closed, passes);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::IrregularCylinder);
    EXPECT_EQ(f.TenkaiOK, passes ? -1 : 0);
    if (!passes) {
      EXPECT_EQ(f.TenkaiSD.Number(), 777);
    }
    // Only a refused division count is told, with the counts the kind takes.
    if (focus == "TXTBUN") {
      ASSERT_EQ(s.shown_messages().size(), 1u);
      EXPECT_EQ(s.shown_messages()[0].prompt, "分割数は12から450までの偶数を入力してください");
    } else {
      EXPECT_TRUE(s.shown_messages().empty());
    }
  }
}

TEST(IkeiCheck, TheTestsInTheirOrderWithTheirBounds) {
  const std::string D = "200", SD = "100", H = "100";
  expect_ikei({
      {{SD, D, H, "0", "0", "0", "0", "24", "0"}, ""},
      {{}, "Txtsd"},
      {{"1", "1.5", "1", "0", "0", "0", "0", "12", "0"}, ""},
      {{"0.999", D, H, "0", "0", "0", "0", "24", "0"}, "Txtsd"},
      {{SD, "0.999", H, "0", "0", "0", "0", "24", "0"}, "txtd"},
      {{SD, D, "0.999", "0", "0", "0", "0", "24", "0"}, "txth"},
      {{SD, D, H, "0", "0", "0", "0", "11.9", "0"}, "TXTBUN"},
      {{SD, D, H, "0", "0", "0", "0", "13", "0"}, "TXTBUN"},
      {{SD, D, H, "0", "0", "0", "0", "24.5", "0"}, "TXTBUN"},
      {{SD, D, H, "0", "0", "0", "0", "450", "0"}, ""},
      {{SD, D, H, "0", "0", "0", "0", "450.5", "0"}, "TXTBUN"},
      // equal diameters, before the division's upper bound
      {{"100", "100", H, "0", "0", "0", "0", "452", "0"}, "Txtsd"},
      {{SD, D, H, "360", "0", "0", "0", "24", "0"}, ""},
      {{SD, D, H, "-360", "0", "0", "0", "24", "0"}, ""},
      {{SD, D, H, "360.5", "0", "0", "0", "24", "0"}, "txts1"},
      {{SD, D, H, "0", "400", "0", "0", "24", "0"}, "txts2"},
      {{SD, D, H, "0", "0", "-360.5", "0", "24", "0"}, "txtu1"},
      {{SD, D, H, "0", "0", "0", "361", "24", "0"}, "txtu2"},
      {{SD, D, H, "400", "400", "400", "400", "24", "0"}, "txts1"},
      // an angle whose cosine is 0 is refused in its own box
      {{SD, D, H, "90", "0", "0", "0", "24", "0"}, "txts1"},
      {{SD, D, H, "0", "-90", "0", "0", "24", "0"}, "txts2"},
      {{SD, D, H, "0", "0", "270", "0", "24", "0"}, "txtu1"},
      {{SD, D, H, "0", "0", "0", "-270", "24", "0"}, "txtu2"},
      {{SD, D, H, "89.9", "0", "-89.9", "0", "24", "0"}, ""},
      // openings tilted so far that a side of the shell has no height: the height box
      {{SD, D, H, "0", "45", "0", "45", "24", "0"}, "txth"},  // h0 = 100 - 100 - 50
      {{SD, D, H, "0", "-45", "0", "-45", "24", "0"}, "txth"},
      {{SD, D, "151", "0", "45", "0", "45", "24", "0"}, ""},
      // the thickness is not tested
      {{SD, D, H, "0", "0", "0", "0", "24", "-9"}, ""},
  });
}

TEST(IkeiCheck, APassedCheckHandsOverRadiansAnEvenCountAndTheSignedThickness) {
  Scenario s;
  RunDevelopKind(s, {"menuikei",
                     {{kBoxSD, "100"},
                      {kBoxD, "200"},
                      {kBoxH, "150"},
                      {kBoxS1, "60.5"},
                      {kBoxS2, "-30"},
                      {kBoxU1, "10"},
                      {kBoxU2, "20"},
                      {kBoxBun, "24"},
                      {kBoxT, "-9"}},
                     "CMDIKEI"});
  const Form1& f = *s.f;
  ASSERT_EQ(f.TenkaiOK, -1);
  EXPECT_DOUBLE_EQ(f.TenkaiS1, 60.5 / 180 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiS2, -30 / 180.0 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiU1, 10 / 180.0 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiU2, 20 / 180.0 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiItaatu, -9);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 150);
}

// An odd count is refused and kept in its box to be corrected, never made into another.
TEST(IkeiCheck, NinetyDegreesInRadiansAndThirteenDivisionsRefusedThenTwelveTaken) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuikei");
    fill(u, kIkeiBoxes, {"100", "200", "300", "0", "0", "0", "0", "13", "0"});
    u.press("CMDIKEI");
    EXPECT_TRUE(u.window().form.Visible());
    EXPECT_EQ(u.window().TXTBUN->Text(), "13");
    EXPECT_EQ(u.focused(), "TXTBUN");
    u.type(kBoxBun, "12");
    u.press("CMDIKEI");
  });
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].prompt, "分割数は12から450までの偶数を入力してください");
  EXPECT_EQ(s.f->TenkaiOK, -1);
  ASSERT_TRUE(s.f->TenkaiBunkatu.IsLong());
  EXPECT_EQ(s.f->TenkaiBunkatu.Number(), 12);
  Scenario t;
  RunDevelopDialog(t, [](DialogUser& u) {
    u.choose("menuikei");
    fill(u, kIkeiBoxes, {"100", "200", "300", "45", "45", "0", "0", "24", "0"});
    u.press("CMDIKEI");
  });
  EXPECT_DOUBLE_EQ(t.f->TenkaiS1, 1.570796326794895 / 2);
}

// One rule for the count, whether the box was left or not: a count typed and left with Enter
// is the count the check takes (leaving the box once made 400 into 248, and 7 into 8), and an odd
// one is refused, not rounded, either way.
TEST(IkeiCheck, ACountLeftWithEnterIsCheckedAsTyped) {
  for (const char* typed : {"400", "450", "7", "26"}) {
    SCOPED_TRACE(typed);
    Scenario s;
    std::string left;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuikei");
      fill(u, kIkeiBoxes, {"100", "200", "300", "0", "0", "0", "0", "24", "0"});
      u.type(kBoxBun, typed);
      left = u.window().TXTBUN->Text();
      u.press("CMDIKEI");
      if (u.window().form.Visible()) u.close();
    });
    EXPECT_EQ(left, typed);
    const bool fits = std::string(typed) != "7";
    EXPECT_EQ(s.f->TenkaiOK, fits ? -1 : 0);
    if (fits) {
      EXPECT_EQ(s.f->TenkaiBunkatu.Number(), std::stoi(typed));
    }
    EXPECT_EQ(s.shown_messages().size(), fits ? 0u : 1u);
  }
}

// Presses the spiral's 3D button, then its OK; `messages` is how often the angle message shows.
struct UzuCase {
  std::vector<std::string> texts;
  const char* focus;  // the focus after the first press; "" for no test of it
  bool passes;
  int messages = 0;
};

TEST(UzuCheck, TheTestsInTheirOrderTheMessageAndTheNegativeThickness) {
  const UzuCase cases[] = {
      {{"100", "30", "20", "30", "90", "24", "0"}, "", true},  // D = U
      {{}, "Txtsd", false},                                    // 0 passes the angle tests
      {{"100", "30", "20", "45", "90", "24", "0"}, "txtd", false, 2},
      {{"100", "90", "20", "90", "90", "24", "0"}, "", true},
      {{"100", "90", "20", "90.5", "90", "24", "0"}, "txtu1", false},
      {{"100", "90", "20", "-1", "90", "24", "0"}, "txtu1", false},
      {{"100", "90.5", "20", "0", "90", "24", "0"}, "txtd", false},
      {{"100", "30", "20", "0", "360", "24", "0"}, "", true},
      {{"100", "30", "20", "0", "-30", "24", "0"}, "", true},
      {{"100", "30", "20", "0", "361", "24", "0"}, "txtu2", false},
      {{"100", "30", "20", "0", "90", "200", "0"}, "", true},
      {{"100", "30", "20", "0", "90", "201", "0"}, "TXTBUN", false},
      {{"100000", "30", "1000000", "0", "90", "24", "0"}, "", true},
      {{"100001", "30", "20", "0", "90", "24", "0"}, "Txtsd", false},
      {{"0.9", "30", "20", "0", "90", "24", "0"}, "Txtsd", false},
      {{"100", "30", "1000001", "0", "90", "24", "0"}, "txth", false},
      {{"100", "30", "0.9", "0", "90", "24", "0"}, "txth", false},
      // a small count is refused before the angles' order is tested, at both presses
      {{"100", "30", "20", "45", "90", "11", "0"}, "TXTBUN", false},
      {{"100", "30", "20", "0", "90", "25", "0"}, "TXTBUN", false},
      {{"100", "30", "20", "0", "90", "24", "-1"}, "TxtT", true},
  };
  for (const UzuCase& c : cases) {
    std::string trace;
    for (const std::string& t : c.texts) trace += "[" + t + "] ";
    SCOPED_TRACE(trace);
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSyurui = 9;
    std::string focus;
    bool closed = false;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuuzu");
      fill(u, kUzuBoxes, c.texts);
      // The 3D button runs the same check and leaves the dialog open to see the focus.
      u.press("Cmd3DUzu");
      focus = u.focused();
      u.press("cmduzu");
      closed = !u.window().form.Visible();
      if (!closed) u.close();
    });
    EXPECT_EQ(closed, c.passes);
    EXPECT_EQ(f.TenkaiOK, c.passes ? -1 : 0);
    EXPECT_EQ(f.TenkaiSyurui, c.passes ? 4 : 0);  // the button's 0; a failed check leaves it
    if (!std::string(c.focus).empty()) {
      EXPECT_EQ(focus, c.focus);
    }
    // The angle message, and the division count's at each press that refuses it.
    int angle = 0, count = 0;
    for (const ShownMessage& m : s.shown_messages()) {
      if (m.prompt == "分割数は12から200までの偶数を入力してください") {
        ++count;
        continue;
      }
      ++angle;
      EXPECT_EQ(m.prompt, "始点角度より終点角度が大きいです");
      EXPECT_EQ(m.style, kMbOkOnly);
      EXPECT_EQ(m.title, "");
    }
    EXPECT_EQ(angle, c.messages);
    EXPECT_EQ(count, std::string(c.focus) == "TXTBUN" ? 2 : 0);
  }
}

// Eleven divisions are refused with the counts the spiral takes and stay in the box: pressing
// OK again refuses them again, and only a count typed anew passes.
TEST(UzuCheck, ElevenDivisionsAreRefusedAndKeptUntilTwelveAreTyped) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuuzu");
    fill(u, kUzuBoxes, {"100", "30", "20", "0", "90", "11", "0"});
    for (int press = 0; press < 2; ++press) {
      u.press("cmduzu");
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(u.window().TXTBUN->Text(), "11");
      EXPECT_EQ(u.focused(), "TXTBUN");
    }
    u.type(kBoxBun, "12");
    u.press("cmduzu");
    EXPECT_FALSE(u.window().form.Visible());
  });
  ASSERT_EQ(s.shown_messages().size(), 2u);
  EXPECT_EQ(s.shown_messages()[1].prompt, "分割数は12から200までの偶数を入力してください");
  const Form1& f = *s.f;
  EXPECT_EQ(f.TenkaiOK, -1);
  EXPECT_EQ(f.TenkaiBunkatu.Number(), 12);
  EXPECT_DOUBLE_EQ(f.TenkaiD, 30 / 180.0 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiU1, 0);
  EXPECT_DOUBLE_EQ(f.TenkaiU2, 90 / 180.0 * kProgramPi);
  EXPECT_DOUBLE_EQ(f.TenkaiSD, 100);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 20);
}

TEST(TransitionSpiralMemory, EachKindShowsWhatItsLastCheckReadFailedOrNot) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuikei");
    fill(u, kIkeiBoxes, {"100", "100", "50", "1", "2", "3", "4", "24", "-2"});
    u.press("CMDIKEI");  // equal diameters
    EXPECT_EQ(u.focused(), "Txtsd");
    u.choose("menuuzu");
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"", "", "", "", "", "", "0"}));
    fill(u, kUzuBoxes, {"0.5", "30", "20", "10", "90", "24", "1.5"});
    u.press("cmduzu");
    EXPECT_EQ(u.focused(), "Txtsd");
    u.close();
  });
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuikei");
    // Box order SD, D, H, U1, U2, S1, S2, divisions, thickness.
    EXPECT_EQ(box_texts(u),
              (std::vector<std::string>{"100", "100", "50", "3", "4", "1", "2", "24", "-2"}));
    u.choose("menuuzu");
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"0.5", "30", "20", "10", "90", "24", "1.5"}));
    u.press("Cmdcan");
  });
}

TEST(TransitionSpiral3D, TheHalfWidthOfThe3DWindowAndTheDialogLeftOpen) {
  struct Case {
    const char* menu;
    std::vector<int> boxes;
    std::vector<std::string> texts;
    const char* button;
    double haba;
    int kind;
  };
  const Case cases[] = {
      {"menuikei",
       kIkeiBoxes,
       {"100", "300", "200", "0", "0", "0", "0", "24", "0"},
       "Cmd3Dikei",
       300,
       1},
      {"menuikei",
       kIkeiBoxes,
       {"50", "100", "250", "0", "0", "0", "0", "24", "0"},
       "Cmd3Dikei",
       250,
       1},
      {"menuuzu", kUzuBoxes, {"500", "30", "20", "0", "90", "24", "0"}, "Cmd3DUzu", 650, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.haba);
    Scenario s;
    Form1& f = *s.f;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      fill(u, c.boxes, c.texts);
      u.press(c.button);
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(f.TenkaiOK, -1);
      EXPECT_EQ(f.TenkaiSyurui, c.kind);
      EXPECT_DOUBLE_EQ(f.Rittai3DHaba, c.haba);
      u.press("Cmdcan");
    });
  }
}

}  // namespace
}  // namespace vn::test::transition_spiral_dialog_test
