// The leader text: arrow point, leader end and bends by clicks, and a left click that copies the
// attributes of the text under it.
#include <gtest/gtest.h>

#include "canvas/canvas_harness.h"

namespace vn::test::leader_block_test {
namespace {

class LeaderBlock : public CanvasHarness {
 protected:
  void SetUp() override {
    CanvasHarness::SetUp();
    f.SunpouShurui = SunpouShurui::LeaderText;
    f.Text1 = &text1;
    f.Textx = &textx;
    f.Texty = &texty;
    f.TextMoji = &moji;
    f.Lblfont = &lblfont;
  }
  void TearDown() override {
    f.Text1 = f.Textx = f.Texty = f.TextMoji = nullptr;
    f.Lblfont = nullptr;
  }
  bool HasLine(double x1, double y1, double x2, double y2) const {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased) continue;
      const bool same =
          f.SenX1[i] == x1 && f.SenY1[i] == y1 && f.SenX2[i] == x2 && f.SenY2[i] == y2;
      const bool reversed =
          f.SenX1[i] == x2 && f.SenY1[i] == y2 && f.SenX2[i] == x1 && f.SenY2[i] == y1;
      if (same || reversed) return true;
    }
    return false;
  }
  TextBox text1{"Text1"}, textx{"Textx"}, texty{"Texty"}, moji{"TextMoji"};
  Label lblfont{"Lblfont"};
};

TEST_F(LeaderBlock, MiddleClicksGiveTheArrowTheEndAndBends) {
  f.MainFontName = "ＭＳ ゴシック";
  Press(4, 0, 0);
  EXPECT_EQ(text1.Text(), "矢印の無いほうの点を打て。");
  Press(4, 40, 20);
  EXPECT_EQ(text1.Text(), "文字をかけ。");
  EXPECT_EQ(lblfont.Caption(), "ＭＳ ゴシック");
  EXPECT_TRUE(HasLine(0, 0, 40, 20));  // the leader line
  Press(4, 60, 20);                    // a bend from the end to the click
  EXPECT_TRUE(HasLine(40, 20, 60, 20));
  EXPECT_EQ(f.BatuTenFlag[1], 1.0);  // the text goes to the new end
  EXPECT_EQ(f.BatuTenX[1], 60);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  Press(4, 80, 20);  // slot 0 is free again: a new arrow point
  EXPECT_EQ(text1.Text(), "矢印の無いほうの点を打て。");
}

TEST_F(LeaderBlock, LeftClickInARotatedTextCopiesItsAttributes) {
  f.MojiHabaHi = 1;
  f.MojiFont = "";
  f.MojiIro = 255;
  JMojiStock(f, 90, 10, 10, 5, "AB");
  f.JMojiTable[f.MojiKazu].Joutai = 1;
  Press(1, 12.5f, 20);  // outside its box: nothing is copied
  EXPECT_EQ(moji.Text(), "");
  Press(1, 12, 12);  // (12, 8) in the text's own axes: inside
  EXPECT_EQ(moji.Text(), "AB");
  EXPECT_EQ(textx.Text(), "5");
  EXPECT_EQ(texty.Text(), "1");
  EXPECT_EQ(f.MainFontName, "ＭＳ Ｐ明朝");  // an empty font name
  EXPECT_EQ(lblfont.Caption(), "ＭＳ Ｐ明朝");
}

// The pick box is as wide as the text itself: a narrow text is hit over its whole width, and a
// text narrower than one unit can still be picked.
TEST_F(LeaderBlock, LeftClickPicksOverTheTextsWholeWidth) {
  struct Case {
    const char* text;
    double height, click_x;
    bool hit;
  } cases[] = {{"ABC", 3, 4.3, true},     // 4.5 wide: rounding would end the box at 4
               {"ABC", 3, 4.6, false},    // beyond its end
               {"A", 0.8, 0.2, true},     // 0.4 wide: rounding would leave no box at all
               {"AB", 10, 10.5, false}};  // the same as before for whole widths
  float x0 = 0;                           // each case's text stands apart from the others
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.click_x));
    x0 += 20;
    moji.SetText("");
    f.MojiHabaHi = 1;
    JMojiStock(f, 0, x0, c.height, c.height, c.text);
    f.JMojiTable[f.MojiKazu].Joutai = 1;
    Press(1, x0 + static_cast<float>(c.click_x), static_cast<float>(c.height / 2));
    EXPECT_EQ(moji.Text(), c.hit ? c.text : "");
  }
}

}  // namespace
}  // namespace vn::test::leader_block_test
