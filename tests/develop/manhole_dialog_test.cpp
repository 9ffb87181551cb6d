// The dialog's manhole neck, manhole shell plate and visor: what each set-up shows, the order of
// each check's tests with their bounds, what a passed check hands over, each kind's own
// remembered values, and the 3D buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::manhole_dialog_test {
namespace {

struct Kind {
  int kind;
  const char* menu;
  const char* ok;
  const char* button_3d;
  std::vector<int> boxes;  // the boxes the kind shows, in the order the cases give their texts
};
const Kind kNeck{
    13, "menumanhole1", "CmdM1", "Cmd3DM1", {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxU2, kBoxBun, kBoxT}};
const Kind kPlate{14,
                  "menumanhole2",
                  "CmdM2",
                  "Cmd3DM2",
                  {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxU2, kBoxS1, kBoxS2, kBoxBun, kBoxT}};
const Kind kVisor{15,
                  "menuHisashi",
                  "CmdHisashi",
                  "Cmd3DHisashi",
                  {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxS1, kBoxS2, kBoxBun, kBoxT}};

// Fills the kind's boxes without leaving them (so that the division box keeps the count as
// typed, untouched by its adjustments on leaving).
void fill(DialogUser& u, const Kind& k, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size() && i < k.boxes.size(); ++i)
    u.window().box[k.boxes[i]]->SetText(texts[i]);
}

std::vector<std::string> box_texts(DialogUser& u) {
  std::vector<std::string> v;
  for (int n = 1; n <= kBoxCount; ++n)
    if (u.window().box[n]->Visible()) v.push_back(u.window().box[n]->Text());
  return v;
}

// ---- the set-ups

TEST(ManholeSetUp, TheFirstSetUpOfEachKindShowsItsLabelsEmptyBoxesAndButtons) {
  struct Case {
    Kind kind;
    const char* caption;
    std::vector<std::pair<int, std::string>> labels;
    std::vector<std::string> printed;  // the sketch's labels, then the instruction
  };
  const Case cases[] = {
      {kNeck,
       "マンホール１",
       {{kBoxSD, "L 幅"},
        {kBoxD, "W 横"},
        {kBoxH, "H  高さ"},
        {kBoxU1, "R 内半径"},
        {kBoxU2, "R2 内半径"},
        {kBoxBun, "分割数"},
        {kBoxT, "T 板厚"}},
       {"L", "W", "H", "R", "R2", "内寸法を入力せよ。　 "}},
      {kPlate,
       "マンホール２",
       {{kBoxSD, "R 円筒半径"},
        {kBoxD, "H2 穴高さ"},
        {kBoxH, "H1  高さ"},
        {kBoxU1, "R1 半径"},
        {kBoxU2, "R2 半径"},
        {kBoxS1, "W1 横幅"},
        {kBoxS2, "W2 穴幅"},
        {kBoxBun, "分割数"},
        {kBoxT, "T 板厚"}},
       {"W1", "H1", "R", "R1", "W2", "H2", "R2", "T ", "内寸法を入力せよ。　 "}},
      {kVisor,
       "庇",
       {{kBoxSD, "R 円筒外半径"},
        {kBoxD, "W 庇全長"},
        {kBoxH, "L 庇幅"},
        {kBoxU1, "R2 内半径"},
        {kBoxS1, "S1 庇傾角度"},
        {kBoxS2, "B 庇直線部長さ"},
        {kBoxBun, "分割数"},
        {kBoxT, "T 庇板厚"}},
       {"W", "R", "R2", "L", "S1", "B", "内寸法を入力せよ。　 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.kind.menu);
      Form2Window& w = u.window();
      EXPECT_EQ(w.form.Caption(), c.caption);
      EXPECT_EQ(u.dialog().HyoujiSyurui, c.kind.kind);
      std::vector<std::pair<int, std::string>> labels;
      for (int n = 1; n <= kBoxCount; ++n) {
        EXPECT_EQ(w.box[n]->Visible(), w.lbl[n]->Visible()) << n;
        if (w.box[n]->Visible()) labels.emplace_back(n, w.lbl[n]->Caption());
      }
      EXPECT_EQ(labels, c.labels);
      // Empty boxes, the thickness 0.
      std::vector<std::string> texts(c.labels.size(), "");
      texts.back() = "0";
      EXPECT_EQ(box_texts(u), texts);
      auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
      std::vector<std::string> printed;
      for (const auto& t : rec.CallsOf("Print")) printed.push_back(t.text);
      EXPECT_EQ(printed, c.printed);
      std::set<std::string> shown;
      for (const auto& [name, b] : w.ok_buttons)
        if (b->Visible()) shown.insert(name);
      for (const auto& [name, b] : w.buttons_3d)
        if (b->Visible()) shown.insert(name);
      EXPECT_EQ(shown, (std::set<std::string>{c.kind.ok, c.kind.button_3d}));
      EXPECT_EQ(u.focused(), "Txtsd");
      u.press("Cmdcan");
    });
  }
}

// The sketches: the shell's arcs and the rounded corners, and the visor's dash-dot centre line.
TEST(ManholeSetUp, TheSketchesDrawTheirArcsAndTheVisorsCentreLineDashDot) {
  struct Case {
    Kind kind;
    int arcs;
    int dash_dot;
  };
  for (const Case& c : {Case{kNeck, 5, 0}, Case{kPlate, 10, 0}, Case{kVisor, 3, 1}}) {
    SCOPED_TRACE(c.kind.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.kind.menu);
      auto& rec = dynamic_cast<RecordingSurface&>(u.window().pct1->surface());
      EXPECT_EQ(static_cast<int>(rec.CallsOf("AngleArc").size()), c.arcs);
      int dash_dot = 0;
      for (const auto& l : rec.CallsOf("Line"))
        if (l.draw_style == 3) ++dash_dot;
      EXPECT_EQ(dash_dot, c.dash_dot);
      u.press("Cmdcan");
    });
  }
}

// ---- the checks

struct CheckCase {
  std::vector<std::string> texts;  // in the kind's box order
  const char* focus;               // "" when the check passes
};

// Every numeric development parameter, to see which a check wrote.
std::vector<double> params(const Form1& f) {
  return {f.TenkaiSD, f.TenkaiD,      f.TenkaiH,     f.TenkaiU1,  f.TenkaiU2,     f.TenkaiS1,
          f.TenkaiS2, f.TenkaiItaatu, f.TenkaiPipeR, f.TenkaiKei, f.TenkaiBunkatu};
}
void mark_params(Form1& f) {
  f.TenkaiSD = 1001, f.TenkaiD = 1002, f.TenkaiH = 1003, f.TenkaiU1 = 1004, f.TenkaiU2 = 1005;
  f.TenkaiS1 = 1006, f.TenkaiS2 = 1007, f.TenkaiItaatu = 1008, f.TenkaiPipeR = 1009;
  f.TenkaiKei = 1010, f.TenkaiBunkatu = TenkaiValue::Long(1012);
}
// The place in params() of each box's member.
int param_of(int box) {
  switch (box) {
    case kBoxSD: return 0;
    case kBoxD: return 1;
    case kBoxH: return 2;
    case kBoxU1: return 3;
    case kBoxU2: return 4;
    case kBoxS1: return 5;
    case kBoxS2: return 6;
    case kBoxT: return 7;
    default: return 10;  // the division count
  }
}

// Runs each case with the kind's OK button: a failed check leaves the focus in its box and every
// parameter as it was; a passed one closes the dialog and writes each box's member (the division
// count as typed), and nothing else.
void expect_checks(const Kind& k, const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    std::string trace;
    for (const std::string& t : c.texts) trace += "[" + t + "] ";
    SCOPED_TRACE(trace);
    Scenario s;
    Form1& f = *s.f;
    mark_params(f);
    std::string focus;
    bool closed = false;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(k.menu);
      fill(u, k, c.texts);
      u.press(k.ok);
      closed = !u.window().form.Visible();
      if (closed) return;
      focus = u.focused();
      u.close();
    });
    const bool passes = std::string(c.focus).empty();
    EXPECT_EQ(closed, passes);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(f.TenkaiSyurui, k.kind);
    EXPECT_EQ(f.TenkaiOK, passes ? -1 : 0);
    std::vector<double> expected = {1001, 1002, 1003, 1004, 1005, 1006,
                                    1007, 1008, 1009, 1010, 1012};
    if (passes) {
      for (size_t i = 0; i < k.boxes.size(); ++i) {
        const double v = i < c.texts.size() ? LeadingNumber(c.texts[i]) : 0;
        expected[param_of(k.boxes[i])] = v;  // the division count too, as typed
      }
      EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
    }
    EXPECT_EQ(params(f), expected);
  }
}

// Texts in the neck's box order: L, W, H, R, R2, divisions, T.
TEST(Manhole1Check, TheCommonTestsThenTheShellAndCornerRadiiWithTheirBoundsMet) {
  expect_checks(kNeck, {
                           {{"100", "400", "600", "1000", "100", "24", "6"}, ""},
                           {{}, "txtd"},  // as first shown
                           {{"", "1", "1", "1000", "0", "2", "0"}, ""},
                           {{"", "0.99", "600", "1000", "0", "24", "6"}, "txtd"},
                           {{"", "400", "0.99", "1000", "0", "24", "6"}, "txth"},
                           {{"", "0", "0", "1000", "0", "24", "6"}, "txtd"},
                           {{"", "400", "0", "1000", "0", "0", "-1"}, "txth"},
                           {{"", "400", "600", "1000", "0", "2.9", "6"}, "TXTBUN"},
                           {{"", "400", "600", "1000", "0", "450", "6"}, ""},
                           {{"", "400", "600", "1000", "0", "450.5", "6"}, "TXTBUN"},
                           {{"", "400", "600", "1000", "0", "0", "-1"}, "TXTBUN"},
                           {{"", "400", "600", "1000", "0", "24", "-0.1"}, "TxtT"},
                           {{"", "400", "600", "-1", "-1", "24", "-1"}, "TxtT"},
                           {{"", "400", "600", "-1", "-1", "24", "6"}, "txtu1"},
                           {{"", "400", "600", "1000", "-1", "24", "6"}, "txtu2"},
                           // R2 = W / 2, and above it
                           {{"", "400", "600", "1000", "200", "24", "6"}, ""},
                           {{"", "400", "600", "1000", "200.1", "24", "6"}, "txtu2"},
                           // R2 = R with the neck as wide as the shell, and R2 above R
                           {{"", "400", "600", "200", "200", "24", "6"}, ""},
                           {{"", "402", "600", "200", "200.5", "24", "6"}, "txtu2"},
                           // a neck wider than the shell
                           {{"", "400", "600", "199.9", "100", "24", "6"}, "txtu1"},
                           {{"", "400", "600", "0", "0", "24", "6"}, "txtu1"},
                           // L has no test: empty, negative
                           {{"-50", "400", "600", "1000", "100", "24", "6"}, ""},
                       });
}

// Texts in the plate's box order: R, H2, H1, R1, R2, W1, W2, divisions, T.
TEST(Manhole2Check, TheCornerRadiiTheShellThenTheOpeningAgainstThePlate) {
  expect_checks(kPlate,
                {
                    {{"1000", "400", "800", "100", "50", "800", "400", "24", "6"}, ""},
                    {{}, "txtd"},
                    {{"1000", "0.99", "800", "100", "50", "800", "400", "24", "6"}, "txtd"},
                    {{"1000", "1", "1", "0", "0", "800", "400", "2", "0"}, ""},
                    {{"1000", "400", "0.99", "100", "50", "800", "400", "24", "6"}, "txth"},
                    {{"1000", "400", "800", "100", "50", "800", "400", "451", "6"}, "TXTBUN"},
                    {{"1000", "400", "800", "100", "50", "800", "400", "24", "-1"}, "TxtT"},
                    // R1 = W1 / 2, above it, negative
                    {{"1000", "400", "800", "400", "50", "800", "400", "24", "6"}, ""},
                    {{"1000", "400", "800", "400.1", "50", "800", "400", "24", "6"}, "txtu1"},
                    {{"1000", "400", "800", "-1", "50", "800", "400", "24", "6"}, "txtu1"},
                    {{"1000", "400", "800", "-1", "-1", "800", "400", "24", "6"}, "txtu1"},
                    // R2 = W2 / 2, above it, negative
                    {{"1000", "400", "800", "100", "200", "800", "400", "24", "6"}, ""},
                    {{"1000", "400", "800", "100", "200.1", "800", "400", "24", "6"}, "txtu2"},
                    {{"1000", "400", "800", "100", "-1", "800", "400", "24", "6"}, "txtu2"},
                    // the plate as wide as the shell, wider, on no shell at all
                    {{"400", "400", "800", "100", "50", "800", "400", "24", "6"}, ""},
                    {{"399.9", "400", "800", "100", "50", "800", "400", "24", "6"}, "Txtsd"},
                    {{"399.9", "400", "800", "100", "-1", "800", "400", "24", "6"}, "txtu2"},
                    {{"0", "400", "800", "0", "0", "0", "0", "24", "6"}, "Txtsd"},
                    {{"", "400", "800", "100", "50", "800", "400", "24", "6"}, "Txtsd"},
                    // H1 = H2 passes, H1 < H2 lands in H1's box
                    {{"1000", "400", "400", "100", "50", "800", "400", "24", "6"}, ""},
                    {{"1000", "400", "300", "100", "50", "800", "400", "24", "6"}, "txth"},
                    {{"1000", "400", "300", "100", "50", "300", "400", "24", "6"}, "txth"},
                    // W1 = W2 passes, W1 < W2 lands in W1's box
                    {{"1000", "400", "800", "100", "50", "400", "400", "24", "6"}, ""},
                    {{"1000", "400", "800", "100", "50", "300", "400", "24", "6"}, "txts1"},
                });
}

// Texts in the visor's box order: R, W, L, R2, S1, B, divisions, T.
TEST(HisashiCheck, TheBendRadiusTheStraightPartTheSlopeThenTheWidthsAgainstTheWall) {
  expect_checks(kVisor, {
                            {{"200", "250", "300", "30", "10", "200", "24", "3"}, ""},
                            {{}, "txtd"},
                            {{"200", "0.99", "300", "30", "10", "0", "24", "3"}, "txtd"},
                            {{"200", "250", "0.99", "30", "10", "200", "24", "3"}, "txth"},
                            {{"200", "250", "300", "30", "10", "200", "1", "3"}, "TXTBUN"},
                            {{"200", "250", "300", "30", "10", "200", "3", "3"}, "TXTBUN"},
                            {{"200", "250", "300", "30", "10", "200", "2", "3"}, ""},
                            {{"200", "250", "300", "30", "10", "200", "24", "-3"}, "TxtT"},
                            {{"200", "250", "300", "-1", "10", "200", "24", "3"}, "txtu1"},
                            // W = B, with no bending radius too; W < B even with a large R2
                            {{"200", "200", "300", "30", "10", "200", "24", "3"}, ""},
                            {{"200", "200", "300", "0", "10", "200", "24", "3"}, ""},
                            {{"200", "150", "300", "1000", "10", "200", "24", "3"}, "txts2"},
                            {{"200", "150", "300", "1000", "90", "200", "24", "3"}, "txts2"},
                            // the slope's bounds
                            {{"200", "250", "300", "30", "90", "200", "24", "3"}, "txts1"},
                            {{"200", "250", "300", "30", "-90", "200", "24", "3"}, "txts1"},
                            {{"200", "250", "300", "30", "89.9", "200", "24", "3"}, ""},
                            {{"200", "250", "300", "30", "-89.9", "200", "24", "3"}, ""},
                            // W = B + 2 R2 and beyond
                            {{"200", "260", "300", "30", "10", "200", "24", "3"}, ""},
                            {{"200", "261", "300", "30", "10", "200", "24", "3"}, "txtd"},
                            {{"0", "261", "300", "30", "10", "200", "24", "3"}, "txtd"},
                            // a visor as long as the wall's diameter, and longer
                            {{"125", "250", "300", "30", "10", "200", "24", "3"}, ""},
                            {{"124.9", "250", "300", "30", "10", "200", "24", "3"}, "Txtsd"},
                            {{"", "250", "300", "30", "10", "200", "24", "3"}, "Txtsd"},
                        });
}

// The count is handed over as typed when it is an even whole number from 2 to 450; any other is
// refused with a message that names those counts, and stays in its box to be corrected.
TEST(ManholeCheck, TheDivisionCountIsTakenAsTypedOrRefusedWithTheCountsAllowed) {
  struct Case {
    const char* text;
    int handed;  // 0: refused
  };
  for (const Kind& k : {kNeck, kPlate, kVisor}) {
    for (const Case& c : {Case{"2", 2}, Case{"24", 24}, Case{"450", 450}, Case{"3", 0},
                          Case{"24.5", 0}, Case{"25", 0}, Case{"452", 0}, Case{"1", 0}}) {
      SCOPED_TRACE(std::string(k.menu) + " " + c.text);
      Scenario s;
      Form1& f = *s.f;
      std::string left, focus;
      RunDevelopDialog(s, [&](DialogUser& u) {
        u.choose(k.menu);
        if (k.kind == TenkaiSyurui::Manhole1)
          fill(u, k, {"100", "400", "600", "1000", "100", c.text, "6"});
        if (k.kind == TenkaiSyurui::Manhole2)
          fill(u, k, {"1000", "400", "800", "100", "50", "800", "400", c.text, "6"});
        if (k.kind == TenkaiSyurui::Hood)
          fill(u, k, {"200", "250", "300", "30", "10", "200", c.text, "3"});
        u.press(k.ok);
        if (!u.window().form.Visible()) return;
        left = u.window().TXTBUN->Text();
        focus = u.focused();
        u.close();
      });
      if (c.handed != 0) {
        EXPECT_EQ(f.TenkaiOK, -1);
        ASSERT_TRUE(f.TenkaiBunkatu.IsLong());
        EXPECT_EQ(f.TenkaiBunkatu.Number(), c.handed);
        EXPECT_TRUE(s.shown_messages().empty());
        continue;
      }
      EXPECT_EQ(f.TenkaiOK, 0);
      EXPECT_EQ(focus, "TXTBUN");
      EXPECT_EQ(left, c.text);
      ASSERT_EQ(s.shown_messages().size(), 1u);
      EXPECT_EQ(s.shown_messages()[0].prompt, "分割数は2から450までの偶数を入力してください");
    }
  }
}

// ---- remembered values

TEST(ManholeMemory, EachKindShowsItsOwnLastCheckInThisAndTheNextOpening) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose(kNeck.menu);
    fill(u, kNeck, {"100", "400", "600", "199", "100", "24", "6"});  // too wide for the shell
    u.press(kNeck.ok);
    EXPECT_EQ(u.focused(), "txtu1");
    u.focus(u.window().Txtsd);
    u.choose(kPlate.menu);
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"", "", "", "", "", "", "", "", "0"}));
    fill(u, kPlate, {"1000", "400", "300", "100", "50", "800", "400", "24", "2.5"});
    u.press(kPlate.ok);
    EXPECT_EQ(u.focused(), "txth");
    u.focus(u.window().Txtsd);
    u.choose(kVisor.menu);
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"", "", "", "", "", "", "", "0"}));
    u.choose(kNeck.menu);
    EXPECT_EQ(box_texts(u),
              (std::vector<std::string>{"100", "400", "600", "199", "100", "24", "6"}));
    u.close();
  });
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose(kPlate.menu);
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"1000", "400", "300", "100", "50", "800",
                                                      "400", "24", "2.5"}));
    u.choose(kVisor.menu);
    EXPECT_EQ(box_texts(u), (std::vector<std::string>{"", "", "", "", "", "", "", "0"}));
    u.choose(kNeck.menu);
    EXPECT_EQ(box_texts(u),
              (std::vector<std::string>{"100", "400", "600", "199", "100", "24", "6"}));
    u.press("Cmdcan");
  });
}

// ---- the 3D buttons

TEST(Manhole3D, TheHalfWidthOfThe3DWindowAndTheDialogLeftOpenThenOKCloses) {
  struct Case {
    Kind kind;
    std::vector<std::string> texts;
    double haba;
  };
  const Case cases[] = {
      {kNeck, {"100", "400", "600", "1000", "100", "24", "6"}, 600},
      {kNeck, {"100", "700", "600", "1000", "100", "24", "6"}, 700},
      {kPlate, {"1000", "400", "800", "100", "50", "800", "400", "24", "6"}, 800},
      {kPlate, {"1000", "400", "400", "100", "50", "800", "400", "24", "6"}, 400},
      // L > R: the larger of L and W; otherwise the larger of L and W + R2
      {kVisor, {"200", "250", "300", "30", "10", "200", "24", "3"}, 300},
      {kVisor, {"200", "250", "100", "30", "10", "200", "24", "3"}, 280},
      {kVisor, {"200", "250", "201", "30", "10", "200", "24", "3"}, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.menu) + " " + FormatGeneral(c.haba));
    Scenario s;
    Form1& f = *s.f;
    bool closed = false;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.kind.menu);
      fill(u, c.kind, c.texts);
      u.press(c.kind.button_3d);
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(f.TenkaiOK, -1);
      EXPECT_EQ(f.TenkaiSyurui, c.kind.kind);
      EXPECT_DOUBLE_EQ(f.Rittai3DHaba, c.haba);
      u.press(c.kind.ok);
      closed = !u.window().form.Visible();
    });
    EXPECT_TRUE(closed);
  }
}

TEST(Manhole3D, AFailedCheckLeavesTheHalfWidthAsItWas) {
  for (const Kind& k : {kNeck, kPlate, kVisor}) {
    SCOPED_TRACE(k.menu);
    Scenario s;
    Form1& f = *s.f;
    f.Rittai3DHaba = 77;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(k.menu);  // the boxes empty: the first test fails
      u.press(k.button_3d);
      EXPECT_EQ(f.TenkaiOK, 0);
      EXPECT_EQ(u.focused(), "txtd");
      u.press("Cmdcan");
    });
    EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 77);
  }
}

}  // namespace
}  // namespace vn::test::manhole_dialog_test
