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

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <string>

#include "state/form1.h"
#include "support/qt/x11_user.h"

namespace vn::exit_program_x11_qt_test {
namespace {

namespace fs = std::filesystem;
using namespace test::x11;

// Something other than the black canvas within a few pixels of the point.
bool drawn_near(QPoint at) {
  const QImage shot = Screenshot();
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (shot.valid(p) && (shot.pixel(p) & 0xFFFFFF) != 0) return true;
    }
  return false;
}

// 点, then a middle click on the canvas: a point where the click was. The window is raised first
// (other tests may show windows over it on the same server), and the screen is looked at
// afterwards, for a while on a busy machine: true when something was drawn where the click was.
bool add_point(Program& run) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    Xdo({"windowraise", run.window});
    Click(run.centre_of(run.layout->f->Optten), 1);
    Xdo({"windowraise", run.window});
    // Away from the middle of the canvas, where the origin mark is drawn.
    const QRect canvas = Placed(run.layout->f->Picmain);
    const QPoint at = run.inner_origin + canvas.topLeft() +
                      QPoint(canvas.width() * 7 / 10, canvas.height() * 6 / 10);
    Click(at, 2);
    QElapsedTimer t;
    for (t.start(); t.elapsed() < 10000; QThread::msleep(200))
      if (drawn_near(at)) return true;
  }
  return false;
}

const QString kQuestionTitle = QString::fromUtf8("ＶＯＲＮＥＬ");

// ファイル > 終了 by its access keys; true when the save question came, once it holds the
// keyboard. On a busy machine the X can reach the window before the menu has opened, which
// leaves the menu open and asks nothing: Esc closes it and the keys go again (a lost drawing
// never asks, however often).
bool exit_is_asked(Program& run) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The keys go to the window with the input focus; with no window manager nobody gives it
    // back to the main window when a box closes.
    Xdo({"windowraise", run.window});
    Xdo({"windowfocus", "--sync", run.window});
    Keys("alt+f");
    QThread::msleep(250 * attempt);
    Keys("x");
    const QString box = WaitForWindow(run.p.processId(), kQuestionTitle, 15000);
    if (!box.isEmpty()) {
      WaitForKeyboard(box, 20000);
      return true;
    }
    Keys("Escape");
  }
  return false;
}

// A sanitized build ends slowly on a busy machine (its exit checks); a process that ends as it
// should ends the wait at once.
constexpr int kEndMs = 30000;

int snapshot_files(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += e.path().filename().string().rfind("UnDo", 0) == 0;
  return n;
}

TEST(ExitProgramX11, NoEndsWithoutSavingAndCancelKeepsTheProgramWithItsDrawing) {
  if (!qEnvironmentVariableIsSet("DISPLAY") || !ToolsPresent())
    GTEST_SKIP() << "needs an X display, xdotool, xwininfo, xprop and ImageMagick's import";
  struct Case {
    const char* answer;
    const char* keys;  // the answer's key in the question box
    bool ends;
  };
  for (const Case& c : {Case{"いいえ", "alt+n", true}, Case{"キャンセル", "Escape", false}}) {
    Program run;
    ASSERT_TRUE(run.start()) << c.answer << ": the program's window did not come up";
    ASSERT_TRUE(add_point(run)) << c.answer << ": no point appeared where the canvas was clicked";
    ASSERT_TRUE(exit_is_asked(run)) << c.answer << ": 終了 on a changed drawing asked nothing";
    Keys(c.keys);
    if (c.ends) {
      ASSERT_TRUE(run.p.waitForFinished(kEndMs)) << c.answer << ": the process runs on";
      EXPECT_EQ(run.p.exitStatus(), QProcess::NormalExit) << c.answer;
      EXPECT_EQ(run.p.exitCode(), 0) << c.answer;
      // Nothing saved: no drawing file, no backup of one point; the shutdown removed the
      // run's undo files.
      for (const auto& e : fs::directory_iterator(run.home.path()))
        EXPECT_NE(e.path().extension(), ".iow") << c.answer << ": " << e.path();
      EXPECT_EQ(snapshot_files(run.home.path()), 0) << c.answer;
    } else {
      WaitForWindowGone(run.p.processId(), kQuestionTitle, 30000);
      EXPECT_FALSE(run.p.waitForFinished(1000)) << c.answer << ": the program ended";
      EXPECT_FALSE(WindowTitled(run.p.processId(), "VN308").isEmpty())
          << c.answer << ": the window went";
      // The drawing is still there and still unsaved: 終了 asks again, and No ends it.
      ASSERT_TRUE(exit_is_asked(run)) << c.answer << ": the drawing was lost";
      Keys("alt+n");
      EXPECT_TRUE(run.p.waitForFinished(kEndMs)) << c.answer;
    }
  }
}

}  // namespace
}  // namespace vn::exit_program_x11_qt_test
