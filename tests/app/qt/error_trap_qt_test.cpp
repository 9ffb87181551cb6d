// Run-time errors in the real main window on the offscreen Qt platform: an error in a button's
// handler, a canvas click or a value box's Enter shows one box, and the program runs on with its
// drawing; an error no procedure traps ends at the host's event dispatch the same way.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/form1.h"
#include "app/main_form.h"
#include "app/splash.h"
#include "base/runtime_error.h"
#include "model/stores.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/temp_home.h"

namespace vn::error_trap_qt_test {
namespace {

class ErrorTrapQt : public ::testing::Test {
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
    // Every box that opens is read and answered with OK.
    QObject::connect(&answer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr && modal != nullptr && modal->isVisible()) {
        modal->close();  // a dialog a button opened is left by its close box
        return;
      }
      if (box == nullptr || !box->isVisible()) return;
      boxes.push_back(box->text().toStdString());
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
      else box->close();
    });
    answer.start(20);
    // The drawing: one line, which every failure must leave in place.
    f->PenX1 = 0;
    f->PenY1 = 0;
    f->PenX2 = 50;
    f->PenY2 = 0;
    SenStock(*f);
    ASSERT_TRUE(HasTheLine());
    boxes.clear();
  }
  void TearDown() override {
    answer.stop();
    // The drawing is emptied so that the close asks nothing about saving it.
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i) f->SenJoutai[i] = kJoutaiErased;
    f->form.RequestClose();
    QApplication::processEvents();
  }
  QWidget* w(Control* c) { return host->WidgetOf(*c); }
  void Click(QWidget* target, Qt::MouseButton b, QPoint at) {
    QTest::mouseClick(target, b, {}, at);
    QApplication::processEvents();
  }
  void ClickButton(Control* c) {
    QWidget* b = w(c);
    ASSERT_NE(b, nullptr) << c->Name();
    ASSERT_TRUE(b->isVisible()) << c->Name();
    Click(b, Qt::LeftButton, QPoint(b->width() / 2, b->height() / 2));
  }
  QPoint CanvasPixel(double x, double y) {
    const Surface& s = f->Picmain->surface();
    const int inset = f->Picmain->BorderStyle() ? 2 : 0;
    return QPoint(static_cast<int>(std::lround(s.ToPixelX(x))) + inset,
                  static_cast<int>(std::lround(s.ToPixelY(y))) + inset);
  }
  // The program runs on with its drawing: the window is up, the line is there, and the next
  // command arms without a box.
  void ExpectRunningWithDrawing() {
    EXPECT_TRUE(host->isVisible());
    EXPECT_FALSE(Events::Running());
    EXPECT_TRUE(HasTheLine());
    // The closed box gives the window back.
    host->activateWindow();
    QApplication::setActiveWindow(host);
    QTest::qWait(10);
    const std::size_t shown = boxes.size();
    ClickButton(f->Optsenbun);
    EXPECT_EQ(f->ZukeiShurui, ZukeiShurui::Segment);
    EXPECT_EQ(boxes.size(), shown);
  }
  // The line of the drawing, wherever the table compaction moved it.
  bool HasTheLine() const {
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i)
      if (f->SenJoutai[i] != kJoutaiErased && f->SenX1[i] == 0 && f->SenY1[i] == 0 &&
          f->SenX2[i] == 50 && f->SenY2[i] == 0)
        return true;
    return false;
  }
  // Wraps a button's arming so that an error follows it.
  void FailAfterArming(Control* c, std::function<void()> fail) {
    auto arm = c->GotFocus;
    c->GotFocus = [arm, fail] {
      if (arm) arm();
      fail();
    };
  }

  test::TempHome home;
  std::unique_ptr<qt::QtUi> ui;
  std::unique_ptr<SplashForm> splash;
  std::unique_ptr<Form1> f;
  qt::FormHost* host = nullptr;
  QTimer answer;
  std::vector<std::string> boxes;
};

TEST_F(ErrorTrapQt, AnErrorInAButtonsHandlerShowsItsBoxOnce) {
  // A pattern element whose colour is no number: the copy fails with an overflow.
  PatternElement good;
  good.Shurui = -1;
  good.X2 = 100;
  good.Iro = 255;
  PatternElement bad = good;
  bad.Iro = 1e12;
  f->PatYouso = {PatternElement{}, good, bad, good};
  f->PatYousoKazu = 3;
  f->PatSyugamen = -1;
  ClickButton(f->OptPatern);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "6  " + ErrorDescription(kErrOverflow));
  ExpectRunningWithDrawing();
}

TEST_F(ErrorTrapQt, AnErrorInACanvasClickShowsItsBoxOnce) {
  // The curve's passing-point counter is full: the next point overflows it.
  f->ZukeiShurui = ZukeiShurui::Spline;
  f->TsukatenKazu = INT16_MAX;
  QWidget* canvas = w(f->Picmain);
  ASSERT_NE(canvas, nullptr);
  Click(canvas, Qt::MiddleButton, CanvasPixel(20, 20));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], " エラーNo6 :   " + ErrorDescription(kErrOverflow));
  EXPECT_EQ(f->TsukatenKazu, INT16_MAX);
  ExpectRunningWithDrawing();
}

TEST_F(ErrorTrapQt, AnErrorInAValueBoxsEnterShowsItsBoxOnce) {
  ClickButton(f->Optsenbun);
  QWidget* box = w(f->Textx);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  f->Textx->SetText("");
  QTest::keyClicks(box, "+");
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "13TEXTX= 型が一致しません。");
  EXPECT_EQ(f->Textx->Text(), "+");
  ExpectRunningWithDrawing();
}

// A handler with no trap of its own: the host's dispatch shows the run-time error box.
TEST_F(ErrorTrapQt, AnErrorNoHandlerTrapsShowsTheRunTimeErrorBoxOnce) {
  FailAfterArming(f->Optten, [this] { CheckIndex(f->SenSaigo + 1, f->SenSaigo); });
  ClickButton(f->Optten);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "9  " + ErrorDescription(kErrIndexOutOfRange));
  EXPECT_EQ(f->ZukeiShurui, ZukeiShurui::Point);  // the arming before the error stays
  ExpectRunningWithDrawing();
}

TEST_F(ErrorTrapQt, ALibraryFailureInAHandlerDoesNotEndTheProgram) {
  FailAfterArming(f->Optten, [] { (void)std::vector<int>{}.at(1); });
  ClickButton(f->Optten);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "5  " + ErrorDescription(kErrInvalidArgument));
  ExpectRunningWithDrawing();
}

}  // namespace
}  // namespace vn::error_trap_qt_test
