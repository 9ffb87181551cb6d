// The development dialog on the real form host: the user opens it from the main window, picks
// the dished-head film from its view menu, types the three values with Enter and presses the
// kind's button; the dialog closes and the main window draws the gore and fits the view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::develop_dialog_qt_test {
namespace {

TEST(DevelopDialogQt, TheFilmIsDevelopedFromTheDialogAsAUserDoesIt) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  const double haba = f.GamenHaba;
  bool busy = false, done = false;
  int dialog_width = 0;
  s.on_modal_window = [&](QWidget* m) {
    if (busy) return true;
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form2") return false;
    if (done) return true;
    busy = true;
    Form2Window& w = *TenkaiDialog(f).w;
    dialog_width = host->width();
    QMenuBar* bar = host->menuBar();
    EXPECT_NE(bar, nullptr);
    QAction* view = bar ? ActionNamed(bar->actions(), "表示(&V)") : nullptr;
    EXPECT_NE(view, nullptr);
    if (view && view->menu()) {
      QMenu* menu = view->menu();
      menu->popup(host->mapToGlobal(QPoint(0, 0)));  // its opening raises the title's click
      QApplication::processEvents();
      QAction* item = ActionNamed(menu->actions(), "鏡板貼付フイルム");
      EXPECT_NE(item, nullptr);
      if (item) item->trigger();
      menu->hide();
      QApplication::processEvents();
    }
    EXPECT_EQ(w.form.Caption(), "鏡板貼り付けフイルム");
    for (auto [box, text] : {std::pair{w.Txtsd, "600"}, {w.txtd, "1000"}, {w.txth, "8"}}) {
      QWidget* edit = host->WidgetOf(*box);
      EXPECT_NE(edit, nullptr);
      if (edit == nullptr) continue;
      edit->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      if (auto* line = qobject_cast<QLineEdit*>(edit)) line->selectAll();
      QTest::keyClicks(edit, text);
      QTest::keyClick(edit, Qt::Key_Return);
      QApplication::processEvents();
    }
    EXPECT_EQ(w.txth->Text(), "8");
    QWidget* button = host->WidgetOf(*w.ok("CmdQT"));
    EXPECT_NE(button, nullptr);
    done = true;
    if (button) QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
    busy = false;
    return true;
  };
  s.press(f.Opttenkai);
  for (int i = 0; i < 100 && f.SenSaigo == 0; ++i) QTest::qWait(20);
  EXPECT_TRUE(done);
  const int screen = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_EQ(dialog_width, static_cast<int>(std::lround(0.8 * screen)));
  if (screen == 1920) {
    EXPECT_EQ(dialog_width, 1536);
  }
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::DishedHeadFilm);
  EXPECT_DOUBLE_EQ(f.TenkaiD, 1000);
  EXPECT_DOUBLE_EQ(f.TenkaiSD, 600);
  EXPECT_DOUBLE_EQ(f.TenkaiH, 8);
  EXPECT_EQ(PatternOf(f, 0x00FFFF).lines.size(), 90u);  // the two edges of the gore
  EXPECT_NE(f.GamenHaba, haba);                         // the view fitted to it
  s.on_modal_window = nullptr;
  s.answer(kIdNo, "保存しますか");  // the window closes with the gore unsaved
}

}  // namespace
}  // namespace vn::test::develop_dialog_qt_test
