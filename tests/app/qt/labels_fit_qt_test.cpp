// Every label shows its whole text in the Japanese fonts of this machine: the value labels of the
// main window with the captions each palette command gives them, and the labels of the
// development dialog with the captions of every kind. A label's text is drawn again in the
// label's font, wrapped at the label's width but free to run on below and to the right; its ink
// must stay inside the label's box, or the screen cuts part of it off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::labels_fit_qt_test {
namespace {

// The lowest and rightmost pixels the label's text inks, drawn from the top left of its box.
QPoint ink_end(const QLabel& l) {
  const QRect box = l.contentsRect();
  QImage im(box.width() + 600, 4 * box.height() + 200, QImage::Format_RGB32);
  im.fill(Qt::white);
  {
    QPainter p(&im);
    p.setFont(l.font());
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, box.width(), im.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, l.text());
  }
  QPoint end(-1, -1);
  for (int y = 0; y < im.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
    for (int x = 0; x < im.width(); ++x) {
      if (qGray(line[x]) > 200) continue;
      end.setX(std::max(end.x(), x));
      end.setY(std::max(end.y(), y));
    }
  }
  return end;
}

// "name: text" of each shown label of the window whose text runs out of its box.
std::vector<std::string> cut_labels(QWidget& window) {
  std::vector<std::string> cut;
  for (QLabel* l : window.findChildren<QLabel*>()) {
    if (!l->isVisibleTo(&window) || l->text().isEmpty()) continue;
    const QPoint end = ink_end(*l);
    const QRect box = l->contentsRect();
    if (end.x() >= box.width() || end.y() >= box.height())
      cut.push_back(l->objectName().toStdString() + ": " + l->text().toStdString() + " (" +
                    std::to_string(end.x() + 1) + "x" + std::to_string(end.y() + 1) + " in " +
                    std::to_string(box.width()) + "x" + std::to_string(box.height()) + ")");
  }
  return cut;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += "\n  " + t;
  return s;
}

TEST(LabelsFitQt, EveryPaletteCommandsValueLabelsShowTheirWholeCaptions) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  QWidget& window = *s.host;
  ASSERT_TRUE(cut_labels(window).empty()) << "at start:" << joined(cut_labels(window));
  // A command that opens a window of its own (the development dialog, the parts) has it closed:
  // the windows have tests of their own. The two print buttons ask about the print first.
  s.on_modal_window = [](QWidget* m) {
    m->close();
    return true;
  };
  std::vector<std::string> seen;
  for (const auto& c : f.form.Controls()) {
    if (c->Kind() != ControlKind::OptionButton || c->Container() != f.FramZukei) continue;
    if (c.get() == f.Optback || c.get() == f.Optgo || c.get() == f.Optclear) continue;
    if (c.get() == f.OptPrint || c.get() == f.Optprintblack) continue;
    if (!c->Visible() || !c->Enabled()) continue;
    s.press(c.get());
    QApplication::processEvents();
    const auto cut = cut_labels(window);
    EXPECT_TRUE(cut.empty()) << "after " << c->Name() << ":" << joined(cut);
    for (Label* l : {f.lblx, f.lbly, f.lblr, f.lblk, f.Lbly2, f.Lblfont})
      if (l->Visible()) seen.push_back(l->Caption());
    s.press(f.Optclear);
  }
  s.on_modal_window = nullptr;
  // The captions the issue met were among them.
  for (const char* caption : {"Mジョイント", "NC番号", "回転角", "文字,嵌合", "色"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), caption), seen.end()) << caption;
}

TEST(LabelsFitQt, TheColourCaptionOfTheTextCommandStandsOutFromItsBackground) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  s.press(f.OptTEXT);
  QApplication::processEvents();
  auto* l = qobject_cast<QLabel*>(s.widget(f.Lbly2));
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(l->isVisible());
  EXPECT_EQ(l->text().toStdString(), "色");
  // On the screen: the darkest and the lightest pixel of the label differ as text and ground do.
  const QImage im = l->grab().toImage();
  int lo = 255, hi = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      const int g = qGray(im.pixel(x, y));
      lo = std::min(lo, g), hi = std::max(hi, g);
    }
  EXPECT_GT(hi - lo, 128) << "darkest " << lo << ", lightest " << hi;
}

// The development dialog, each kind of its view menu in turn; kind 8 (a cone cut at its foot)
// names its start and end angle apart.
TEST(LabelsFitQt, EveryDevelopmentKindsLabelsShowTheirWholeCaptions) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  bool busy = false, done = false;
  int kinds = 0;
  s.on_modal_window = [&](QWidget* m) {
    if (busy) return true;
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form2") return false;
    if (done) return true;
    busy = true;
    Form2Window& w = *TenkaiDialog(f).w;
    QMenuBar* bar = host->menuBar();
    QAction* view = bar ? ActionNamed(bar->actions(), "表示(&V)") : nullptr;
    EXPECT_NE(view, nullptr);
    if (view && view->menu()) {
      QMenu* menu = view->menu();
      for (QAction* item : menu->actions()) {
        if (item->isSeparator() || item->menu() != nullptr) continue;
        menu->popup(host->mapToGlobal(QPoint(0, 0)));  // its opening raises the title's click
        QApplication::processEvents();
        item->trigger();
        menu->hide();
        QApplication::processEvents();
        ++kinds;
        const auto cut = cut_labels(*host);
        EXPECT_TRUE(cut.empty()) << item->text().toStdString() << ":" << joined(cut);
        if (item->text() == "円錐下面カット") {
          auto* start = qobject_cast<QLabel*>(host->WidgetOf(*w.lbl[kBoxS1]));
          auto* end = qobject_cast<QLabel*>(host->WidgetOf(*w.lbl[kBoxS2]));
          EXPECT_TRUE(start && end && start->isVisible() && end->isVisible());
          if (start && end) {
            EXPECT_NE(start->text().trimmed(), end->text().trimmed());
            for (QLabel* l : {start, end}) {
              const QPoint e = ink_end(*l);
              EXPECT_LT(e.x(), l->contentsRect().width()) << l->text().toStdString();
            }
          }
        }
      }
    }
    done = true;
    QWidget* back = host->WidgetOf(*w.Cmdcan);
    EXPECT_NE(back, nullptr);
    if (back) QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    QApplication::processEvents();
    busy = false;
    return true;
  };
  s.press(f.Opttenkai);
  for (int i = 0; i < 200 && !done; ++i) QTest::qWait(20);
  EXPECT_TRUE(done);
  EXPECT_GE(kinds, 20);
  s.on_modal_window = nullptr;
}

}  // namespace
}  // namespace vn::test::labels_fit_qt_test
