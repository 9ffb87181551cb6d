// The arming of commands through the Qt host: a click on a palette button arms its command once,
// and moving onto a button with Tab arms it as well, since the buttons arm on the focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/qt/qt_scenario.h"

namespace vn::command_buttons_qt_test {
namespace {

class CommandButtonsQt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(s.started()); }
  // Counts the runs of a button's arming handler.
  void count_arming(Control* c) {
    auto arm = c->GotFocus;
    c->GotFocus = [this, arm] {
      ++armed;
      arm();
    };
  }
  QWidget* w(Control* c) { return host->WidgetOf(*c); }

  test::QtScenario s;
  Form1* f = s.f.get();
  qt::FormHost* host = s.host;
  int armed = 0;
};

TEST_F(CommandButtonsQt, AClickOnAPaletteButtonArmsItsCommandOnce) {
  count_arming(f->Optsenbun);
  QWidget* b = w(f->Optsenbun);
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(f->ZukeiShurui, ZukeiShurui::Segment);
  EXPECT_TRUE(f->Textx->Visible());
  EXPECT_EQ(f->Text1->Text(), "左、中マウスで点をクリックするか、座標値をキーボードで打て。");
  // The focus went on into the x box, in the model and on the screen.
  EXPECT_TRUE(f->Textx->HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), w(f->Textx));
}

TEST_F(CommandButtonsQt, TabOntoAButtonArmsIt) {
  // Every palette option button records its arming. A button's arming moves the focus on (into
  // a box or onto the canvas), so Tab is pressed from a widget that keeps the focus, the first
  // in the focus chain whose Tab lands on a palette button.
  std::vector<std::string> armed_names;
  for (Control* c : {static_cast<Control*>(f->OptH), static_cast<Control*>(f->OptV),
                     static_cast<Control*>(f->OptK), static_cast<Control*>(f->Optsen),
                     static_cast<Control*>(f->Opten), static_cast<Control*>(f->Optsenbun),
                     static_cast<Control*>(f->Optenko), static_cast<Control*>(f->Optdaen),
                     static_cast<Control*>(f->Optten), static_cast<Control*>(f->Optshikaku),
                     static_cast<Control*>(f->OptKad), static_cast<Control*>(f->Optabu),
                     static_cast<Control*>(f->OptTencut), static_cast<Control*>(f->Optheikouidou),
                     static_cast<Control*>(f->Optsunhol), static_cast<Control*>(f->OptNc),
                     static_cast<Control*>(f->Optzokusei), static_cast<Control*>(f->OptTEXT)}) {
    auto arm = c->GotFocus;
    std::string name = c->Name();
    c->GotFocus = [&armed_names, arm, name] {
      armed_names.push_back(name);
      arm();
    };
  }
  // 全消 asks its question in a modal box when it gets the focus; the walk below must not stop
  // there.
  f->cmdCls->GotFocus = [] {};
  QWidget* start = w(f->Picmain);
  ASSERT_NE(start, nullptr);
  bool found = false;
  QWidget* c = start->nextInFocusChain();
  for (int tries = 0; c != start && tries < 3000 && !found; ++tries, c = c->nextInFocusChain()) {
    if (!((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled())) continue;
    armed_names.clear();
    c->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    if (QApplication::focusWidget() != c || !armed_names.empty()) continue;
    QTest::keyClick(c, Qt::Key_Tab);
    QApplication::processEvents();
    if (armed_names.empty()) continue;
    found = true;
    ASSERT_EQ(armed_names.size(), 1u);
    // Armed as by a click: its state, prompt and the focus in its first box.
    const std::string prompt = f->Text1->Text();
    const auto zukei = f->ZukeiShurui;
    const auto idou = f->IdouMode;
    EXPECT_FALSE(prompt.empty()) << armed_names[0];
    Control* b = f->form.Find(armed_names[0]);
    ASSERT_NE(b, nullptr);
    zukeibackcolorreset(*f);
    b->GotFocus();
    EXPECT_EQ(f->ZukeiShurui, zukei);
    EXPECT_EQ(f->IdouMode, idou);
    EXPECT_EQ(f->Text1->Text(), prompt);
  }
  EXPECT_TRUE(found);
}

TEST_F(CommandButtonsQt, TheDevelopmentButtonCanBeClickedAgainAfterItsDialog) {
  // Its handler ends with the focus away from the button, so a second click arms it again.
  count_arming(f->Opttenkai);
  QWidget* b = w(f->Opttenkai);
  ASSERT_NE(b, nullptr);
  // Each time, the dialog is left by "戻る" after a check passed in it (a 3D preview).
  s.on_modal_window = [this](QWidget* m) {
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form2") return false;
    Events::Run([this] {
      f->TenkaiOK = -1;
      TenkaiDialog(*f).w->Cmdcan->Press();
    });
    return true;
  };
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(QApplication::focusWidget(), w(f->Optclear));
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(armed, 2);
  s.on_modal_window = nullptr;
}

TEST_F(CommandButtonsQt, AClickOnTheMoveRotateButtonArmsIt) {
  count_arming(f->Optidoukaiten);
  QWidget* b = w(f->Optidoukaiten);
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(armed, 1);
  EXPECT_EQ(f->IdouMode, IdouMode::MoveRotate);
  EXPECT_EQ(f->Text1->Text(), "図形を枠かマウス左で選択せよ。");
}

TEST_F(CommandButtonsQt, ARightClickBesideTheCanvasPopsUpTheClipboardMenu) {
  QWidget* client = host->client();
  ASSERT_NE(client, nullptr);
  // A point of the window's own background, beside every control.
  QPoint empty(-1, -1);
  for (int y = client->height() - 2; y > 0 && empty.x() < 0; y -= 3)
    for (int x = client->width() - 2; x > 0; x -= 3)
      if (client->childAt(x, y) == nullptr) {
        empty = QPoint(x, y);
        break;
      }
  ASSERT_GE(empty.x(), 0);
  QTest::mouseClick(client, Qt::RightButton, {}, empty);
  QApplication::processEvents();
  QMenu* popup = host->MenuOf(*f->mnuPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  QAction* copy = nullptr;
  for (QAction* a : popup->actions())
    if (a->text() == QString::fromUtf8("図形コピー")) copy = a;
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  popup->close();
  QApplication::processEvents();
  EXPECT_EQ(f->ClipMode, ClipMode::Copy);
}

}  // namespace
}  // namespace vn::command_buttons_qt_test
