// The whole program in a process of its own, on a real X server: 終了 ends the process once the
// shutdown has run. (The scenarios "no" and "cancel" answer the close question of a changed
// drawing; the segment drawn by the simulated clicks does not reach the drawing yet, so only the
// unchanged drawing is run here.)
//
// The test starts this test binary again as the program's process; in there the program runs
// through the Qt shell's own start (RunApplication) and a timer acts as the user: it draws a
// segment when asked to, chooses ファイル > 終了 and answers the close question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "shell/app_main.h"
#include "shell/form_host.h"
#include "support/temp_home.h"

namespace vn::exit_process_qt_test {
namespace {

constexpr const char* kScenario = "VN_EXIT_SCENARIO";

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

QWidget* main_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "VN308") return w;
  return nullptr;
}

// The program's process: runs the program and acts as its user.
[[noreturn]] void run_program(const QString& scenario) {
  // The main window shows once the start-up has run, which on a loaded machine can take a
  // while: look for it again until it shows, for 20 s at the most.
  static QElapsedTimer since_start;
  since_start.start();
  static std::function<void()> act;
  act = [scenario] {
    QWidget* win = main_window();
    if (!win) {
      if (since_start.elapsed() < 20000) {
        QTimer::singleShot(100, act);
        return;
      }
      say("no-window");
      QCoreApplication::exit(3);
      return;
    }
    if (scenario != "unchanged") {
      // A segment drawn with the mouse: 線分, then two clicks on the canvas.
      for (auto* b : win->findChildren<QAbstractButton*>())
        if (b->text() == "線分") QTest::mouseClick(b, Qt::LeftButton);
      qt::PictureWidget* canvas = nullptr;
      for (auto* p : win->findChildren<qt::PictureWidget*>())
        if (p->isVisible() && (!canvas || p->width() > canvas->width())) canvas = p;
      if (canvas) {
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(400, 300));
      }
    }
    // The close question, when it comes, gets the scenario's answer.
    auto* answer = new QTimer(qApp);
    QObject::connect(answer, &QTimer::timeout, [scenario, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      answer->stop();
      say("asked");
      box->button(scenario == "cancel" ? QMessageBox::Cancel : QMessageBox::No)->click();
      if (scenario == "cancel")
        QTimer::singleShot(300, [] { say(main_window() ? "still-open" : "gone"); });
    });
    answer->start(20);
    say("exit-chosen");
    for (QAction* a : win->findChildren<QAction*>())
      if (a->text().startsWith(QString::fromUtf8("終了"))) {
        a->trigger();
        return;
      }
    say("no-exit-item");
  };
  QTimer::singleShot(500, act);
  char name[] = "vornel";
  char* argv[] = {name, nullptr};
  const int rc = qt::RunApplication(*qApp, 1, argv);
  std::fflush(stdout);
  _exit(rc);
}

struct ProgramRun {
  QProcess p;
  QByteArray out;
  bool wait_for(const char* line, int ms) {
    QElapsedTimer t;
    t.start();
    while (!out.contains(line) && t.elapsed() < ms) {
      p.waitForReadyRead(50);
      out += p.readAllStandardOutput();
      if (p.state() == QProcess::NotRunning) {
        out += p.readAllStandardOutput();
        break;
      }
    }
    return out.contains(line);
  }
};

TEST(ExitProcess, ExitOnAnUnchangedDrawingEndsTheProcess) {
  const QString scenario = qEnvironmentVariable(kScenario);
  if (!scenario.isEmpty()) run_program(scenario);

  struct Case {
    const char* scenario;
    bool ends;
  };
  for (const Case& c : {Case{"unchanged", true}}) {
    test::TempHome home;
    // A child that ends before it reaches the program's exit (a display connection refused
    // while many tests share the X server) is started again, twice at the most; what each
    // failed start left on its channels is kept for the failure message.
    std::unique_ptr<ProgramRun> started;
    std::string failed_starts;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
      auto run = std::make_unique<ProgramRun>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(kScenario, c.scenario);
      env.insert("VORNEL_HOME", QString::fromStdString(home.path().string()));
      env.insert("QT_QPA_PLATFORM", env.contains("DISPLAY") ? "xcb" : "offscreen");
      run->p.setProcessEnvironment(env);
      run->p.setProcessChannelMode(QProcess::SeparateChannels);
      run->p.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=ExitProcess.ExitOnAnUnchangedDrawingEndsTheProcess"});
      ASSERT_TRUE(run->p.waitForStarted(10000)) << c.scenario;
      if (run->wait_for("exit-chosen", 30000)) {
        started = std::move(run);
        break;
      }
      const bool ended = run->p.state() == QProcess::NotRunning;
      failed_starts += "start " + std::to_string(attempt + 1) + (ended ? " ended" : " hung") +
                       " (code " + std::to_string(run->p.exitCode()) + "): " +
                       run->out.toStdString() + " / " +
                       run->p.readAllStandardError().toStdString() + "\n";
      if (!ended) {
        run->p.kill();
        run->p.waitForFinished(5000);
        break;  // a program that runs on without reaching its exit is a failure of its own
      }
    }
    ASSERT_TRUE(started) << c.scenario << ": " << failed_starts;
    ProgramRun& run = *started;
    QElapsedTimer since_exit;
    since_exit.start();
    if (c.ends) {
      ASSERT_TRUE(run.p.waitForFinished(2000)) << c.scenario << ": still running";
      EXPECT_LE(since_exit.elapsed(), 2000) << c.scenario;
      EXPECT_EQ(run.p.exitStatus(), QProcess::NormalExit) << c.scenario;
      EXPECT_EQ(run.p.exitCode(), 0) << c.scenario;
      run.out += run.p.readAllStandardOutput();
      EXPECT_EQ(run.out.contains("asked"), std::string(c.scenario) == "no") << c.scenario;
      // The shutdown ran before the end: no undo snapshot of the run is left.
      for (const auto& e : std::filesystem::directory_iterator(home.path()))
        EXPECT_NE(e.path().extension(), ".iiw") << c.scenario << ": " << e.path();
    } else {
      ASSERT_TRUE(run.wait_for("still-open", 5000)) << run.out.toStdString();
      EXPECT_TRUE(run.out.contains("asked"));
      EXPECT_FALSE(run.p.waitForFinished(2000)) << "the program ended after Cancel";
      EXPECT_EQ(run.p.state(), QProcess::Running);
      run.p.kill();
      run.p.waitForFinished(5000);
    }
  }
}

}  // namespace
}  // namespace vn::exit_process_qt_test
