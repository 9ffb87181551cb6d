// The standard parts' windows on the Qt host: the bolt window's boxes filter keys and evaluate
// on Enter, the flange window's option buttons pick class and size apart, and a pipe cell, an
// elbow cell or a flange without a value says so and arms nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "catalog/steel_sections.h"
#include "shell/form_host.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::standard_parts_qt_test {
namespace {

constexpr const char* kNoData = "データーが存在しません";

QAction* menu_item(QMenuBar* bar, const QString& item) {
  for (QAction* top : bar->actions()) {
    if (top->text() != "工業材料(&K)" || top->menu() == nullptr) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

using Step = std::function<void(qt::FormHost&)>;

class StandardPartsQt : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // Chooses the menu item and runs the steps in the window while it is shown, one at a time
  // from the event loop, so that a message box a step raises is answered before the next one.
  void open(const char* item, std::vector<Step> steps) {
    std::size_t next = 0;
    bool busy = false;
    s.on_modal_window = [&](QWidget* m) {
      auto* host = dynamic_cast<qt::FormHost*>(m);
      if (host == nullptr) return false;
      if (busy || next >= steps.size()) return true;
      busy = true;
      const Step step = steps[next++];
      QTimer::singleShot(0, host, [host, step, &busy] {
        step(*host);
        QApplication::processEvents();
        busy = false;
      });
      return true;
    };
    QAction* a = menu_item(s.host->menuBar(), QString::fromUtf8(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(next, steps.size()) << item;
    s.on_modal_window = nullptr;
  }
  static QWidget* widget(qt::FormHost& host, const char* name, int index = -1) {
    Control* c = host.form().Find(name, index);
    EXPECT_NE(c, nullptr) << name;
    return c != nullptr ? host.WidgetOf(*c) : nullptr;
  }
  static std::string text(qt::FormHost& host, const char* name, int index = -1) {
    QWidget* w = widget(host, name, index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    return "?";
  }
  static void click(qt::FormHost& host, const char* name, int index = -1) {
    QWidget* w = widget(host, name, index);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
  }
  static void type(qt::FormHost& host, const char* name, const char* keys) {
    QWidget* w = widget(host, name);
    ASSERT_NE(w, nullptr);
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(w, QString::fromUtf8(keys));
    QApplication::processEvents();
  }
  static void click_cell(qt::FormHost& host, int row, int col) {
    auto* t = host.findChild<QTableWidget*>();
    ASSERT_NE(t, nullptr);
    t->scrollToItem(t->item(row, col));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualItemRect(t->item(row, col)).center());
  }

  test::QtScenario s;
  Form1& f = *s.f;
};

TEST_F(StandardPartsQt, TheBoltBoxesFilterKeysAndEvaluateOnEnter) {
  ASSERT_TRUE(s.started());
  SteelSection = {16, 0, 0, 40, 25, 0, 0};
  open("六角ボルト...", {
                            [](qt::FormHost& h) {
                              EXPECT_EQ(h.windowTitle().toStdString(), "六角ボルト");
                              EXPECT_EQ(text(h, "TextD"), "16");
                              EXPECT_EQ(text(h, "TextL"), "40");
                              EXPECT_EQ(text(h, "TextS"), "25");
                              EXPECT_EQ(QApplication::focusWidget(), widget(h, "TextD"));
                              // The box opens with its text selected: typing replaces it; letters
                              // and blanks drop.
                              type(h, "TextD", "1a0 *2");
                              EXPECT_EQ(text(h, "TextD"), "10*2");
                              QTest::keyClick(widget(h, "TextD"), Qt::Key_Return);
                            },
                            [](qt::FormHost& h) {
                              EXPECT_EQ(text(h, "TextD"), "20");
                              EXPECT_EQ(QApplication::focusWidget(), widget(h, "TextL"));
                              auto* l = qobject_cast<QLineEdit*>(widget(h, "TextL"));
                              ASSERT_NE(l, nullptr);
                              EXPECT_EQ(l->selectedText().toStdString(), "40");
                              QTest::keyClicks(l, "5x0");
                              EXPECT_EQ(text(h, "TextL"), "50");
                              h.close();
                            },
                        });
  EXPECT_EQ(SteelSection.ZaiA, 20);
  EXPECT_EQ(SteelSection.ZaiR, 50);
  EXPECT_EQ(SteelSection.ZaiR2, 25);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::HexBolt);

  // A formula left without Enter hands over its leading number.
  open("六角ボルト...", {[](qt::FormHost& h) {
         EXPECT_EQ(text(h, "TextD"), "20");
         type(h, "TextD", "10*2");
         h.close();
       }});
  EXPECT_EQ(SteelSection.ZaiA, 10);
}

TEST_F(StandardPartsQt, TheFlangeWindowPicksClassAndSizeApart) {
  ASSERT_TRUE(s.started());
  open("鋼製管フランジ...", {
                                [](qt::FormHost& h) {
                                  EXPECT_EQ(text(h, "Lbl", 2), "90");  // 10 at 10K
                                  click(h, "OptA", 23);                // 600
                                  click(h, "OptK", 2);                 // 16K
                                },
                                [](qt::FormHost& h) {
                                  EXPECT_EQ(text(h, "Lbl", 2), "845");
                                  click(h, "OptK", 4);  // 30K
                                },
                                [](qt::FormHost& h) {
                                  EXPECT_EQ(text(h, "Labelcoment"), kNoData);
                                  EXPECT_EQ(text(h, "Labelk"), "(30K)");
                                  auto* size =
                                      qobject_cast<QAbstractButton*>(widget(h, "OptA", 23));
                                  ASSERT_NE(size, nullptr);
                                  EXPECT_TRUE(size->isChecked());
                                  click(h, "OptK", 0);  // 10K
                                },
                                [](qt::FormHost& h) {
                                  EXPECT_EQ(text(h, "Labelcoment"), "");
                                  EXPECT_EQ(text(h, "Lbl", 0), "600");
                                  EXPECT_EQ(text(h, "Lbl", 2), "795");
                                  click(h, "Command1");
                                },
                            });
  EXPECT_EQ(SteelSection.ZaiR, 795);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::PipeFlange);
}

// A pipe cell without a wall, an elbow cell without a bend radius and the 5K flange of 225
// without an outside diameter: each says so, keeps its window open, and arms nothing.
TEST_F(StandardPartsQt, APartWithoutAValueIsRefused) {
  ASSERT_TRUE(s.started());
  s.answer(kIdOk, kNoData);
  open("鋼管...", {[](qt::FormHost& h) { click_cell(h, 18, 5); },
                   [](qt::FormHost& h) {
                     EXPECT_TRUE(h.isVisible());
                     h.close();
                   }});
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  s.answer(kIdOk, kNoData);
  open("エルボ...", {[](qt::FormHost& h) { click_cell(h, 1, 4); },
                     [](qt::FormHost& h) {
                       EXPECT_TRUE(h.isVisible());
                       h.close();
                     }});
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  open("鋼製管フランジ...", {[](qt::FormHost& h) {
                               click(h, "OptK", 1);   // 5K
                               click(h, "OptA", 15);  // 225
                             },
                             [](qt::FormHost& h) {
                               EXPECT_EQ(text(h, "Labelcoment"), kNoData);
                               EXPECT_TRUE(h.isVisible());
                               click(h, "Command1");
                             }});
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  EXPECT_EQ(SteelSection.ZaiT, 0);
  ASSERT_EQ(s.shown_messages().size(), 2u);
}

}  // namespace
}  // namespace vn::standard_parts_qt_test
