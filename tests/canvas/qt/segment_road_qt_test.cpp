// One request end to end in the real main window on the offscreen Qt platform: the segment
// button pressed with the mouse, two clicks on the canvas, and the segment in the line table,
// new until the next command settles it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QTest>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <memory>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "state/state_codes.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::segment_road_qt_test {
namespace {

class SegmentRoadQt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(s.started()); }
  void TearDown() override {
    // The drawing is emptied so that the close asks nothing about saving it.
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i) f->SenJoutai[i] = kJoutaiErased;
  }
  QWidget* w(Control* c) { return host->WidgetOf(*c); }
  // The widget pixel of a drawing point on the canvas (the widget's border inset included).
  QPoint CanvasPixel(double x, double y) { return s.canvas_point(x, y); }
  // The width of one canvas pixel in drawing units.
  double PixelSize() {
    const Surface& c = f->Picmain->surface();
    return std::fabs(c.ScaleWidth()) / c.ClientWidth();
  }
  void Click(QWidget* target, Qt::MouseButton b, QPoint at) {
    QTest::mouseClick(target, b, {}, at);
    QApplication::processEvents();
  }

  test::QtScenario s;
  Form1* f = s.f.get();
  qt::FormHost* host = s.host;
};

TEST_F(SegmentRoadQt, SegmentButtonAndTwoCanvasClicksStoreOneLine) {
  QWidget* button = w(f->Optsenbun);
  ASSERT_NE(button, nullptr);
  Click(button, Qt::LeftButton, QPoint(button->width() / 2, button->height() / 2));
  ASSERT_EQ(f->ZukeiShurui, 6);
  f->KrickShurui = 0;  // snap off: the clicks take the raw cursor points

  QWidget* canvas = w(f->Picmain);
  ASSERT_NE(canvas, nullptr);
  const std::int32_t before = f->SenSaigo;
  const QPoint start = CanvasPixel(0, 0);
  const QPoint end = CanvasPixel(100, 0);
  ASSERT_TRUE(canvas->rect().contains(start));
  ASSERT_TRUE(canvas->rect().contains(end));
  Click(canvas, Qt::MiddleButton, start);
  EXPECT_EQ(f->GomuMode, GomuMode::Shown);  // the release started the band
  QTest::mouseMove(canvas, CanvasPixel(50, 0));
  QApplication::processEvents();
  Click(canvas, Qt::MiddleButton, end);

  std::int32_t n = 0, stored = 0;
  for (std::int32_t i = before + 1; i <= f->SenSaigo; ++i)
    if (f->SenJoutai[i] != kJoutaiErased) {
      ++n;
      stored = i;
    }
  ASSERT_EQ(n, 1);
  const double px = PixelSize();
  EXPECT_EQ(f->SenJoutai[stored], kJoutaiNew);
  EXPECT_EQ(f->SenMugen[stored], 0);
  EXPECT_NEAR(f->SenX1[stored], 0, px);
  EXPECT_NEAR(f->SenY1[stored], 0, px);
  EXPECT_NEAR(f->SenX2[stored], 100, px);
  EXPECT_NEAR(f->SenY2[stored], 0, px);
  EXPECT_EQ(f->SenY1[stored], f->SenY2[stored]);  // both clicks on one pixel row
  EXPECT_EQ(f->SenKakudoArr[stored], 0);
  EXPECT_EQ(f->GomuMode, GomuMode::None);

  // Arming the next command settles the new segment: it becomes plain.
  QWidget* point = w(f->Optten);
  ASSERT_NE(point, nullptr);
  Click(point, Qt::LeftButton, QPoint(point->width() / 2, point->height() / 2));
  EXPECT_EQ(f->ZukeiShurui, ZukeiShurui::Point);
  n = 0;
  for (std::int32_t i = 1; i <= f->SenSaigo; ++i)
    if (f->SenJoutai[i] != kJoutaiErased) {
      ++n;
      stored = i;
    }
  ASSERT_EQ(n, 1);
  EXPECT_EQ(f->SenJoutai[stored], kJoutaiPlain);
  EXPECT_NEAR(f->SenX2[stored], 100, px);
}

}  // namespace
}  // namespace vn::segment_road_qt_test
