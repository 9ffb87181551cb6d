// The figure menu's items that show value boxes: each arms its kind, shows exactly its boxes
// with their captions and starting texts, and puts the focus in the x box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::figure_menu_arming_test {
namespace {

struct MenuArming {
  int item;
  int kind;                                                // the figure kind armed
  std::vector<std::pair<const char*, const char*>> shown;  // control, caption or text
  std::string prompt;
};

const char* const kValueControls[] = {"Textx",  "Texty",   "Textr", "textk", "Textx2",
                                      "Texty2", "Textbun", "lblx",  "lbly",  "lblr",
                                      "lblk",   "Lblx2",   "Lbly2", "lblxx"};

TEST(FigureMenuArming, ItemsShowTheirBoxesCaptionsAndTexts) {
  const MenuArming cases[] = {
      {8,
       ZukeiShurui::PlacedRectangle,
       {{"lblx", "x長さ"},
        {"lbly", "y長さ"},
        {"lblk", " 厚み"},
        {"Textx", nullptr},
        {"Texty", nullptr},
        {"textk", nullptr}},
       "四角形のx長さ,y長さ,厚みを打ち込んで、原点を左マウスでクリックせよ。"},
      {9,
       ZukeiShurui::LobsterBack,
       {{"lblx", "  分割数"},
        {"lbly", "  管外径"},
        {"lblk", "   板厚"},
        {"Lblx2", "海老管半径"},
        {"Textx", nullptr},
        {"Texty", nullptr},
        {"textk", nullptr},
        {"Textx2", nullptr}},
       "海老管分割数、管外径、板厚,"
       "海老管半径を打ち込んで、二つの枝管中心線をを左マウスでクリックせよ"},
      {10,
       ZukeiShurui::LineJoin,
       {{"lblx", "最小隙間"}, {"Textx", "0.01"}},
       "最小隙間を打ち込んで、左マウスで線をクリックせよ。"},
  };
  for (const MenuArming& c : cases) {
    SCOPED_TRACE(c.item);
    Scenario w;
    Form1& f = *w.f;
    Events::Run([&] { f.mnuZu[static_cast<std::size_t>(c.item)]->Click(); });
    Events::Drain();
    EXPECT_EQ(f.ZukeiShurui, c.kind);
    EXPECT_EQ(w.prompt(), c.prompt);
    EXPECT_EQ(w.focused(), "Textx");
    for (const char* name : kValueControls) {
      SCOPED_TRACE(name);
      Control* ctl = w.find(name);
      ASSERT_NE(ctl, nullptr);
      const auto row = std::find_if(c.shown.begin(), c.shown.end(),
                                    [&](const auto& s) { return std::string(s.first) == name; });
      EXPECT_EQ(ctl->Visible(), row != c.shown.end());
      if (row == c.shown.end() || row->second == nullptr) continue;
      if (auto* label = dynamic_cast<Label*>(ctl)) {
        EXPECT_EQ(label->Caption(), row->second);
      } else if (auto* box = dynamic_cast<TextBox*>(ctl)) {
        EXPECT_EQ(box->Text(), row->second);
      }
    }
  }
}

}  // namespace
}  // namespace vn::test::figure_menu_arming_test
