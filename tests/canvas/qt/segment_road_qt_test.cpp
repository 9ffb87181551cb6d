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
#include "platform/qt/form_host.h"
#include "platform/qt/qt_ui.h"
#include "support/temp_home.h"

namespace vn {
namespace {

class SegmentRoadQt : public ::testing::Test {
 protected:
  void SetUp() override {
    qt::InstallQtPlatform();
    ui = std::make_unique<qt::QtUi>("Vornel");
    splash = std::make_unique<SplashForm>();
    f = std::make_unique<Form1>();
    f->ui = ui.get();
    WireMainForm(*f);
    Form1* main = f.get();
    qt::QtUi* u = ui.get();
    f->MeasureClient = [u, main] {
      qt::FormHost& host = u->HostOf(main->form);
      host.resize(main->form.Width(), main->form.Height());
      if (host.layout()) host.layout()->activate();
      main->form.ClientResized(host.client()->width(), host.client()->height());
    };
    RunStartSequence(*ui, *splash, *f);
    QApplication::processEvents();
    host = &ui->HostOf(f->form);
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    QApplication::setActiveWindow(host);
    QTest::qWait(10);
    // No step of the request may stop in a modal box: one that opens is closed and fails.
    QObject::connect(&guard, &QTimer::timeout, [] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<QMessageBox*>(m);
        ADD_FAILURE() << "modal box: " << (box ? box->text().toStdString() : m->metaObject()->className());
        m->close();
      }
    });
    guard.start(500);
  }
  void TearDown() override {
    // The drawing is emptied so that the close asks nothing about saving it.
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i) f->SenJoutai[i] = 0;
    guard.stop();
    f->form.RequestClose();
    QApplication::processEvents();
  }
  QWidget* w(Control* c) { return host->WidgetOf(*c); }
  // The widget pixel of a drawing point on the canvas (the widget's border inset included).
  QPoint CanvasPixel(double x, double y) {
    const Surface& s = f->Picmain->surface();
    const int inset = f->Picmain->BorderStyle() ? 2 : 0;
    return QPoint(static_cast<int>(std::lround(s.ToPixelX(x))) + inset,
                  static_cast<int>(std::lround(s.ToPixelY(y))) + inset);
  }
  // The width of one canvas pixel in drawing units.
  double PixelSize() {
    const Surface& s = f->Picmain->surface();
    return std::fabs(s.ScaleWidth()) / s.ClientWidth();
  }
  void Click(QWidget* target, Qt::MouseButton b, QPoint at) {
    QTest::mouseClick(target, b, {}, at);
    QApplication::processEvents();
  }

  test::TempHome home;
  std::unique_ptr<qt::QtUi> ui;
  std::unique_ptr<SplashForm> splash;
  std::unique_ptr<Form1> f;
  qt::FormHost* host = nullptr;
  QTimer guard;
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
  EXPECT_EQ(f->GomuMode, 10);  // the release started the band
  QTest::mouseMove(canvas, CanvasPixel(50, 0));
  QApplication::processEvents();
  Click(canvas, Qt::MiddleButton, end);

  std::int32_t n = 0, stored = 0;
  for (std::int32_t i = before + 1; i <= f->SenSaigo; ++i)
    if (f->SenJoutai[i] != 0) {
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
  EXPECT_EQ(f->GomuMode, 0);

  // Arming the next command settles the new segment: it becomes plain.
  QWidget* point = w(f->Optten);
  ASSERT_NE(point, nullptr);
  Click(point, Qt::LeftButton, QPoint(point->width() / 2, point->height() / 2));
  EXPECT_EQ(f->ZukeiShurui, 9);
  n = 0;
  for (std::int32_t i = 1; i <= f->SenSaigo; ++i)
    if (f->SenJoutai[i] != 0) {
      ++n;
      stored = i;
    }
  ASSERT_EQ(n, 1);
  EXPECT_EQ(f->SenJoutai[stored], kJoutaiPlain);
  EXPECT_NEAR(f->SenX2[stored], 100, px);
}

}  // namespace
}  // namespace vn
