// The open dialog on Qt with NC programs: selecting one draws its rapid moves white and dashed
// and its cut sections yellow and green into the preview box, and browsing several programs and
// cancelling leaves the main window's cutting path and NC lines as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/atomic_write.h"
#include "files/file_open.h"
#include "platform/controls.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "support/temp_home.h"

namespace vn::test::nc_preview_qt_test {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kYellow = 0x00FFFF, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

std::string file_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

int pixels_of(const Image& img, std::int32_t colour) {
  int n = 0;
  for (std::int32_t p : img.pixels) n += p == colour;
  return n;
}

// Along the row with the most white pixels: the white pixels and the others between its first
// and last white pixel (the gaps of a dashed line).
void white_row(const Image& img, int& white, int& gaps) {
  white = gaps = 0;
  for (int y = 0; y < img.height; ++y) {
    int first = -1, last = -1, n = 0;
    for (int x = 0; x < img.width; ++x) {
      if (img.pixels[static_cast<std::size_t>(y * img.width + x)] != kWhite) continue;
      if (first < 0) first = x;
      last = x;
      ++n;
    }
    if (n > white) {
      white = n;
      gaps = last - first + 1 - n;
    }
  }
}

TEST(NcPreviewQt, SelectingNcProgramsPreviewsThemAndCancellingKeepsThePath) {
  qt::InstallQtPlatform();
  TempHome home;
  const std::vector<std::string> program{
      "(#_)%(#_)", "(Q)", "G92X0.Y0.", "G00X-400.Y0.", "G00X400.Y0.", "M98P9010",
      "G01G42X400.Y100.", "G01X-400.Y100.", "M121", "G00X-400.Y-100.G40", "M98P9010",
      "G01G41X-400.Y-150.", "G01X400.Y-150.", "M121", "M30", "(#_)%(#_)"};
  const std::vector<std::string> names{"a1.nc", "a2.nc", "a3.NC"};
  for (const std::string& n : names) AtomicWriteFile((home.path() / n).string(), file_of(program));
  const fs::path old_cwd = fs::current_path();
  fs::current_path(home.path());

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
  f->Picture2->SetBackColor(0);
  f->GamenHi = 0.75f;
  // A cutting path of its own and the program lines written from it.
  f->NcPathKazu = 2;
  f->NcXSuuchi.Fresh(2);
  f->NcXSuuchi[1] = 12.5;
  f->NcX.Fresh(2);
  f->NcX[1] = "12.500";
  f->NcAnaKeiKazu = 1;
  f->NcAnaKei.Fresh(1000);
  f->NcAnaKei[1] = 8;
  f->NcGyou.Fresh(20000);
  f->NcGyou[0] = "%";
  f->NcGyou[1] = "O0001";
  const auto path_x = f->NcXSuuchi.vec();
  const auto words = f->NcX.vec();
  const auto gyou = f->NcGyou.vec();

  int stage = 0, ticks = 0, yellow = 0, green = 0, white = 0, gaps = 0;
  std::size_t shown = 0;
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
    auto index_of = [&](const std::string& name) {
      for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
        QModelIndex i = list->model()->index(row, 0, list->rootIndex());
        if (i.data().toString() == QString::fromStdString(name)) return i;
      }
      return QModelIndex();
    };
    if (stage == 0) {
      const QModelIndex i = index_of(names[shown]);
      if (i.isValid()) {
        list->setCurrentIndex(i);
        stage = 1;
      } else if (ticks > 150) {
        poll.stop();
        ADD_FAILURE() << "the dialog did not list " << names[shown];
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
      return;
    }
    const Image img = f->Picture2->surface().ScreenImage();
    const int y = pixels_of(img, kYellow), g = pixels_of(img, kGreen);
    if ((y > 0 && g > 0) || ticks > 150) {
      if (shown == 0) {
        yellow = y;
        green = g;
        white_row(img, white, gaps);
      }
      ++shown;
      stage = 0;
      ticks = 0;
      if (shown == names.size()) {
        poll.stop();
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      }
    }
  });
  poll.start(20);
  FileHirakuDialog(*f);
  fs::current_path(old_cwd);

  EXPECT_TRUE(saw_dialog);
  EXPECT_EQ(shown, names.size());
  EXPECT_GT(yellow, 50) << "the outer section";
  EXPECT_GT(green, 50) << "the inner section";
  EXPECT_GT(white, 30) << "the long rapid";
  EXPECT_GT(gaps, 10) << "the rapid is dashed";
  EXPECT_EQ(f->Text1->Text(), "未選択");
  EXPECT_EQ(f->NcPathKazu, 2);
  EXPECT_EQ(f->NcXSuuchi.vec(), path_x);
  EXPECT_EQ(f->NcX.vec(), words);
  EXPECT_EQ(f->NcAnaKeiKazu, 1);
  EXPECT_EQ(f->NcGyou.vec(), gyou);
  EXPECT_EQ(f->SenKazu, 0);
}

}  // namespace
}  // namespace vn::test::nc_preview_qt_test
