// The dialog of the rectangle-to-rectangle transition and the bucket: their set-ups, the values
// the two kinds share, their checks with the box each failing test sends the focus to, the
// conversion of outer dimensions and the 3D buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::rect_transition_dialog_test {
namespace {

using Values = std::map<int, std::string>;

// A = B = 300, SA = SB = 200, H 100, no offsets, 24 strips, 9 thick, both radii 20.
const Values kTransition = {{kBoxSD, "300"}, {kBoxD, "300"}, {kBoxH, "100"}, {kBoxU1, "200"},
                            {kBoxU2, "200"}, {kBoxS1, "0"},  {kBoxS2, "0"},  {kBoxBun, "24"},
                            {kBoxT, "9"},    {kBoxR1, "20"}, {kBoxEt, "20"}};
// A 600 at the bottom edge, AX 500 at the top edge, B 500; SA 400, SB 300 above; H 300.
const Values kBucket = {{kBoxSD, "600"}, {kBoxD, "500"},  {kBoxH, "300"}, {kBoxU1, "500"},
                        {kBoxU2, "400"}, {kBoxS1, "300"}, {kBoxS2, "0"},  {kBoxBun, "24"},
                        {kBoxT, "3"},    {kBoxR1, "20"},  {kBoxEt, "20"}};

Values with(Values v, const Values& changes) {
  for (const auto& [box, text] : changes) v[box] = text;
  return v;
}

struct Entry {
  Values typed;
  bool pipe_corners = false;  // "パイプ径の角" chosen
  std::string count_as_is;    // a division count put into its box without leaving the box
};

struct Outcome {
  std::string focus;  // empty when the check passed and the dialog closed
};

void choose_option(DialogUser& u, const std::string& name) {
  OptionButton* o = u.window().option(name);
  ASSERT_NE(o, nullptr);
  u.focus(o);
  Events::RunModal([&] { o->Press(); });
}

void fill(DialogUser& u, const Entry& e) {
  for (const auto& [box, text] : e.typed) u.type(box, text);
  if (e.pipe_corners) choose_option(u, "Optk1");
  // Leaving the division box would adjust the count; a count reaching the check unadjusted is
  // put there while another box has the focus.
  if (!e.count_as_is.empty()) u.window().TXTBUN->SetText(e.count_as_is);
}

Outcome run(Scenario& s, const char* menu, const char* ok, const Entry& e) {
  Outcome out;
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose(menu);
    fill(u, e);
    u.press(ok);
    if (u.window().form.Visible()) {
      out.focus = u.focused();
      EXPECT_FALSE(out.focus.empty());
      u.close();
    }
  });
  return out;
}

TEST(RectTransitionDialog, TheFirstSetUpOfEitherKindShowsEmptyBoxesAndAZeroTopRadius) {
  struct Kind {
    const char *menu, *caption, *ok, *button_3d, *sd, *u1, *s2;
    int hyouji;
  };
  for (const Kind& k : {Kind{"mnukakukaku", "角角展開", "CmdKaku", "Cmd3DKakuKaku", "A 下面の横長",
                             "SA 上面の横長", "DY 縦偏芯の値", 10},
                        Kind{"mnuDkakukaku", "バケット", "CmdBaket", "Cmd3DBaket", "A 下面下横長",
                             "AX 下面上横長", "DY ", 16}}) {
    SCOPED_TRACE(k.menu);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(k.menu);
      Form2Window& w = u.window();
      EXPECT_EQ(w.form.Caption(), k.caption);
      EXPECT_EQ(u.dialog().HyoujiSyurui, k.hyouji);
      EXPECT_EQ(w.lblsd->Caption(), k.sd);
      EXPECT_EQ(w.lbl[kBoxU1]->Caption(), k.u1);
      EXPECT_EQ(w.lbl[kBoxS2]->Caption(), k.s2);
      EXPECT_EQ(w.lbl[kBoxR1]->Caption(), "下面角半径rp");
      EXPECT_EQ(w.lbl[kBoxEt]->Caption(), "上面角半径up");
      for (int n = 1; n <= kBoxCount; ++n) {
        EXPECT_TRUE(w.box[n]->Visible()) << n;
        EXPECT_EQ(w.box[n]->Text(), n == kBoxEt ? "0" : "") << n;
      }
      EXPECT_TRUE(w.frames.at("frmkaku")->Visible());
      EXPECT_TRUE(w.option("Optk2")->Value());
      EXPECT_TRUE(w.ok(k.ok)->Visible());
      EXPECT_TRUE(w.buttons_3d.at(k.button_3d)->Visible());
      EXPECT_EQ(u.focused(), "Txtsd");
      u.press("Cmdcan");
    });
  }
}

TEST(RectTransitionDialog, TheSetUpPrintsTheLabelsAndTheTwoInstructionLines) {
  Scenario s;
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnukakukaku");
    auto& rec = dynamic_cast<RecordingSurface&>(u.window().pct1->surface());
    std::vector<std::string> printed;
    for (const auto& t : rec.CallsOf("Print")) printed.push_back(t.text);
    EXPECT_EQ(printed,
              (std::vector<std::string>{
                  "A", "SA", "DX", "B", "SB", "DY", "rp", "up",
                  "内寸法入力せよ(外寸法は板厚-を入力,精度は出ない)パイプ角の場合はrp=up　 ",
                  "展開図は裏面である。"}));
    int centre_lines = 0;
    for (const auto& l : rec.CallsOf("Line"))
      if (l.draw_style == 3) ++centre_lines;
    EXPECT_EQ(centre_lines, 4);
    u.press("Cmdcan");
  });
}

TEST(RectTransitionDialog, EachTestOfTheTransitionSendsTheFocusToItsBox) {
  struct Case {
    const char* what;
    Entry entry;
    const char* focus;  // "" when the check passes
  };
  const Case cases[] = {
      {"the base values", {kTransition}, ""},
      {"the smallest sizes",
       {with(kTransition, {{kBoxU1, "1"},
                           {kBoxU2, "1"},
                           {kBoxD, "1"},
                           {kBoxH, "1"},
                           {kBoxR1, "0"},
                           {kBoxEt, "0"}})},
       ""},
      {"SA below 1", {with(kTransition, {{kBoxU1, "0.99"}})}, "txtu1"},
      {"SB below 1", {with(kTransition, {{kBoxU2, "0.99"}})}, "txtu2"},
      {"B below 1", {with(kTransition, {{kBoxD, "0.99"}})}, "txtd"},
      {"H below 1", {with(kTransition, {{kBoxH, "0.99"}})}, "txth"},
      {"a count above 200", {with(kTransition, {{kBoxBun, "200.5"}})}, "TXTBUN"},
      {"a count that is not whole", {with(kTransition, {{kBoxBun, "199.5"}})}, "TXTBUN"},
      {"an odd count", {with(kTransition, {{kBoxBun, "25"}})}, "TXTBUN"},
      {"a count of 200", {with(kTransition, {{kBoxBun, "200"}})}, ""},
      {"rp half of A", {with(kTransition, {{kBoxR1, "150"}})}, "txtr1"},
      {"rp half of B", {with(kTransition, {{kBoxSD, "400"}, {kBoxR1, "150"}})}, "txtr1"},
      {"rp just below half", {with(kTransition, {{kBoxR1, "149.9"}})}, ""},
      {"up half of SB", {with(kTransition, {{kBoxEt, "100"}})}, "txtet"},
      {"up half of SA", {with(kTransition, {{kBoxU2, "300"}, {kBoxEt, "100"}})}, "txtet"},
      {"pipe corners of one radius", {kTransition, true}, ""},
      {"pipe corners of two radii", {with(kTransition, {{kBoxEt, "25"}}), true}, "txtet"},
      {"round cuts of two radii", {with(kTransition, {{kBoxEt, "25"}})}, ""},
      {"no strips with a radius", {kTransition, false, "0"}, "TXTBUN"},
      {"a count rounding to no strips", {kTransition, false, "1"}, "TXTBUN"},
      {"a negative count with a radius", {kTransition, false, "-6"}, "TXTBUN"},
      {"two strips", {kTransition, false, "2"}, ""},
      {"no strips and sharp corners",
       {with(kTransition, {{kBoxR1, "0"}, {kBoxEt, "0"}}), false, "0"},
       ""},
      {"a count beyond 32 bits",
       {with(kTransition, {{kBoxR1, "0"}, {kBoxEt, "0"}}), false, "-1E12"},
       "TXTBUN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    const Outcome out = run(s, "mnukakukaku", "CmdKaku", c.entry);
    EXPECT_EQ(out.focus, c.focus);
    const Form1& f = *s.f;
    EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::SquareToSquare);
    if (std::string(c.focus).empty()) {
      EXPECT_EQ(f.TenkaiOK, -1);
      EXPECT_TRUE(f.TenkaiBunkatu.IsLong());
      EXPECT_EQ(static_cast<int>(f.TenkaiBunkatu) % 2, 0);
      // The development that OK runs makes corners of no radius sharp.
      const bool sharp = c.entry.typed.at(kBoxR1) == "0" && c.entry.typed.at(kBoxEt) == "0";
      EXPECT_EQ(f.KakuKakuKijun, sharp ? 0 : c.entry.pipe_corners ? 1 : 2);
    } else {
      EXPECT_EQ(f.TenkaiOK, 0);
      EXPECT_TRUE(f.TenkaiSD.IsEmpty());  // nothing handed over
    }
  }
}

TEST(RectTransitionDialog, ThePassedCheckHandsOverEveryBoxAndAnEvenCount) {
  Scenario s;
  run(s, "mnukakukaku", "CmdKaku",
      {with(kTransition, {{kBoxSD, "310"},
                          {kBoxD, "290"},
                          {kBoxH, "120"},
                          {kBoxU1, "210"},
                          {kBoxU2, "190"},
                          {kBoxS1, "15"},
                          {kBoxS2, "-5"},
                          {kBoxBun, "28"},
                          {kBoxT, "4.5"},
                          {kBoxR1, "30"},
                          {kBoxEt, "10"}})});
  const Form1& f = *s.f;
  ASSERT_EQ(f.TenkaiOK, -1);
  EXPECT_DOUBLE_EQ(f.TenkaiSD, 310);
  EXPECT_DOUBLE_EQ(f.TenkaiD, 290);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 120);
  EXPECT_DOUBLE_EQ(f.TenkaiU1, 210);
  EXPECT_DOUBLE_EQ(f.TenkaiU2, 190);
  EXPECT_DOUBLE_EQ(f.TenkaiS1, 15);
  EXPECT_DOUBLE_EQ(f.TenkaiS2, -5);
  EXPECT_DOUBLE_EQ(f.TenkaiItaatu, 4.5);
  EXPECT_DOUBLE_EQ(f.TenkaiPipeR, 30);
  EXPECT_DOUBLE_EQ(f.TenkaiKei, 10);
  // The count as typed.
  EXPECT_EQ(static_cast<int>(f.TenkaiBunkatu), 28);
}

TEST(RectTransitionDialog, ANegativeThicknessTurnsOuterDimensionsIntoInnerOnes) {
  Scenario s;
  run(s, "mnukakukaku", "CmdKaku", {with(kTransition, {{kBoxT, "-9"}})});
  const Form1& f = *s.f;
  ASSERT_EQ(f.TenkaiOK, -1);
  // Each face leans by arctan(50 / 100); the plate across it is 9 cos of that.
  const double c = 9 * 100 / std::hypot(50.0, 100.0);
  EXPECT_NEAR(f.TenkaiSD, 300 - 2 * c, 1e-9);
  EXPECT_NEAR(f.TenkaiD, 300 - 2 * c, 1e-9);
  EXPECT_NEAR(f.TenkaiU1, 200 - 2 * c, 1e-9);
  EXPECT_NEAR(f.TenkaiU2, 200 - 2 * c, 1e-9);
  EXPECT_NEAR(f.TenkaiSD, 283.900, 5e-4);
  EXPECT_NEAR(f.TenkaiU2, 183.900, 5e-4);
  EXPECT_DOUBLE_EQ(f.TenkaiItaatu, 9);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 100);
  EXPECT_DOUBLE_EQ(f.TenkaiPipeR, 20);
  // What the boxes held is remembered as typed.
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnukakukaku");
    EXPECT_EQ(u.window().Txtsd->Text(), "300");
    EXPECT_EQ(u.window().TxtT->Text(), "-9");
    u.press("Cmdcan");
  });

  Scenario plain;
  run(plain, "mnukakukaku", "CmdKaku", {kTransition});
  EXPECT_DOUBLE_EQ(plain.f->TenkaiSD, 300);
  EXPECT_DOUBLE_EQ(plain.f->TenkaiU2, 200);
  EXPECT_DOUBLE_EQ(plain.f->TenkaiItaatu, 9);
}

TEST(RectTransitionDialog, ValuesReadByEitherCheckComeBackInTheOtherKindsBoxes) {
  Scenario s;
  // A failing check of the transition still remembers what it read.
  const Outcome out = run(s, "mnukakukaku", "CmdKaku",
                          {with(kTransition, {{kBoxU1, "0.5"}, {kBoxS1, "12.5"}, {kBoxEt, "7"}})});
  EXPECT_EQ(out.focus, "txtu1");
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnuDkakukaku");
    Form2Window& w = u.window();
    EXPECT_EQ(w.Txtsd->Text(), "300");
    EXPECT_EQ(w.txtu1->Text(), "0.5");  // SA of the transition is AX of the bucket
    EXPECT_EQ(w.txts1->Text(), "12.5");
    EXPECT_EQ(w.TXTBUN->Text(), "24");
    EXPECT_EQ(w.TxtT->Text(), "9");
    EXPECT_EQ(w.txtet->Text(), "7");
    u.type(kBoxH, "444");
    u.press("CmdBaket");
    u.close();
  });
  RunDevelopDialog(s, [](DialogUser& u) {
    u.choose("mnukakukaku");
    EXPECT_EQ(u.window().txth->Text(), "444");
    EXPECT_EQ(u.window().txtu1->Text(), "0.5");
    u.press("Cmdcan");
  });
}

TEST(RectTransitionDialog, EachTestOfTheBucketSendsTheFocusToItsBox) {
  struct Case {
    const char* what;
    Entry entry;
    const char* focus;
  };
  const Case cases[] = {
      {"the base values", {kBucket}, ""},
      {"AX below 1", {with(kBucket, {{kBoxU1, "0.99"}})}, "txtu1"},
      {"SA below 1", {with(kBucket, {{kBoxU2, "0.99"}})}, "txtu2"},
      {"A below SA", {with(kBucket, {{kBoxSD, "399"}})}, "Txtsd"},
      {"H below 1", {with(kBucket, {{kBoxH, "0.5"}})}, "txth"},
      {"a count above 200", {with(kBucket, {{kBoxBun, "200.5"}})}, "TXTBUN"},
      {"no bottom radius", {with(kBucket, {{kBoxR1, "0"}})}, "txtr1"},
      {"AX above A", {with(kBucket, {{kBoxSD, "450"}})}, "Txtsd"},
      {"a negative thickness", {with(kBucket, {{kBoxT, "-3"}})}, "TxtT"},
      {"no thickness", {with(kBucket, {{kBoxT, "0"}})}, ""},
      {"no top radius", {with(kBucket, {{kBoxEt, "0"}})}, "txtet"},
      {"pipe corners of two radii", {with(kBucket, {{kBoxEt, "25"}}), true}, "txtet"},
      {"pipe corners of one radius", {kBucket, true}, ""},
      {"no strips", {kBucket, false, "0"}, "TXTBUN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    const Outcome out = run(s, "mnuDkakukaku", "CmdBaket", c.entry);
    EXPECT_EQ(out.focus, c.focus);
    EXPECT_EQ(s.f->TenkaiSyurui, TenkaiSyurui::Bucket);
    EXPECT_EQ(s.f->TenkaiOK, std::string(c.focus).empty() ? -1 : 0);
  }
}

TEST(RectTransitionDialog, TheThreeDButtonsSizeTheViewAndKeepTheDialogOpen) {
  struct Case {
    const char *menu, *button;
    Values values;
    double haba;
  };
  const Case cases[] = {
      {"mnuDkakukaku", "Cmd3DBaket", with(kBucket, {{kBoxSD, "500"}, {kBoxD, "600"}}), 600},
      {"mnuDkakukaku", "Cmd3DBaket", with(kBucket, {{kBoxSD, "600"}, {kBoxD, "500"}}), 600},
      {"mnukakukaku", "Cmd3DKakuKaku", kTransition, 300},
      {"mnukakukaku", "Cmd3DKakuKaku", with(kTransition, {{kBoxH, "400"}}), 400},
      {"mnukakukaku", "Cmd3DKakuKaku", with(kTransition, {{kBoxT, "-9"}}),
       300 - 18 * 100 / std::hypot(50.0, 100.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Scenario s;
    bool open = false;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose(c.menu);
      fill(u, {c.values});
      u.press(c.button);
      open = u.window().form.Visible();
      u.close();
    });
    EXPECT_TRUE(open);
    EXPECT_NEAR(s.f->Rittai3DHaba, c.haba, 1e-9);
  }
}

}  // namespace
}  // namespace vn::test::rect_transition_dialog_test
