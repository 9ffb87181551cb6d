// The welding-symbol dialog: the shape tables drawn into the buffers, the selection by
// thumbnails, the hand-over by "戻  る", and the symbol placed from the menu to the x box's Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annotate/symbol_weld.h"
#include "annotate/weld_dialog.h"
#include "annotate/weld_shapes.h"
#include "state/form1.h"
#include "support/scenario.h"
#include "support/scripted_ui.h"

namespace vn::test::weld_dialog_test {
namespace {

TEST(WeldShapes, ShapesContoursAndMarksReadAsTheirFigures) {
  WeldDialogState t;
  fill_weld_tables(t);
  struct Case {
    const char* what;
    std::string shape;
    int lines, arcs;
    double up, down;
  } cases[] = {{"V both sides", t.WelKeijou[9], 2, 0, 10, 10},
               {"staggered fillet 1", t.WelKeijou[28], 6, 0, 10, 15},
               {"staggered fillet 2", t.WelKeijou[29], 4, 0, 10, 0},
               {"field-weld flag", t.WelGenba[1], 12, 0, -12.5, 0},  // pole and pennant
               {"all round", t.WelGenba[2], 0, 1, 359, 0},
               {"flag and all round", t.WelGenba[3], 12, 1, 359, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeldSymbolBuffers b;
    WelKeijouPrint(b, nullptr, c.shape, 0, 0, 0, 0, 2);
    EXPECT_EQ(b.WelSenKazu, c.lines);
    EXPECT_EQ(b.WelEnKazu, c.arcs);
    EXPECT_DOUBLE_EQ(b.WelTakasaU, c.up);
    EXPECT_DOUBLE_EQ(b.WelTakasaD, c.down);
  }
  // Shape 9 crosses at the symbol origin, 20 pixels each way at 2 pixels a unit.
  WeldSymbolBuffers b;
  WelKeijouPrint(b, nullptr, t.WelKeijou[9], 100, 50, 0, 0, 2);
  EXPECT_DOUBLE_EQ(b.WelSen[0].x, 80);
  EXPECT_DOUBLE_EQ(b.WelSen[0].y, 70);
  EXPECT_DOUBLE_EQ(b.WelSen[0].x2, 120);
  EXPECT_DOUBLE_EQ(b.WelSen[0].y2, 30);
}

TEST(WeldShapes, TextAnchorsAreAbsentWhereTheirFieldIsEmpty) {
  WeldDialogState t;
  fill_weld_tables(t);
  for (int k : {0, 1, 2, 3, 35, 36, 37})
    for (bool below : {false, true})
      for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(weld_anchor(t.WelMojiIchi[k], below, slot).present) << k << " " << slot;
  // Shape 29: surface, finish and depth below only; shape 34: the depth below at (-30, 1).
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_FALSE(weld_anchor(t.WelMojiIchi[29], false, slot).present);
    EXPECT_EQ(weld_anchor(t.WelMojiIchi[29], true, slot).present, slot >= 2);
    EXPECT_EQ(weld_anchor(t.WelMojiIchi[34], true, slot).present, slot == 4);
  }
  const WeldAnchor depth = weld_anchor(t.WelMojiIchi[34], true, 4);
  EXPECT_DOUBLE_EQ(depth.x, -30);
  EXPECT_DOUBLE_EQ(depth.y, 1);
  // A field with a blank after its number still reads as the number.
  EXPECT_DOUBLE_EQ(weld_anchor(t.WelMojiIchi[12], false, 0).y, -12);
}

// A dialog loaded on the main window, as the menu loads it, without the modal loop.
class WeldDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    Form_Load(d);
    Form_Paint(d);
  }
  // Buffered positions relative to the symbol origin, in preview pixels.
  double Sx(double x) const { return x - (d.WelKigouGentenX - f.WelGentenX); }
  double Sy(double y) const { return y - (d.WelKigouGentenY - f.WelGentenY); }
  Scenario s;
  Form1& f = *s.f;
  FormWel d{f};
};

TEST_F(WeldDialog, TheFirstOpeningHighlightsTheTwoSidedV) {
  EXPECT_EQ(f.WelKeijouNo, 9);
  EXPECT_EQ(f.WelKeijouNoU, kWeldNoSide);
  EXPECT_EQ(f.WelKeijouNoD, kWeldNoSide);
  for (int k = 0; k < kWeldShapeCount; ++k)
    EXPECT_EQ(d.Pic1[k]->BackColor(), k == 9 ? 0xAA55FF : 0xC0FFFF) << k;
  EXPECT_EQ(d.Labelw[9]->Caption(), "V　　　型両側");
  EXPECT_DOUBLE_EQ(d.WelKigouGentenX - f.WelGentenX, 0.07 * d.WelKijun);
}

TEST_F(WeldDialog, AnUpperAndALowerShapeCombineAndATwoSidedOneReplacesBoth) {
  Pic1_Click(d, 8);   // V above
  Pic1_Click(d, 10);  // bevel below
  EXPECT_EQ(f.WelKeijouNo, 0);
  EXPECT_EQ(f.WelKeijouNoU, 8);
  EXPECT_EQ(f.WelKeijouNoD, 10);
  for (int k = 0; k < kWeldShapeCount; ++k)
    EXPECT_EQ(d.Pic1[k]->BackColor() == 0xAA55FF, k == 8 || k == 10) << k;
  Labelw_Click(d, 27);  // fillet both sides, by its caption
  EXPECT_EQ(f.WelKeijouNo, 27);
  EXPECT_EQ(f.WelKeijouNoU, kWeldNoSide);
  EXPECT_EQ(f.WelKeijouNoD, kWeldNoSide);
}

TEST_F(WeldDialog, TheHandOverHoldsExactlyTheLastPreview) {
  Pic1_Click(d, 8);
  Pic1_Click(d, 10);
  d.TxtRoot->SetText("2");
  d.TxtComent->SetText("SMAW");
  CmdKaku_Click(d);
  EXPECT_GT(f.WelSenKazu, 4);  // every preview, thumbnails included, was appended
  CmdEnd_Click(d);
  // Shape 8 and shape 10, two lines each, and the root gap above: nothing of the earlier drawings.
  ASSERT_EQ(f.WelSenKazu, 4);
  EXPECT_EQ(f.WelEnKazu, 0);
  ASSERT_EQ(f.WelMojiKazu, 1);
  EXPECT_EQ(f.WelMoji[0].text, "2");
  EXPECT_NEAR(Sx(f.WelSen[0].x), -20, 1e-3);  // shape 8 from (-10, -10)
  EXPECT_NEAR(Sy(f.WelSen[0].y), -20, 1e-3);
  EXPECT_NEAR(Sx(f.WelMoji[0].x), -6, 0.5);  // the root gap at (-3, -10), on a whole pixel
  EXPECT_EQ(f.WelMoji[0].x + f.WelGentenX, std::round(f.WelMoji[0].x + f.WelGentenX));
  EXPECT_DOUBLE_EQ(f.WelTakasaU, 20);  // the lower shape's extents, in pixels
  EXPECT_DOUBLE_EQ(f.WelTakasaD, 20);
  EXPECT_EQ(f.WelComent, "SMAW");
  EXPECT_DOUBLE_EQ(f.WelHaba, 0.07 * d.WelKijun);
  EXPECT_TRUE(d.handed_over);
  EXPECT_FALSE(d.form.Visible());
}

TEST_F(WeldDialog, AConvexContourOnAFilletFollowsItsFace) {
  Pic1_Click(d, 26);  // fillet above
  OptK_Click(d, 2);   // convex
  CmdEnd_Click(d);
  ASSERT_EQ(f.WelEnKazu, 1);
  EXPECT_NEAR(Sx(f.WelEn[0].x), 2 * -3.5, 1e-4);
  EXPECT_NEAR(Sy(f.WelEn[0].y), 2 * 3.5, 1e-4);
  EXPECT_DOUBLE_EQ(f.WelEn[0].r, 30);
  EXPECT_DOUBLE_EQ(f.WelEn[0].kaishi, 17.7);
  EXPECT_DOUBLE_EQ(f.WelEn[0].shuuryou, 72.2);
}

TEST_F(WeldDialog, F5CirclesTheDepthAndTheHandOverAddsOneMoreCircle) {
  d.TxtFukasa->SetText("");
  int key = kKeyF5;
  d.TxtFukasa->KeyDown(key, 0);
  EXPECT_EQ(f.WelMaruU, 0);  // an empty box: nothing
  d.TxtFukasa->SetText("6");
  d.TxtFukasa->KeyDown(key, 0);
  EXPECT_EQ(f.WelMaruU, 27);  // one character: 1.5 x 18
  EXPECT_EQ(d.form.ActiveControl(), d.TxtRootD);
  CmdEnd_Click(d);
  int circles = 0;
  for (int i = 0; i < f.WelMojiKazu; ++i) circles += f.WelMoji[i].text == "○";
  EXPECT_EQ(circles, 2);
  // Enter in the depth box drops the circle.
  int enter = kKeyReturn;
  d.TxtFukasa->KeyPress(enter);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(f.WelMaruU, 0);
  EXPECT_EQ(d.form.ActiveControl(), d.TxtRootD);
}

TEST_F(WeldDialog, ResetEmptiesTheTextsAndOptionsButKeepsTheShapes) {
  Pic1_Click(d, 8);
  Pic1_Click(d, 10);
  d.TxtRoot->SetText("2");
  OptG_Click(d, 1);
  d.TxtComentU->SetText("above");
  CmdReset_Click(d);
  EXPECT_EQ(f.WelKeijouNo, 0);
  EXPECT_EQ(f.WelKeijouNoU, 8);
  EXPECT_EQ(f.WelKeijouNoD, 10);  // not the lower shape 0
  EXPECT_EQ(f.WelGenbaNo, 0);
  EXPECT_TRUE(d.OptG[0]->Value());
  EXPECT_EQ(d.TxtRoot->Text(), "");
  EXPECT_EQ(d.TxtComentU->Text(), "");
  EXPECT_EQ(f.WelRootU, "");
}

// The menu item, the dialog as the user works it, and Enter in the height box.
class WeldMenu : public ::testing::Test {
 protected:
  // The leader drawn as a user draws it: the button, then the arrow point and the leader's end
  // by the middle button.
  void SetUp() override {
    s.press(f.OptYajirushi);
    s.click(60, 0, kMiddleButton);
    s.click(80, 20, kMiddleButton);
    ASSERT_EQ(f.BatuTenFlag[1], 1.0);
  }
  static PictureBox& Thumb(Form& form, int k) {
    return *static_cast<PictureBox*>(form.Find("Pic1", k));
  }
  static void ClickThumb(Form& form, int k) { Thumb(form, k).MouseUpAt(kLeftButton, 0, 2, 2); }
  Scenario s;
  Form1& f = *s.f;
};

TEST_F(WeldMenu, OpensOnlyForALeaderWithItsEnd) {
  struct Case {
    int kind;
    double flag1, flag2;
  } cases[] = {{0, 1.0, 0}, {9, 0, 0}};
  for (const Case& c : cases) {
    f.SunpouShurui = c.kind;
    f.BatuTenFlag[1] = c.flag1;
    f.BatuTenFlag[2] = c.flag2;
    mnuWell_Click(f);
    EXPECT_TRUE(s.ui.shown_forms.empty());
    EXPECT_FALSE(f.WelKigouMode);
  }
}

TEST_F(WeldMenu, TheChosenSymbolIsPlacedAlongTheReferenceLineByTheHeightsEnter) {
  s.ui.AnswerModal([](Form& form) {
    EXPECT_EQ(Thumb(form, 9).BackColor(), 0xAA55FF);
    ClickThumb(form, 8);
    ClickThumb(form, 10);
    static_cast<TextBox*>(form.Find("TxtRoot"))->SetText("2");
    static_cast<TextBox*>(form.Find("TxtComent"))->SetText("SMAW");
    static_cast<CommandButton*>(form.Find("CmdEnd"))->Press();
  });
  mnuWell_Click(f);
  s.ui.VerifyAllUsed();
  EXPECT_EQ(f.WelKeijouNo, 0);
  EXPECT_EQ(f.WelKeijouNoU, 8);
  EXPECT_EQ(f.WelKeijouNoD, 10);
  EXPECT_TRUE(f.WelKigouMode);
  EXPECT_EQ(s.prompt(), "文字高さを打ち込め");
  EXPECT_EQ(s.focused(), "Textx");
  ASSERT_EQ(f.WelSenKazu, 4);
  ASSERT_EQ(f.WelMojiKazu, 1);
  const int lines = f.SenSaigo, texts = f.MojiKazu;
  const double bx = f.BatuTenX[1];  // the bend point, where the clicked pixel put it
  s.type(f.Textx, "5");
  // The reference line, the tail's fork, the four lines of the two shapes; the root gap and the
  // tail comment. The arrow lies left of the bend point, so everything runs to its right.
  EXPECT_EQ(f.SenSaigo, lines + 1 + 2 + 4);
  EXPECT_EQ(f.MojiKazu, texts + 2);
  for (int i = lines + 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased) continue;
    EXPECT_GE(std::min(f.SenX1[i], f.SenX2[i]), bx - 1e-9) << i;
  }
  for (int i = texts + 1; i <= f.MojiKazu; ++i) EXPECT_GT(f.JMojiTable[i].X, bx) << i;
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::None);
}

TEST_F(WeldMenu, ClosingByTheFrameLeavesNothingToPlace) {
  s.ui.AnswerModal([](Form& form) { ClickThumb(form, 8); });
  mnuWell_Click(f);
  EXPECT_FALSE(f.WelKigouMode);
  EXPECT_EQ(f.WelSenKazu + f.WelEnKazu + f.WelMojiKazu, 0);
  const int lines = f.SenSaigo;
  s.type(f.Textx, "5");
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::LeaderText);
}

}  // namespace
}  // namespace vn::test::weld_dialog_test
