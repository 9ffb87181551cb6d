// The open dialog on Qt: selecting a drawing file draws it into the preview box beside the list,
// and the drawing stays as it was until a file is really opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "state/form1.h"
#include "files/atomic_write.h"
#include "files/binary_io.h"
#include "files/file_open.h"
#include "files/iow_records.h"
#include "platform/controls.h"
#include "shell/qt_ui.h"
#include "support/temp_home.h"

namespace vn::open_dialog_qt_test {
namespace {

namespace fs = std::filesystem;

// A drawing file of one long red line across its box.
std::string one_line_file() {
  std::string out;
  ByteWriter w(out);
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{100, 75, 0, 0});
  IowSenRecord s;
  s.X1 = 0;
  s.Y1 = 37.5;
  s.X2 = 100;
  s.Y2 = 37.5;
  s.Iro = 0x0000FF;
  s.Joutai = 1;
  w.U8(kIowTagSen);
  WriteIowSen(w, s);
  w.U8(kIowTagEnd);
  return out;
}

int pixels_of(const Image& img, std::int32_t colour) {
  int n = 0;
  for (std::int32_t p : img.pixels) n += p == colour;
  return n;
}

TEST(OpenDialogQt, SelectingADrawingFileShowsItsPreviewWithoutOpeningIt) {
  qt::InstallQtPlatform();
  test::TempHome home;
  const std::string path = (home.path() / "図面1.iow").string();
  AtomicWriteFile(path, one_line_file());
  const fs::path old_cwd = fs::current_path();
  fs::current_path(home.path());  // the dialog starts in the current folder

  qt::QtUi ui;
  Form form("Form1");
  form.Move(0, 0, 1000, 800);
  auto f = std::make_unique<Form1>();
  f->ui = &ui;
  f->MainForm = &form;
  f->Text1 = &form.Add<TextBox>("Text1");
  f->lblStatus = &form.Add<Label>("lblStatus");
  f->Optclear = &form.Add<OptionButton>("Optclear");
  f->Picture2 = &form.Add<PictureBox>("Picture2");
  f->Picture2->SetVisible(false);
  f->Picture2->SetBackColor(0xFFFFFF);
  f->GamenHi = 0.75f;

  int red = 0, stage = 0, ticks = 0;
  bool saw_dialog = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++ticks;
    QFileDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) d = fd;
    if (!d) return;
    saw_dialog = true;
    auto* list = d->findChild<QListView*>("listView");
    if (!list || !list->model() || !list->selectionModel()) return;
    QModelIndex file;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      QModelIndex i = list->model()->index(row, 0, list->rootIndex());
      if (i.data().toString() == QString::fromUtf8("図面1.iow")) file = i;
    }
    if (stage == 0 && file.isValid()) {
      list->setCurrentIndex(file);
      stage = 1;
    } else if (stage == 1) {
      red = pixels_of(f->Picture2->surface().ScreenImage(), 0x0000FF);
      if (red > 0 || ticks > 150) {
        poll.stop();
        // Cancel: the previewed file is not opened.
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
    } else if (ticks > 150) {
      poll.stop();
      ADD_FAILURE() << "the dialog did not list the file";
      QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    }
  });
  poll.start(20);
  FileHirakuDialog(*f);
  fs::current_path(old_cwd);

  EXPECT_TRUE(saw_dialog);
  // The line runs across the 300-pixel device width of the view: most of it is in the box.
  EXPECT_GT(red, 150);
  EXPECT_EQ(f->Picture2->Width(), 320);
  EXPECT_EQ(f->SenKazu, 0);
  EXPECT_EQ(f->FileMei, "");
  EXPECT_EQ(f->Text1->Text(), "未選択");
}

}  // namespace
}  // namespace vn::open_dialog_qt_test
