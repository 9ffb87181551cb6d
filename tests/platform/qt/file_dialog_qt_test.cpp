// The open and save dialogs under Qt's Japanese translation, as the program installs it at start:
// their buttons read 開く / 保存 and キャンセル, like the program's own texts; the save dialog asks
// before it gives the name of a file that exists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <fstream>
#include <functional>
#include <string>

#include "platform/qt/qt_ui.h"
#include "support/temp_home.h"

namespace vn::qt::file_dialog_qt_test {
namespace {

// A button's text as the user reads it: without its access key ("開く(&O)", "&Open").
QString shown_text(const QAbstractButton* b) {
  QString t = b->text();
  t.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  t.remove('&');
  return t.trimmed();
}

// Runs one dialog, reads the texts of its button row once it shows and cancels it.
QStringList buttons_of(const std::function<void()>& run_dialog) {
  QStringList texts;
  int ticks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++ticks;
    QFileDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) d = fd;
    if (!d) {
      if (ticks > 250) poll.stop();  // the dialog never came: the empty list fails the test
      return;
    }
    poll.stop();
    for (auto* box : d->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons()) texts << shown_text(b);
    QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
  });
  poll.start(20);
  run_dialog();
  return texts;
}

TEST(FileDialogsQt, TheOpenAndSaveDialogsButtonsReadInJapanese) {
  ASSERT_TRUE(InstallJapaneseTranslation(*QCoreApplication::instance()))
      << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
  test::TempHome home;
  QtUi ui;
  FileDialogRequest r;
  r.folder = home.path().string();
  r.filters = {{"iowファイル(*.iow)", "*.iow"}, {"dxfファイル(*.dxf)", "*.dxf"}};
  r.default_name = "図面1.iow";

  struct Case {
    const char* dialog;
    std::function<std::string()> run;
    QString accept;
  };
  const Case cases[] = {
      {"open", [&] { return ui.OpenFile(r); }, QString::fromUtf8("開く")},
      {"save", [&] { return ui.SaveFile(r); }, QString::fromUtf8("保存")},
  };
  for (const Case& c : cases) {
    std::string chosen = "not run";
    const QStringList texts = buttons_of([&] { chosen = c.run(); });
    EXPECT_TRUE(texts.contains(c.accept)) << c.dialog << ": " << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("キャンセル")))
        << c.dialog << ": " << texts.join(" / ").toStdString();
    for (const QString& t : texts)
      EXPECT_FALSE(t.contains(QRegularExpression("[A-Za-z]")))
          << c.dialog << ": an English button " << t.toStdString();
    EXPECT_EQ(chosen, "") << c.dialog;  // cancelled: no file
  }
}

TEST(FileDialogsQt, TheSaveDialogAsksBeforeGivingTheNameOfAFileThatExists) {
  test::TempHome home;
  const std::string existing = (home.path() / "plan.iow").string();
  std::ofstream(existing) << "kept";
  QtUi ui;
  FileDialogRequest r;
  r.folder = home.path().string();
  r.filters = {{"iowファイル(*.iow)", "*.iow"}};
  r.default_name = "plan.iow";
  struct Case {
    const char* what;
    QMessageBox::StandardButton answer;
    std::string chosen;
  };
  const Case cases[] = {{"replace", QMessageBox::Yes, existing}, {"keep", QMessageBox::No, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int asked = 0, ticks = 0;
    bool accepted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (++ticks > 500) {
        poll.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++asked;
        if (QAbstractButton* b = box->button(c.answer)) b->click();
        return;
      }
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d || !d->isVisible()) continue;
        // The first time the name is confirmed; after "No" the dialog is still there: cancel.
        QMetaObject::invokeMethod(d, accepted ? "reject" : "accept", Qt::QueuedConnection);
        accepted = true;
      }
    });
    poll.start(20);
    const std::string chosen = ui.SaveFile(r);
    poll.stop();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chosen, c.chosen);
  }
}

}  // namespace
}  // namespace vn::qt::file_dialog_qt_test
