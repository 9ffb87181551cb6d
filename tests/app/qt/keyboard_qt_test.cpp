// The main window's keyboard through the Qt host: the window sees a key before the value box
// that has the focus, and the auto-repeat of a held key keeps its flag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::keyboard_qt_test {
namespace {

class KeyboardQt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(s.started()); }
  // Puts the focus into Textx (shown) the way a command does, and waits for the widget to have it.
  QWidget* focus_textx() {
    f->Textx->SetVisible(true);
    Events::Run([this] { f->form.SetFocus(*f->Textx); });
    Events::Drain();
    QApplication::processEvents();
    QWidget* box = host->WidgetOf(*f->Textx);
    if (box != nullptr && QApplication::focusWidget() != box) box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    return box;
  }

  test::QtScenario s;
  Form1* f = s.f.get();
  qt::FormHost* host = s.host;
};

TEST_F(KeyboardQt, EnterTypedIntoTextxReachesTheWindowFirstThenTheBox) {
  QWidget* box = focus_textx();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), box);
  ASSERT_TRUE(f->form.KeyPreview);

  std::vector<std::string> order;
  auto window_key = f->form.KeyDown;
  f->form.KeyDown = [&order, window_key](int& key, int shift) {
    if (key == kKeyReturn) order.push_back("Form_KeyDown");
    if (window_key) window_key(key, shift);
  };
  auto box_key = f->Textx->KeyDown;
  f->Textx->KeyDown = [&order, box_key](int& key, int shift) {
    if (key == kKeyReturn) order.push_back("Textx_KeyDown");
    if (box_key) box_key(key, shift);
  };

  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"Form_KeyDown", "Textx_KeyDown"}));
}

TEST_F(KeyboardQt, TheAutoRepeatOfAHeldCtrlKeepsTheAngleFlag) {
  QWidget* box = focus_textx();
  ASSERT_NE(box, nullptr);
  f->ZukeiShurui = ZukeiShurui::Segment;  // the segment command snaps its angle while Ctrl is held
  QTest::keyPress(box, Qt::Key_Control, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(f->CtrlFlag, CtrlFlag::Held);
  // A held key repeats as release-and-press pairs marked auto-repeat.
  QKeyEvent repeat_up(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, QString(), true);
  QApplication::sendEvent(box, &repeat_up);
  QApplication::processEvents();
  EXPECT_EQ(f->CtrlFlag, CtrlFlag::Held);  // a click now still sees Ctrl held
  QKeyEvent repeat_down(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
  QApplication::sendEvent(box, &repeat_down);
  QApplication::processEvents();
  EXPECT_EQ(f->CtrlFlag, CtrlFlag::Held);
  QTest::keyRelease(box, Qt::Key_Control);
  QApplication::processEvents();
  EXPECT_EQ(f->CtrlFlag, CtrlFlag::Up);
}

TEST_F(KeyboardQt, F12AndF11ReachTheWindowFromAValueBox) {
  QWidget* box = focus_textx();
  ASSERT_NE(box, nullptr);
  f->TextMoji->SetText("SUS304");
  QTest::keyClick(box, Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(f->TextMoji->Text(), "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_EQ(f->TextMoji->Text(), "SUS304");
}

}  // namespace
}  // namespace vn::keyboard_qt_test
