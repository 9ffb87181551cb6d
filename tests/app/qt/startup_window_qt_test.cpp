// The real main window through the Qt host: the splash gives way to the main window with its
// caption, the black canvas, the palette in two columns and the 3D buttons hidden.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <cmath>
#include <memory>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::startup_window_qt_test {
namespace {

TEST(StartupWindowQt, SplashThenTheMainWindowWithItsLayout) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  qt::QtUi& ui = *s.qt_ui;
  SplashForm* splash = s.splash.get();
  Form1* f = s.f.get();

  EXPECT_TRUE(splash->closed);
  EXPECT_FALSE(ui.HasHost(splash->form));
  qt::FormHost& host = ui.HostOf(f->form);
  EXPECT_TRUE(host.isVisible());
  EXPECT_EQ(host.windowTitle().toStdString(), "VN308");

  const double sw = f->MadoHaba, sh = f->MadoTakasa;
  ASSERT_GT(sw, 0);
  QWidget* canvas = host.WidgetOf(*f->Picmain);
  ASSERT_NE(canvas, nullptr);
  EXPECT_NEAR(canvas->x(), 0, 1);
  EXPECT_NEAR(canvas->y(), 0.075 * sh, 1);
  EXPECT_NEAR(canvas->width(), 0.888 * sw, 1);
  QWidget* palette = host.WidgetOf(*f->FramZukei);
  ASSERT_NE(palette, nullptr);
  EXPECT_NEAR(palette->x(), 0.89 * sw, 1);
  EXPECT_NEAR(palette->y(), 0.022 * sh, 1);

  // Two columns inside the palette, with their Japanese captions.
  auto* left = qobject_cast<QAbstractButton*>(host.WidgetOf(*f->OptH));
  auto* right = qobject_cast<QAbstractButton*>(host.WidgetOf(*f->OptV));
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->parentWidget(), palette);
  EXPECT_EQ(left->x(), 0);
  EXPECT_NEAR(right->x(), 0.075 * 11 * sw / 15, 1);
  EXPECT_EQ(left->text().toStdString(), "水平線");
  EXPECT_EQ(right->text().toStdString(), "垂直線");
  EXPECT_TRUE(left->isVisible());
  for (Control* hidden : {static_cast<Control*>(f->Opt3dHyouji), static_cast<Control*>(f->CmdBlock),
                          static_cast<Control*>(f->Opt3DM)}) {
    ASSERT_NE(host.WidgetOf(*hidden), nullptr);
    EXPECT_FALSE(host.WidgetOf(*hidden)->isVisible()) << hidden->Name();
  }

  // The canvas is black away from the origin mark.
  QImage shot = host.grab().toImage();
  shot.save("startup_window.png");  // beside the test binary, to look at
  QImage c = canvas->grab().toImage();
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c.pixelColor(10, 10), QColor(0, 0, 0));
  EXPECT_EQ(c.pixelColor(c.width() - 10, c.height() / 3), QColor(0, 0, 0));
}

}  // namespace
}  // namespace vn::startup_window_qt_test
