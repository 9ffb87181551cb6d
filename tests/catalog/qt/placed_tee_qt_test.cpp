// A tee chosen on the piping palette of the Qt host and placed at a straight joint of a traced
// route: its outline and name are drawn, and the pipe walls stop at its ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>

#include <cmath>
#include <string>

#include "canvas/mouse_down.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "model/stores.h"
#include "shell/form_host.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::placed_tee_qt_test {
namespace {

class PlacedTeeQt : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  void activate(qt::FormHost& host, Control* c, int index) {
    auto* box = qobject_cast<QComboBox*>(host.WidgetOf(*c));
    ASSERT_NE(box, nullptr);
    emit box->activated(index);
    QApplication::processEvents();
  }
  void click(int button, double x, double y) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    Picmain_MouseDown(f, button, 0, fx, fy);
    QApplication::processEvents();
  }
  bool has_line(std::int32_t from, double x1, double y1, double x2, double y2) const {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-2; };
    for (std::int32_t i = from; i <= f.SenKazu; ++i) {
      if (f.SenJoutai[i] == kJoutaiErased) continue;
      if ((near(f.SenX1[i], x1) && near(f.SenY1[i], y1) && near(f.SenX2[i], x2) &&
           near(f.SenY2[i], y2)) ||
          (near(f.SenX1[i], x2) && near(f.SenY1[i], y2) && near(f.SenX2[i], x1) &&
           near(f.SenY2[i], y1)))
        return true;
    }
    return false;
  }

  test::QtScenario s;
  Form1& f = *s.f;
};

TEST_F(PlacedTeeQt, ATeeAtAStraightJointIsDrawnAndTheWallsStopAtItsEnds) {
  ASSERT_TRUE(s.started());
  QAction* item = nullptr;
  for (QAction* a : s.host->menuBar()->findChildren<QAction*>())
    if (a->text() == QString::fromUtf8("配管OFF")) item = a;
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(f.HaikanMode);

  // Two centre lines in line through the middle of the view.
  const double cx = f.GamenCX, cy = f.GamenCY, w = f.GamenHaba / 4;
  SenStockPub(f, cx - w, cy, cx, cy, f.GenzaiIro, 0);
  SenStockPub(f, cx, cy, cx + w, cy, f.GenzaiIro, 0);
  click(kLeftButton, cx - w / 2, cy);
  ASSERT_EQ(f.LoopKazu, 2);
  ASSERT_TRUE(f.FormHaikanWindow);
  FormHaikan& palette = *f.FormHaikanWindow;
  qt::FormHost& host = s.qt_ui->HostOf(palette.form);

  activate(host, palette.ComboPipe1, 8);   // 50A
  activate(host, palette.ComboPipe2, 8);   // an equal branch
  activate(host, palette.ComboSonota, 1);  // "ティー"
  ASSERT_EQ(f.HaikanBuhinNo, 4);
  const float h = 60.5f / 2, t = 63.5f;

  const std::int32_t lines = f.SenKazu + 1, texts = f.JMojiKazu + 1;
  click(kLeftButton, cx - 10, cy);
  ASSERT_NE(f.HaikanSentaku, 0);
  int outline = 0;
  for (std::int32_t i = lines; i <= f.SenKazu; ++i) outline += f.SenJoutai[i] != kJoutaiErased;
  EXPECT_EQ(outline, 8);
  // The run across the joint and the branch square to it, on one side or the other.
  EXPECT_TRUE(has_line(lines, cx - t, cy - h, cx - t, cy + h));
  EXPECT_TRUE(has_line(lines, cx + t, cy - h, cx + t, cy + h));
  EXPECT_TRUE(has_line(lines, cx - h, cy + t, cx + h, cy + t) ||
              has_line(lines, cx - h, cy - t, cx + h, cy - t));
  int labels = 0;
  for (std::int32_t i = texts; i <= f.JMojiKazu; ++i)
    if (f.JMojiTable[i].Joutai != kJoutaiErased &&
        f.JMojiTable[i].Text.find("ティー") != std::string::npos)
      ++labels;
  EXPECT_EQ(labels, 1);

  const std::int32_t walls = f.SenKazu + 1;
  click(kMiddleButton, cx - w / 2, cy);
  EXPECT_TRUE(has_line(walls, cx - w, cy - h, cx - t, cy - h));
  EXPECT_TRUE(has_line(walls, cx - w, cy + h, cx - t, cy + h));
  EXPECT_TRUE(has_line(walls, cx + t, cy - h, cx + w, cy - h));
  EXPECT_TRUE(has_line(walls, cx + t, cy + h, cx + w, cy + h));
  s.answer(kIdNo, "保存しますか");
}

}  // namespace
}  // namespace vn::test::placed_tee_qt_test
