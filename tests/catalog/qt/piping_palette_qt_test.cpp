// The piping palette on the Qt host: the menu item switches piping mode, the first click on a
// centre line opens the palette beside the main window without blocking it, its lists hold the
// sizes and their diameters, a class chosen before a size is refused, and the reset button
// clears the choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "canvas/mouse_down.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "model/stores.h"
#include "shell/form_host.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::piping_palette_qt_test {
namespace {

QComboBox* combo(qt::FormHost& host, Control* c) {
  return qobject_cast<QComboBox*>(host.WidgetOf(*c));
}

class PipingPaletteQt : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // The piping item of the menu bar, found by its caption.
  void piping_item(const char* caption) {
    QAction* item = nullptr;
    for (QAction* a : s.host->menuBar()->findChildren<QAction*>())
      if (a->text() == QString::fromUtf8(caption)) item = a;
    ASSERT_NE(item, nullptr) << caption;
    item->trigger();
    QApplication::processEvents();
  }
  // A rectangle of centre lines in the middle of the view; the first click on its bottom side.
  void trace_rectangle() {
    const double cx = f.GamenCX, cy = f.GamenCY, w = f.GamenHaba / 4, h = f.GamenHaba / 8;
    SenStockPub(f, cx - w, cy - h, cx + w, cy - h, f.GenzaiIro, 0);
    SenStockPub(f, cx + w, cy - h, cx + w, cy + h, f.GenzaiIro, 0);
    SenStockPub(f, cx + w, cy + h, cx - w, cy + h, f.GenzaiIro, 0);
    SenStockPub(f, cx - w, cy + h, cx - w, cy - h, f.GenzaiIro, 0);
    float x = static_cast<float>(cx), y = static_cast<float>(cy - h);
    Picmain_MouseDown(f, kLeftButton, 0, x, y);
    QApplication::processEvents();
  }

  test::QtScenario s;
  Form1& f = *s.f;
};

TEST_F(PipingPaletteQt, ThePaletteOpensBesideTheMainWindowAndTakesItsChoices) {
  ASSERT_TRUE(s.started());
  piping_item("配管OFF");
  ASSERT_TRUE(f.HaikanMode);
  EXPECT_EQ(f.mnuHaikan->Caption(), "配管ON");
  EXPECT_EQ(s.prompt(), "作成した配管中心線をクリックせよ。");
  trace_rectangle();
  ASSERT_EQ(f.LoopKazu, 4);
  ASSERT_TRUE(f.FormHaikanWindow);
  FormHaikan& w = *f.FormHaikanWindow;
  ASSERT_TRUE(s.qt_ui->HasHost(w.form));
  qt::FormHost& palette = s.qt_ui->HostOf(w.form);
  EXPECT_TRUE(palette.isVisible());
  EXPECT_EQ(palette.windowTitle().toStdString(), "配管表");
  // Modeless and owned: the main window still takes input, the palette stays with it.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(s.host->isEnabled());
  ASSERT_NE(palette.windowHandle(), nullptr);
  EXPECT_EQ(palette.windowHandle()->transientParent(), s.host->windowHandle());

  QComboBox* sizes = combo(palette, w.ComboPipe1);
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->count(), 36);
  EXPECT_EQ(sizes->itemText(12).toStdString(), "100A(4)");
  EXPECT_EQ(sizes->maxVisibleItems(), 50);
  EXPECT_EQ(combo(palette, w.ComboSonota)->count(), 29);
  EXPECT_EQ(combo(palette, w.ComboSonota)->maxVisibleItems(), 35);
  EXPECT_EQ(combo(palette, w.ComboElbo)->count(), 15);
  EXPECT_EQ(combo(palette, w.ComboElbo)->maxVisibleItems(), 20);

  // A class before a size: the error box, and no fitting stays chosen.
  f.HaikanBuhinNo = 9;
  s.answer(kIdOk, "最初は母菅呼径を選択せよ");
  emit combo(palette, w.ComboKg)->activated(1);
  QApplication::processEvents();
  EXPECT_EQ(f.HaikanBuhinNo, 0);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_EQ(s.shown_messages()[0].title, "手順エラー");

  // A size gives its diameter; the reset button clears it again.
  emit sizes->activated(12);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(f.HaikanBoKei, 114.3f);
  EXPECT_EQ(w.LblName->Caption(), "100A(4)-10K 規格指定(捻込)");  // the class stayed chosen
  auto* reset = qobject_cast<QPushButton*>(palette.WidgetOf(*w.CmdCancel));
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->text().toStdString(), "コンボリセット");
  QTest::mouseClick(reset, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(f.HaikanBoKei, 0);
  EXPECT_EQ(combo(palette, w.ComboKg)->currentText().toStdString(), "圧力?");
  EXPECT_EQ(w.ComboPipe1->ListIndex(), -1);

  // The menu item switches piping mode off, closing the palette, and on again with no route.
  piping_item("配管ON");
  EXPECT_FALSE(f.HaikanMode);
  EXPECT_EQ(f.mnuHaikan->Caption(), "配管OFF");
  EXPECT_FALSE(f.FormHaikanWindow);
  EXPECT_TRUE(f.HaikanRoot.empty());
  piping_item("配管OFF");
  EXPECT_TRUE(f.HaikanMode);
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_FALSE(f.FormHaikanWindow);
  s.answer(kIdNo, "保存しますか");  // the rectangle is left unsaved when the window closes
}

}  // namespace
}  // namespace vn::piping_palette_qt_test
