// The bill of materials on the real form host: the menu item "材料表作成" opens the window with the
// last header and today's date in the dialog's fonts; Cancel stores nothing; the run asks for the
// file in the save dialog, writes the workbook and hands it to the desktop, whose opening of the
// file the test records in place of the spreadsheet program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "bom/bill_of_materials_window.h"
#include "model/stores.h"
#include "nest/material_records.h"
#include "platform/controls.h"
#include "shell/form_host.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"
#include "support/xlsx_peer.h"

namespace vn::test::bill_of_materials_qt_test {
namespace {

namespace fs = std::filesystem;

QAction* menu_item(QMenuBar* bar, const QString& menu, const QString& item) {
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

// The window of the bill while it is shown, or null.
qt::FormHost* bill_window() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* host = dynamic_cast<qt::FormHost*>(top);
    if (host != nullptr && host->isVisible() && host->form().Name() == "FormzaiRyo") return host;
  }
  return nullptr;
}

void click(qt::FormHost& host, const char* name) {
  Control* c = host.form().Find(name);
  ASSERT_NE(c, nullptr) << name;
  QWidget* w = host.WidgetOf(*c);
  ASSERT_NE(w, nullptr) << name;
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

class BillQt : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.started());
    // The desktop's opening of a file goes to a text browser, which remembers what it was given.
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    s.on_modal_window = [](QWidget* m) {
      return qobject_cast<QFileDialog*>(m) != nullptr || dynamic_cast<qt::FormHost*>(m) != nullptr;
    };
    item = menu_item(s.host->menuBar(), QString::fromUtf8("その他機能"),
                     QString::fromUtf8("材料表作成"));
    ASSERT_NE(item, nullptr);
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    s.on_modal_window = nullptr;
  }
  // Opens the bill's window from the menu and runs `step` on it once it is shown; the save
  // dialog, when one comes, is answered with `save_path`. Returns when the window has closed.
  void OpenBill(const std::function<void(qt::FormHost&)>& step) {
    bool done = false;
    QTimer on_window;
    QObject::connect(&on_window, &QTimer::timeout, [&] {
      if (done) return;
      qt::FormHost* host = bill_window();
      if (host == nullptr) return;
      done = true;
      step(*host);
    });
    QTimer on_save;
    QObject::connect(&on_save, &QTimer::timeout, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* fd = qobject_cast<QFileDialog*>(top);
        if (fd == nullptr || !fd->isVisible() || save_path.empty()) continue;
        save_dialog_file = fd->selectedFiles().value(0).toStdString();
        ++save_dialogs;
        fd->selectFile(QString::fromStdString(save_path));
        if (auto* edit = fd->findChild<QLineEdit*>("fileNameEdit"))
          edit->setText(QString::fromStdString(save_path));
        QMetaObject::invokeMethod(fd, "done", Qt::QueuedConnection,
                                  Q_ARG(int, QDialog::Accepted));
        return;
      }
    });
    on_window.start(20);
    on_save.start(20);
    item->trigger();  // returns when the modal window has gone
    QApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_EQ(bill_window(), nullptr);
  }

  QtScenario s;
  Form1& f = *s.f;
  QTextBrowser desktop;
  QAction* item = nullptr;
  std::string save_path;
  std::string save_dialog_file;
  int save_dialogs = 0;
};

// One session, as a user works: the window opened and cancelled, then opened again and run.
TEST_F(BillQt, CancelStoresNothingAndTheRunWritesTheFileAndHandsItToTheDesktop) {
  ZaiKoujiBangou = "K-7";
  ZaiMeisyou = "架台";
  ZaiSakuseiBi = "2001/01/01";
  ZaiPageNo = 4;
  std::string date, job, name, page;
  bool fonts_checked = false;
  OpenBill([&](qt::FormHost& host) {
    Form& form = host.form();
    date = static_cast<TextBox*>(form.Find("TextD"))->Text();
    job = static_cast<TextBox*>(form.Find("TextNO"))->Text();
    name = static_cast<TextBox*>(form.Find("TextNAME"))->Text();
    page = static_cast<TextBox*>(form.Find("Textp"))->Text();
    // The window's font is bold; the header's labels and boxes are regular but the second name;
    // the bar length is the largest.
    const auto font_of = [&](const char* n, int index = -1) {
      return host.WidgetOf(*form.Find(n, index))->font();
    };
    EXPECT_TRUE(font_of("CMDGO").bold());
    EXPECT_TRUE(font_of("Label4").bold());
    EXPECT_FALSE(font_of("TextNO").bold());
    EXPECT_FALSE(font_of("Label1", 3).bold());
    EXPECT_TRUE(font_of("TextName2").bold());
    EXPECT_TRUE(font_of("TextL").bold());
    const auto size = [](const QFont& q) {
      return q.pixelSize() > 0 ? q.pixelSize() : static_cast<int>(q.pointSizeF() * 96 / 72 + 0.5);
    };
    EXPECT_GT(size(font_of("TextL")), size(font_of("TextNO")));
    EXPECT_LT(size(font_of("Label3")), size(font_of("TextNO")));
    fonts_checked = true;
    static_cast<TextBox*>(form.Find("TextNO"))->SetText("X-1");
    click(host, "CMDC");
  });
  EXPECT_TRUE(fonts_checked);
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  EXPECT_NE(date, "2001/01/01");
  EXPECT_NE(date.find(std::to_string(tm.tm_year + 1900)), std::string::npos) << date;
  EXPECT_EQ(job, "K-7");
  EXPECT_EQ(name, "架台");
  EXPECT_EQ(page, "4");
  EXPECT_EQ(ZaiKoujiBangou, "K-7");  // typed, then cancelled
  EXPECT_EQ(save_dialogs, 0);
  EXPECT_TRUE(desktop.source().isEmpty());

  // Then the run.
  // One part below the x axis: a yellow outline with its tagged texts.
  const double x = 0, y = -200, w = 100, h = 50;
  const double xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
  for (int k = 0; k < 4; ++k)
    SenStockPub(f, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 65535, 0);
  JMojiStock(f, 0, x + 2, y + 40, 2, "P3-1");
  JMojiStock(f, 0, x + 2, y + 30, 2, "N2");
  fs::create_directories(s.home.path() / "drawings");
  f.FileMei = (s.home.path() / "drawings" / "frame.vdw").string();
  const fs::path target = s.home.path() / "drawings" / "材料表.xlsx";
  save_path = target.string();
  OpenBill([&](qt::FormHost& host) {
    static_cast<TextBox*>(host.form().Find("TextNAME"))->SetText("架台");
    click(host, "CMDGO");
  });
  EXPECT_EQ(save_dialogs, 1);
  EXPECT_EQ(fs::path(save_dialog_file).filename().string(), "材料表.xlsx");
  EXPECT_EQ(fs::path(save_dialog_file).parent_path(), target.parent_path());
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(desktop.source(), QUrl::fromLocalFile(QString::fromStdString(target.string())));
  const XlsxListing l = ReadXlsx(target);
  ASSERT_TRUE(l.read);
  EXPECT_EQ(l.At(9, 1), "3");
  EXPECT_EQ(l.At(9, 2), "1");
  EXPECT_EQ(l.At(9, 11), "2");
  EXPECT_EQ(l.At(4, 3), "架台");
  EXPECT_EQ(s.prompt(), "架台材料表 4ページ  部品総数 1");  // the first page number kept
  EXPECT_EQ(l.At(1, 19), "( 4/   )");
  EXPECT_FALSE(f.ZairyouHyouMode);
  s.answer(kIdNo, "保存しますか");  // the drawing is left unsaved when the window closes
}

}  // namespace
}  // namespace vn::test::bill_of_materials_qt_test
