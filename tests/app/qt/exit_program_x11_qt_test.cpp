// The real vornel executable on the X server the tests run in (xcb platform), driven from outside
// as a user would with the mouse and keys: 点 and a middle click on the canvas put a point into
// the drawing, ファイル > 終了 (Alt+F, X) asks whether to save it, and the answer decides:
// いいえ ends the process at once without saving, キャンセル keeps the program running with
// the drawing (a second 終了 asks again).
//
// The input goes through the X server (xdotool); where the buttons lie comes from the program's
// own layout for the window's inner size, the menu bar's height from a screenshot (the canvas's
// black top edge).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::exit_program_x11_qt_test {
namespace {

namespace fs = std::filesystem;

// Runs a tool to its end (at most 10 s) and returns what it printed.
QByteArray run_tool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(2000);
  }
  return p.readAllStandardOutput();
}

void xdo(const QStringList& args) { run_tool("xdotool", args); }

// A click as a hand makes it: the pointer comes to rest, then the button goes down and up.
void click(QPoint at, int button) {
  xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
  QThread::msleep(150);
  xdo({"mousedown", QString::number(button)});
  QThread::msleep(60);
  xdo({"mouseup", QString::number(button)});
  QThread::msleep(250);
}

void keys(const QString& k) {
  xdo({"key", k});
  QThread::msleep(250);
}

// The visible window of that title that the process shows: its id, or empty. (Other tests may
// show windows of the same title on the same server.)
QString window_titled(qint64 pid, const QString& title) {
  return QString::fromLatin1(run_tool("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                  QString::number(pid), "--name", title}))
      .split('\n', Qt::SkipEmptyParts)
      .value(0);
}

QString wait_for_window(qint64 pid, const QString& title, int ms) {
  QElapsedTimer t;
  t.start();
  for (QString id; t.elapsed() < ms; QThread::msleep(100))
    if (!(id = window_titled(pid, title)).isEmpty()) return id;
  return {};
}

QRect geometry_of(const QString& id) {
  QRect r;
  for (const QByteArray& line :
       run_tool("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
    const int v = line.mid(line.indexOf('=') + 1).toInt();
    if (line.startsWith("X=")) r.moveLeft(v);
    if (line.startsWith("Y=")) r.moveTop(v);
    if (line.startsWith("WIDTH=")) r.setWidth(v);
    if (line.startsWith("HEIGHT=")) r.setHeight(v);
  }
  return r;
}

// The place of a control in the window's inner area, its frames' places added.
QRect placed(const Control* c) {
  QRect r(c->Left(), c->Top(), c->Width(), c->Height());
  for (const Control* box = c->Container(); box; box = box->Container())
    r.translate(box->Left(), box->Top());
  return r;
}

// The main window's layout for an inner area of that size, as the program lays it out.
struct Layout {
  test::ScriptedUi ui;
  std::unique_ptr<Form1> f = std::make_unique<Form1>();
  Layout(QSize screen, QSize inner) {
    ui.screen.width = screen.width();
    ui.screen.height = screen.height();
    f->ui = &ui;
    f->form.ClientResized(inner.width(), inner.height());
    WireMainForm(*f);
    Form_Load(*f);
  }
};

// The first row, from the top of the window, where the black canvas begins (-1 when none).
int canvas_top_on_screen(const QRect& window) {
  const QImage shot = QImage::fromData(run_tool("import", {"-window", "root", "png:-"}), "PNG");
  if (shot.isNull()) return -1;
  const int x = window.left() + 5;
  for (int y = window.top(); y + 20 < window.bottom() && y + 20 < shot.height(); ++y) {
    bool black = true;
    for (int k = 0; k < 20 && black; ++k) black = (shot.pixel(x, y + k) & 0xFFFFFF) == 0;
    if (black) return y;
  }
  return -1;
}

struct Program {
  test::TempHome home;
  QProcess p;
  QString window;
  QRect frame;
  QPoint inner_origin;
  std::unique_ptr<Layout> layout;

  bool start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("VORNEL_HOME", QString::fromStdString(home.path().string()));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/../vornel", {});
    if (!p.waitForStarted(10000)) return false;
    window = wait_for_window(p.processId(), "VN308", 20000);
    if (window.isEmpty()) return false;
    QThread::msleep(500);  // the first paint
    frame = geometry_of(window);
    const int canvas_top = canvas_top_on_screen(frame);
    if (canvas_top < 0) return false;
    // The inner area lies below the menu bar; its height follows from where the canvas begins.
    int bar = 0;
    for (int round = 0; round < 2; ++round) {
      layout = std::make_unique<Layout>(QSize(frame.right() + 1, frame.bottom() + 1),
                                        QSize(frame.width(), frame.height() - bar));
      bar = canvas_top - frame.top() - layout->f->Picmain->Top();
    }
    inner_origin = frame.topLeft() + QPoint(0, bar);
    return bar >= 0;
  }
  QPoint centre_of(const Control* c) const { return inner_origin + placed(c).center(); }
  // 点, then a middle click on the canvas: a point where the click was. The window is raised
  // first (other tests may show windows over it on the same server), and the screen is looked
  // at afterwards: true when something was drawn where the click was.
  bool add_point() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      xdo({"windowraise", window});
      click(centre_of(layout->f->Optten), 1);
      xdo({"windowraise", window});
      // Away from the middle of the canvas, where the origin mark is drawn.
      const QRect canvas = placed(layout->f->Picmain);
      const QPoint at = inner_origin + canvas.topLeft() +
                        QPoint(canvas.width() * 7 / 10, canvas.height() * 6 / 10);
      click(at, 2);
      QThread::msleep(300);
      if (drawn_near(at)) return true;
    }
    return false;
  }
  static bool drawn_near(QPoint at) {
    const QImage shot = QImage::fromData(run_tool("import", {"-window", "root", "png:-"}), "PNG");
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        const QPoint p = at + QPoint(dx, dy);
        if (shot.valid(p) && (shot.pixel(p) & 0xFFFFFF) != 0) return true;
      }
    return false;
  }
  // ファイル > 終了 by its access keys; true when the save question came. On a busy machine the
  // X can reach the window before the menu has opened, which leaves the menu open and asks
  // nothing: Esc closes it and the keys go again (a lost drawing never asks, however often).
  bool exit_is_asked() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      // The keys go to the window with the input focus; with no window manager nobody gives it
      // back to the main window when a box closes.
      xdo({"windowraise", window});
      xdo({"windowfocus", "--sync", window});
      keys("alt+f");
      QThread::msleep(250 * attempt);
      keys("x");
      if (!wait_for_window(p.processId(), QString::fromUtf8("ＶＯＲＮＥＬ"), 5000).isEmpty())
        return true;
      keys("Escape");
    }
    return false;
  }
  ~Program() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(5000);
    }
  }
};

bool tools_present() {
  return qEnvironmentVariableIsSet("DISPLAY") &&
         !QStandardPaths::findExecutable("xdotool").isEmpty() &&
         !QStandardPaths::findExecutable("import").isEmpty();
}

int snapshot_files(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += e.path().filename().string().rfind("UnDo", 0) == 0;
  return n;
}

TEST(ExitProgramX11, NoEndsWithoutSavingAndCancelKeepsTheProgramWithItsDrawing) {
  if (!tools_present()) GTEST_SKIP() << "needs an X display, xdotool and ImageMagick's import";
  struct Case {
    const char* answer;
    const char* keys;  // the answer's key in the question box
    bool ends;
  };
  for (const Case& c : {Case{"いいえ", "alt+n", true}, Case{"キャンセル", "Escape", false}}) {
    Program run;
    ASSERT_TRUE(run.start()) << c.answer << ": the program's window did not come up";
    ASSERT_TRUE(run.add_point()) << c.answer << ": no point appeared where the canvas was clicked";
    ASSERT_TRUE(run.exit_is_asked()) << c.answer << ": 終了 on a changed drawing asked nothing";
    keys(c.keys);
    if (c.ends) {
      ASSERT_TRUE(run.p.waitForFinished(2000)) << c.answer << ": the process runs on";
      EXPECT_EQ(run.p.exitStatus(), QProcess::NormalExit) << c.answer;
      EXPECT_EQ(run.p.exitCode(), 0) << c.answer;
      // Nothing saved: no drawing file, no backup of one point; the shutdown removed the
      // run's undo files.
      for (const auto& e : fs::directory_iterator(run.home.path()))
        EXPECT_NE(e.path().extension(), ".iow") << c.answer << ": " << e.path();
      EXPECT_EQ(snapshot_files(run.home.path()), 0) << c.answer;
    } else {
      EXPECT_FALSE(run.p.waitForFinished(1000)) << c.answer << ": the program ended";
      EXPECT_FALSE(window_titled(run.p.processId(), "VN308").isEmpty())
          << c.answer << ": the window went";
      // The drawing is still there and still unsaved: 終了 asks again, and No ends it.
      ASSERT_TRUE(run.exit_is_asked()) << c.answer << ": the drawing was lost";
      keys("alt+n");
      EXPECT_TRUE(run.p.waitForFinished(2000)) << c.answer;
    }
  }
}

}  // namespace
}  // namespace vn::exit_program_x11_qt_test
