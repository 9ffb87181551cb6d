// Rubber bands on the Qt canvas: a frame box and a fence drawn, moved and erased with the
// inverting pen leave every pixel as it was.
#include <gtest/gtest.h>

#include <string>

#include "state/form1.h"
#include "canvas/mouse_down.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_up.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "shell/qt_surface.h"

namespace vn::rubber_band_qt_test {
namespace {

class QtRubberBand : public testing::Test {
 protected:
  void SetUp() override {
    qt::InstallFontSubstitutions();
    canvas.Resize(603, 452);
    canvas.SetBackColor(0);
    canvas.SetAutoRedraw(true);
    f.picmain = &canvas;
    f.GamenHi = 0.75f;
    f.PixelHaba = 600;
    f.GamenHaba = 300;
    f.GamenTakasa = 225;
    ApplyView(f);
    HairetsuShokika(f);
    f.SentakHaba = 2;
    // Something under the band: a yellow line, a green circle, on a black canvas.
    f.GenzaiIro = 0x00FFFF;
    f.PenX1 = -120, f.PenY1 = -80, f.PenX2 = 110, f.PenY2 = 90;
    SenStock(f);
    f.GenzaiIro = 0x00FF00;
    f.PenCX = 10, f.PenCY = 5, f.PenR = 50, f.PenKaishiKaku = 0, f.PenShuuryouKaku = 360;
    EnStock(f);
    canvas.SetDrawMode(13);
  }
  void Press(int b, float x, float y) { Picmain_MouseDown(f, b, 0, x, y); }
  // The pixels that differ, for the failure message.
  static std::string diff(const Image& a, const Image& b) {
    std::string out;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        if (a.at(x, y) != b.at(x, y) && ++n <= 5)
          out += " (" + std::to_string(x) + "," + std::to_string(y) + ":" +
                 std::to_string(a.at(x, y)) + "->" + std::to_string(b.at(x, y)) + ")";
    return std::to_string(n) + " pixels differ" + out;
  }
  Form1 f;
  qt::QtSurface canvas;
};

TEST_F(QtRubberBand, FrameBoxLeavesTheCanvasBitIdentical) {
  f.HaniSentak = HaniSentak::Outside;  // outside: the frame marks nothing that would be redrawn
  f.NestMode = NestMode::On;           // and the release hands the frame to nothing
  Press(4, -60, -40);  // the press settles the new entities first
  const Image before = canvas.PersistentImage();
  Picmain_MouseUp(f, 4, 0, -60, -40);
  ASSERT_EQ(f.GomuMode, 10);
  for (float t = 0; t <= 1; t += 0.125f) Picmain_MouseMove(f, 0, 0, -50 + 150 * t, -30 + 90 * t);
  EXPECT_NE(canvas.PersistentImage(), before);  // the band is shown
  Press(4, 90, 60);
  Picmain_MouseUp(f, 4, 0, 90, 60);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(canvas.DrawMode(), 13);
  EXPECT_TRUE(canvas.PersistentImage() == before) << diff(before, canvas.PersistentImage());
}

TEST_F(QtRubberBand, TrimFenceLeavesTheCanvasBitIdentical) {
  f.SyuseiShurui = SyuseiShurui::LineLength;
  f.HaniSentak = HaniSentak::Inside;
  // The fence highlights the plain entities it crosses; here only its band is looked at.
  f.SenJoutai[f.SenSaigo] = kJoutaiSelected;
  f.EnJoutai[f.EnSaigo] = kJoutaiSelected;
  Press(4, -100, 70);
  const Image before = canvas.PersistentImage();
  Picmain_MouseUp(f, 4, 0, -100, 70);
  ASSERT_EQ(f.GomuMode, 10);
  for (float t = 0; t <= 1; t += 0.1f) Picmain_MouseMove(f, 0, 0, -90 + 190 * t, 60 - 140 * t);
  Picmain_MouseMove(f, 0, 0, 100, -80);
  Press(4, 100, -80);
  Picmain_MouseUp(f, 4, 0, 100, -80);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_TRUE(canvas.PersistentImage() == before) << diff(before, canvas.PersistentImage());
}

}  // namespace
}  // namespace vn::rubber_band_qt_test
