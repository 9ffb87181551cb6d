// The cutting-condition dialog on the Qt host: the menu item shows it modally with the start-up
// values; Enter in its boxes looks the conditions up; the close box hands them over, the pierce
// time with its tenths, and the Shibuya machine shows its D codes afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "nc/condition_dialog.h"
#include "nc/nc_conditions.h"
#include "shell/form_host.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::condition_dialog_qt_test {
namespace {

QAction* menu_item(QMenuBar* bar, const QString& menu, const QString& item) {
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

class ConditionDialogQt : public ::testing::Test {
 protected:
  void open(std::function<void(qt::FormHost&, FormNcTime&)> inside) {
    bool ran = false;
    s.on_modal_window = [&](QWidget* m) {
      auto* host = dynamic_cast<qt::FormHost*>(m);
      FormNcTime* d = FormNcTimeShown();
      if (host == nullptr || d == nullptr) return false;
      if (ran) return true;
      ran = true;
      // The keys reach the boxes of the active window only. On a busy machine this check can
      // come before the dialog shown has been made the active window: wait for it.
      if (!QTest::qWaitForWindowActive(host, 30000))
        ADD_FAILURE() << "the dialog never became the active window";
      inside(*host, *d);
      return true;
    };
    QAction* a = menu_item(s.host->menuBar(), "設定(&S)", "NC条件設定...");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(FormNcTimeShown(), nullptr);
    s.on_modal_window = nullptr;
  }
  static QLineEdit* edit(qt::FormHost& host, TextBox* box) {
    return qobject_cast<QLineEdit*>(host.WidgetOf(*box));
  }
  static void enter(qt::FormHost& host, TextBox* box, const char* text) {
    QLineEdit* e = edit(host, box);
    ASSERT_NE(e, nullptr) << box->Name();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
    QTest::keyClick(e, Qt::Key_Return);
  }
  static std::string shown(qt::FormHost& host, TextBox* box) {
    return edit(host, box)->text().toStdString();
  }

  test::QtScenario s;
  Form1& f = *s.f;
};

TEST_F(ConditionDialogQt, OpensModallyWithTheStartUpValuesAndHandsThemOverOnClosing) {
  ASSERT_TRUE(s.started());
  f.NcKishu = NcKishu::Shibuya;
  open([&](qt::FormHost& host, FormNcTime& d) {
    EXPECT_EQ(QApplication::activeModalWidget(), &host);
    EXPECT_EQ(host.windowTitle().toStdString(), "レーザ切断条件設定");
    EXPECT_EQ(shown(host, d.TextVcut), "1500");
    EXPECT_EQ(shown(host, d.TextVkegaki), "4000");
    EXPECT_EQ(shown(host, d.TextVsend), "6000");
    EXPECT_EQ(shown(host, d.TextTpias), "10");
    EXPECT_EQ(shown(host, d.TextItaatu), "6");
    EXPECT_EQ(NcJouken(f).NcJoukenSibuya, "I6");
    EXPECT_EQ(shown(host, d.TextKomatu), "12");
    EXPECT_EQ(shown(host, d.TextT), "6.0");
    EXPECT_TRUE(d.OptionZ[1]->Value());
    EXPECT_TRUE(d.OptionN[2]->Value());
    enter(host, d.TextItaatu, "3.2");
    EXPECT_EQ(NcJouken(f).NcJoukenSibuya, "I4");
    enter(host, d.TextItaatu, "3.19");
    EXPECT_EQ(NcJouken(f).NcJoukenSibuya, "I3");
    // The thinnest SS record pierces in 0.2 s.
    enter(host, d.TxtT, "0.4");
    EXPECT_EQ(shown(host, d.TextTpias), "0.2");
    enter(host, d.TxtT, "2.2");
    auto* comment = qobject_cast<QLabel*>(host.WidgetOf(*d.LblComent));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->text().toStdString(), "データが無い");
    enter(host, d.TextA, "7");
    EXPECT_EQ(shown(host, d.TextA), "07");
    enter(host, d.TextO, "12");
    EXPECT_EQ(shown(host, d.TextO), "13");
    enter(host, d.TextKomatu, "abc");
    EXPECT_EQ(shown(host, d.TextKomatu), "12");
    host.close();  // the close box
  });
  EXPECT_FLOAT_EQ(NcJouken(f).NcPiasJikan, 0.2f);
  EXPECT_EQ(f.NcSetsudanSokudo[0], 4000) << "the SS 0.4 record's cutting speed";
  EXPECT_EQ(f.NcDUchi, "07");
  EXPECT_EQ(f.Text1->Text(), "内形 D07  外形 D13");
}

}  // namespace
}  // namespace vn::condition_dialog_qt_test
