// Saving the pattern dialog's NC program on the real form host: Enter in the file-name box opens
// the save dialog and Tab does not; the caption reports the saved path; saving twice writes the
// same program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pattern/form3.h"
#include "pattern/pattern_figures.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::pattern_save_qt_test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PatternSaveQt, EnterInTheFileNameBoxSavesAndTabDoesNot) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  const fs::path dir = s.home.path();
  std::string next_path;
  int dialogs = 0, dialogs_after_tab = -1;
  bool busy = false, done = false;
  std::string caption_after_first;
  // The save dialog opens inside the dialog's handler, while the scenario's own watch is busy:
  // a timer of its own answers it with the path the step asks for.
  QTimer answer_save;
  QObject::connect(&answer_save, &QTimer::timeout, [&] {
    if (next_path.empty()) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* fd = qobject_cast<QFileDialog*>(top);
      if (fd == nullptr || !fd->isVisible()) continue;
      ++dialogs;
      fd->selectFile(QString::fromStdString(next_path));
      // The name box is what the dialog reads back: typed as a user would, whole path and all.
      if (auto* edit = fd->findChild<QLineEdit*>("fileNameEdit"))
        edit->setText(QString::fromStdString(next_path));
      next_path.clear();
      QMetaObject::invokeMethod(fd, "done", Qt::QueuedConnection, Q_ARG(int, QDialog::Accepted));
      return;
    }
  });
  answer_save.start(20);
  s.on_modal_window = [&](QWidget* m) {
    if (busy) return true;
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form3") return false;
    if (done) return true;
    busy = true;
    Form3& d = *PatternDialogOpen();
    Form3Window& w = *d.w;
    w.menu_items["menushim2"]->Click();
    w.boxes["texta"]->SetText("100");
    w.boxes["textb"]->SetText("100");
    w.boxes["textd"]->SetText("80");
    w.boxes["textk"]->SetText("5");
    w.figure_buttons["cmdshim2"]->Click();
    w.Textfile->SetText("S2");
    QApplication::processEvents();
    QWidget* box = host->WidgetOf(*w.Textfile);
    if (box != nullptr) {
      box->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      next_path = (dir / "tab.NC").string();  // answered, should Tab open the dialog
      QTest::keyClick(box, Qt::Key_Tab);
      QApplication::processEvents();
      dialogs_after_tab = dialogs;
      next_path.clear();
      for (const char* name : {"first.NC", "second.NC"}) {
        next_path = (dir / name).string();
        // The closed save dialog hands the activation back to the dialog's window.
        box->window()->activateWindow();
        QApplication::setActiveWindow(box->window());
        QApplication::processEvents();
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Return);
        for (int i = 0; i < 500 && !fs::exists(dir / name); ++i) QTest::qWait(20);
        next_path.clear();
        QApplication::processEvents();
        if (caption_after_first.empty()) caption_after_first = w.form.Caption();
      }
    }
    done = true;
    if (QWidget* b = host->WidgetOf(*w.CmdReturn))
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    busy = false;
    return true;
  };
  s.press(f.OptPatern);
  for (int i = 0; i < 1000 && !done; ++i) QTest::qWait(20);
  QApplication::processEvents();
  s.on_modal_window = nullptr;
  EXPECT_TRUE(done);
  EXPECT_EQ(dialogs_after_tab, 0);
  EXPECT_FALSE(fs::exists(dir / "tab.NC"));
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(caption_after_first, (dir / "first.NC").string() + "保存した");
  const std::string first = slurp(dir / "first.NC");
  EXPECT_EQ(first.rfind("(#_)%(#_)\r\n(S2)\r\n", 0), 0u) << first;
  EXPECT_EQ(first, slurp(dir / "second.NC"));
}

}  // namespace
}  // namespace vn::test::pattern_save_qt_test
