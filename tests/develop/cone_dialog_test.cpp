// The dialog's cone with an inclined bottom cut and branch pipe on a cone: what each set-up
// shows, the order of each check's tests with the box each failing test focuses, what a passed
// check hands over, the values remembered, and the 3D buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/recording_surface.h"
#include "support/scenario.h"

namespace vn::test::cone_dialog_test {
namespace {

using Values = std::map<int, std::string>;

Values with(Values v, const Values& changes) {
  for (const auto& [box, text] : changes) v[box] = text;
  return v;
}

struct Entry {
  Values typed;
  std::string count;   // the division count as it reaches the check; leaving its box adjusts it
  std::string option;  // an option button chosen before OK, "" for none
  Values as_is;        // texts put in without leaving the box, where its formula would round
};

void fill(DialogUser& u, const Entry& e) {
  for (const auto& [box, text] : e.typed) u.type(box, text);
  if (!e.count.empty()) u.window().TXTBUN->SetText(e.count == "empty" ? "" : e.count);
  for (const auto& [box, text] : e.as_is) u.window().box[box]->SetText(text);
  if (!e.option.empty()) u.select(e.option);
}

// Runs one entry with the OK button; the focus a failed check leaves ("" when it passed).
std::string run(Scenario& s, const char* menu, const char* ok, const Entry& e) {
  std::string focus;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose(menu);
    fill(u, e);
    u.press(ok);
    if (!u.window().form.Visible()) return;
    focus = u.focused();
    EXPECT_FALSE(focus.empty());
    u.close();
  });
  return focus;
}

std::string exact(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

struct Shown {
  std::vector<std::pair<int, std::string>> labels;
  std::vector<std::string> texts;
  std::vector<std::string> printed;
};

Shown look(DialogUser& u) {
  Form2Window& w = u.window();
  Shown v;
  for (int n = 1; n <= kBoxCount; ++n) {
    EXPECT_EQ(w.box[n]->Visible(), w.lbl[n]->Visible()) << n;
    if (!w.box[n]->Visible()) continue;
    v.labels.emplace_back(n, w.lbl[n]->Caption());
    v.texts.push_back(w.box[n]->Text());
  }
  auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
  for (const auto& t : rec.CallsOf("Print")) v.printed.push_back(t.text);
  return v;
}

// ---- the set-ups

TEST(ConeCutDialog, TheFirstSetUpShowsEmptyBoxesAnd180AsTheEndAngle) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuensuidcut");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "円錐下面カット");
    EXPECT_EQ(u.dialog().HyoujiSyurui, TenkaiSyurui::ConeCut);
    const Shown v = look(u);
    EXPECT_EQ(v.labels, (std::vector<std::pair<int, std::string>>{{kBoxSD, "SD 円錐小径"},
                                                                  {kBoxD, "D  円錐大径"},
                                                                  {kBoxH, "H 円錐高さ"},
                                                                  {kBoxU2, "u2 円錐切断角度"},
                                                                  {kBoxS1, "円錐中心角始角"},
                                                                  {kBoxS2, "円錐中心角終角 "},
                                                                  {kBoxBun, "分割数"},
                                                                  {kBoxT, "円錐の板厚 "}}));
    EXPECT_EQ(v.texts, (std::vector<std::string>{"", "", "", "", "", "180", "", ""}));
    EXPECT_EQ(v.printed,
              (std::vector<std::string>{
                  "D", "HWW", "H", "u2", "u1", "sd",
                  "内径寸法を入力。但しU2=0の場合は外径でも良い。外形の場合は板厚は(-)の事",
                  "中心角の始角度は原点Aである ", "展開図は裏面である", "原点A"}));
    EXPECT_TRUE(w.ok("cmdensuicut")->Visible());
    EXPECT_TRUE(w.buttons_3d.at("Cmd3DEnsuicut")->Visible());
    for (const auto& [name, fr] : w.frames) EXPECT_FALSE(fr->Visible()) << name;
    EXPECT_EQ(u.focused(), "Txtsd");
    // The cone's outline solid, the top of the sketch's path dash-dot.
    auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
    int dash_dot = 0;
    for (const auto& l : rec.CallsOf("Line"))
      if (l.draw_style == 3) ++dash_dot;
    EXPECT_EQ(dash_dot, 1);
    u.press("Cmdcan");
  });
}

TEST(ConeBranchDialog, TheFirstSetUpShowsEveryBoxTheTwoFramesAndTheRefusedOptions) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuensui");
    Form2Window& w = u.window();
    EXPECT_EQ(w.form.Caption(), "円錐相関");
    EXPECT_EQ(u.dialog().HyoujiSyurui, TenkaiSyurui::ConeBranch);
    const Shown v = look(u);
    EXPECT_EQ(v.labels, (std::vector<std::pair<int, std::string>>{{kBoxSD, "SD 枝管の直径"},
                                                                  {kBoxD, "D  円錐の直径"},
                                                                  {kBoxH, "HWW  円錐の高さ"},
                                                                  {kBoxU1, "u  偏心"},
                                                                  {kBoxU2, "u2  枝管角度"},
                                                                  {kBoxS1, "hd  高さ"},
                                                                  {kBoxS2, "L1  枝管の長さ "},
                                                                  {kBoxBun, "分割数"},
                                                                  {kBoxT, "枝管の板厚"},
                                                                  {kBoxEt, "展開径"},
                                                                  {kBoxR1, "円錐の板厚"}}));
    EXPECT_EQ(v.texts, (std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "0"}));
    EXPECT_EQ(v.printed, (std::vector<std::string>{
                             "SD", "D", "HWW", "HD", "U", "U2", "L1", "外径寸法を入力せよ。　 ",
                             "円錐穴は枝管の内外径と円錐の外形の交点である。",
                             "枝管最短は枝管内外径と円錐外径との交点で最短の長さを示す",
                             "展開図は裏側である"}));
    EXPECT_TRUE(w.frames.at("Frame2")->Visible());
    EXPECT_TRUE(w.frames.at("Frame7")->Visible());
    for (const char* o : {"opt44", "opt55", "optoo", "optoio", "optio", "optiio"})
      EXPECT_TRUE(w.option(o)->Visible()) << o;
    EXPECT_TRUE(w.ok("cmdensuiEda")->Visible());
    EXPECT_TRUE(w.buttons_3d.at("Cmd3DEnsuikan")->Visible());
    EXPECT_EQ(u.focused(), "Txtsd");
    auto& rec = dynamic_cast<RecordingSurface&>(w.pct1->surface());
    EXPECT_EQ(rec.CallsOf("AngleArc").size(), 1u);  // the branch seen from above
    u.press("Cmdcan");
  });
}

// ---- kind 8's check

// D 200, SD 100, H 100 (side angle atan 2 = 63.43 degrees), a level bottom, half the cone.
const Values kFrustum = {{kBoxSD, "100"}, {kBoxD, "200"},  {kBoxH, "100"}, {kBoxU2, "0"},
                         {kBoxS1, "0"},   {kBoxS2, "180"}, {kBoxT, "0"}};

TEST(ConeCutDialog, EachTestSendsTheFocusToItsBox) {
  const double side = std::atan(2.0) * 180 / kPi;  // in the check's own terms
  struct Case {
    const char* what;
    Entry entry;
    const char* focus;
  };
  const Case cases[] = {
      {"the base values", {kFrustum, "24"}, ""},
      {"SD below 1", {with(kFrustum, {{kBoxSD, "0.99"}}), "24"}, "Txtsd"},
      {"SD equal to D", {with(kFrustum, {{kBoxSD, "200"}}), "24"}, "txtd"},
      {"SD above D", {with(kFrustum, {{kBoxSD, "300"}}), "24"}, "txtd"},
      {"H below 1", {with(kFrustum, {{kBoxH, "0.99"}}), "24"}, "txth"},
      {"a level bottom with 2 strips", {kFrustum, "2"}, ""},
      {"a level bottom, the count's box empty", {kFrustum, "empty"}, "TXTBUN"},
      {"a level bottom with 1 strip", {kFrustum, "1"}, "TXTBUN"},
      {"a level bottom with a negative count", {kFrustum, "-4"}, "TXTBUN"},
      {"a cut with 11 strips", {with(kFrustum, {{kBoxU2, "5"}}), "11"}, "TXTBUN"},
      {"a cut with 12 strips", {with(kFrustum, {{kBoxU2, "5"}}), "12"}, ""},
      {"450 strips", {kFrustum, "450"}, ""},
      {"451 strips", {kFrustum, "451"}, "TXTBUN"},
      {"a cut just below the side angle", {with(kFrustum, {{kBoxU2, "63.4"}}), "24"}, ""},
      {"a cut above the side angle", {with(kFrustum, {{kBoxU2, "63.5"}}), "24"}, "txtu2"},
      {"a cut at the side angle", {kFrustum, "24", "", {{kBoxU2, exact(side)}}}, "txtu2"},
      {"a cut a hair below it",
       {kFrustum, "24", "", {{kBoxU2, exact(std::nextafter(side, 0.0))}}},
       ""},
      {"a negative cut", {with(kFrustum, {{kBoxU2, "-1"}}), "24"}, "txtu2"},
      {"the whole cone", {with(kFrustum, {{kBoxS2, "360"}}), "24"}, ""},
      {"a start above 180", {with(kFrustum, {{kBoxS1, "180.5"}, {kBoxS2, "360"}}), "24"}, "txts1"},
      {"a negative start", {with(kFrustum, {{kBoxS1, "-1"}}), "24"}, "txts1"},
      {"an end of 0", {with(kFrustum, {{kBoxS2, "0"}}), "24"}, "txts2"},
      {"an end above 360", {with(kFrustum, {{kBoxS2, "360.5"}}), "24"}, "txts2"},
      {"the end at the start", {with(kFrustum, {{kBoxS1, "90"}, {kBoxS2, "90"}}), "24"}, "txts1"},
      {"the end before the start",
       {with(kFrustum, {{kBoxS1, "90"}, {kBoxS2, "60"}}), "24"},
       "txts1"},
      {"everything wrong: SD first", {{{kBoxSD, "0"}, {kBoxH, "0"}, {kBoxU2, "-1"}}, "0"}, "Txtsd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    s.f->TenkaiSD = 1001;
    const std::string focus = run(s, "menuensuidcut", "cmdensuicut", c.entry);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::ConeCut);
    const bool passes = std::string(c.focus).empty();
    EXPECT_EQ(s.f->TenkaiOK, passes ? -1 : 0);
    if (!passes) {
      EXPECT_DOUBLE_EQ(s.f->TenkaiSD, 1001);
    }  // nothing handed over
  }
}

TEST(ConeCutDialog, APassedCheckHandsOverTheCutInRadiansAndAnEvenCount) {
  Scenario s;
  run(s, "menuensuidcut", "cmdensuicut",
      {with(kFrustum, {{kBoxSD, "90"},
                       {kBoxD, "210"},
                       {kBoxH, "120"},
                       {kBoxU2, "30"},
                       {kBoxS1, "15"},
                       {kBoxS2, "345"},
                       {kBoxT, "-4.5"}}),
       "26"});
  const Form1& f = *s.f;
  ASSERT_EQ(f.TenkaiOK, -1);
  EXPECT_DOUBLE_EQ(f.TenkaiSD, 90);
  EXPECT_DOUBLE_EQ(f.TenkaiD, 210);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 120);
  EXPECT_DOUBLE_EQ(f.TenkaiU2, 30 / 180.0 * kPi);
  EXPECT_DOUBLE_EQ(f.TenkaiS1, 15);
  EXPECT_DOUBLE_EQ(f.TenkaiS2, 345);
  EXPECT_DOUBLE_EQ(f.TenkaiItaatu, -4.5);
  EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
  EXPECT_EQ(f.TenkaiBunkatu.Number(), 26);  // as typed
}

// ---- kind 12's check

// The worked example: D 200, H 200, SD 50, T 3, Tc 6, level and central, hd 80, L1 100.
const Values kJoint = {{kBoxSD, "50"}, {kBoxD, "200"}, {kBoxH, "200"},  {kBoxU1, "0"},
                       {kBoxU2, "0"},  {kBoxS1, "80"}, {kBoxS2, "100"}, {kBoxT, "3"},
                       {kBoxR1, "6"},  {kBoxEt, "100"}};

TEST(ConeBranchDialog, EachTestSendsTheFocusToItsBox) {
  struct Case {
    const char* what;
    Entry entry;
    const char* focus;
  };
  const Case cases[] = {
      {"the base values", {kJoint, "24"}, ""},
      {"SD below 1", {with(kJoint, {{kBoxSD, "0.99"}}), "24"}, "Txtsd"},
      {"D below 1", {with(kJoint, {{kBoxSD, "1"}, {kBoxD, "0.99"}}), "24"}, "txtd"},
      {"H below 1", {with(kJoint, {{kBoxH, "0.99"}}), "24"}, "txth"},
      {"11 divisions", {kJoint, "11"}, "TXTBUN"},
      {"too few divisions before SD above D", {with(kJoint, {{kBoxSD, "300"}}), "11"}, "TXTBUN"},
      {"SD above D", {with(kJoint, {{kBoxSD, "200.5"}}), "24"}, "txtd"},
      {"SD equal to D", {with(kJoint, {{kBoxSD, "200"}}), "24"}, ""},
      {"450 divisions", {kJoint, "450"}, ""},
      {"451 divisions", {kJoint, "451"}, "TXTBUN"},
      {"hd below 0", {with(kJoint, {{kBoxS1, "-0.5"}}), "24"}, "txts1"},
      {"hd above H", {with(kJoint, {{kBoxS1, "200.5"}}), "24"}, "txts1"},
      {"hd at H", {with(kJoint, {{kBoxS1, "200"}}), "24"}, ""},
      {"u above half of D", {with(kJoint, {{kBoxU1, "100.5"}}), "24"}, "txtu1"},
      {"u at half of D", {with(kJoint, {{kBoxU1, "100"}}), "24"}, ""},
      {"u2 of 90", {with(kJoint, {{kBoxU2, "90"}}), "24"}, "txtu2"},
      {"u2 of -90", {with(kJoint, {{kBoxU2, "-90"}}), "24"}, "txtu2"},
      {"u2 of 89.9", {with(kJoint, {{kBoxU2, "89.9"}}), "24"}, ""},
      {"the shortest contact", {kJoint, "24", "optoio"}, ""},
      {"the inner contact", {kJoint, "24", "optio"}, "optoo"},
      {"the inner shortest contact", {kJoint, "24", "optiio"}, "optoio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    const std::string focus = run(s, "menuensui", "cmdensuiEda", c.entry);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::ConeBranch);
    EXPECT_EQ(s.f->TenkaiOK, std::string(c.focus).empty() ? -1 : 0);
  }
}

TEST(ConeBranchDialog, TheCheckWritesEveryMemberAndTheBasesBeforeRefusingAnInnerContact) {
  struct Case {
    std::vector<const char*> options;
    int ok, kijun, soukan;
  };
  const Case cases[] = {
      {{}, -1, 44, 1},         {{"opt55"}, -1, 55, 1},
      {{"optoio"}, -1, 44, 2}, {{"opt55", "optio"}, 0, 55, 7},  // the contact keeps what it held
      {{"optiio"}, 0, 44, 7},
  };
  for (const Case& c : cases) {
    Scenario s;
    Form1& f = *s.f;
    f.SoukanKijun = 7;
    std::string focus;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuensui");
      fill(u, {with(kJoint, {{kBoxU1, "12.5"}, {kBoxU2, "-15"}, {kBoxEt, "90"}}), "24"});
      for (const char* o : c.options) u.select(o);
      u.press("cmdensuiEda");
      if (u.window().form.Visible()) {
        focus = u.focused();
        u.close();
      }
    });
    EXPECT_EQ(f.TenkaiOK, c.ok);
    EXPECT_EQ(f.TenkaiKijun, c.kijun);
    EXPECT_EQ(f.SoukanKijun, c.soukan);
    if (c.ok == 0) {
      EXPECT_EQ(focus, c.options.back() == std::string("optio") ? "optoo" : "optoio");
    }
    EXPECT_DOUBLE_EQ(f.TenkaiSD, 50);
    EXPECT_DOUBLE_EQ(f.TenkaiD, 200);
    EXPECT_DOUBLE_EQ(f.TenkaiH, 200);
    EXPECT_DOUBLE_EQ(f.TenkaiU1, 12.5);
    EXPECT_DOUBLE_EQ(f.TenkaiU2, -15);  // in degrees
    EXPECT_DOUBLE_EQ(f.TenkaiS1, 80);
    EXPECT_DOUBLE_EQ(f.TenkaiS2, 100);
    EXPECT_DOUBLE_EQ(f.TenkaiItaatu, 3);
    EXPECT_DOUBLE_EQ(f.TenkaiPipeR, 6);
    EXPECT_DOUBLE_EQ(f.TenkaiKei, 90);
    EXPECT_EQ(f.TenkaiBunkatu.Number(), 24);
  }
}

// ---- remembered values and the 3D buttons

TEST(ConeDialogMemory, EachKindShowsWhatItsLastCheckReadAtTheNextOpening) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuensuidcut");
    fill(u, {with(kFrustum, {{kBoxSD, "250"}, {kBoxS2, "0"}, {kBoxU2, "12"}}), "30"});
    u.press("cmdensuicut");
    EXPECT_EQ(u.focused(), "txtd");  // SD above D
    u.choose("menuensui");
    fill(u, {with(kJoint, {{kBoxS1, "-3"}, {kBoxR1, "4.5"}}), "24"});
    u.press("cmdensuiEda");
    EXPECT_EQ(u.focused(), "txts1");
    u.close();
  });
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("menuensuidcut");
    // A remembered end angle of 0 comes back as 180.
    EXPECT_EQ(look(u).texts,
              (std::vector<std::string>{"250", "200", "100", "12", "0", "180", "30", "0"}));
    u.choose("menuensui");
    EXPECT_EQ(look(u).texts, (std::vector<std::string>{"50", "200", "200", "0", "0", "-3", "100",
                                                       "24", "3", "100", "4.5"}));
    u.press("Cmdcan");
  });
}

TEST(ConeDialog3D, TheHalfWidthOfThe3DWindowAndTheDialogLeftOpen) {
  struct Case {
    const char *menu, *button;
    Values values;
    double haba;
  };
  const Case cases[] = {
      {"menuensuidcut", "Cmd3DEnsuicut", kFrustum, 300},
      {"menuensuidcut", "Cmd3DEnsuicut", with(kFrustum, {{kBoxH, "250"}}), 375},
      {"menuensui", "Cmd3DEnsuikan", kJoint, 200},
      {"menuensui", "Cmd3DEnsuikan", with(kJoint, {{kBoxH, "150"}}), 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + (" " + std::to_string(c.haba)));
    Scenario s;
    Form1& f = *s.f;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      fill(u, {c.values, "24"});
      u.press(c.button);
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(f.TenkaiOK, -1);
      EXPECT_DOUBLE_EQ(f.Rittai3DHaba, c.haba);
      u.press("Cmdcan");
    });
  }
}

}  // namespace
}  // namespace vn::test::cone_dialog_test
