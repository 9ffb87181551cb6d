// The open and save dialogs under Qt's Japanese translation, as the program installs it at start:
// their buttons read 開く / 保存 and キャンセル, like the program's own texts; the save dialog asks
// before it gives the name of a file that exists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "shell/qt_ui.h"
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

// The details the dialog lists for each entry (the column heads and the kind of a folder, of a
// drawing file and of a file of unknown type) read in Japanese too.
TEST(FileDialogsQt, TheListsColumnsAndKindsReadInJapanese) {
  ASSERT_TRUE(InstallJapaneseTranslation(*QCoreApplication::instance()));
  test::TempHome home;
  std::filesystem::create_directories(home.path() / "部品");
  std::ofstream(home.path() / "plan.iow") << "x";
  std::ofstream(home.path() / "notes.zzq") << "x";
  std::ofstream(home.path() / "blob.zzq", std::ios::binary) << std::string("\x00\x01\xfe\xff", 4);
  QtUi ui;
  FileDialogRequest r;
  r.folder = home.path().string();
  r.filters = {{"すべて(*.*)", "*.*"}};
  QStringList heads, kinds;
  int ticks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++ticks;
    QFileDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) d = fd;
    auto* model = d ? d->findChild<QFileSystemModel*>() : nullptr;
    const QModelIndex root = model ? model->index(QString::fromStdString(r.folder)) : QModelIndex();
  if (!model || model->rowCount(root) < 4) {
      if (ticks > 250) {
        poll.stop();
        if (d) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
      return;
    }
    poll.stop();
    for (int c = 0; c < model->columnCount(root); ++c)
      heads << model->headerData(c, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(root); ++row)
      kinds << model->index(row, 2, root).data().toString();
    QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
  });
  poll.start(20);
  ui.OpenFile(r);
  ASSERT_EQ(heads.size(), 4) << heads.join(" / ").toStdString();
  ASSERT_EQ(kinds.size(), 4) << kinds.join(" / ").toStdString();
  for (const QString& t : heads + kinds)
    EXPECT_FALSE(t.contains(QRegularExpression("[A-Za-z]")))
        << heads.join(" / ").toStdString() << " | " << kinds.join(" / ").toStdString();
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

// The dialog that shows now (null while none does).
QFileDialog* shown_dialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) return fd;
  return nullptr;
}

// Runs `act` on the dialog once it shows (polling every 20 ms; after 10 s every window closes,
// so that a dialog that never came fails the test instead of hanging it).
void when_shown(const std::function<void(QFileDialog&)>& act, const std::function<void()>& run) {
  int ticks = 0;
  bool done = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (++ticks > 500) {
      poll.stop();
      for (QWidget* w : QApplication::topLevelWidgets()) w->close();
      return;
    }
    QFileDialog* d = shown_dialog();
    if (d == nullptr || done) return;
    done = true;  // the poll goes on as the watchdog
    act(*d);
  });
  poll.start(20);
  run();
  poll.stop();
}

// The names the dialog lists in its folder, once the folder has been read.
QStringList listed_names(QFileDialog& d) {
  auto* view = d.findChild<QListView*>("listView");
  if (view == nullptr) return {};
  // The folder is read on another thread: the list is taken once it has stayed the same for
  // a while.
  QStringList names, last;
  int same = 0;
  for (int wait = 0; wait < 300 && same < 10; ++wait) {
    QTest::qWait(10);
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
      if (!view->isRowHidden(r)) names << view->model()->index(r, 0, root).data().toString();
    names.sort();
    same = !names.isEmpty() && names == last ? same + 1 : 0;
    last = names;
  }
  return names;
}

TEST(FileDialogsQt, EveryFileTypeListsItsExtensionInAnyCase) {
  test::TempHome home;
  for (const char* name : {"X.DXF", "y.dxf", "A.IOW", "b.iow", "c.Iow", "Q.NC", "p.nc", "t.TAB",
                           "u.tab", "z.txt"})
    std::ofstream(home.path() / name) << "x";
  QtUi ui;
  FileDialogRequest r;
  r.folder = home.path().string();
  // The program's own file types, as its open dialogs offer them.
  r.filters = {{"dxfファイル(*.dxf)", "*.dxf"},
               {"iowファイル(*.iow)", "*.iow"},
               {"NCファイル(*.NC)", "*.NC"},
               {"ncファイル(*.nc)", "*.nc"},
               {"表ファイル(*.tab)", "*.tab"},
               {"全てのファイル(*.*)", "*.*"}};
  const std::vector<QStringList> expected = {
      {"X.DXF", "y.dxf"},
      {"A.IOW", "b.iow", "c.Iow"},
      {"Q.NC", "p.nc"},
      {"Q.NC", "p.nc"},
      {"t.TAB", "u.tab"},
      {"A.IOW", "Q.NC", "X.DXF", "b.iow", "c.Iow", "p.nc", "t.TAB", "u.tab", "y.dxf", "z.txt"}};
  std::vector<QStringList> got;
  when_shown(
      [&](QFileDialog& d) {
        for (const QString& filter : d.nameFilters()) {
          d.selectNameFilter(filter);
          got.push_back(listed_names(d));
        }
        d.reject();
      },
      [&] { ui.OpenFile(r); });
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    QStringList want = expected[i];
    want.sort();
    EXPECT_EQ(got[i].join(" ").toStdString(), want.join(" ").toStdString()) << r.filters[i].pattern;
  }
}

TEST(FileDialogsQt, TheDialogObjectReadsTheChosenTypeAndTheFilesTitle) {
  test::TempHome home;
  const std::string dib = (home.path() / "frame.dib").string();
  std::ofstream(home.path() / "frame.bmp") << "x";
  std::ofstream(dib) << "x";
  QtUi ui;
  cFileDlg d(ui);
  d.Filter = "BMP Files|*.bmp:DIB Files|*.dib";
  d.InitDirectory = home.path().string();
  d.DlgTitle = "Choose BMP file to add to video stream";
  QString title_shown;
  int types_shown = 0;
  when_shown(
      [&](QFileDialog& fd) {
        title_shown = fd.windowTitle();
        types_shown = static_cast<int>(fd.nameFilters().size());
        listed_names(fd);  // the folder has been read, as when the user looks at it
        fd.selectNameFilter(fd.nameFilters().at(1));  // the user picks the second type
        listed_names(fd);
        // The user types the file's name.
        auto* typed = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(typed, nullptr);
        typed->setText(QStringLiteral("frame.dib"));
        QMetaObject::invokeMethod(&fd, "accept", Qt::QueuedConnection);
      },
      [&] {
        std::string name, title;
        ASSERT_TRUE(d.ShowOpenDlg(name, title));
        EXPECT_EQ(name, dib);
        EXPECT_EQ(title, "frame.dib");
      });
  EXPECT_EQ(title_shown.toStdString(), "Choose BMP file to add to video stream");
  EXPECT_EQ(types_shown, 2);
  EXPECT_EQ(d.FilterIndex, 2);
  EXPECT_EQ(d.Filter, "DIB Files" + std::string(1, '\0') + "*.dib");
  EXPECT_EQ(d.InitDirectory, dib);

  // The save dialog: a typed name without an extension gets the default one.
  cFileDlg save(ui);
  save.DefaultExt = "avi";
  save.Filter = "AVI Files|*.avi";
  save.InitDirectory = home.path().string();
  when_shown(
      [&](QFileDialog& fd) {
        listed_names(fd);
        // The user types the name without its extension.
        auto* typed = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(typed, nullptr);
        typed->setText(QStringLiteral("test"));
        QMetaObject::invokeMethod(&fd, "accept", Qt::QueuedConnection);
      },
      [&] {
        std::string name = "MyAVI.avi", title;
        ASSERT_TRUE(save.ShowSaveDlg(name, title));
        EXPECT_EQ(name, (home.path() / "test.avi").string());
        EXPECT_EQ(title, "test.avi");
      });
  EXPECT_EQ(save.FilterIndex, 1);

  // A cancel.
  cFileDlg cancelled(ui);
  cancelled.Filter = "AVI Files|*.avi";
  when_shown([&](QFileDialog& fd) { QMetaObject::invokeMethod(&fd, "reject", Qt::QueuedConnection); },
             [&] {
               std::string name = "MyAVI.avi", title;
               EXPECT_FALSE(cancelled.ShowOpenDlg(name, title));
               EXPECT_EQ(name, "");
             });
  EXPECT_EQ(cancelled.FilterIndex, -1);
}

}  // namespace
}  // namespace vn::qt::file_dialog_qt_test

namespace vn::qt::file_dialog_qt_test {
namespace {

// A name typed without an extension is saved as the type chosen in the dialog (the save as
// dialog's types, DXF first); a name with one keeps it; and the question about a file that
// exists is asked of the name with the type's extension.
TEST(FileDialogsQt, ANameTypedWithoutAnExtensionGetsTheChosenTypes) {
  test::TempHome home;
  std::ofstream(home.path() / "taken.iow") << "kept";
  QtUi ui;
  FileDialogRequest r;
  r.folder = home.path().string();
  r.filters = {{"DXFファイル（*.dxf)", "*.dxf"}, {"iowファイル(*.iow)", "*.iow"},
               {"全てのファイル(*.*)", "*.*"}};
  struct Case {
    const char* typed;
    int type;  // 1-based, as the user picks it
    const char* saved;
    bool asked;
  };
  const Case cases[] = {{"plate1", 2, "plate1.iow", false}, {"plate1", 1, "plate1.dxf", false},
                        {"plate1.dxf", 2, "plate1.dxf", false}, {"taken", 2, "taken.iow", true},
                        {"notes", 3, "notes", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " as type " + std::to_string(c.type));
    int asked = 0;
    // The overwrite question, when it comes, is answered Yes.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++asked;
        if (QAbstractButton* b = box->button(QMessageBox::Yes)) b->click();
      }
    });
    answer.start(20);
    FileDialogChoice choice;
    when_shown(
        [&](QFileDialog& fd) {
          listed_names(fd);
          fd.selectNameFilter(fd.nameFilters().at(c.type - 1));
          auto* typed = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(typed, nullptr);
          typed->setText(QString::fromUtf8(c.typed));
          QMetaObject::invokeMethod(&fd, "accept", Qt::QueuedConnection);
        },
        [&] { choice = ui.SaveFileChoice(r); });
    answer.stop();
    EXPECT_EQ(choice.path, (home.path() / c.saved).string());
    EXPECT_EQ(choice.filter_index, c.type);
    EXPECT_EQ(asked, c.asked ? 1 : 0);
  }
}

}  // namespace
}  // namespace vn::qt::file_dialog_qt_test
