// The catalogue menu's standard parts: the steel pipe, elbow, hexagon bolt and flange entries
// show their windows, a choice arms the part with its prompt and the next click draws it; a
// window left without a part arms nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/bolt_window.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/grid.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::standard_part_menu_test {
namespace {

constexpr int kPipeEntry = 3, kElbowEntry = 7, kBoltEntry = 8, kFlangeEntry = 9;
constexpr const char* kNoData = "データーが存在しません";

class StandardPartMenu : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // Opens a grid entry; its window gets clicks on the cells given (the close box after them
  // when the last click left it open).
  void choose(int index, std::vector<std::pair<int, int>> cells) {
    s.ui.AnswerModal([cells](Form& form) {
      Grid* g = Grid::Of(*form.Find("MSFlexGrid1"));
      ASSERT_NE(g, nullptr);
      for (auto [row, col] : cells) g->ClickCell(row, col);
      if (form.Visible()) form.RequestClose();
    });
    s.press(f.mnuzai[static_cast<std::size_t>(index)]);
  }
  // Opens the flange entry, picks a class and a size, then "戻る".
  void choose_flange(int k, int a) {
    s.ui.AnswerModal([k, a](Form& form) {
      static_cast<OptionButton*>(form.Find("OptK", k))->Press();
      static_cast<OptionButton*>(form.Find("OptA", a))->Press();
      static_cast<CommandButton*>(form.Find("Command1"))->Press();
    });
    s.press(f.mnuzai[kFlangeEntry]);
  }
  void choose_bolt(const char* d, const char* l, const char* t) {
    s.ui.AnswerModal([=](Form& form) {
      static_cast<TextBox*>(form.Find("TextD"))->SetText(d);
      static_cast<TextBox*>(form.Find("TextL"))->SetText(l);
      static_cast<TextBox*>(form.Find("TextS"))->SetText(t);
      form.RequestClose();
    });
    s.press(f.mnuzai[kBoltEntry]);
  }
  int drawn() const { return f.SenSaigo + f.EnSaigo; }

  Scenario s;
  Form1& f = *s.f;
};

TEST_F(StandardPartMenu, AChosenPartIsArmedWithItsPromptAndDrawnAtTheNextClick) {
  choose(kPipeEntry, {{9, 2}});
  EXPECT_EQ(s.ui.shown_forms.back(), "FormPipe");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::Pipe);
  EXPECT_EQ(s.prompt(), "マウスで表示位置（パイプ中心が原点）をクリックせよ");
  int before = f.EnSaigo;
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(f.EnSaigo, before + 2);
  // The point the click gave, within half a pixel of the origin.
  const double px = f.EnCX[f.StockNo], py = f.EnCY[f.StockNo];

  choose(kElbowEntry, {{10, 5}});
  EXPECT_EQ(s.ui.shown_forms.back(), "FormElbo");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::Elbow);
  EXPECT_EQ(SteelSection.ZaiB, 180);
  EXPECT_EQ(s.prompt(), "マウスで表示位置（エルボ端面中心が原点で半時計曲がり）をクリックせよ");
  // The return's centre line about 152.4 left of the click bends through 180°.
  int first = f.EnSaigo;
  s.click(0, 0, kMiddleButton);
  ASSERT_EQ(f.EnSaigo, first + 3);
  bool centre_line = false;
  for (int i = first; i < f.EnSaigo + 1; ++i)
    centre_line |= std::abs(f.EnR[i] - 152.4) < 1e-4 && std::abs(f.EnCX[i] + 152.4 - px) < 1e-4 &&
                   f.EnCY[i] == py && f.EnKaishiKaku[i] == 0 && f.EnShuuryouKaku[i] == 180;
  EXPECT_TRUE(centre_line);
  choose(kElbowEntry, {{3, 2}});
  EXPECT_EQ(SteelSection.ZaiB, 45);
  choose(kElbowEntry, {{3, 4}});
  EXPECT_EQ(SteelSection.ZaiB, 90);
  before = f.EnSaigo;
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(f.EnSaigo, before + 3);

  choose_bolt("12", "50", "30");
  EXPECT_EQ(s.ui.shown_forms.back(), "FormBolt");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::HexBolt);
  EXPECT_EQ(s.prompt(), "頭とねじの付け根中央が原点。マウスで表示位置をクリックせよ");
  before = drawn();
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(drawn(), before + 19);

  choose_flange(0, 6);  // 50 at 10K
  EXPECT_EQ(s.ui.shown_forms.back(), "FormFrang");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::PipeFlange);
  EXPECT_EQ(s.prompt(),
            "　呼び径50　鋼管外径60.5　Ｆ外径155  厚さ16　P.C.D120　穴数4　穴径19\r\n"
            "  パイプ中心が原点。 マウスで表示位置をクリックせよ");
  before = f.EnSaigo;
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(f.EnSaigo, before + 3 + 4);
}

// A bolt window closed at once after start-up hands over its zeros; a flange pick without a
// flange, a pipe cell without a wall and an elbow cell without a radius each leave nothing armed.
TEST_F(StandardPartMenu, AWindowLeftWithoutAPartArmsNothing) {
  choose_bolt("0", "0", "0");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  choose_bolt("12", "", "30");  // no length: armed, but drawn as nothing
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::HexBolt);
  const int before = drawn();
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(drawn(), before);

  struct Case {
    const char* what;
    int entry;
    std::pair<int, int> cell;
  };
  const Case cases[] = {{"pipe 225 A", kPipeEntry, {18, 5}},
                        {"pipe 175 A", kPipeEntry, {16, 4}},
                        {"elbow 15 A 90° short", kElbowEntry, {1, 4}},
                        {"elbow 450 A 180° long", kElbowEntry, {18, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t messages = s.ui.messages.size();
    choose(c.entry, {c.cell});
    ASSERT_EQ(s.ui.messages.size(), messages + 1);
    EXPECT_EQ(s.ui.messages.back().prompt, kNoData);
    EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  }
  // A refused cell leaves the window open for another cell, which arms its part.
  choose(kPipeEntry, {{18, 5}, {17, 6}});
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::Pipe);
  EXPECT_EQ(SteelSection.ZaiT1, 7);

  const std::pair<int, int> no_flange[] = {{1, 15}, {2, 13}, {4, 20}, {5, 0}};
  for (auto [k, a] : no_flange) {
    choose_flange(k, a);
    EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None) << k << "," << a;
    EXPECT_EQ(s.prompt(), "");
  }
}

// The bolt window starts from whatever the last window left: the angle's width and its radii.
TEST_F(StandardPartMenu, TheBoltWindowOpensWithTheLastValues) {
  s.ui.AnswerModal([](Form& form) {
    Grid::Of(*form.Find("MSFlexGrid1"))->ClickCell(7, 1);  // 50 x 50 x 4, r1 6.5, r2 3
  });
  s.press(f.mnuzai[0]);
  std::string shown[3];
  s.ui.AnswerModal([&shown](Form& form) {
    shown[0] = static_cast<TextBox*>(form.Find("TextD"))->Text();
    shown[1] = static_cast<TextBox*>(form.Find("TextL"))->Text();
    shown[2] = static_cast<TextBox*>(form.Find("TextS"))->Text();
    form.RequestClose();
  });
  s.press(f.mnuzai[kBoltEntry]);
  EXPECT_EQ(shown[0], "50");
  EXPECT_EQ(shown[1], "6.5");
  EXPECT_EQ(shown[2], "3");
  EXPECT_EQ(SteelSection.ZaiA, 50);
  EXPECT_EQ(SteelSection.ZaiR, 6.5f);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::HexBolt);
}

}  // namespace
}  // namespace vn::test::standard_part_menu_test
