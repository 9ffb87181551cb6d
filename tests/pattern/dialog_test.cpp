// The pattern-parts dialog in the main window: what opening shows, the layout, the preview keys,
// Enter as Tab, and the hand-over of the shown elements by the two ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "platform/dialog_units.h"
#include "base/numeric.h"
#include "nc/part_conversion.h"
#include "outline/measure.h"
#include "support/scenario.h"

namespace vn::test::dialog_test {
namespace {

constexpr double kTwoPi = 6.28318530717958;

class PatternDialogTest : public PatternDialogHarness {
 protected:
  // A small finished figure: a plain jump, the approach line, a yellow line, a green circle.
  void figure(Form3& d) {
    d.PatIdou[1] = 1, d.PatX[1] = 10, d.PatY[1] = 0;
    d.PatX[2] = 13, d.PatY[2] = 0;
    d.PatX[3] = 13, d.PatY[3] = 20;
    d.PatHankei[4] = 5, d.PatKaishiKaku[4] = 0, d.PatKakudo[4] = -kTwoPi;
    d.PatX[4] = 13, d.PatY[4] = 20;
    d.PatPathKazu = 4;
    d.PatGamenHaba = 40, d.PatGentenXHi = 8, d.PatGentenYHi = 1.2;
    PatZukeiRender(f, d);
    d.PatZukeiAri = -1;
  }
};

TEST_F(PatternDialogTest, OpensWithOnlyTheFrameVisibleAndKeysIdle) {
  std::set<std::string> visible;
  bool modal_menu = false;
  double y_factor = 0;
  open([&](Form3& d) {
    Form& form = d.w->form;
    EXPECT_TRUE(form.KeyPreview);
    EXPECT_EQ(form.Caption(), "パターン図形Ｎｃ");
    for (const auto& c : form.Controls()) {
      if (c->Kind() == ControlKind::Menu) continue;
      const bool in_view = c->Visible() && (!c->Container() || c->Container()->Visible());
      if (in_view) visible.insert(c->Name());
    }
    modal_menu = d.w->mnuview->Visible();
    d.PatGentenYHi = 1.2;
    form.DispatchKeyDown(kKeyUp, 0);
    form.DispatchKeyDown('U', 0);
    y_factor = d.PatGentenYHi;
    EXPECT_EQ(d.PatGamenHaba, 1500);
  });
  EXPECT_EQ(visible, (std::set<std::string>{"Lblfail", "Textfile", "CmdReturn", "CmdNcDraw", "pct1",
                                            "Label1"}));
  EXPECT_TRUE(modal_menu);
  EXPECT_EQ(y_factor, 1.2);
}

TEST_F(PatternDialogTest, LayoutForTenThousandByEightThousandTwips) {
  open([&](Form3& d) {
    d.PatGamenHaba = 77;
    Form3_Layout(f, d, 10000, 8000);
    EXPECT_DOUBLE_EQ(d.preview.width, 8000);
    EXPECT_DOUBLE_EQ(d.preview.height, 5600);
    EXPECT_NEAR(d.preview.left, 2222.2, 0.05);
    EXPECT_DOUBLE_EQ(d.preview.top, 1920);
    EXPECT_DOUBLE_EQ(d.key_help_top, 7240);
    EXPECT_EQ(d.w->Label1->Left(), std::lround(100 / 15.0));
    EXPECT_EQ(d.PatGamenHaba, 1500);
    EXPECT_FLOAT_EQ(d.PatGamenHi, 0.7f);
    const Surface& s = d.w->pct1->surface();
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 1500);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), -1049);  // -Int(0.7 in single precision x 1500)
    EXPECT_FLOAT_EQ(s.ScaleLeft(), -187);
    EXPECT_FLOAT_EQ(s.ScaleTop(), 875);
    for (const TextBox* b : {d.w->textc1, d.w->textc[3], d.w->textf[5], d.w->Textr[9]}) {
      EXPECT_EQ(b->Font().height, PointFont("ＭＳ Ｐゴシック", 9).height) << b->Name();
      EXPECT_EQ(b->Font().weight, 400) << b->Name();
    }
  });
}

TEST_F(PatternDialogTest, KeysMoveAndZoomOnceAFigureIsShown) {
  struct Case {
    int key;
    double x, y, haba;
  };
  const Case cases[] = {
      {kKeyUp, 8, 1.44, 40},    {kKeyDown, 8, 1, 40},    {kKeyRight, 8 / 1.2, 1.2, 40},
      {kKeyLeft, 9.6, 1.2, 40}, {'U', 8, 1.2, 40 / 1.2}, {'D', 8, 1.2, 48},
      {'A', 8, 1.2, 40}};
  open([&](Form3& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      figure(d);
      const auto before = f.PatYouso;
      const std::int32_t kazu = f.PatYousoKazu;
      d.w->pct1->surface().SetScaleWidth(1);
      EXPECT_NE(d.w->form.DispatchKeyDown(c.key, 0), 0);  // the key goes on to the control
      EXPECT_NEAR(d.PatGentenXHi, c.x, 1e-12);
      EXPECT_NEAR(d.PatGentenYHi, c.y, 1e-12);
      EXPECT_NEAR(d.PatGamenHaba, c.haba, 1e-12);
      EXPECT_EQ(f.PatYousoKazu, kazu);
      if (c.key != 'A') {
        EXPECT_FLOAT_EQ(d.w->pct1->surface().ScaleWidth(), 1.5 * c.haba);
      }
    }
  });
}

TEST_F(PatternDialogTest, DrawButtonHandsOverExactlyTheShownElements) {
  open([&](Form3& d) {
    figure(d);
    d.w->CmdNcDraw->Press();
  });
  EXPECT_EQ(f.PatSyugamen, 0);
  ASSERT_EQ(f.SenSaigo, 1);  // the approach line stays out
  EXPECT_EQ(f.SenX1[1], 13);
  EXPECT_EQ(std::min(f.SenY1[1], f.SenY2[1]), 0);  // the store may turn the line round
  EXPECT_EQ(std::max(f.SenY1[1], f.SenY2[1]), 20);
  EXPECT_EQ(f.SenIro[1], kPatYellow);
  ASSERT_EQ(f.EnSaigo, 1);
  EXPECT_EQ(f.EnIro[1], kPatGreen);
  EXPECT_EQ(f.EnR[1], 5);
  EXPECT_EQ(f.EnCX[1], 8);
  EXPECT_EQ(w.focused(), "Optclear");
}

TEST_F(PatternDialogTest, ReturnButtonAndCloseBoxCopyNothing) {
  open([&](Form3& d) {
    figure(d);
    d.w->CmdReturn->Press();
  });
  EXPECT_EQ(f.SenSaigo, 0);
  w.press(f.Optsenbun);
  open([&](Form3& d) {
    figure(d);
    d.w->form.RequestClose(0);
  });
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.EnSaigo, 0);
  EXPECT_EQ(f.PatSyugamen, 0);
}

TEST_F(PatternDialogTest, EnterInABoxMovesTheFocusAsTabDoes) {
  open([&](Form3& d) {
    TextBox* a = d.w->boxes["texta"];
    TextBox* b = d.w->boxes["textb"];
    a->SetVisible(true);
    b->SetVisible(true);
    d.w->labels["lbld"]->SetVisible(true);
    d.w->form.SetFocus(*a);
    a->SetText("12");
    EXPECT_EQ(d.w->form.DispatchKeyPress(kKeyReturn), 0);  // swallowed
    EXPECT_EQ(d.w->form.ActiveControl(), b);
    EXPECT_EQ(d.PatEnterFlag, -1);
    EXPECT_EQ(a->Text(), "12");
    EXPECT_EQ(d.w->form.DispatchKeyPress('5'), '5');  // other characters pass
    // From the last box in tab order the focus goes on to the next control that can take it.
    d.w->form.SetFocus(*d.w->Textfile);
    d.w->form.DispatchKeyPress(kKeyReturn);
    EXPECT_EQ(d.w->form.ActiveControl(), d.w->CmdReturn);
  });
}

TEST_F(PatternDialogTest, FigureMenuClearsTheFrontOfTheTablesAndHidesTheNcFrames) {
  open([&](Form3& d) {
    figure(d);
    NcNyuuryokuHyouji(d);
    d.PatX[201] = 5, d.PatSubXNagasa[21] = 6, d.SubNagasa[3] = 7, d.PatSubKazu = 2;
    d.SetumeiMoji[0] = "A";
    d.w->Textfile->SetText("a.nc");
    mnuview_Click(f, d);
    EXPECT_EQ(d.PatX[2] + d.PatY[3] + d.PatHankei[4] + d.PatIdou[1], 0);
    EXPECT_EQ(d.PatX[201], 5);
    EXPECT_EQ(d.PatSubXNagasa[21], 6);
    EXPECT_EQ(d.SubNagasa[3], 7);
    EXPECT_EQ(d.PatSubKazu, 0);
    EXPECT_TRUE(d.SetumeiMoji[0].empty());
    EXPECT_FALSE(d.w->frames["Frame3"]->Visible());
    EXPECT_FALSE(d.w->frames["Frame4"]->Visible());
    EXPECT_TRUE(d.w->Textfile->Visible());
    EXPECT_EQ(d.w->Textfile->Text(), "a.nc");
    EXPECT_EQ(d.PatZukeiAri, -1);
  });
}

// A plate 100 x 60 with quarter-arc corners of R 10 and two round holes, built as the figures
// build theirs: the holes placed by jumps, then a plain jump and a lead-in to the outline.
TEST_F(PatternDialogTest, HandedOverPlateClosesAndMeasuresItsArea) {
  const double pi = 3.14159265358979, hp = 1.570796326794895;
  open([&](Form3& d) {
    d.PatSubShurui[1] = 1, d.PatSubXNagasa[1] = 20, d.PatSubYNagasa[1] = 20;
    d.PatSubShurui[2] = 1, d.PatSubXNagasa[2] = 10, d.PatSubYNagasa[2] = 10;
    int n = 0;
    auto jump = [&](double x, double y, double sub) {
      ++n;
      d.PatIdou[n] = 1, d.PatX[n] = x, d.PatY[n] = y, d.PatSubBangou[n] = sub;
    };
    auto line = [&](double x, double y) {
      ++n;
      d.PatX[n] = x, d.PatY[n] = y;
    };
    auto corner = [&](double x, double y, double s) {
      ++n;
      d.PatX[n] = x, d.PatY[n] = y, d.PatHankei[n] = 10, d.PatKaishiKaku[n] = s;
      d.PatKakudo[n] = hp;
    };
    jump(30, 30, 10);
    jump(70, 30, 20);
    jump(110, 10, 0);
    line(100, 10);  // the lead-in
    line(100, 50);
    corner(90, 60, 0);
    line(10, 60);
    corner(0, 50, hp);
    line(0, 10);
    corner(10, 0, pi);
    line(90, 0);
    corner(100, 10, 3 * hp);
    d.PatPathKazu = static_cast<float>(n);
    d.PatGamenHaba = 150, d.PatGentenXHi = 8, d.PatGentenYHi = 1.2;
    PatZukeiRender(f, d);
    d.PatZukeiAri = -1;
    d.w->CmdNcDraw->Press();
  });
  ASSERT_EQ(f.SenSaigo, 4);
  ASSERT_EQ(f.EnSaigo, 6);
  EXPECT_EQ(f.EnCX[1], 30);
  EXPECT_EQ(f.EnCY[1], 30);
  EXPECT_EQ(f.EnR[1], 10);
  EXPECT_EQ(f.EnCX[2], 70);
  EXPECT_EQ(f.EnR[2], 5);
  EXPECT_EQ(f.EnIro[1], kPatGreen);
  EXPECT_EQ(f.EnIro[3], kPatYellow);
  w.press(f.Optsenbun);  // the next command takes the copied entities as drawn
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  f.Textx->SetText("");
  f.Texty->SetText("7.85");
  MensekiJuusin(f, 50, 0.3, CuttingPathMeasureSteps());
  EXPECT_EQ(f.LoopTojiFlag, LoopTojiFlag::Closed);
  const double area = 100 * 60 - (4 - pi) * 100 - pi * 100 - pi * 25;  // mm2
  const std::string& text = f.Text1->Text();
  const auto at = text.find("図形の面積＝");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NEAR(LeadingNumber(std::string_view(text).substr(at + std::string("図形の面積＝").size())),
              area / 100, 0.001);
}

}  // namespace
}  // namespace vn::test::dialog_test
