#include "support/qt/x11_user.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <utility>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn::test::x11 {

namespace {

// The server every tool and program goes to: the test's own while one lives, else DISPLAY.
QString& own_display() {
  static QString display;
  return display;
}

QProcessEnvironment environment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!own_display().isEmpty()) env.insert("DISPLAY", own_display());
  return env;
}

// The rows of the black canvas on the screen, down its left edge: where it begins and how many
// rows it has (an empty range when none).
std::pair<int, int> canvas_rows_on_screen(const QRect& window) {
  const QImage shot = Screenshot();
  if (shot.isNull()) return {-1, 0};
  const int x = window.left() + 5;
  const auto black = [&](int y) { return (shot.pixel(x, y) & 0xFFFFFF) == 0; };
  for (int y = window.top(); y + 20 < window.bottom() && y + 20 < shot.height(); ++y) {
    bool run = true;
    for (int k = 0; k < 20 && run; ++k) run = black(y + k);
    if (!run) continue;
    int end = y;
    while (end <= window.bottom() && end < shot.height() && black(end)) ++end;
    return {y, end - y};
  }
  return {-1, 0};
}

QSize screen_size() {
  QSize s;
  for (QByteArray line : RunTool("xwininfo", {"-root"}).split('\n')) {
    line = line.trimmed();
    const int v = line.mid(line.indexOf(':') + 1).trimmed().toInt();
    if (line.startsWith("Width:")) s.setWidth(v);
    if (line.startsWith("Height:")) s.setHeight(v);
  }
  return s;
}

}  // namespace

QByteArray RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.setProcessEnvironment(environment());
  p.start(tool, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(2000);
  }
  return p.readAllStandardOutput();
}

void Xdo(const QStringList& args) { RunTool("xdotool", args); }

void Click(QPoint at, int button) {
  Xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
  QThread::msleep(150);
  Xdo({"mousedown", QString::number(button)});
  QThread::msleep(60);
  Xdo({"mouseup", QString::number(button)});
  QThread::msleep(250);
}

void Keys(const QString& k) {
  Xdo({"key", k});
  QThread::msleep(250);
}

QImage Screenshot() {
  return QImage::fromData(RunTool("import", {"-window", "root", "png:-"}), "PNG");
}

QString WindowTitled(qint64 pid, const QString& title) {
  return QString::fromLatin1(RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                 QString::number(pid), "--name", title}))
      .split('\n', Qt::SkipEmptyParts)
      .value(0);
}

QString WaitForWindow(qint64 pid, const QString& title, int ms) {
  QElapsedTimer t;
  t.start();
  for (QString id; t.elapsed() < ms; QThread::msleep(100))
    if (!(id = WindowTitled(pid, title)).isEmpty()) return id;
  return {};
}

bool WaitForKeyboard(const QString& id, int ms) {
  QElapsedTimer t;
  t.start();
  for (; t.elapsed() < ms; QThread::msleep(100))
    if (FocusedWindow() == id) return true;
  return false;
}

bool WaitForWindowGone(qint64 pid, const QString& title, int ms) {
  QElapsedTimer t;
  t.start();
  for (; t.elapsed() < ms; QThread::msleep(100))
    if (WindowTitled(pid, title).isEmpty()) return true;
  return false;
}

QRect GeometryOf(const QString& id) {
  // xwininfo's absolute corner: under a reparenting window manager xdotool adds the frame's
  // offset twice.
  QRect r;
  for (QByteArray line : RunTool("xwininfo", {"-id", id}).split('\n')) {
    line = line.trimmed();
    const int v = line.mid(line.indexOf(':') + 1).trimmed().toInt();
    if (line.startsWith("Absolute upper-left X:")) r.moveLeft(v);
    if (line.startsWith("Absolute upper-left Y:")) r.moveTop(v);
    if (line.startsWith("Width:")) r.setWidth(v);
    if (line.startsWith("Height:")) r.setHeight(v);
  }
  return r;
}

QString FocusedWindow() {
  return QString::fromLatin1(RunTool("xdotool", {"getwindowfocus", "-f"})).trimmed();
}

QRect Placed(const Control* c) {
  QRect r(c->Left(), c->Top(), c->Width(), c->Height());
  for (const Control* box = c->Container(); box; box = box->Container())
    r.translate(box->Left(), box->Top());
  return r;
}

bool ToolsPresent() {
  for (const char* tool : {"xdotool", "import", "xwininfo", "xprop"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
  return true;
}

OwnXServer::OwnXServer(bool window_manager) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
  // The server names its display itself once it is ready (-displayfd 1: on its output).
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
  if (!server_.waitForStarted(5000)) return;
  QElapsedTimer t;
  t.start();
  QByteArray number;
  while (t.elapsed() < 10000 && !number.endsWith('\n')) {
    server_.waitForReadyRead(200);
    number += server_.readAllStandardOutput();
  }
  if (number.trimmed().isEmpty()) return;
  outer_ = own_display();
  own_display() = ":" + QString::fromLatin1(number.trimmed());
  if (window_manager) {
    if (QStandardPaths::findExecutable("openbox").isEmpty()) {
      own_display() = outer_;
      return;
    }
    wm_.setProcessEnvironment(environment());
    wm_.start("openbox", {});
    if (!wm_.waitForStarted(5000)) {
      own_display() = outer_;
      return;
    }
    // The manager has taken the screen when it names itself on the root window.
    for (t.restart(); t.elapsed() < 10000; QThread::msleep(100))
      if (RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) break;
  }
  display_ = own_display();
}

OwnXServer::~OwnXServer() {
  if (!display_.isEmpty()) own_display() = outer_;
  for (QProcess* p : {&wm_, &server_}) {
    if (p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(5000)) {
      p->kill();
      p->waitForFinished(2000);
    }
  }
}

Layout::Layout(QSize screen, QSize inner) : f(std::make_unique<Form1>()) {
  ui.screen.width = screen.width();
  ui.screen.height = screen.height();
  f->ui = &ui;
  f->form.ClientResized(inner.width(), inner.height());
  WireMainForm(*f);
  Form_Load(*f);
}

Layout::~Layout() = default;

bool Program::start() {
  QProcessEnvironment env = environment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("VORNEL_HOME", QString::fromStdString(home.path().string()));
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationDirPath() + "/../vornel", {});
  if (!p.waitForStarted(10000)) return false;
  // A sanitized build on a busy machine can take long to come up and to paint (a plain build on
  // two cores shared with a whole test run and other work was seen to take over a minute).
  window = WaitForWindow(p.processId(), "VN308", 120000);
  if (window.isEmpty()) return false;
  // A window manager may still be placing (maximising) the window, and its first paint may not
  // have come: it has settled when two looks at its place and at its canvas agree.
  frame = GeometryOf(window);
  std::pair<int, int> canvas{-1, 0};
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30000) {
    QThread::msleep(250);
    const QRect now = GeometryOf(window);
    const std::pair<int, int> seen = canvas_rows_on_screen(now);
    const bool settled = now == frame && seen == canvas && seen.first >= 0;
    frame = now;
    canvas = seen;
    if (settled) break;
  }
  const auto [canvas_top, canvas_rows] = canvas;
  if (canvas_top < 0) return false;
  // The program lays its window out for the size it asks for, before a window manager
  // maximises it: the inner height is the one whose layout gives the canvas seen. Its top then
  // gives the menu bar's height.
  const QSize screen = screen_size();
  for (int inner = frame.height(); inner > frame.height() - 150; --inner) {
    layout = std::make_unique<Layout>(screen, QSize(frame.width(), inner));
    if (std::abs(layout->f->Picmain->Height() - canvas_rows) <= 1) break;
  }
  const int bar = canvas_top - frame.top() - layout->f->Picmain->Top();
  inner_origin = frame.topLeft() + QPoint(0, bar);
  return bar >= 0;
}

QPoint Program::centre_of(const Control* c) const { return inner_origin + Placed(c).center(); }

Program::~Program() {
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished(5000);
  }
}

}  // namespace vn::test::x11
