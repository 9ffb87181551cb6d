// The table editor on the Qt host: the main window's menu item opens it beside the drawing, a
// letter typed on a cell opens the edit box over that cell holding the letter, and Enter
// commits the text and moves one cell to the right.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "bom/table_editor.h"
#include "shell/form_host.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::table_editor_qt_test {
namespace {

QAction* menu_item(QMenuBar* bar, const QString& menu, const QString& item) {
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

TEST(TableEditorQt, TheMenuOpensItModelessAndALetterEditsTheCell) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  QAction* item = menu_item(s.host->menuBar(), QString::fromUtf8("その他機能"),
                            QString::fromUtf8("簡易表(&T)..."));
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  ASSERT_NE(f.HyouWindow, nullptr);
  FormEx& w = *f.HyouWindow;
  qt::FormHost& host = s.qt_ui->HostOf(w.form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  host.activateWindow();
  QApplication::setActiveWindow(&host);
  QTest::qWait(10);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // modeless
  EXPECT_EQ(host.windowTitle().toStdString(), "表");
  auto* table = host.findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->item(0, 3)->text().toStdString(), "3");

  // A click on cell (2, 3), then the letter.
  table->scrollToItem(table->item(2, 3));
  const QRect cell = table->visualItemRect(table->item(2, 3));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  EXPECT_EQ(w.FG1->Row(), 2);
  EXPECT_EQ(w.FG1->Col(), 3);
  table->setFocus();
  QApplication::processEvents();
  QTest::keyClick(table, Qt::Key_A);
  QApplication::processEvents();
  auto* box = qobject_cast<QLineEdit*>(s.qt_ui->HostOf(w.form).WidgetOf(*w.TxtForEdit));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().toStdString(), "a");
  EXPECT_EQ(box->cursorPosition(), 1);
  // The box lies over the cell (within the table's frame and the rounding of twips to pixels).
  const QPoint box_at = box->mapTo(&host, QPoint(0, 0));
  const QPoint cell_at = table->viewport()->mapTo(&host, cell.topLeft());
  EXPECT_LE(std::abs(box_at.x() - cell_at.x()), 6);
  EXPECT_LE(std::abs(box_at.y() - cell_at.y()), 6);
  EXPECT_NEAR(box->width(), cell.width(), 3);
  QTest::keyClick(box, Qt::Key_B);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(w.FG1->TextMatrix(2, 3), "ab");
  EXPECT_EQ(HyouCellText(f, 3, 2), "ab");
  EXPECT_EQ(table->item(2, 3)->text().toStdString(), "ab");
  EXPECT_EQ(w.FG1->Col(), 4);
  EXPECT_EQ(table->currentColumn(), 4);
  host.close();
  QApplication::processEvents();
  EXPECT_EQ(f.HyouHyoujiChuu, 0);
}

// The table editor opened from the main window's menu, on screen.
FormEx* open_editor(test::QtScenario& s) {
  QAction* item = menu_item(s.host->menuBar(), QString::fromUtf8("その他機能"),
                            QString::fromUtf8("簡易表(&T)..."));
  if (item == nullptr) return nullptr;
  item->trigger();
  QApplication::processEvents();
  FormEx* w = s.f->HyouWindow.get();
  if (w == nullptr) return nullptr;
  qt::FormHost& host = s.qt_ui->HostOf(w->form);
  if (!QTest::qWaitForWindowExposed(&host)) return nullptr;
  host.activateWindow();
  QApplication::setActiveWindow(&host);
  QTest::qWait(10);
  return w;
}

// A cell's rectangle in the window as it is drawn now, by whichever view of the grid shows it
// (the table, or a view of its fixed cells); empty when none does.
QRect shown_rect(qt::FormHost& host, QTableWidget& table, int row, int col) {
  QList<QTableView*> views = table.findChildren<QTableView*>();
  views.prepend(&table);
  for (QTableView* v : views) {
    if (!v->isVisible()) continue;
    const QRect r = v->visualRect(v->model()->index(row, col)).intersected(v->viewport()->rect());
    if (!r.isEmpty()) return QRect(v->viewport()->mapTo(&host, r.topLeft()), r.size());
  }
  return {};
}

TEST(TableEditorQt, HeadersStayAndTheEditBoxCoversItsCellAfterAnyScroll) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  FormEx* opened = open_editor(s);
  ASSERT_NE(opened, nullptr);
  FormEx& w = *opened;
  qt::FormHost& host = s.qt_ui->HostOf(w.form);
  // A table of 60 rows and 20 columns: more than the window shows either way.
  f.HyouGyouSu = 60;
  f.HyouRetuSu = 20;
  HyouShokika(w);
  QApplication::processEvents();
  auto* table = host.findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 61);
  Grid& g = *w.FG1;

  table->verticalScrollBar()->setValue(0);
  table->horizontalScrollBar()->setValue(0);
  QApplication::processEvents();
  const QRect header_row_before = shown_rect(host, *table, 0, 3);
  const QRect header_col_before = shown_rect(host, *table, 7, 0);
  ASSERT_FALSE(header_row_before.isEmpty());
  ASSERT_FALSE(header_col_before.isEmpty());

  const struct {
    int down, across;  // scroll bar steps: rows and columns scrolled away
  } scrolls[] = {{0, 0}, {1, 0}, {7, 0}, {0, 3}, {12, 5}, {40, 9}, {0, 0}};
  for (const auto& want : scrolls) {
    table->verticalScrollBar()->setValue(want.down);
    table->horizontalScrollBar()->setValue(want.across);
    QApplication::processEvents();
    // As far as the bars go.
    const struct {
      int down, across;
    } sc = {table->verticalScrollBar()->value(), table->horizontalScrollBar()->value()};
    SCOPED_TRACE("scrolled " + std::to_string(sc.down) + " down, " + std::to_string(sc.across) +
                 " across");
    ASSERT_EQ(sc.down, std::min(want.down, table->verticalScrollBar()->maximum()));
    ASSERT_EQ(sc.across, std::min(want.across, table->horizontalScrollBar()->maximum()));
    // The model knows the first rows and columns shown after the fixed ones.
    EXPECT_EQ(g.TopRow(), 1 + sc.down);
    EXPECT_EQ(g.LeftCol(), 1 + sc.across);
    // The header row stays at the top (it scrolls across with the columns), the header column
    // at the left (down with the rows).
    const QRect header_row = shown_rect(host, *table, 0, 1 + sc.across);
    const QRect header_col = shown_rect(host, *table, 1 + sc.down, 0);
    EXPECT_EQ(header_row.top(), header_row_before.top());
    EXPECT_EQ(header_col.left(), header_col_before.left());
    EXPECT_EQ(header_row.left(), shown_rect(host, *table, 1 + sc.down, 1 + sc.across).left());
    EXPECT_EQ(header_col.top(), shown_rect(host, *table, 1 + sc.down, 1 + sc.across).top());
    EXPECT_EQ(table->item(0, 1 + sc.across)->text().toStdString(), std::to_string(1 + sc.across));
    // The first row shown after the header row is the one the scroll reached, right below it.
    const QRect first = shown_rect(host, *table, 1 + sc.down, 1 + sc.across);
    EXPECT_EQ(first.top(), header_row.top() + g.RowHeightPixels(0));
    EXPECT_EQ(first.left(), header_col.left() + g.ColWidthPixels(0));

    // A letter typed on a shown cell opens the edit box right over it.
    const int row = 3 + sc.down, col = 2 + sc.across;
    const QRect cell = shown_rect(host, *table, row, col);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->viewport()->mapFrom(&host, cell.center()));
    QApplication::processEvents();
    ASSERT_EQ(g.Row(), row);
    ASSERT_EQ(g.Col(), col);
    table->setFocus();
    QApplication::processEvents();
    QTest::keyClick(table, Qt::Key_A);
    QApplication::processEvents();
    auto* box = qobject_cast<QLineEdit*>(host.WidgetOf(*w.TxtForEdit));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    const QRect box_rect(box->mapTo(&host, QPoint(0, 0)), box->size());
    // Within the rounding of twips to pixels.
    EXPECT_LE(std::abs(box_rect.left() - cell.left()), 1) << box_rect.left() << " " << cell.left();
    EXPECT_LE(std::abs(box_rect.top() - cell.top()), 1) << box_rect.top() << " " << cell.top();
    EXPECT_LE(std::abs(box_rect.width() - cell.width()), 2);
    EXPECT_LE(std::abs(box_rect.height() - cell.height()), 2);
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
  }

  // A click on the header row neither selects nor moves the current cell; a right click there
  // still reaches the editor, on the header row.
  const int row_before = g.Row(), col_before = g.Col();
  const QRect header = shown_rect(host, *table, 0, g.LeftCol());
  QWidget* under = host.childAt(header.center());
  ASSERT_NE(under, nullptr);
  QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&host, header.center()));
  QApplication::processEvents();
  EXPECT_EQ(g.Row(), row_before);
  EXPECT_EQ(g.Col(), col_before);
  EXPECT_EQ(g.MouseRow(), 0);
  EXPECT_EQ(g.MouseCol(), g.LeftCol());
  host.close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vn::table_editor_qt_test
