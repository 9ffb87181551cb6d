// The pattern-parts dialog on the real form host: opened from its button, it shows only its
// frame; the keys wait for a figure; Enter moves on as Tab does; "主画面描画" hands the shown
// elements to the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>

#include "pattern/form3.h"
#include "pattern/pattern_render.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::pattern_dialog_qt_test {
namespace {

TEST(PatternDialogQt, OpensModallyAndHandsOverTheShownElements) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  bool busy = false, done = false;
  std::set<std::string> visible;
  double idle_factor = -1, moved_factor = -1;
  const Control* after_enter = nullptr;
  const Control* textb = nullptr;
  s.on_modal_window = [&](QWidget* m) {
    if (busy) return true;
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form3") return false;
    if (done) return true;
    busy = true;
    Form3& d = *PatternDialogOpen();
    Form3Window& w = *d.w;
    for (const auto& c : w.form.Controls()) {
      if (c->Kind() == ControlKind::Menu) continue;
      QWidget* widget = host->WidgetOf(*c);
      if (widget && widget->isVisible()) visible.insert(c->Name());
    }
    d.PatGentenYHi = 1.2;
    QWidget* key_target = host->WidgetOf(*w.Textfile);
    if (key_target) {
      key_target->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      QTest::keyClick(key_target, Qt::Key_Up);
    }
    QApplication::processEvents();
    idle_factor = d.PatGentenYHi;

    // A figure: a yellow line and a green circle.
    d.PatX[1] = 0, d.PatY[1] = 20;
    d.PatHankei[2] = 5, d.PatKakudo[2] = -6.28318530717958;
    d.PatX[2] = 0, d.PatY[2] = 20;
    d.PatPathKazu = 2;
    d.PatGamenHaba = 40, d.PatGentenXHi = 8;
    PatZukeiRender(f, d);
    d.PatZukeiAri = -1;
    if (key_target) QTest::keyClick(key_target, Qt::Key_Up);
    QApplication::processEvents();
    moved_factor = d.PatGentenYHi;

    w.boxes["texta"]->SetVisible(true);
    w.boxes["textb"]->SetVisible(true);
    textb = w.boxes["textb"];
    QApplication::processEvents();
    if (QWidget* a = host->WidgetOf(*w.boxes["texta"])) {
      a->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      QTest::keyClick(a, Qt::Key_Return);
      QApplication::processEvents();
      after_enter = w.form.ActiveControl();
    }
    done = true;
    if (QWidget* b = host->WidgetOf(*w.CmdNcDraw))
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    busy = false;
    return true;
  };
  s.press(f.OptPatern);
  for (int i = 0; i < 100 && f.SenSaigo == 0; ++i) QTest::qWait(20);
  EXPECT_TRUE(done);
  EXPECT_EQ(visible, (std::set<std::string>{"Lblfail", "Textfile", "CmdReturn", "CmdNcDraw", "pct1",
                                            "Label1"}));
  EXPECT_EQ(idle_factor, 1.2);
  EXPECT_DOUBLE_EQ(moved_factor, 1.44);
  EXPECT_EQ(after_enter, textb);
  ASSERT_EQ(f.SenSaigo, 1);
  EXPECT_EQ(f.SenIro[1], 0);
  EXPECT_EQ(std::max(f.SenY1[1], f.SenY2[1]), 20);
  ASSERT_EQ(f.EnSaigo, 1);
  EXPECT_EQ(f.EnIro[1], kPatGreen);
  EXPECT_EQ(f.PatSyugamen, 0);
  s.on_modal_window = nullptr;
  s.answer(kIdNo, "保存しますか");  // the window closes with the copied lines unsaved
}

}  // namespace
}  // namespace vn::test::pattern_dialog_qt_test
