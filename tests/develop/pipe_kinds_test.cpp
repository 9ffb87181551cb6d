// The dialog's pages of the pipe cut at both ends, the oblique pipe section and the lobster-back
// elbow: their checks, the values they remember (the pipe's shared with the elbow), what they
// hand on, and the 3D buttons' round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/stored_flag.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::pipe_kinds_test {
namespace {

using Values = std::vector<std::pair<int, std::string>>;
using Check = void (*)(Form1&, Form2&);

// Chooses the kind, writes the boxes as they would stand when a button is pressed, and runs
// the kind's check; the focused box when it failed, "" when it passed.
std::string check_of(Scenario& s, const char* menu, Check check, const Values& base,
                     const Values& changes, int* kind = nullptr) {
  std::string focus = "?";
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose(menu);
    for (const Values* vs : {&base, &changes})
      for (const auto& [box, text] : *vs) u.window().box[box]->SetText(text);
    Events::RunModal([&] { check(*s.f, u.dialog()); });
    focus = s.f->TenkaiOK == StoredFlag::On ? "" : u.focused();
    if (kind) *kind = s.f->TenkaiSyurui;
    u.press("Cmdcan");
  });
  return focus;
}

struct CheckCase {
  Values changes;
  const char* focus;
};

void run_checks(const char* menu, Check check, int kind, const Values& base,
                const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    std::string what;
    for (const auto& [box, text] : c.changes) what += std::to_string(box) + "=" + text + " ";
    SCOPED_TRACE(what);
    Scenario s;
    int left = 0;
    EXPECT_EQ(check_of(s, menu, check, base, c.changes, &left), c.focus);
    EXPECT_EQ(left, kind);
  }
}

const Values kPipe = {{kBoxD, "100"}, {kBoxH, "150"},  {kBoxU2, "30"}, {kBoxS1, "0"},
                      {kBoxS2, "20"}, {kBoxBun, "24"}, {kBoxT, "3"},   {kBoxEt, "0"}};
const Values kSection = {{kBoxD, "100"}, {kBoxH, "150"},  {kBoxS1, "45"},
                         {kBoxS2, "30"}, {kBoxBun, "24"}, {kBoxT, "9"}};
const Values kElbow = {{kBoxD, "100"},  {kBoxH, "300"},  {kBoxU1, "90"},
                       {kBoxU2, "200"}, {kBoxS1, "150"}, {kBoxS2, "3"},
                       {kBoxBun, "24"}, {kBoxT, "3"},    {kBoxEt, "10"}};

TEST(PipeKindChecks, ThePipeCutAtBothEnds) {
  run_checks("menudoukei", DoukeiCheck, 5, kPipe,
             {
                 {{{kBoxD, "1"}, {kBoxH, "1"}}, ""},
                 {{{kBoxD, "0.999"}, {kBoxH, "0"}}, "txtd"},
                 {{{kBoxH, "0.999"}}, "txth"},
                 {{{kBoxBun, "12"}}, ""},
                 {{{kBoxBun, "450"}}, ""},
                 {{{kBoxBun, "11.9"}}, "TXTBUN"},
                 {{{kBoxBun, "450.5"}}, "TXTBUN"},
                 {{{kBoxS1, "360"}}, ""},
                 {{{kBoxS1, "-0.1"}}, "txts1"},
                 {{{kBoxS2, "-360"}, {kBoxU2, "360"}}, ""},
                 {{{kBoxS2, "360.5"}}, "txts2"},
                 {{{kBoxS2, "-360.5"}}, "txts2"},
                 {{{kBoxU2, "360.5"}}, "txtu2"},
                 {{{kBoxU2, "-360.5"}}, "txtu2"},
                 // A cut square to the pipe's side has no height anywhere round it.
                 {{{kBoxS2, "90"}}, "txts2"},
                 {{{kBoxS2, "-90"}}, "txts2"},
                 {{{kBoxS2, "270"}, {kBoxU2, "90"}}, "txts2"},
                 {{{kBoxS2, "-270"}}, "txts2"},
                 {{{kBoxU2, "90"}}, "txtu2"},
                 {{{kBoxU2, "-270"}}, "txtu2"},
                 {{{kBoxU2, "89.9"}, {kBoxS2, "180"}}, ""},
                 // Empty boxes read 0: the angles and the diameter pass, the sizes do not.
                 {{{kBoxU2, ""}, {kBoxS1, "x"}, {kBoxS2, ""}, {kBoxEt, ""}}, ""},
                 {{{kBoxD, ""}}, "txtd"},
             });
}

TEST(PipeKindChecks, TheObliqueSection) {
  run_checks("menuentoudanmen", EntouDanmenCheck, 6, kSection,
             {
                 {{{kBoxD, "0.999"}}, "txtd"},
                 {{{kBoxH, "0.999"}}, "txth"},
                 {{{kBoxBun, "11.9"}}, "TXTBUN"},
                 {{{kBoxS1, "0"}}, "txts1"},
                 {{{kBoxS1, "80"}, {kBoxS2, "0"}}, "txts1"},
                 {{{kBoxS1, "-361"}}, "txts1"},
                 {{{kBoxS2, "400"}}, "txts2"},
                 // A plane holding the pipe's direction cuts no section: like 0, half and whole
                 // turns are refused.
                 {{{kBoxS1, "180"}}, "txts1"},
                 {{{kBoxS1, "-180"}}, "txts1"},
                 {{{kBoxS1, "360"}}, "txts1"},
                 {{{kBoxS1, "-360"}}, "txts1"},
                 {{{kBoxS2, "180"}}, "txts1"},
                 {{{kBoxS2, "-360"}}, "txts1"},
                 {{{kBoxS1, "179.9"}, {kBoxS2, "-359"}}, ""},
                 {{{kBoxS1, "90"}, {kBoxS2, "270"}, {kBoxT, ""}}, ""},
             });
}

TEST(PipeKindChecks, TheLobsterBackElbow) {
  run_checks("mnuEbi", EbiCheck, 26, kElbow,
             {
                 {{{kBoxD, "1"}, {kBoxH, "1"}, {kBoxU2, "1"}, {kBoxS1, "1"}}, ""},
                 {{{kBoxD, "0.9"}}, "txtd"},
                 {{{kBoxH, "0.9"}}, "txth"},
                 {{{kBoxU2, "0.9"}}, "txtu2"},
                 {{{kBoxS1, "0.9"}}, "txts1"},
                 {{{kBoxU1, "0"}}, ""},
                 {{{kBoxU1, "-1"}}, "txtu1"},
                 {{{kBoxU1, "360.5"}}, "txtu1"},
                 {{{kBoxU1, "360"}, {kBoxS2, "4"}}, ""},
                 // Three pieces of a full turn would meet at joints of 90 degrees a side.
                 {{{kBoxU1, "360"}, {kBoxS2, "3"}}, "txtu1"},
                 {{{kBoxU1, "360"}, {kBoxS2, "3.9"}}, "txtu1"},
                 {{{kBoxEt, "0"}}, ""},
                 {{{kBoxEt, "-0.1"}}, "txtet"},
                 {{{kBoxS2, "50"}}, ""},
                 {{{kBoxS2, "2.9"}}, "txts2"},
                 {{{kBoxS2, "50.1"}}, "txts2"},
                 {{{kBoxBun, "450"}}, ""},
                 {{{kBoxBun, "451"}}, "TXTBUN"},
                 {{{kBoxBun, "12"}}, ""},
                 // Each piece is a pipe piece and needs its least division count.
                 {{{kBoxBun, "11.9"}}, "TXTBUN"},
                 {{{kBoxBun, "0"}}, "TXTBUN"},
             });
}

// A count a kind cannot develop is refused with a message that names the box as the kind
// captions it and the counts it takes; the box keeps what was typed.
TEST(PipeKindChecks, ARefusedCountNamesTheCountsTheKindTakes) {
  const struct {
    const char* menu;
    Check check;
    const Values& base;
    const char* typed;
    const char* message;
  } cases[] = {
      {"menudoukei", DoukeiCheck, kPipe, "25", "分割数は12から450までの偶数を入力してください"},
      {"menuentoudanmen", EntouDanmenCheck, kSection, "10",
       "パイプ分割数は12から450までの偶数を入力してください"},
      {"mnuEbi", EbiCheck, kElbow, "452", "円筒分割数は12から450までの偶数を入力してください"},
      {"mnuEbi", EbiCheck, kElbow, "24.5", "円筒分割数は12から450までの偶数を入力してください"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " " + c.typed);
    Scenario s;
    EXPECT_EQ(check_of(s, c.menu, c.check, c.base, {{kBoxBun, c.typed}}), "TXTBUN");
    ASSERT_EQ(s.shown_messages().size(), 1u);
    EXPECT_EQ(s.shown_messages()[0].prompt, c.message);
    EXPECT_EQ(s.shown_messages()[0].style, kMbOkOnly | kMbExclamation);
  }
}

TEST(PipeKindChecks, WhatThePassedChecksHandOn) {
  {
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menudoukei");
      for (const auto& [box, text] : kPipe) u.window().box[box]->SetText(text);
      u.window().txts1->SetText("90");
      u.window().TXTBUN->SetText("24");
      Events::RunModal([&] { u.window().option("opt55")->Press(); });
      Events::RunModal([&] { u.window().option("optgaikei")->Press(); });
      Events::RunModal([&] { DoukeiCheck(*s.f, u.dialog()); });
      u.press("Cmdcan");
    });
    Form1& f = *s.f;
    EXPECT_EQ(f.TenkaiOK, -1);
    EXPECT_DOUBLE_EQ(f.TenkaiS1, 1.570796326794895);
    EXPECT_DOUBLE_EQ(f.TenkaiU2, 30 / 180.0 * 3.14159265358979);
    EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
    EXPECT_EQ(f.TenkaiBunkatu.Number(), 24);
    EXPECT_EQ(f.TenkaiKijun, TenkaiKijun::DevelopmentDiameter);
    EXPECT_EQ(f.TenkaiTakasaKijun, 3);
  }
  {
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuentoudanmen");
      for (const auto& [box, text] : kSection) u.window().box[box]->SetText(text);
      Events::RunModal([&] { u.window().option("put5")->Press(); });
      Events::RunModal([&] { EntouDanmenCheck(*s.f, u.dialog()); });
      u.press("Cmdcan");
    });
    EXPECT_EQ(s.f->DanmenSyurui, 5);
    EXPECT_DOUBLE_EQ(s.f->TenkaiS2, 30 / 180.0 * 3.14159265358979);
    EXPECT_DOUBLE_EQ(s.f->TenkaiItaatu, 9);
  }
  {
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("mnuEbi");
      for (const auto& [box, text] : kElbow) u.window().box[box]->SetText(text);
      u.window().txts2->SetText("3.7");
      Events::RunModal([&] { u.window().option("optnaikei")->Press(); });
      Events::RunModal([&] { EbiCheck(*s.f, u.dialog()); });
      u.press("Cmdcan");
    });
    Form1& f = *s.f;
    EXPECT_DOUBLE_EQ(f.TenkaiS2, 3);
    EXPECT_DOUBLE_EQ(f.TenkaiU1, 90);  // the bend angle stays in degrees
    EXPECT_DOUBLE_EQ(f.TenkaiU2, 200);
    EXPECT_DOUBLE_EQ(f.TenkaiS1, 150);
    EXPECT_DOUBLE_EQ(f.TenkaiKei, 10);
    EXPECT_EQ(f.TenkaiTakasaKijun, 2);
    EXPECT_EQ(f.TenkaiKijun, TenkaiKijun::NeutralPlane);
  }
}

TEST(PipeKindChecks, TheElbowUnrollsOnTheMidThicknessWhateverTheHiddenBasisHolds) {
  // The development diameter chosen on the pipe's page in the same opening must not make the
  // elbow's cutting width its diameter.
  Scenario s;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menudoukei");
    Events::RunModal([&] { u.window().option("opt55")->Press(); });
    u.choose("mnuEbi");
    EXPECT_FALSE(u.window().frames.at("Frame2")->Visible());
    for (const auto& [box, text] : kElbow) u.window().box[box]->SetText(text);
    u.press("CmdEbi");
  });
  Form1& f = *s.f;
  EXPECT_EQ(f.TenkaiKijun, TenkaiKijun::NeutralPlane);
  const Pattern marks = PatternOf(f, 0xFF00FF);
  ASSERT_EQ(marks.lines.size(), 9u);
  EXPECT_NEAR(marks.lines[1].x1, 3.14159265358979 * 97 / 2, 1e-9);
}

TEST(PipeKindSetUps, TheFirstChoiceShowsEmptyBoxes) {
  struct Case {
    const char *menu, *caption, *button;
    std::vector<std::pair<int, const char*>> boxes;  // caption of each box shown
    int zero_box;                                    // the plain number showing "0"
    std::vector<const char*> frames;
  };
  const Case cases[] = {
      {"menudoukei",
       "同径円筒",
       "cmddoukei",
       {{kBoxD, "D  直径"},
        {kBoxH, "H  高さ"},
        {kBoxU2, "U2 角度"},
        {kBoxS1, "下面左捩り角度"},
        {kBoxS2, "S2 角度"},
        {kBoxBun, "分割数"},
        {kBoxT, "円筒板厚"},
        {kBoxEt, "展開径"}},
       kBoxEt,
       {"Frame2", "Frame5"}},
      {"menuentoudanmen",
       "円筒斜め切り断面",
       "cmdentoudanmen",
       {{kBoxD, "D  パイプ外径"},
        {kBoxH, "H  パイプ高さ"},
        {kBoxS1, "S1 正面角度"},
        {kBoxS2, "S2 平面角度"},
        {kBoxBun, "パイプ分割数"},
        {kBoxT, "Ｔ 板 厚"}},
       kBoxT,
       {"Frame6"}},
      {"mnuEbi",
       "海老管",
       "CmdEbi",
       {{kBoxD, "D  外直径"},
        {kBoxH, "R  半径"},
        {kBoxU1, "S°海老管曲角度"},
        {kBoxU2, "L1 パイプ長さ"},
        {kBoxS1, "L2 パイプ長さ"},
        {kBoxS2, "N 海老管の数"},
        {kBoxBun, "円筒分割数"},
        {kBoxT, "T  円筒板厚"},
        {kBoxEt, "切幅or間隔"}},
       kBoxEt,
       {"Frame5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      Form2Window& w = u.window();
      EXPECT_EQ(w.form.Caption(), c.caption);
      int shown = 0;
      for (int n = 1; n <= kBoxCount; ++n) shown += w.box[n]->Visible() ? 1 : 0;
      EXPECT_EQ(shown, static_cast<int>(c.boxes.size()));
      for (const auto& [n, caption] : c.boxes) {
        EXPECT_TRUE(w.box[n]->Visible()) << caption;
        EXPECT_EQ(w.lbl[n]->Caption(), caption);
        EXPECT_EQ(w.box[n]->Text(), n == c.zero_box ? "0" : "") << caption;
      }
      int frames = 0;
      for (const auto& [name, fr] : w.frames) frames += fr->Visible() ? 1 : 0;
      EXPECT_EQ(frames, static_cast<int>(c.frames.size()));
      for (const char* name : c.frames) EXPECT_TRUE(w.frames.at(name)->Visible()) << name;
      EXPECT_EQ(u.focused(), "txtd");
      u.press(c.button);
      EXPECT_EQ(u.focused(), "txtd");
      EXPECT_TRUE(w.form.Visible());
      u.press("Cmdcan");
    });
    EXPECT_EQ(s.f->TenkaiOK, 0);
  }
}

TEST(PipeKindSetUps, ThePipeAndTheElbowShareTheirRememberedValues) {
  Scenario s;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menudoukei");
    Form2Window& w = u.window();
    const Values typed = {{kBoxD, "0.5"}, {kBoxH, "150"},  {kBoxU2, "12"}, {kBoxS1, "7"},
                          {kBoxS2, "9"},  {kBoxBun, "24"}, {kBoxT, "2"},   {kBoxEt, "4"}};
    for (const auto& [box, text] : typed) w.box[box]->SetText(text);
    u.press("cmddoukei");  // fails at the diameter, but the values are remembered
    u.choose("mnuEbi");
    for (const auto& [box, text] : typed) EXPECT_EQ(w.box[box]->Text(), text) << box;
    EXPECT_EQ(w.txtu1->Text(), "");  // the bend angle is the elbow's own
    w.txtd->SetText("120");
    w.txtu1->SetText("60");
    w.txts2->SetText("2");
    u.press("CmdEbi");
    u.choose("menudoukei");
    EXPECT_EQ(w.txtd->Text(), "120");
    EXPECT_EQ(w.txts2->Text(), "2");
    u.choose("menuentoudanmen");  // the section keeps its own set
    EXPECT_EQ(w.txtd->Text(), "");
    u.press("Cmdcan");
  });
  // And they last into the next opening.
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnuEbi");
    EXPECT_EQ(u.window().txtu1->Text(), "60");
    EXPECT_EQ(u.window().txtet->Text(), "4");
    u.press("Cmdcan");
  });
}

TEST(PipeKindSetUps, TheSketchNotes) {
  struct Case {
    const char* menu;
    std::int32_t colour;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"menudoukei",
       0x0000FF,
       {"外径寸法を入力せよ",
        "下面左捩り角度とは、上から見て上面を基準にして下面が左回りに捩られている角度を言う。",
        "内外径の高さとは内側が外径同士、外側が内径同士接する｡"}},
      {"menuentoudanmen",
       0x0000FF,
       {"平面図             正面図の右から見て頂点が０の位置とする。", "正面図"}},
      {"mnuEbi",
       0x00C8FF,
       {"外径寸法を入力せよ", "　内外径の高さとは、内側が外径同士、外側が内径同士接する｡",
        "　内径の高さとは、内径同士接する｡", "　外径の高さとは、外径同士接する｡",
        "切幅or間隔が5mm未満だと一体の海老管展開となる｡", "この図は海老管の数が３である｡"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      auto& rec = dynamic_cast<RecordingSurface&>(u.window().pct1->surface());
      const auto printed = rec.CallsOf("Print");
      ASSERT_GE(printed.size(), c.notes.size());
      const size_t first = printed.size() - c.notes.size();
      for (size_t i = 0; i < c.notes.size(); ++i) {
        EXPECT_EQ(printed[first + i].text, c.notes[i]);
        EXPECT_EQ(printed[first + i].color, c.colour);
      }
      u.press("Cmdcan");
    });
  }
}

// ---- the 3D buttons

struct Shown {
  int count = 0;
  double haba = 0;
  int kind = 0;
};
Shown g_shown;
void watch_3d(Form1& f) {
  ++g_shown.count;
  g_shown.haba = f.Rittai3DHaba;
  g_shown.kind = f.TenkaiSyurui;
}

class ThreeDButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown = {};
    old_ = ReplaceForm4Shower(watch_3d);
  }
  void TearDown() override { ReplaceForm4Shower(old_); }
  Form4Shower old_ = nullptr;
};

TEST_F(ThreeDButtons, APassedCheckShowsTheWindowOnceAndTheCloseBoxDevelops) {
  struct Case {
    const char *menu, *button;
    Values values;
    double haba;
    int kind;
  };
  const Case cases[] = {
      {"menudoukei", "Cmd3dDoukei", kPipe, 150, 5},
      {"menudoukei", "Cmd3dDoukei", {{kBoxD, "200"}}, 200, 5},
      {"menuentoudanmen", "Cmd3Dentoudanmen", kSection, 200, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + std::string(" ") + std::to_string(c.haba));
    g_shown = {};
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      const Values& base = std::string(c.menu) == "menudoukei" ? kPipe : kSection;
      for (const Values* vs : {&base, &c.values})
        for (const auto& [box, text] : *vs) u.window().box[box]->SetText(text);
      u.press(c.button);
      EXPECT_EQ(g_shown.count, 1);
      EXPECT_DOUBLE_EQ(g_shown.haba, c.haba);
      EXPECT_EQ(g_shown.kind, c.kind);
      EXPECT_TRUE(u.window().form.Visible());
      EXPECT_EQ(s.f->TenkaiOK, -1);
      u.close();
    });
    EXPECT_GT(PatternOf(*s.f, 0x00FFFF).arcs.size(), 0u);
  }
}

TEST_F(ThreeDButtons, AFailedCheckAfterAPreviewDevelopsNothing) {
  struct Case {
    const char *menu, *button;
    Values values;
  };
  const Case later[] = {
      {"menuentoudanmen", "cmdentoudanmen", {{kBoxS1, "0"}}},
      {"mnuEbi", "CmdEbi", {{kBoxS2, "2"}}},
      {"menudoukei", "Cmd3dDoukei", {{kBoxH, "0"}}},
  };
  for (const Case& c : later) {
    SCOPED_TRACE(c.menu);
    g_shown = {};
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menudoukei");
      for (const auto& [box, text] : kPipe) u.window().box[box]->SetText(text);
      u.press("Cmd3dDoukei");
      u.choose(c.menu);
      for (const auto& [box, text] : c.values) u.window().box[box]->SetText(text);
      u.press(c.button);
      EXPECT_EQ(s.f->TenkaiOK, 0);
      u.close();
    });
    EXPECT_EQ(g_shown.count, 1);  // the failed check shows nothing
    EXPECT_EQ(s.f->SenSaigo, 0);
    EXPECT_EQ(s.f->EnSaigo, 0);
  }
}

}  // namespace
}  // namespace vn::test::pipe_kinds_test
