// The first click on a button after a dialog closed runs the button's command, on a bare X server
// and under a window manager alike: the real vornel executable on an X server of the test's own,
// driven through the X server (xdotool) as a user does. 円, ファイル > ファイル名を付けて保存,
// Esc in the save dialog, then one click on 色印刷: the print question comes. After いいえ in that
// question one click on 黒印刷 asks again, and the keys reach the window without a click.
#include <gtest/gtest.h>

#include <QThread>

#include "state/form1.h"
#include "support/qt/x11_user.h"

namespace vn::lost_click_x11_qt_test {
namespace {

using namespace test::x11;

// ファイル > ファイル名を付けて保存 by its access keys; true when the save dialog came, once it
// holds the keyboard. On a busy machine the keys can reach the window before its menu has
// opened: Esc and again.
bool open_save_dialog(Program& run, const QString& title) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    Keys("alt+f");
    QThread::msleep(250 * attempt);
    Keys("h");
    const QString dialog = WaitForWindow(run.p.processId(), title, 15000);
    if (!dialog.isEmpty()) {
      WaitForKeyboard(dialog, 20000);
      return true;
    }
    Keys("Escape");
  }
  return false;
}

// Waits for the question box, and for it to hold the keyboard; its id, or empty.
QString question_box(Program& run, const QString& question) {
  const QString box = WaitForWindow(run.p.processId(), question, 30000);
  if (!box.isEmpty()) WaitForKeyboard(box, 20000);
  return box;
}

// The waits are long for a sanitized build on a busy machine; a window that comes or goes as it
// should ends them at once.
constexpr int kGoneMs = 30000;

TEST(LostClickX11, TheFirstClickAfterADialogRunsTheButtonsCommand) {
  if (!ToolsPresent()) GTEST_SKIP() << "needs xdotool, xwininfo, xprop and ImageMagick's import";
  const QString save_title = QString::fromUtf8("ファイルを保存");
  const QString question = QString::fromUtf8("最大枚数");
  for (const bool window_manager : {false, true}) {
    const char* where = window_manager ? "under openbox" : "with no window manager";
    OwnXServer server(window_manager);
    ASSERT_TRUE(server.ok()) << where << ": no X server of the test's own (Xvfb, openbox)";
    Program run;
    ASSERT_TRUE(run.start()) << where << ": the program's window did not come up";
    Form1& f = *run.layout->f;
    Click(run.centre_of(f.Opten), 1);
    ASSERT_TRUE(open_save_dialog(run, save_title)) << where << ": no save dialog";
    Keys("Escape");
    ASSERT_TRUE(WaitForWindowGone(run.p.processId(), save_title, kGoneMs))
        << where << ": the save dialog stayed";
    QThread::msleep(300);
    // One click, nothing else between: no raise, no focus given by the test.
    Click(run.centre_of(f.OptPrint), 1);
    const QString box = question_box(run, question);
    EXPECT_FALSE(box.isEmpty()) << where << ": the click on 色印刷 after the dialog was lost";
    if (box.isEmpty()) continue;
    // いいえ: nothing is printed; the box goes and the next click on another button counts too.
    Keys("alt+n");
    ASSERT_TRUE(WaitForWindowGone(run.p.processId(), question, kGoneMs)) << where;
    QThread::msleep(300);
    Click(run.centre_of(f.Optprintblack), 1);
    EXPECT_FALSE(question_box(run, question).isEmpty())
        << where << ": the click on 黒印刷 after the print question was lost";
    Keys("alt+n");
    ASSERT_TRUE(WaitForWindowGone(run.p.processId(), question, kGoneMs)) << where;
    // The keyboard came back with the window: its menu opens by its access keys, untouched.
    EXPECT_TRUE(open_save_dialog(run, save_title))
        << where << ": the keys after the print question went nowhere";
    Keys("Escape");
  }
}

}  // namespace
}  // namespace vn::lost_click_x11_qt_test
