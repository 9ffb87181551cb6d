// On the Qt canvas the view labels are set in the Mincho face their font name stands for.
#include <gtest/gtest.h>

#include <QImage>

#include "shell/qt_surface.h"
#include "model/primitives.h"
#include "model/view.h"
#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn::view_labels_qt_test {
namespace {

// The labels drawn on a black canvas, with the label font given another name.
QImage LabelsIn(const char* font_name) {
  qt::InstallFontSubstitutions();
  qt::QtSurface canvas;
  canvas.Resize(1203, 902);
  canvas.SetBackColor(0);
  Form1 f;
  f.picmain = &canvas;
  f.GamenHi = 0.75f;
  f.PixelHaba = 1200;
  f.GamenHaba = 300;
  f.GamenTakasa = 225;
  ApplyView(f);
  canvas.Cls();
  SanmenMojiPrint(f);
  if (font_name != nullptr) {
    // The same three texts again over a cleared canvas, in the named face.
    canvas.Cls();
    const char* texts[] = {"正", "平", "側"};
    const double h = f.MojiTakasa;
    const double corners[3][2] = {{-1.5 * h, 0}, {-1.5 * h, h}, {0, 0}};
    for (int k = 0; k < 3; ++k) {
      f.MojiText = texts[k];
      f.MojiX = corners[k][0];
      f.MojiY = corners[k][1];
      f.MojiFont = font_name;
      JMojiPrintSub(f, &canvas);
    }
  }
  return canvas.screen().copy();
}

int LitPixels(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFF) != 0;
  return n;
}

TEST(ViewLabelsQt, TheLabelsRenderInIPAMincho) {
  const QImage labels = LabelsIn(nullptr);
  EXPECT_GT(LitPixels(labels), 100);  // glyphs, not empty boxes
  EXPECT_EQ(labels, LabelsIn("IPAMincho"));
  EXPECT_NE(labels, LabelsIn("IPAGothic"));
}

}  // namespace
}  // namespace vn::view_labels_qt_test
