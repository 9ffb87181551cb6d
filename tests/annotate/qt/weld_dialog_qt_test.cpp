// The welding-symbol dialog in its real window on the offscreen Qt platform: a mouse click on a
// thumbnail and the preview it draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "annotate/weld_dialog.h"
#include "state/form1.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::weld_dialog_qt_test {
namespace {

TEST(WeldDialogQt, AThumbnailClickSelectsItOnceAndThePreviewLiesRightOfTheJoint) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  FormWel d(f);
  Form_Load(d);
  Form_Paint(d);
  s.qt_ui->Show(d.form);
  qt::FormHost& host = s.qt_ui->HostOf(d.form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QWidget* thumb = host.WidgetOf(*d.Pic1[35]);
  ASSERT_NE(thumb, nullptr);

  const int before = f.WelSenKazu;
  QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(thumb->width() / 2, thumb->height() / 2));
  QApplication::processEvents();
  const int by_mouse = f.WelSenKazu - before;
  EXPECT_EQ(f.WelKeijouNo, 35);
  EXPECT_EQ(d.Pic1[35]->BackColor(), 0xAA55FF);

  // The preview: the spot symbol in blue, wholly to the right of the joint of leader and line.
  const Image im = d.PicWel->surface().ScreenImage();
  int blue = 0, left_of_joint = 0;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (im.at(x, y) == 0xFF0000) {
        ++blue;
        left_of_joint += x <= f.WelGentenX;
      }
  EXPECT_GT(blue, 0);
  EXPECT_EQ(left_of_joint, 0);

  // The same selection made once from the code appends as much as the mouse click did.
  Pic1_Click(d, 9);
  const int again = f.WelSenKazu;
  Pic1_Click(d, 35);
  EXPECT_EQ(by_mouse, f.WelSenKazu - again);
  s.qt_ui->Unload(d.form);
}

}  // namespace
}  // namespace vn::weld_dialog_qt_test
