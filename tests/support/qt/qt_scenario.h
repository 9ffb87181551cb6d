// The scenario harness on the real form host: the program's start sequence (splash, then the main
// window) on the Qt platform, with the verbs acting through the widgets as a user's mouse and
// keyboard do. A modal box that the test did not queue an answer for fails the test and is
// closed, so that no step stops the test in a box.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/splash.h"
#include "shell/form_host.h"
#include "shell/qt_ui.h"
#include "support/scenario.h"

class QAction;

namespace vn::test {

// A window closed by an earlier test (or scenario) of the process ended the application, and once
// the application has been told to end, every event loop, a modal box's included, returns at once
// until the application's own loop runs again. This runs that loop and ends it at once, so that
// the next test starts with a running application. The Qt test main calls it before every test.
void ResumeApplication();

// The action of a menu or menu bar whose text is `text` ("表示(&V)"); null when there is none.
QAction* ActionNamed(const QList<QAction*>& actions, const QString& text);

class QtScenario : public Scenario {
 public:
  // Runs the start sequence and waits for the main window to be shown and active.
  QtScenario();
  // Closes the main window (a test that leaves a drawing answers the close's question itself).
  ~QtScenario() override;

  // Whether the main window came up exposed (a fixture asserts it before its test runs).
  bool started() const { return started_; }
  QWidget* widget(Control* c) const;
  // The widget pixel of a drawing point on the canvas (the canvas's border inset included).
  QPoint canvas_point(double x, double y) const;

  void focus(Control* c) override;
  void press(Control* c) override;
  void click(double x, double y, int button = kLeftButton, int shift = 0) override;
  void mouse_down(double x, double y, int button = kLeftButton, int shift = 0) override;
  void mouse_up(double x, double y, int button = kLeftButton, int shift = 0) override;
  void move(double x, double y, int buttons = 0, int shift = 0) override;
  void type(TextBox* box, const std::string& text) override;
  void key(int key_code, int shift = 0) override;
  void answer(int answer, const std::string& contains = "") override;
  const std::vector<ShownMessage>& shown_messages() const override { return shown_; }

  // A modal window other than a message box that the test expects (a dialog of the program): it
  // is handed the window while it is shown, and gives true when it dealt with it. Without it, or
  // when it gives false, the window fails the test and is closed.
  std::function<bool(QWidget*)> on_modal_window;

  std::unique_ptr<qt::QtUi> qt_ui;
  std::unique_ptr<SplashForm> splash;
  qt::FormHost* host = nullptr;

 private:
  struct Answer {
    int answer;
    std::string contains;
  };
  void watch_modal();
  QWidget* canvas_widget() const;
  std::deque<Answer> answers_;
  std::vector<ShownMessage> shown_;
  QTimer guard_;
  bool started_ = false;
};

}  // namespace vn::test
