// The dialog's input boxes (the notch count's rows, the formula check on leaving, the copy-down)
// and the two shims built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "nc/part_conversion.h"
#include "outline/measure.h"
#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/plate_figures.h"
#include "pattern/pattern_figures.h"
#include "pattern/pattern_render.h"
#include "support/scenario.h"

namespace vn::test::shim_test {
namespace {

constexpr double kPiDialog = 3.14159265358979;

class ShimTest : public PatternDialogHarness {};

TextBox& box(Form3& d, const char* name) { return *d.w->boxes[name]; }

// Moves the focus as the user would and lets the focus events run.
void focus(Form3& d, Control& c) {
  Events::RunModal([&] { d.w->form.SetFocus(c); });
}

int shown_rows(const std::array<TextBox*, 10>& rows) {
  int n = 0;
  for (const TextBox* b : rows) n += b->Visible() ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- the count box's rows

struct CountCase {
  const char* text;
  const char* message;  // "" none
  bool first_rows;      // F0 and R0 shown
  int f_rows, c_rows;   // further F (and R) rows, and C rows besides C0
  bool c0;
};

TEST_F(ShimTest, NotchCountLaysOutTheRows) {
  const CountCase cases[] = {
      {"3", "", true, 2, 1, true},
      {"1", "", true, 0, 0, false},
      {"10", "", true, 9, 8, true},
      {"0", "", true, 0, 0, false},
      {"", "", false, 0, 0, false},
      // A refused count hides the further rows; the first rows and C0 stay as they were.
      {"12", "切り込み数は１０以下です", true, 0, 0, true},
      {"ab", "数値を入力してね", true, 0, 0, true},
      {"2.5", "切り込み数は０から１０の整数です", true, 0, 0, true},
      {"-1", "切り込み数は０から１０の整数です", true, 0, 0, true},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.text);
    open([&](Form3& d) {
      d.w->menu_items["mnushim"]->Click();
      box(d, "textn").SetText("3");
      w.ui.messages.clear();
      box(d, "textn").SetText(c.text);
      EXPECT_EQ(messages(),
                c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{});
      EXPECT_EQ(d.w->textf1->Visible(), c.first_rows);
      EXPECT_EQ(d.w->textr1->Visible(), c.first_rows);
      EXPECT_EQ(shown_rows(d.w->textf), c.f_rows);
      EXPECT_EQ(shown_rows(d.w->Textr), c.f_rows);
      EXPECT_EQ(shown_rows(d.w->textc), c.c_rows);
      EXPECT_EQ(d.w->textc1->Visible(), c.c0);
      if (std::string(c.text).empty()) {
        for (CheckBox* cb : d.w->Check1) EXPECT_FALSE(cb->Visible());
      }
    });
  }
}

TEST_F(ShimTest, CountRowsAreCaptionedByTheirNumbersAndShrinkInOneStep) {
  open([&](Form3& d) {
    d.w->menu_items["mnushim"]->Click();
    box(d, "textn").SetText("3");
    EXPECT_EQ(d.w->lblf1->Caption(), "F0の長さ");
    EXPECT_EQ(d.w->lblf[0]->Caption(), "F1の長さ");
    EXPECT_EQ(d.w->lblf[1]->Caption(), "F2の長さ");
    EXPECT_EQ(d.w->lblr[1]->Caption(), "R2の半径");
    EXPECT_EQ(d.w->lblc1->Caption(), "C0ピッチ");
    EXPECT_EQ(d.w->lblc[0]->Caption(), "C1ピッチ");
    EXPECT_TRUE(d.w->lblc[0]->Visible());
    d.w->textc1->SetText("77");
    box(d, "textn").SetText("1");
    EXPECT_FALSE(d.w->lblf[0]->Visible());
    EXPECT_FALSE(d.w->Textr[1]->Visible());
    EXPECT_FALSE(d.w->lblc1->Visible());
    EXPECT_FALSE(d.w->textc[0]->Visible());
    EXPECT_EQ(d.w->textc1->Text(), "77");
  });
}

// ---------------------------------------------------------------- leaving a box

struct LeaveCase {
  const char* box;
  const char* typed;
  const char* after;
  bool refused;  // the message, and the focus back in the box
};

TEST_F(ShimTest, LeavingABoxEvaluatesItsFormulaOrRefusesIt) {
  const LeaveCase cases[] = {
      {"texta", "10/4", "2.5", false},  {"texta", "", "0", false},
      {"textk", "2*(3+1)", "8", false}, {"texts", "abc", "abc", true},
      {"textn", "ab", "ab", true},      {"textn", "4", "4", false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    open([&](Form3& d) {
      d.w->menu_items["mnushim"]->Click();
      TextBox& b = box(d, c.box);
      focus(d, b);
      b.SetText(c.typed);
      w.ui.messages.clear();
      focus(d, box(d, "textd"));
      EXPECT_EQ(b.Text(), c.after);
      const std::vector<std::string> shown = messages();
      const bool told =
          std::find(shown.begin(), shown.end(), "数値を入力してください") != shown.end();
      EXPECT_EQ(told, c.refused);
      EXPECT_EQ(d.w->form.ActiveControl() == &b, c.refused);
      if (c.refused) {
        EXPECT_EQ(b.SelLength(), static_cast<int>(std::string(c.typed).size()));
      }
    });
  }
}

TEST_F(ShimTest, RadiusRowsCopyDownAndAreTestedOnLeaving) {
  open([&](Form3& d) {
    d.w->menu_items["mnushim"]->Click();
    box(d, "textn").SetText("4");
    d.w->textr1->SetText("25");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.w->Textr[i]->Text(), "25") << i;
    EXPECT_EQ(d.w->Textr[4]->Text(), "10");
    d.w->Textr[1]->SetText("8");
    EXPECT_EQ(d.w->Textr[0]->Text(), "25");
    EXPECT_EQ(d.w->Textr[2]->Text(), "8");
    EXPECT_EQ(d.w->Textr[3]->Text(), "8");
    EXPECT_EQ(d.w->Textr[4]->Text(), "10");
    d.w->textf1->SetText("33");
    EXPECT_EQ(d.w->textf[3]->Text(), "33");
    EXPECT_EQ(d.w->textf[4]->Text(), "50");

    // A hidden empty row is told about each time an R row is left.
    d.w->Textr[5]->SetText("");
    w.ui.messages.clear();
    focus(d, *d.w->Textr[0]);
    focus(d, *d.w->Textr[1]);
    focus(d, box(d, "textd"));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"数値を入力してください", "数値を入力してください"}));
  });
}

// The copy-down fills the rows laid out for the notch count: a figure that left a count of its
// own above ten (a flange of twelve bolt holes) neither drives it nor ends it with an error box.
TEST_F(ShimTest, CopyDownFollowsTheNotchCountNotAnotherFiguresCount) {
  open([&](Form3& d) {
    d.SubPitchX[1] = 350, d.PatSubXNagasa[1] = 30, d.PatSubYNagasa[1] = 30;
    d.RetuC[1] = 12, d.PatSubShurui[1] = 1, d.PatSubKazu = 1;
    FuranjiZukeiSakusei(d, 500, 200, 1);
    ASSERT_GT(d.PatKazu, 11);
    for (TextBox* r : d.w->textc) r->SetText("x");
    w.ui.messages.clear();
    d.w->textc1->SetText("7");
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages.front().prompt;
    for (TextBox* r : d.w->textc) EXPECT_EQ(r->Text(), "x");  // no notch rows: nothing copied

    mnuview_Click(f, d);
    d.w->menu_items["mnushim"]->Click();
    box(d, "textn").SetText("3");
    d.w->textc1->SetText("9");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.w->textc[i]->Text(), i < 3 ? "9" : "x") << i;
    EXPECT_TRUE(w.ui.messages.empty()) << w.ui.messages.front().prompt;
  });
}

TEST_F(ShimTest, CopyDownDoesNothingForOneRowOrAnEmptiedCount) {
  open([&](Form3& d) {
    d.w->menu_items["mnushim"]->Click();
    for (const char* count : {"1", ""}) {
      box(d, "textn").SetText(count);
      d.w->textr1->SetText(std::string("r") + count);
      for (TextBox* r : d.w->Textr) EXPECT_EQ(r->Text(), "10") << count;
    }
  });
}

// ---------------------------------------------------------------- the shim

struct Vertex {
  double x, y, r;
  int jump;
};

void expect_contour(const Form3& d, const std::vector<Vertex>& want) {
  ASSERT_EQ(d.PatPathKazu, static_cast<float>(want.size()));
  for (std::size_t n = 0; n < want.size(); ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_NEAR(d.PatX[n + 1], want[n].x, 1e-9);
    EXPECT_NEAR(d.PatY[n + 1], want[n].y, 1e-9);
    EXPECT_EQ(d.PatHankei[n + 1], want[n].r);
    EXPECT_EQ(d.PatIdou[n + 1], want[n].jump);
  }
}

TEST_F(ShimTest, SampleShimGivesItsTwentyThreeEntriesAndSketch) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items["mnushim"]->Click();
    expect_contour(d, {{203, -98, 0, 1},  {200, -98, 0, 0},  {200, -2, 0, 0},   {198, 0, 0, 0},
                       {2, 0, 0, 0},      {0, -2, 0, 0},     {0, -98, 0, 0},    {2, -100, 0, 0},
                       {30, -100, 0, 0},  {35, -95, 0, 0},   {35, -50, 0, 0},   {65, -50, 15, 0},
                       {65, -95, 0, 0},   {70, -100, 0, 0},  {135, -100, 0, 0}, {140, -95, 0, 0},
                       {140, -40, 0, 0},  {160, -40, 10, 0}, {160, -95, 0, 0},  {165, -100, 0, 0},
                       {198, -100, 0, 0}, {200, -98, 0, 0},  {210, 0, 0, 1}});
    EXPECT_EQ(d.PatKakouShurui[2], 1);
    EXPECT_EQ(d.PatKaishiKaku[12], kPiDialog);
    EXPECT_EQ(d.PatKakudo[18], -kPiDialog);
    EXPECT_EQ(d.PatGamenHaba, 300);
    EXPECT_EQ(d.PatGentenXHi, 8);
    EXPECT_EQ(d.PatGentenYHi, 4);
    std::string letters;
    for (int i = 0; !d.SetumeiMoji[i].empty(); ++i) letters += d.SetumeiMoji[i];
    EXPECT_EQ(letters, "BADFRCKS");
    EXPECT_EQ(d.SetumeiHikidasi[4], 15);
    EXPECT_EQ(d.SetumeiNagasa, 20);
    EXPECT_EQ(d.w->labels["lblb"]->Caption(), "Bの寸法");
    EXPECT_EQ(d.w->labels["lbls"]->Caption(), "sの寸法");
    EXPECT_TRUE(box(d, "texta").Visible());
    EXPECT_TRUE(d.w->figure_buttons["cmdsim"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &box(d, "textn"));
    EXPECT_EQ(d.PatZukeiAri, 0);
  });
}

void type_shim(Form3& d, const char* n, const char* a, const char* b) {
  box(d, "textn").SetText(n);
  box(d, "texta").SetText(a);
  box(d, "textb").SetText(b);
  box(d, "textd").SetText("50");
  box(d, "textk").SetText("2");
  box(d, "texts").SetText("5");
  d.w->textf1->SetText("50");
  d.w->textr1->SetText("15");
  d.w->textc1->SetText("100");
  d.w->textf[0]->SetText("60");
  d.w->Textr[0]->SetText("10");
}

struct BuildCase {
  const char* n;
  const char* a;
  const char* b;
  int entries;
  double haba;
};

TEST_F(ShimTest, ButtonBuildsTheEnteredShim) {
  const BuildCase cases[] = {
      {"2", "200", "100", 23, 300}, {"1", "200", "100", 17, 300}, {"0", "200", "100", 11, 300},
      {"", "200", "100", 11, 300},  {"2", "100", "100", 23, 200}, {"2", "101", "100", 23, 151.5},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " " + c.a + " " + c.b);
    open([&](Form3& d) {
      d.w->menu_items["mnushim"]->Click();
      type_shim(d, c.n, c.a, c.b);
      d.w->figure_buttons["cmdsim"]->Click();
      EXPECT_EQ(d.PatPathKazu, c.entries);
      EXPECT_EQ(d.PatGamenHaba, c.haba);
      const int e = c.entries;
      const double a = LeadingNumber(c.a);
      // The closing rows: the bottom edge's end, the bottom-right chamfer and the way out.
      EXPECT_EQ(d.PatX[e - 2], a - 2);
      EXPECT_EQ(d.PatY[e - 2], -100);
      EXPECT_EQ(d.PatX[e - 1], a);
      EXPECT_EQ(d.PatY[e - 1], -98);
      EXPECT_EQ(d.PatX[e], a + 10);
      EXPECT_EQ(d.PatIdou[e], 1);
      EXPECT_EQ(d.PatIdou[e - 2] + d.PatIdou[e - 1] + d.PatHankei[e - 1], 0);
      EXPECT_EQ(d.PatZukeiAri, -1);
      EXPECT_TRUE(d.w->Textfile->Visible());
      EXPECT_TRUE(d.w->frames["Frame3"]->Visible());
      EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
    });
  }
}

TEST_F(ShimTest, CountOutsideNoughtToTenBuildsNothing) {
  for (const char* count : {"11", "12", "2.5", "-1", "x"}) {
    SCOPED_TRACE(count);
    open([&](Form3& d) {
      d.w->menu_items["mnushim"]->Click();
      type_shim(d, "2", "200", "100");
      d.w->figure_buttons["cmdsim"]->Click();
      ASSERT_EQ(d.PatPathKazu, 23);
      const double x9 = d.PatX[9];
      box(d, "textn").SetText(count);
      w.ui.messages.clear();
      d.w->figure_buttons["cmdsim"]->Click();
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_NE(w.ui.messages[0].prompt.find("数"), std::string::npos);
      EXPECT_EQ(d.PatPathKazu, 23);
      EXPECT_EQ(d.PatX[9], x9);
      EXPECT_EQ(d.PatIdou[1], 1);
    });
  }
}

// The outline handed to the drawing closes, and its area is the plate's less the corner
// chamfers and the notches (flanks up to the arc centre, half circle, two mouth chamfers).
TEST_F(ShimTest, HandedOverShimClosesWithTheAreaOfItsSizes) {
  const double a = 200, b = 100, k = 2, s = 5;
  const double f0 = 50, r0 = 15, f1 = 60, r1 = 10;
  open([&](Form3& d) {
    d.w->menu_items["mnushim"]->Click();
    type_shim(d, "2", "200", "100");
    d.w->figure_buttons["cmdsim"]->Click();
    d.w->CmdNcDraw->Press();
  });
  w.press(f.Optsenbun);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("");
  f.Texty->SetText("7.85");
  MensekiJuusin(f, 100, -0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  auto notch = [&](double fk, double rk) { return 2 * rk * fk + kPiDialog * rk * rk / 2 + s * s; };
  const double area = a * b - 2 * k * k - notch(f0, r0) - notch(f1, r1);
  const std::string& text = f.Text1->Text();
  const auto at = text.find("図形の面積＝");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NEAR(LeadingNumber(std::string_view(text).substr(at + std::string("図形の面積＝").size())),
              area / 100, 0.001);
}

// ---------------------------------------------------------------- shim 2

TEST_F(ShimTest, ShimTwoDefaultsGiveElevenVerticesAndEightYellowRecords) {
  open([&](Form3& d) {
    mnuview_Click(f, d);
    d.w->menu_items["menushim2"]->Click();
    expect_contour(d, {{98, -100, 0, 1},
                       {95, -100, 0, 0},
                       {95, -25, 0, 0},
                       {100, -20, 5, 0},
                       {100, 0, 0, 0},
                       {0, 0, 0, 0},
                       {0, -20, 0, 0},
                       {5, -25, 5, 0},
                       {5, -100, 0, 0},
                       {95, -100, 0, 0},
                       {105, 0, 0, 1}});
    EXPECT_EQ(d.PatGamenHaba, 200);
    EXPECT_EQ(d.w->labels["lblk"]->Caption(), "K半径");
    EXPECT_TRUE(d.w->figure_buttons["cmdshim2"]->Visible());
    EXPECT_EQ(d.w->form.ActiveControl(), &box(d, "texta"));
    EXPECT_TRUE(d.SetumeiMoji[0].empty());  // the sketch's rows are cleared after drawing
  });
  ASSERT_EQ(f.PatYousoKazu, 8);
  int arcs = 0;
  for (int i = 1; i <= 8; ++i) {
    const PatternElement& e = f.PatYouso[i];
    EXPECT_EQ(e.Iro, kPatYellow) << i;
    if (e.Shurui != 0) continue;
    ++arcs;
    const bool right = e.X1 > 50;
    EXPECT_NEAR(e.X1, right ? 100 : 0, 1e-9);
    EXPECT_NEAR(e.Y1, -25, 1e-9);
    EXPECT_NEAR(e.KaishiKaku, right ? 90 : 0, 1e-9);
    EXPECT_NEAR(e.ShuuryouKaku, right ? 180 : 90, 1e-9);
  }
  EXPECT_EQ(arcs, 2);
}

TEST_F(ShimTest, ShimTwoButtonTakesTheTypedSizes) {
  open([&](Form3& d) {
    d.w->menu_items["menushim2"]->Click();
    box(d, "texta").SetText("60");
    box(d, "textb").SetText("40");
    box(d, "textd").SetText("30");
    box(d, "textk").SetText("0");
    d.PatSubKazu = 3;
    d.w->figure_buttons["cmdshim2"]->Click();
    EXPECT_EQ(d.PatX[3], 60);
    EXPECT_EQ(d.PatY[3], -10);
    EXPECT_EQ(d.PatHankei[4], 0);  // a zero fillet stays a zero-length element
    EXPECT_EQ(d.PatX[11], 65);
    EXPECT_EQ(d.PatSubKazu, 0);
    EXPECT_EQ(d.PatZukeiAri, -1);
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->Textfile);
  });
}

}  // namespace
}  // namespace vn::test::shim_test
