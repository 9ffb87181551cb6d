// The hidden-colour dialog on the Qt host: a black window of seven check boxes, each written in
// the colour it hides; a tick acts at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "shell/form_host.h"
#include "solid/solid_menu.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::hidden_colours_qt_test {
namespace {

TEST(HiddenColoursQt, TheDialogShowsSevenBoxesInTheirColours) {
  test::QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  for (int i = 1; i <= 7; ++i) f.HihyoujiIro3D[i] = 0;
  bool ran = false;
  s.on_modal_window = [&](QWidget* m) {
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr) return false;
    if (ran) return true;
    ran = true;
    EXPECT_EQ(host->windowTitle().toStdString(), "3D非表示色設定");
    const QList<QCheckBox*> found = host->findChildren<QCheckBox*>();
    std::vector<QCheckBox*> boxes(found.begin(), found.end());
    EXPECT_EQ(boxes.size(), 7u);
    std::sort(boxes.begin(), boxes.end(),
              [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    const char* captions[] = {"赤色消す", "黄色消す", "緑色消す", "水色消す",
                              "青色消す", "紫色消す", "白色消す"};
    const QColor colours[] = {{255, 0, 0},     {255, 255, 0}, {0, 192, 0},    {0, 255, 255},
                              {128, 128, 255}, {192, 0, 192}, {255, 255, 255}};
    for (std::size_t i = 0; i < boxes.size() && i < 7; ++i) {
      EXPECT_EQ(boxes[i]->text().toStdString(), captions[i]);
      EXPECT_EQ(boxes[i]->palette().color(QPalette::WindowText), colours[i]) << i;
      EXPECT_TRUE(boxes[i]->isVisible());
    }
    if (boxes.size() == 7) {
      QTest::mouseClick(boxes[6], Qt::LeftButton, {}, QPoint(8, boxes[6]->height() / 2));
      EXPECT_EQ(f.HihyoujiIro3D[7], 0xFFFFFF);  // at once, with the dialog still open
    }
    host->close();
    return true;
  };
  Events::Run([&] { mnu3D_Click(f, 2); });
  QApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(f.HihyoujiIro3D[7], 0xFFFFFF);
  s.on_modal_window = nullptr;
}

}  // namespace
}  // namespace vn::hidden_colours_qt_test
