// The bend-table dialog on the Qt host: the menu item shows it modally with its boxes where the
// layout puts them, the pair of the current composition hidden, and the blue instruction line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "develop/bend_table_dialog.h"
#include "files/atomic_write.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/temp_home.h"

namespace vn::bend_table_dialog_qt_test {
namespace {

class BendTableDialogQt : public ::testing::Test {
 protected:
  void SetUp() override {
    f.ui = &ui;
    WireMainForm(f);
    for (int i = 0; i < 14; ++i) {
      f.GoItaatu[i] = 1.0f + i;
      f.GoKyori[i] = 0.1f * i;
    }
    FormGouseiBoxesSet(f);
  }
  // Runs `inside` once the dialog is up, then opens it from the menu; returns when it closed.
  void open(std::function<void(qt::FormHost&, BendTableDialog&)> inside) {
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      BendTableDialog& d = BendTableDialogOf(f);
      if (ran || !ui.HasHost(d.form) || !ui.HostOf(d.form).isVisible()) return;
      ran = true;
      inside(ui.HostOf(d.form), d);
    });
    poll.start(10);
    Events::Run([&] { f.mnuGouseiSet->Click(); });
    EXPECT_TRUE(ran);
  }

  void TearDown() override {
    // The dropped host windows go before the dialog they showed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.reset();
  }

  test::TempHome home;
  qt::QtUi ui;
  // Picture boxes take Qt surfaces: the platform is in place before the window is made.
  static std::unique_ptr<Form1> make_window() {
    qt::InstallQtPlatform();
    return std::make_unique<Form1>();
  }
  std::unique_ptr<Form1> w = make_window();
  Form1& f = *w;
};

TEST_F(BendTableDialogQt, TheMenuItemShowsTheBoxesWhereTheLayoutPutsThem) {
  open([&](qt::FormHost& host, BendTableDialog& d) {
    EXPECT_EQ(host.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(host.windowTitle().toStdString(), "図形合成");
    EXPECT_EQ(QApplication::activeModalWidget(), &host);
    // Twips of the layout at 15 to the pixel.
    for (int i = 0; i <= 12; ++i) {
      QWidget* t1 = host.WidgetOf(*d.Text1[i]);
      QWidget* t2 = host.WidgetOf(*d.Text2[i]);
      ASSERT_TRUE(t1 && t2) << i;
      EXPECT_TRUE(t1->isVisible() && t2->isVisible()) << i;
      EXPECT_EQ(t1->geometry(), QRect((2280 + 720 * i) / 15, 16, 49, 25)) << i;
      EXPECT_EQ(t2->geometry(), QRect((i == 11 ? 10215 : 2280 + 720 * i) / 15, 48, 49, 25)) << i;
      EXPECT_EQ(qobject_cast<QLineEdit*>(t1)->text().toStdString(), std::to_string(1 + i)) << i;
      EXPECT_EQ(t1->font().pixelSize(), 13) << i;  // 10 points
    }
    EXPECT_FALSE(host.WidgetOf(*d.Text1[13])->isVisible());
    EXPECT_FALSE(host.WidgetOf(*d.Text2[13])->isVisible());
    EXPECT_EQ(d.Text1[13]->Text(), "14");
    auto* line = qobject_cast<QLabel*>(host.WidgetOf(*d.Label3));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), "板厚と曲げ加工による中立面移動量を好きなように変えよ");
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(line->pos(), QPoint(176, 88));
    EXPECT_GE(line->width(), line->sizeHint().width());  // the whole line shows
    auto* save = qobject_cast<QPushButton*>(host.WidgetOf(*d.Command1));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text().toStdString(), "保存して戻る");
    EXPECT_EQ(save->geometry(), QRect(40, 80, 105, 41));
    host.close();  // the close box
  });
  BendTableDialog& d = BendTableDialogOf(f);
  EXPECT_FALSE(d.form.Visible());
  EXPECT_FALSE(ui.HasHost(d.form));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "Go.TXT"));
}

TEST_F(BendTableDialogQt, ItsButtonSavesTheTableAndClosesIt) {
  open([&](qt::FormHost& host, BendTableDialog& d) {
    auto* box = qobject_cast<QLineEdit*>(host.WidgetOf(*d.Text2[5]));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "2.5mm");
    QTest::mouseClick(host.WidgetOf(*d.Command1), Qt::LeftButton);
  });
  EXPECT_EQ(f.GoKyori[5], 2.5f);
  const std::string text = ReadWholeFile(home.path() / "Go.TXT");
  EXPECT_EQ(text.substr(0, 10), " 1 \r\n 0 \r\n");
  EXPECT_NE(text.find("\r\n 6 \r\n 2.5 \r\n 7 \r\n"), std::string::npos);
  EXPECT_FALSE(BendTableDialogOf(f).form.Visible());
}

}  // namespace
}  // namespace vn::bend_table_dialog_qt_test
