// The table editor on the Qt host: the main window's menu item opens it beside the drawing, a
// letter typed on a cell opens the edit box over that cell holding the letter, and Enter
// commits the text and moves one cell to the right.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "bom/table_editor.h"
#include "platform/qt/form_host.h"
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

}  // namespace
}  // namespace vn::table_editor_qt_test
