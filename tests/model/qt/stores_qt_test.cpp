// The stores draw through the Qt canvas: a dashed line, an arc, a point and a Japanese text land
// on the pixels where they belong.
#include <gtest/gtest.h>

#include "state/form1.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "shell/qt_surface.h"

namespace vn::stores_qt_test {
namespace {

// 603 x 452 pixels (PixelHaba 600), a view 300 wide and 225 high about the origin: 2 pixels
// per drawing unit, the origin at pixel (300, 225).
class QtStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    qt::InstallFontSubstitutions();
    canvas.Resize(603, 452);
    canvas.SetBackColor(0);
    f.picmain = &canvas;
    f.GamenHi = 0.75f;
    f.PixelHaba = 600;
    f.GamenHaba = 300;
    f.GamenTakasa = 225;
    ApplyView(f);
    HairetsuShokika(f);
    f.SentakHaba = 2;
    f.GenzaiIro = kYellow;
  }
  int count_in(const Image& im, int x0, int y0, int x1, int y1, std::int32_t colour) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (x >= 0 && y >= 0 && x < im.width && y < im.height && im.at(x, y) == colour) ++n;
    return n;
  }
  static constexpr std::int32_t kYellow = 0x00FFFF;
  Form1 f;
  qt::QtSurface canvas;
};

TEST_F(QtStoreTest, DashedLineArcPointAndTextLandWhereTheyBelong) {
  // A dashed line along y = 50 from x = -100 to 100: pixel row 125, columns 100 to 300.
  canvas.SetDrawStyle(1);
  f.PenX1 = -100, f.PenY1 = 50, f.PenX2 = 100, f.PenY2 = 50;
  SenStock(f);
  // An arc of radius 40 about the origin from 0 to 180 degrees, solid.
  canvas.SetDrawStyle(0);
  f.PenCX = 0, f.PenCY = 0, f.PenR = 40, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 180;
  EnStock(f);
  // A point at (60, -60): pixel (420, 345).
  f.PenCX = 60, f.PenCY = -60;
  TenStock(f);
  // A text of height 20 with its top-left corner at (-120, -20): pixel (60, 265), 40 high.
  f.MojiIro = 0x00FF00;
  f.MojiHabaHi = 1;
  f.MojiFont = "ＭＳ ゴシック";
  f.MojiX = -120, f.MojiY = -20, f.MojiTakasa = 20, f.MojiKakudo = 0, f.MojiText = "寸法";
  JMojiStock(f, 0, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);

  const Image im = canvas.ScreenImage();
  ASSERT_FALSE(im.empty());

  // The dashed line: lit and unlit pixels alternate along its row, nothing above or below it.
  int lit = 0, gaps = 0;
  for (int x = 102; x <= 298; ++x) (im.at(x, 125) == kYellow ? lit : gaps)++;
  EXPECT_GT(lit, 40);
  EXPECT_GT(gaps, 20);
  EXPECT_EQ(count_in(im, 100, 115, 300, 121, kYellow), 0);

  // The arc: its top (300, 145) and its ends (380, 225), (220, 225) are drawn; its lower half
  // (300, 305) is not.
  EXPECT_GT(count_in(im, 298, 143, 302, 147, kYellow), 0);
  EXPECT_GT(count_in(im, 376, 221, 382, 227, kYellow), 0);
  EXPECT_GT(count_in(im, 218, 221, 224, 227, kYellow), 0);
  EXPECT_EQ(count_in(im, 290, 295, 310, 315, kYellow), 0);

  // The point: a dot four pixels wide.
  EXPECT_GE(count_in(im, 417, 342, 423, 348, kYellow), 4);
  EXPECT_EQ(count_in(im, 430, 330, 440, 360, kYellow), 0);

  // The text: green pixels inside its cell, two characters of about 40 pixels, none outside.
  EXPECT_GT(count_in(im, 60, 265, 140, 305, 0x00FF00), 60);
  EXPECT_EQ(count_in(im, 0, 0, 602, 250, 0x00FF00), 0);
  EXPECT_EQ(count_in(im, 0, 320, 602, 451, 0x00FF00), 0);
}

}  // namespace
}  // namespace vn::stores_qt_test
