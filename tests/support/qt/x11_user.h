// The real vornel executable on an X server, driven from outside as a user does with the mouse
// and keys (xdotool), and looked at on the screen (ImageMagick's import).
//
// A test may run on an X server of its own (OwnXServer), with or without a window manager, so
// that what it starts never meets the windows of tests running beside it; every tool and the
// program then go to that server.
//
// Where the controls lie comes from the program's own layout for the window's inner size, the
// menu bar's height from a screenshot (the canvas's black top edge).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn {
class Control;
struct Form1;
}  // namespace vn

namespace vn::test::x11 {

// Runs a tool to its end (at most 10 s) on the current server and returns what it printed.
QByteArray RunTool(const QString& tool, const QStringList& args);
void Xdo(const QStringList& args);
// A click as a hand makes it: the pointer comes to rest, then the button goes down and up.
void Click(QPoint at, int button);
void Keys(const QString& k);
QImage Screenshot();

// The visible window of that title that the process shows: its id, or empty.
QString WindowTitled(qint64 pid, const QString& title);
QString WaitForWindow(qint64 pid, const QString& title, int ms);
// Waits until the window of that id holds the keyboard; true when it does within ms. A window
// shows before it takes the keyboard, and keys sent in between go to the window that had it.
bool WaitForKeyboard(const QString& id, int ms);
// Waits until the process shows no window of that title; true when it went within ms.
bool WaitForWindowGone(qint64 pid, const QString& title, int ms);
QRect GeometryOf(const QString& id);
// The window that has the keyboard, as the X server sees it.
QString FocusedWindow();

// A control's place in the window's inner area, its frames' places added.
QRect Placed(const Control* c);

// True when xdotool, import, xwininfo and xprop are there (and, for OwnXServer, Xvfb).
bool ToolsPresent();

// An Xvfb server of the test's own (1600 x 1000), optionally with the openbox window manager on
// it; while it lives, the tools and the programs started here use it.
class OwnXServer {
 public:
  explicit OwnXServer(bool window_manager);
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;
  bool ok() const { return !display_.isEmpty(); }
  const QString& display() const { return display_; }

 private:
  QProcess server_, wm_;
  QString display_, outer_;
};

// The main window's layout for an inner area of that size, as the program lays it out.
struct Layout {
  ScriptedUi ui;
  std::unique_ptr<Form1> f;
  Layout(QSize screen, QSize inner);
  ~Layout();
};

// The program, started in a temporary program folder on the current server.
struct Program {
  TempHome home;
  QProcess p;
  QString window;
  QRect frame;
  QPoint inner_origin;
  std::unique_ptr<Layout> layout;

  // Starts it and waits for its main window; false when it did not come up.
  bool start();
  QPoint centre_of(const Control* c) const;
  ~Program();
};

}  // namespace vn::test::x11
