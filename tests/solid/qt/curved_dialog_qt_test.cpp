// The curved-surface dialog on the Qt host: a small light-red modal window in the middle of the
// screen offering both methods with neither chosen; a click on a method records it at once and
// "戻る" closes the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <vector>

#include "shell/form_host.h"
#include "solid/solid_unfolding.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::curved_dialog_qt_test {
namespace {

TEST(CurvedDialogQt, ItOffersBothMethodsUnchosenModallyAndRecordsTheOneClicked) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  f.KyokumenTenkaiHouhou = KyokumenTenkaiHouhou::None;
  bool ran = false;
  s.on_modal_window = [&](QWidget* m) -> bool {
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr) return false;
    if (ran) return true;
    ran = true;
    EXPECT_EQ(host->windowTitle().toStdString(), "曲面展開");
    EXPECT_EQ(host->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), host);
    EXPECT_EQ(host->size(), QSize(3090 / 15, 1365 / 15));  // twips at 15 to the pixel
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((host->geometry().center() - screen.center()).manhattanLength(), 4);
    const QList<QLabel*> labels = host->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
      return l->text().toStdString() == "展開方法を選べ" && l->isVisible();
    }));
    const QList<QRadioButton*> found = host->findChildren<QRadioButton*>();
    std::vector<QRadioButton*> options(found.begin(), found.end());
    EXPECT_EQ(options.size(), 2u);
    if (options.size() != 2) {
      host->close();
      return true;
    }
    std::sort(options.begin(), options.end(),
              [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    EXPECT_EQ(options[0]->text().toStdString(), "面積展開");
    EXPECT_EQ(options[1]->text().toStdString(), "実長さ展開");
    for (QRadioButton* o : options) {
      EXPECT_TRUE(o->isVisible());
      EXPECT_FALSE(o->isChecked());
      EXPECT_EQ(o->palette().color(QPalette::Window), QColor(255, 192, 192));
    }
    QTest::mouseClick(options[0], Qt::LeftButton, {}, QPoint(8, options[0]->height() / 2));
    EXPECT_EQ(f.KyokumenTenkaiHouhou,
              KyokumenTenkaiHouhou::ByArea);  // at once, with the dialog still open
    QPushButton* back = nullptr;
    for (QPushButton* b : host->findChildren<QPushButton*>())
      if (b->text().toStdString() == "戻る") back = b;
    if (back == nullptr) {
      ADD_FAILURE() << "no return button";
      host->close();
      return true;
    }
    QTest::mouseClick(back, Qt::LeftButton);
    return true;
  };
  Events::Run([&] { FormKyokumenShowModal(f); });
  QApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(f.KyokumenTenkaiHouhou, KyokumenTenkaiHouhou::ByArea);
  s.on_modal_window = nullptr;
}

}  // namespace
}  // namespace vn::curved_dialog_qt_test
