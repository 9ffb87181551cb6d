// The dialog's rib on an inclined post, box and screw flight: what each set-up shows, the order
// of each check's tests, what the checks hand over and remember, and the 3D buttons.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::rib_box_screw_dialog_test {
namespace {

// Ties a menu entry to the buttons that run its check, so a test can drive rib, box or screw with
// the same code. The strings are control names looked up in the dialog; a button name must match
// the one in the window's button maps.
struct Kind {
  const char* menu;
  const char* ok;
  const char* button_3d;  // "" for none
};
const Kind kRib{"menRib", "CMDRIV", "Cmd3DRiv"};
const Kind kBox{"menuBox", "CmdBox", ""};
const Kind kScrew{"mnuSc", "CmdSc", "Cmd3Dsc"};

// What a user sees after choosing a kind.
struct Shown {
  // A Shown is compared field by field with an expected one, so an expected table has to list each
  // vector in the order look() fills it.
  std::string caption;
  std::vector<std::pair<int, std::string>> labels;  // box number and its label's caption
  std::vector<std::string> texts;                   // the boxes' texts, in the same order
  std::vector<std::string> printed;                 // the sketch's labels and lines, in order
  std::set<std::string> buttons;                    // the kind buttons shown
  std::string focus;
};

// Reads the open dialog as it stands, without changing it. The boxes are walked by rising number,
// which fixes the order of labels and texts; the two vectors stay parallel because a hidden box is
// skipped for both.
Shown look(DialogUser& u) {
  Form2Window& w = u.window();
  Shown v;
  v.caption = w.form.Caption();
  for (int n = 1; n <= kBoxCount; ++n) {
    // A box and its label must appear and vanish together; a label left behind by another kind
    // would fail here even though its box is skipped below.
    EXPECT_EQ(w.box[n]->Visible(), w.lbl[n]->Visible()) << n;
    if (!w.box[n]->Visible()) continue;
    v.labels.emplace_back(n, w.lbl[n]->Caption());
    v.texts.push_back(w.box[n]->Text());
  }
  // The cast is to a reference, so a surface of another type throws std::bad_cast instead of
  // giving a null pointer.
  auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
  for (const auto& t : rec.CallsOf("Print")) v.printed.push_back(t.text);
  // OK and 3D buttons go into one set, so the order of the two maps does not matter, and a button
  // left visible from another kind makes the comparison fail.
  for (const auto& [name, b] : w.ok_buttons)
    if (b->Visible()) v.buttons.insert(name);
  for (const auto& [name, b] : w.buttons_3d)
    if (b->Visible()) v.buttons.insert(name);
  v.focus = u.focused();
  return v;
}

// Three boxes start with 0 and not empty: the rib's S, the box's T and the screw's P. The check
// tests below rely on this in their cases with no typed values.
TEST(RibBoxScrewSetUp, TheFirstSetUpOfEachKindShowsItsBoxesEmptyAndItsButtons) {
  struct Case {
    const char* menu;
    int hyouji;
    Shown shown;
  };
  const Case cases[] = {
      {"menRib",
       17,
       {"斜め支柱に付くリブ",
        {{kBoxSD, "H リブの高さ"},
         {kBoxD, "L リブの幅"},
         {kBoxU1, "S リブの取付角度"},
         {kBoxU2, "A 支柱の傾き"}},
        {"", "", "0", ""},
        {"H", "L", "S", "A"},
        {"CMDRIV", "Cmd3DRiv"},
        "Txtsd"}},
      {"menuBox",
       18,
       {"箱展開",
        {{kBoxSD, "A 横長"},
         {kBoxD, "B 縦長"},
         {kBoxH, "H  高さ"},
         {kBoxU1, "中立面距離"},
         {kBoxT, "T 板厚"}},
        {"", "", "", "", "0"},
        {"A", "B", "H", "T", "外寸法を入力せよ。 ", "中立面距離は内面からの距離を記入する事"},
        {"CmdBox"},  // no 3D button
        "Txtsd"}},
      {"mnuSc",
       19,
       {"スクリュー",
        {{kBoxSD, "SD 内径"}, {kBoxD, "D1 外径大"}, {kBoxH, "D2 外径小"}, {kBoxU1, "P  ピッチ"}},
        {"", "", "", "0"},
        {"P", "D1", "SD", "D2", "板圧を考慮しないスクリュー展開である ",
         "板厚の有る場合は用いない方が良い", "D1>=D2"},
        {"CmdSc", "Cmd3Dsc"},
        "Txtsd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    // A new Scenario for each kind keeps values remembered from an earlier dialog out of the
    // boxes.
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      const Shown v = look(u);
      EXPECT_EQ(v.caption, c.shown.caption);
      EXPECT_EQ(v.labels, c.shown.labels);
      EXPECT_EQ(v.texts, c.shown.texts);
      EXPECT_EQ(v.printed, c.shown.printed);
      EXPECT_EQ(v.buttons, c.shown.buttons);
      EXPECT_EQ(v.focus, c.shown.focus);
      EXPECT_EQ(u.dialog().HyoujiSyurui, c.hyouji);
      u.press("Cmdcan");
    });
  }
}

// The sketches: the dash-dot steps (centre lines and the post's axis) and the full circles.
TEST(RibBoxScrewSetUp, TheSketchesDrawTheirCentreLinesDashDotAndTheirCircles) {
  struct Case {
    const char* menu;
    int dash_dot;
    int circles;
  };
  for (const Case& c : {Case{"menRib", 3, 1}, Case{"menuBox", 0, 0}, Case{"mnuSc", 3, 2}}) {
    SCOPED_TRACE(c.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      auto& rec = dynamic_cast<RecordingSurface&>(u.window().pct1->surface());
      int dash_dot = 0;
      // Style and colour must both match, so a dash-dot line in another colour is not counted.
      for (const auto& l : rec.CallsOf("Line"))
        if (l.draw_style == 3 && l.color == 0x00FFFF) ++dash_dot;
      EXPECT_EQ(dash_dot, c.dash_dot);
      const auto arcs = rec.CallsOf("AngleArc");
      EXPECT_EQ(static_cast<int>(arcs.size()), c.circles);
      // The fifth argument is the sweep angle; 360 tells a full circle from a partial arc.
      for (const auto& a : arcs) EXPECT_FLOAT_EQ(a.args[4], 360);  // whole circles
      u.press("Cmdcan");
    });
  }
}

// ---- the checks

struct CheckCase {
  // Pairs of box number and text, typed in this order. An empty list presses the button on the
  // boxes as the set-up left them.
  std::vector<std::pair<int, std::string>> values;
  const char* focus;  // "" when the check passes
};

// Every numeric development parameter, in a fixed order, to see which a check wrote.
constexpr int kParams = 10;
// The places in this list are the indices used by the `writes` maps: 0 is TenkaiSD, 3 is TenkaiU1,
// 7 is TenkaiItaatu. Reordering it means changing those maps and mark_params() as well.
std::vector<double> params(const Form1& f) {
  return {f.TenkaiSD, f.TenkaiD,  f.TenkaiH,      f.TenkaiU1,    f.TenkaiU2,
          f.TenkaiS1, f.TenkaiS2, f.TenkaiItaatu, f.TenkaiPipeR, f.TenkaiKei};
}
// Gives the parameter at place i the value 1001 + i. No case types a number in that range, so a
// parameter that still holds its mark was not written.
void mark_params(Form1& f) {
  f.TenkaiSD = 1001, f.TenkaiD = 1002, f.TenkaiH = 1003, f.TenkaiU1 = 1004, f.TenkaiU2 = 1005;
  f.TenkaiS1 = 1006, f.TenkaiS2 = 1007, f.TenkaiItaatu = 1008, f.TenkaiPipeR = 1009;
  f.TenkaiKei = 1010;
}

// Runs the kind's cases with its OK button: the focus a failed check leaves, and the parameters
// a passed one writes, each from its box (`writes` gives the parameter of each box, by its place
// in params()); every other parameter, and all of them after a failed check, stay as they were.
void expect_checks(const Kind& k, int kind, const std::map<int, int>& writes,
                   const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    std::string trace;
    for (const auto& [box, text] : c.values) trace += std::to_string(box) + "=" + text + " ";
    SCOPED_TRACE(trace);
    Scenario s;
    Form1& f = *s.f;
    mark_params(f);
    // The count is no numeric parameter of params(); it starts as a Long so that the last
    // expectation can tell whether a check replaced it with another type.
    f.TenkaiBunkatu = TenkaiValue::Long(24);
    std::string focus;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(k.menu);
      for (const auto& [box, text] : c.values) u.type(box, text);
      u.press(k.ok);
      // A passed check hides the form, so focus stays empty and equals the "" of a passing case.
      // After a failed one the form is still open: the focus is read first and the dialog then
      // closed.
      if (!u.window().form.Visible()) return;
      focus = u.focused();
      u.close();
    });
    EXPECT_EQ(focus, c.focus);
    // The kind is expected after a failed check too, unlike the parameters.
    EXPECT_EQ(f.TenkaiSyurui, kind);
    const bool passes = std::string(c.focus).empty();
    EXPECT_EQ(f.TenkaiOK, passes ? -1 : 0);
    std::vector<double> expected(kParams);
    for (int i = 0; i < kParams; ++i) expected[i] = 1001 + i;
    // For the rib with H 100, L 200, S -30, A 20 the expected list begins 100, 200, 1003, -30, 20
    // and goes on with the marks from 1006. A box missing from `writes` makes at() throw.
    if (passes)
      for (const auto& [box, text] : c.values) expected[writes.at(box)] = LeadingNumber(text);
    EXPECT_EQ(params(f), expected);
    EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
  }
}

// H, L and A pass at 1 and fail at 0.99. With H 100 and both L and A 0 the focus goes to L, which
// shows the order. S may be negative or empty and is still written.
TEST(RibCheck, HIsTestedBeforeLAndLBeforeAAndSIsNotTested) {
  auto rib = [](const char* h, const char* l, const char* s, const char* a) {
    return std::vector<std::pair<int, std::string>>{
        {kBoxSD, h}, {kBoxD, l}, {kBoxU1, s}, {kBoxU2, a}};
  };
  expect_checks(kRib, 17, {{kBoxSD, 0}, {kBoxD, 1}, {kBoxU1, 3}, {kBoxU2, 4}},
                {
                    {{}, "Txtsd"},  // as first shown
                    {rib("1", "1", "30", "1"), ""},
                    {rib("0.99", "100", "30", "20"), "Txtsd"},
                    {rib("100", "0.99", "30", "20"), "txtd"},
                    {rib("100", "100", "30", "0.99"), "txtu2"},
                    {rib("0", "0", "30", "0"), "Txtsd"},
                    {rib("100", "0", "30", "0"), "txtd"},
                    {rib("100", "200", "-30", "20"), ""},
                    {rib("100", "200", "", "20"), ""},
                    {rib("", "200", "30", "20"), "Txtsd"},
                });
}

// T may run from 0 up to half the smaller of A and B, the limit included: 50 passes for A 100,
// while 200 fails for A 400 and B 300 because it exceeds 150. As first shown, T 0 is not above A /
// 2 = 0, so the failure falls to A. The neutral plane distance may be 0 but not negative.
TEST(BoxCheck, TheThicknessIsTestedFirstThenTheSizesAndTheNeutralPlane) {
  auto box = [](const char* a, const char* b, const char* h, const char* k, const char* t) {
    return std::vector<std::pair<int, std::string>>{
        {kBoxSD, a}, {kBoxD, b}, {kBoxH, h}, {kBoxU1, k}, {kBoxT, t}};
  };
  expect_checks(kBox, 18, {{kBoxSD, 0}, {kBoxD, 1}, {kBoxH, 2}, {kBoxU1, 3}, {kBoxT, 7}},
                {
                    {{}, "Txtsd"},  // as first shown: the sizes empty, T 0
                    {box("", "300", "100", "2", "9"), "TxtT"},  // 9 > 0 = A / 2, before A
                    {box("400", "300", "100", "2", "-0.1"), "TxtT"},
                    {box("400", "300", "100", "2", "150.1"), "TxtT"},  // above B / 2
                    {box("400", "300", "100", "2", "200"), "TxtT"},
                    {box("100", "300", "100", "2", "50"), ""},  // T = A / 2
                    {box("400", "300", "100", "0", "0"), ""},
                    {box("400", "0.5", "100", "0", "0"), "txtd"},
                    {box("400", "300", "0.5", "0", "0"), "txth"},
                    {box("400", "300", "100", "-0.1", "6"), "txtu1"},
                    {box("0.5", "300", "100", "-0.1", "0"), "Txtsd"},
                });
}

// D1 has to exceed SD strictly, so 50.001 passes against 50 and 50 does not, and it may not be
// below D2. Both faults, like a D1 that is too small, put the focus on D1; D2 never receives it in
// these cases.
TEST(ScrewCheck, TheTestsOfTheShaftTheOuterDiametersAndThePitch) {
  auto screw = [](const char* sd, const char* d1, const char* d2, const char* p) {
    return std::vector<std::pair<int, std::string>>{
        {kBoxSD, sd}, {kBoxD, d1}, {kBoxH, d2}, {kBoxU1, p}};
  };
  expect_checks(kScrew, 19, {{kBoxSD, 0}, {kBoxD, 1}, {kBoxH, 2}, {kBoxU1, 3}},
                {
                    {{}, "Txtsd"},
                    {screw("50", "150", "150", "100"), ""},  // D1 = D2
                    {screw("50", "150", "0", "100"), ""},    // D2 has no test of its own
                    {screw("50", "150", "100", "1"), ""},
                    {screw("50", "150", "100", "0.5"), "txtu1"},
                    {screw("0.5", "150", "100", "100"), "Txtsd"},
                    {screw("50", "0.5", "0", "100"), "txtd"},
                    {screw("50", "150", "150.5", "100"), "txtd"},
                    // An outer diameter no larger than the shaft leaves no flight.
                    {screw("50", "50", "50", "100"), "txtd"},
                    {screw("50", "40", "30", "100"), "txtd"},
                    {screw("50", "50.001", "50", "100"), ""},
                });
}

// ---- remembered values

TEST(RibBoxScrewMemory, AFailedCheckIsRememberedThroughAnotherKindAndTheNextOpening) {
  // One Scenario serves both openings, since the second dialog must find what the first one left.
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menRib");
    u.type(kBoxSD, "0");
    u.type(kBoxD, "120");
    u.type(kBoxU1, "-15");
    u.type(kBoxU2, "12.5");
    u.press("CMDRIV");
    EXPECT_EQ(u.focused(), "Txtsd");
    u.choose("menuBox");
    u.type(kBoxSD, "400");
    u.type(kBoxD, "300");
    u.type(kBoxH, "100");
    u.type(kBoxU1, "2");
    u.type(kBoxT, "9");
    // The box is typed twice; the later -1 is what fails the check and what must be remembered,
    // not the 2. T 9 is within its limit, so the test of the neutral plane is reached.
    u.type(kBoxU1, "-1");
    u.press("CmdBox");
    EXPECT_EQ(u.focused(), "txtu1");
    u.choose("mnuSc");
    u.type(kBoxSD, "50");
    u.type(kBoxD, "120");
    // D2 130 is above D1 120, which makes the check fail at D1.
    u.type(kBoxH, "130");
    u.type(kBoxU1, "80");
    u.press("CmdSc");
    EXPECT_EQ(u.focused(), "txtd");
    u.choose("menRib");
    EXPECT_EQ(look(u).texts, (std::vector<std::string>{"0", "120", "-15", "12.5"}));
    u.close();
  });
  // The kinds are visited in another order than before. They share boxes, kBoxSD holding 0, 400
  // and 50 in turn, so each kind needs a memory of its own.
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuBox");
    EXPECT_EQ(look(u).texts, (std::vector<std::string>{"400", "300", "100", "-1", "9"}));
    u.choose("mnuSc");
    EXPECT_EQ(look(u).texts, (std::vector<std::string>{"50", "120", "130", "80"}));
    u.choose("menRib");
    EXPECT_EQ(look(u).texts, (std::vector<std::string>{"0", "120", "-15", "12.5"}));
    u.press("Cmdcan");
  });
}

// ---- the 3D buttons

TEST(RibBoxScrew3D, TheHalfWidthOfThe3DWindowAndTheDialogLeftOpen) {
  struct Case {
    Kind kind;
    std::vector<std::pair<int, std::string>> values;
    double haba;
  };
  // The expected widths fit 1.5 times the larger of H and L for the rib (200 gives 300, 80 gives
  // 120) and twice D1 for the screw (300 gives 600). The rib cases leave S at its initial 0.
  const Case cases[] = {
      {kRib, {{kBoxSD, "200"}, {kBoxD, "100"}, {kBoxU2, "20"}}, 300},
      {kRib, {{kBoxSD, "100"}, {kBoxD, "100"}, {kBoxU2, "20"}}, 150},
      {kRib, {{kBoxSD, "50"}, {kBoxD, "80"}, {kBoxU2, "20"}}, 120},
      {kScrew, {{kBoxSD, "50"}, {kBoxD, "300"}, {kBoxH, "200"}, {kBoxU1, "100"}}, 600},
      {kScrew, {{kBoxSD, "50"}, {kBoxD, "150"}, {kBoxH, "150"}, {kBoxU1, "100"}}, 300},
  };
  for (const Case& c : cases) {
    // The brackets make " " + std::to_string() a std::string first; without them two character
    // pointers would be added, which does not compile.
    SCOPED_TRACE(c.kind.menu + (" " + std::to_string(c.haba)));
    Scenario s;
    Form1& f = *s.f;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.kind.menu);
      for (const auto& [box, text] : c.values) u.type(box, text);
      u.press(c.kind.button_3d);
      // Unlike the OK button, the 3D button leaves the dialog open after a passed check, though it
      // sets TenkaiOK in the same way.
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(f.TenkaiOK, -1);
      // The conversion to std::string compares the text; == on two character pointers would
      // compare addresses.
      EXPECT_EQ(f.TenkaiSyurui, c.kind.menu == std::string("menRib") ? 17 : 19);
      EXPECT_DOUBLE_EQ(f.Rittai3DHaba, c.haba);
      u.press("Cmdcan");
    });
  }
}

TEST(RibBoxScrew3D, AFailedCheckLeavesTheHalfWidthAsItWas) {
  // The box is left out because it has no 3D button to press.
  for (const Kind& k : {kRib, kScrew}) {
    SCOPED_TRACE(k.menu);
    Scenario s;
    Form1& f = *s.f;
    // 77 is a mark set before the dialog opens, so any write to the half width shows.
    f.Rittai3DHaba = 77;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(k.menu);  // the boxes empty: the first test fails
      u.press(k.button_3d);
      EXPECT_EQ(f.TenkaiOK, 0);
      EXPECT_EQ(u.focused(), "Txtsd");
      u.press("Cmdcan");
    });
    // Read after the dialog has ended, so this covers leaving it through Cmdcan as well as the
    // failed check.
    EXPECT_DOUBLE_EQ(f.Rittai3DHaba, 77);
  }
}

}  // namespace
}  // namespace vn::test::rib_box_screw_dialog_test
