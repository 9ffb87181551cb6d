// The catalogue menu on the main window: an entry shows its window modally, a choice there arms
// the part with its prompt, a window closed without a choice arms nothing, and any command
// disarms the part again.
#include <gtest/gtest.h>

#include <string>

#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/grid.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "support/scenario.h"

namespace vn::test::catalogue_menu_test {
namespace {

class CatalogueMenu : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {}; }
  void TearDown() override { SteelSection = {}; }

  // Opens menu entry `index`; its window gets a click on (row, col), or its close box when
  // row is negative.
  void choose(int index, int row, int col = 1) {
    s.ui.AnswerModal([row, col](Form& form) {
      if (row < 0) {
        form.RequestClose();
        return;
      }
      Grid* g = Grid::Of(*form.Find("MSFlexGrid1"));
      ASSERT_NE(g, nullptr);
      g->ClickCell(row, col);
    });
    s.press(f.mnuzai[static_cast<std::size_t>(index)]);
  }

  Scenario s;
  Form1& f = *s.f;
};

TEST_F(CatalogueMenu, AChosenRowArmsItsPartWithItsPrompt) {
  struct Case {
    int index;
    const char* window;
    int row;
    std::uint8_t kind;
    const char* prompt;
  };
  const Case cases[] = {
      {0, "FormAngl", 9, 1, "Ｌの右下が原点。マウスで表示位置をクリックせよ"},
      {1, "FormAngl2", 3, 2, "Ｌの右下が原点。マウスで表示位置をクリックせよ"},
      {2, "FormC", 5, 3, "[の右下が原点。マウスで表示位置をクリックせよ"},
      {4, "FormH", 11, 5, "マウスで表示位置（Ｈの左下が原点）をクリックせよ"},
      {5, "FormI", 10, 6, "マウスで表示位置（Ｉの左下が原点）をクリックせよ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    choose(c.index, c.row);
    EXPECT_EQ(s.ui.shown_forms.back(), c.window);
    EXPECT_EQ(f.KouzaiShurui, c.kind);
    EXPECT_EQ(s.prompt(), c.prompt);
  }
}

// The record still holds the channel's values when the angle window is closed
// without a choice; arming the angle would draw them as an angle at the next click.
TEST_F(CatalogueMenu, AWindowClosedWithoutAChoiceArmsNothing) {
  choose(2, 5);  // the channel 150 x 75
  ASSERT_EQ(f.KouzaiShurui, KouzaiShurui::Channel);
  ASSERT_EQ(SteelSection.ZaiA, 150);
  choose(0, -1);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  EXPECT_EQ(SteelSection.ZaiA, 150);                          // the close box changes no field
  EXPECT_EQ(s.prompt().find("Ｌの右下"), std::string::npos);  // no placement prompt
  const int lines = f.SenSaigo;
  s.click(0, 0, kMiddleButton);
  EXPECT_EQ(f.SenSaigo, lines);
}

// A click on the H table's header row reads zeros: the window goes, nothing is armed.
TEST_F(CatalogueMenu, AHeaderRowChoiceArmsNothing) {
  choose(4, 0, 2);
  EXPECT_EQ(SteelSection.ZaiA, 0);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
}

// The rail window arms the rail only when a rail was chosen in it: its buffers may still hold
// a welding symbol.
TEST_F(CatalogueMenu, TheRailArmsOnlyAfterARailWasChosen) {
  s.ui.AnswerModal([](Form& form) { form.RequestClose(); });
  s.press(f.mnuzai[6]);
  EXPECT_EQ(s.ui.shown_forms.back(), "FormRail");
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  s.ui.AnswerModal([](Form& form) {
    auto* o = static_cast<OptionButton*>(form.Find("OptRail", 11));
    ASSERT_NE(o, nullptr);
    o->Press();
  });
  s.press(f.mnuzai[6]);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::Rail);
  EXPECT_EQ(s.prompt(), "Ｉの頂点中央が原点。マウスで表示位置をクリックせよ");
}

TEST_F(CatalogueMenu, AnyCommandDisarmsThePartAndSettlesWhatWasPlaced) {
  choose(0, 9);
  s.click(0, 0, kMiddleButton);
  const int last = f.SenSaigo;
  ASSERT_GT(last, 1);
  EXPECT_EQ(f.SenJoutai[last], kJoutaiNew);
  s.press(f.OptMenseki);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::None);
  EXPECT_EQ(f.SenJoutai[last], kJoutaiPlain);
  // Another catalogue entry disarms the last one before its window opens.
  choose(4, 1);
  EXPECT_EQ(f.KouzaiShurui, KouzaiShurui::HBeam);
}

TEST(ElbowAngle, TheChosenColumnGivesTheBend) {
  const std::pair<float, float> cases[] = {{2, 45},  {3, 90}, {4, 90}, {5, 180},
                                           {6, 180}, {1, 33}, {7, 33}, {2.5f, 33}};
  for (const auto& [column, bend] : cases) EXPECT_EQ(ElboKakudo(column, 33), bend) << column;
}

}  // namespace
}  // namespace vn::test::catalogue_menu_test
