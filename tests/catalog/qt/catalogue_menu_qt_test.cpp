// The catalogue menu on the Qt host: the menu bar's item shows the grid window modally as a
// table whose header row and column are ordinary cells; a click on a cell chooses its row and
// closes the window; the close box arms nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "catalog/steel_sections.h"
#include "platform/grid.h"
#include "shell/form_host.h"
#include "shell/grid_table.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::catalogue_menu_qt_test {
namespace {

QAction* menu_item(QMenuBar* bar, const QString& menu, const QString& item) {
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

class CatalogueMenuQt : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // Chooses the menu item; `inside` gets the catalogue window and its table while it is shown
  // modally and closes it (a cell click or the close box).
  void open(const char* item, std::function<void(qt::FormHost&, QTableWidget&)> inside) {
    bool ran = false;
    s.on_modal_window = [&](QWidget* m) {
      auto* host = dynamic_cast<qt::FormHost*>(m);
      if (host == nullptr) return false;
      if (ran) return true;
      ran = true;
      auto* table = host->findChild<QTableWidget*>();
      EXPECT_NE(table, nullptr);
      if (table != nullptr) inside(*host, *table);
      return true;
    };
    QAction* a = menu_item(s.host->menuBar(), "工業材料(&K)", QString::fromUtf8(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ran) << item;
    s.on_modal_window = nullptr;
  }
  static void click_cell(QTableWidget& t, int row, int col) {
    t.scrollToItem(t.item(row, col));
    const QRect cell = t.visualItemRect(t.item(row, col));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, cell.center());
  }

  test::QtScenario s;
  Form1& f = *s.f;
};

TEST_F(CatalogueMenuQt, ARowChosenArmsThePartAndTheCloseBoxArmsNothing) {
  ASSERT_TRUE(s.started());
  open("等辺山形鋼...", [](qt::FormHost& host, QTableWidget& t) {
    EXPECT_EQ(QApplication::activeModalWidget(), &host);
    EXPECT_EQ(host.windowTitle().toStdString(), "等辺山形鋼");
    EXPECT_EQ(t.rowCount(), 41);
    EXPECT_EQ(t.columnCount(), 4);
    // The header row and column are cells of the table in the fixed cells' colour.
    EXPECT_EQ(t.item(0, 0)->text().toStdString(), "A x B");
    EXPECT_EQ(t.item(28, 1)->text().toStdString(), "9.0 ");
    EXPECT_EQ(t.item(0, 2)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(t.item(5, 0)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(t.item(5, 2)->background().color(), QColor(255, 255, 128));
    // Column widths and row heights in twips, shown in pixels of the screen.
    const Grid* g = Grid::Of(*host.form().Find("MSFlexGrid1"));
    ASSERT_NE(g, nullptr);
    // The header column stays put while the rows scroll: the view of the fixed cells shows it.
    auto* table = dynamic_cast<qt::GridTable*>(&t);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ViewOf(5, 0)->columnWidth(0), g->ColWidthPixels(0));
    EXPECT_EQ(t.rowHeight(40), g->RowHeightPixels(40));
    EXPECT_EQ(t.font().pixelSize(), g->Font().height);
    click_cell(t, 9, 2);
  });
  EXPECT_EQ(SteelSection.ZaiA, 50);
  EXPECT_EQ(SteelSection.ZaiT1, 6);
  EXPECT_EQ(SteelSection.ZaiR2, 4.5f);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::EqualAngle);
  EXPECT_EQ(s.prompt(), "Ｌの右下が原点。マウスで表示位置をクリックせよ");

  // After a channel, the angle window closed with its close box arms nothing.
  open("みぞ形鋼...", [](qt::FormHost&, QTableWidget& t) { click_cell(t, 5, 3); });
  ASSERT_EQ(f.KouzaiShurui, KouzaiShurui::Channel);
  ASSERT_EQ(SteelSection.ZaiA, 150);
  open("等辺山形鋼...", [](qt::FormHost& host, QTableWidget&) { host.close(); });
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  EXPECT_EQ(SteelSection.ZaiA, 150);
}

}  // namespace
}  // namespace vn::catalogue_menu_qt_test
