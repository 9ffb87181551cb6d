// The Qt host honours a text box's input-method setting: numeric value boxes take keys without
// the Japanese conversion, the text box keeps it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "platform/controls.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"

namespace vn::qt::value_box_ime_qt_test {
namespace {

TEST(ValueBoxInputMethod, NumericBoxesAreBuiltWithoutInputMethod) {
  InstallQtPlatform();
  Form form("Form1");
  form.Move(0, 0, 320, 200);
  TextBox& numeric = form.Add<TextBox>("Textx");
  numeric.Move(10, 10, 100, 24);
  numeric.InputMethodOff = true;
  TextBox& text = form.Add<TextBox>("TextMoji");
  text.Move(10, 50, 100, 24);
  auto host = std::make_unique<FormHost>(form);
  form.SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  auto* n = qobject_cast<QLineEdit*>(host->WidgetOf(numeric));
  auto* t = qobject_cast<QLineEdit*>(host->WidgetOf(text));
  ASSERT_NE(n, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(n->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(t->testAttribute(Qt::WA_InputMethodEnabled));
  host.reset();
}

}  // namespace
}  // namespace vn::qt::value_box_ime_qt_test
