// The option buttons of the flange and the stop plate on the real form host: a click on each
// shows the input rows of its choice with their captions, only 角穴 shows the corner-radius row,
// and ケガキサブ fills the length, inclination and centre boxes from A.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pattern/form3.h"
#include "state/form1.h"
#include "support/qt/qt_scenario.h"

namespace vn::test::pattern_options_qt_test {
namespace {

// An input row as the host shows it: its box and its label.
struct RowPair {
  const char* box;
  const char* label;
};
constexpr RowPair kRows[] = {
    {"texta", "lbla"}, {"textb", "lblb"},   {"textd", "lbld"},   {"textk", "lblk"},
    {"texts", "lbls"}, {"textc1", "lblc1"}, {"textf1", "lblf1"}, {"texte", "lble"},
    {"Textx", "lblx"}, {"Texty", "lbly"},   {"Textm", "lblm"},   {"textkakur", "lblkakur"},
};

// What the widgets show after one option's click.
struct Seen {
  std::set<std::string> rows;                   // boxes shown with their labels
  std::map<std::string, std::string> captions;  // label name -> text, for the shown rows
  std::map<std::string, std::string> texts;     // box name -> text, for the shown rows
};

Control* control(Form3Window& w, const std::string& name) {
  if (name == "textc1") return w.textc1;
  if (name == "textf1") return w.textf1;
  if (name == "lblc1") return w.lblc1;
  if (name == "lblf1") return w.lblf1;
  if (auto it = w.boxes.find(name); it != w.boxes.end()) return it->second;
  return w.labels.at(name);
}

Seen look(qt::FormHost& host, Form3Window& w) {
  Seen s;
  for (const RowPair& r : kRows) {
    QWidget* box = host.WidgetOf(*control(w, r.box));
    QWidget* label = host.WidgetOf(*control(w, r.label));
    if (box == nullptr || label == nullptr) continue;
    if (!box->isVisible() || !label->isVisible()) continue;
    s.rows.insert(r.box);
    if (auto* l = qobject_cast<QLabel*>(label)) s.captions[r.label] = l->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(box)) s.texts[r.box] = e->text().toStdString();
  }
  return s;
}

TEST(PatternOptionsQt, EachOptionShowsItsRowsThroughTheWidgets) {
  QtScenario s;
  ASSERT_TRUE(s.started());
  Form1& f = *s.f;
  bool busy = false, done = false;
  std::map<std::string, Seen> seen;
  s.on_modal_window = [&](QWidget* m) {
    if (busy) return true;
    auto* host = dynamic_cast<qt::FormHost*>(m);
    if (host == nullptr || host->form().Name() != "Form3") return false;
    if (done) return true;
    busy = true;
    Form3& d = *PatternDialogOpen();
    Form3Window& w = *d.w;
    auto click = [&](const char* option) {
      QWidget* b = host->WidgetOf(*w.options.at(option));
      if (b == nullptr) return;
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
      QApplication::processEvents();
      seen[option] = look(*host, w);
    };
    for (const char* menu : {"mnufranji", "mnumawari"}) {
      mnuview_Click(f, d);
      w.menu_items.at(menu)->Click();
      QApplication::processEvents();
      w.boxes.at("texta")->SetText("480");
      QApplication::processEvents();
      const bool flange = std::string(menu) == "mnufranji";
      const std::vector<const char*> options =
          flange ? std::vector<const char*>{"optfana", "optfkegaki", "optfnon"}
                 : std::vector<const char*>{"optnon", "optana", "Optkaku", "optkegaki"};
      for (const char* o : options) click(o);
    }
    done = true;
    if (QWidget* b = host->WidgetOf(*w.CmdReturn))
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    busy = false;
    return true;
  };
  s.press(f.OptPatern);
  for (int i = 0; i < 200 && !done; ++i) QTest::qWait(20);
  QApplication::processEvents();
  s.on_modal_window = nullptr;
  ASSERT_TRUE(done);

  const std::set<std::string> plate_rows = {"texta",  "textb", "textd", "textk", "texts", "textc1",
                                            "textf1", "texte", "Textx", "Texty", "Textm"};
  std::set<std::string> with_corner = plate_rows;
  with_corner.insert("textkakur");
  EXPECT_EQ(seen["optfana"].rows, (std::set<std::string>{"texta", "textb", "textd", "textk",
                                                         "textc1", "texte", "Textm"}));
  EXPECT_EQ(seen["optfana"].captions["lbla"], "A外径");
  EXPECT_EQ(seen["optfana"].captions["lbld"], "穴のP.C.D.");
  EXPECT_EQ(seen["optfana"].captions["lblc1"], "穴の数");
  EXPECT_EQ(seen["optfana"].texts["textd"], "");
  EXPECT_EQ(seen["optfkegaki"].rows,
            (std::set<std::string>{"texta", "textb", "textk", "texte", "Textx", "Texty", "Textm"}));
  EXPECT_EQ(seen["optfkegaki"].captions["lblk"], "けがきの長さ");
  EXPECT_EQ(seen["optfkegaki"].captions["lblx"], "ケガキ中心ｘ座標");
  EXPECT_EQ(seen["optfkegaki"].texts["textk"], "480");
  EXPECT_EQ(seen["optfkegaki"].texts["texte"], "0");
  EXPECT_EQ(seen["optfkegaki"].texts["Textx"], "240");
  EXPECT_EQ(seen["optfkegaki"].texts["Texty"], "-240");
  EXPECT_EQ(seen["optfnon"].rows, (std::set<std::string>{"texta", "textb", "Textm"}));
  EXPECT_EQ(seen["optnon"].rows, (std::set<std::string>{"texta", "textb"}));
  EXPECT_EQ(seen["optana"].rows, plate_rows);
  EXPECT_EQ(seen["optana"].captions["lblk"], "K穴の長");
  EXPECT_EQ(seen["optana"].captions["lblf1"], "縦の穴数");
  EXPECT_EQ(seen["Optkaku"].rows, with_corner);
  EXPECT_EQ(seen["Optkaku"].captions["lblkakur"], "角穴のR");
  EXPECT_EQ(seen["Optkaku"].captions["lblc1"], "横の角穴数");
  EXPECT_EQ(seen["optkegaki"].rows, plate_rows);
  EXPECT_EQ(seen["optkegaki"].captions["lblx"], "けがき始点X");
  EXPECT_EQ(seen["optkegaki"].captions["lbly"], "ケガキ始点Y");
}

}  // namespace
}  // namespace vn::test::pattern_options_qt_test
