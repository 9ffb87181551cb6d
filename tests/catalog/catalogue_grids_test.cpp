// The catalogue windows of standard sizes: a click on a row copies its dimensions into the
// shared record and closes the window; the header row reads as zeros; the close box changes
// nothing; the font and the window follow the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalog/catalogue_grids.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::test::catalogue_grids_test {
namespace {

// What an earlier window left in the fields that a catalogue may not write.
constexpr float kLeftT2 = 111, kLeftT = 222;

class CatalogueGrids : public ::testing::Test {
 protected:
  void SetUp() override { SteelSection = {1, 2, 3, 4, 5, kLeftT2, kLeftT}; }
  void TearDown() override { SteelSection = {}; }
  Scenario s{Scenario::CanvasOnly{}};
  Form1& f = *s.f;
};

using MakeWindow = std::function<std::unique_ptr<CatalogueGridWindow>(Form1&)>;
template <class W>
MakeWindow make() {
  return [](Form1& f) { return std::make_unique<W>(f); };
}

// A click on any cell of a row takes the whole row. The fields a window has no column for keep
// what was there (ZaiR2 of the H sections is cleared).
TEST_F(CatalogueGrids, EachRowGivesItsOwnDimensions) {
  struct Case {
    const char* window;
    MakeWindow open;
    int row, col;
    SteelSectionRecord want;
  };
  const Case cases[] = {
      {"FormAngl", make<FormAngl>(), 1, 3, {25, 25, 3, 4, 2, kLeftT2, kLeftT}},
      {"FormAngl", make<FormAngl>(), 28, 1, {130, 130, 9, 12, 6, kLeftT2, kLeftT}},  // "9.0 "
      {"FormAngl", make<FormAngl>(), 40, 2, {250, 250, 35, 24, 18, kLeftT2, kLeftT}},
      {"FormAngl2", make<FormAngl2>(), 1, 1, {90, 75, 6, 8.5f, 6, kLeftT2, kLeftT}},
      {"FormAngl2", make<FormAngl2>(), 18, 3, {150, 100, 15, 12, 8.5f, kLeftT2, kLeftT}},
      {"FormH", make<FormH>(), 1, 1, {100, 100, 6, 8, 0, 8, kLeftT}},
      {"FormH", make<FormH>(), 11, 2, {428, 407, 20, 22, 0, 35, kLeftT}},
      {"FormH", make<FormH>(), 28, 3, {200, 100, 5.5f, 8, 0, 8, kLeftT}},
      {"FormH", make<FormH>(), 35, 1, {600, 200, 11, 13, 0, 17, kLeftT}},
      {"FormI", make<FormI>(), 1, 4, {75, 75, 5, 7, 3.5f, 8, kLeftT}},
      {"FormI", make<FormI>(), 10, 1, {250, 125, 7.5f, 12, 6, 12.5f, kLeftT}},
      {"FormI", make<FormI>(), 11, 1, {250, 125, 10, 21, 10.5f, 19, kLeftT}},
      {"FormI", make<FormI>(), 23, 2, {600, 190, 16, 38, 19, 35, kLeftT}},
      {"FormC", make<FormC>(), 1, 1, {75, 40, 5, 8, 4, 7, kLeftT}},
      {"FormC", make<FormC>(), 48, 4, {300, 100, 14, 24, 12, 20, kLeftT}},  // row 44 again
      {"FormC", make<FormC>(), 52, 2, {425, 100, 15.5f, 29, 14.5f, 23.5f, kLeftT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " row " + std::to_string(c.row));
    SetUp();
    auto w = c.open(f);
    Form_Load(*w);
    w->form.SetVisible(true);
    w->MSFlexGrid1->ClickCell(c.row, c.col);
    const SteelSectionRecord& got = SteelSection;
    EXPECT_EQ(got.ZaiA, c.want.ZaiA);
    EXPECT_EQ(got.ZaiB, c.want.ZaiB);
    EXPECT_EQ(got.ZaiT1, c.want.ZaiT1);
    EXPECT_EQ(got.ZaiR, c.want.ZaiR);
    EXPECT_EQ(got.ZaiR2, c.want.ZaiR2);
    EXPECT_EQ(got.ZaiT2, c.want.ZaiT2);
    EXPECT_EQ(got.ZaiT, c.want.ZaiT);
    EXPECT_TRUE(w->Chosen);
    EXPECT_FALSE(w->form.Visible());  // the click closes the window
  }
}

// A click that leaves the header row current reads the header texts, which hold no numbers:
// every dimension is 0. Where the header is fixed, a click on it takes the current data row.
TEST_F(CatalogueGrids, TheHeaderRowReadsAsZeros) {
  struct Case {
    const char* what;
    MakeWindow open;
    int row, col;
    float zai_a;
  };
  const Case cases[] = {
      {"FormH header cell: an ordinary row", make<FormH>(), 0, 2, 0},
      {"FormI fixed cell, header current since loading", make<FormI>(), 0, 0, 0},
      {"FormC fixed column, header current since loading", make<FormC>(), 7, 0, 0},
      {"FormAngl fixed header: the first data row stays current", make<FormAngl>(), 0, 2, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto w = c.open(f);
    Form_Load(*w);
    w->MSFlexGrid1->ClickCell(c.row, c.col);
    EXPECT_EQ(SteelSection.ZaiA, c.zai_a);
    if (c.zai_a == 0) {
      EXPECT_EQ(SteelSection.ZaiB, 0);
      EXPECT_EQ(SteelSection.ZaiT1, 0);
      EXPECT_EQ(SteelSection.ZaiR, 0);
      EXPECT_EQ(SteelSection.ZaiR2, 0);
    }
    EXPECT_TRUE(w->Chosen);
  }
}

TEST_F(CatalogueGrids, TheCloseBoxChangesNoField) {
  for (const MakeWindow& open :
       {make<FormAngl>(), make<FormAngl2>(), make<FormH>(), make<FormI>(), make<FormC>()}) {
    auto w = open(f);
    Form_Load(*w);
    w->form.SetVisible(true);
    EXPECT_TRUE(w->form.RequestClose());
    EXPECT_FALSE(w->Chosen);
    EXPECT_EQ(SteelSection.ZaiA, 1);
    EXPECT_EQ(SteelSection.ZaiB, 2);
    EXPECT_EQ(SteelSection.ZaiR2, 5);
    EXPECT_EQ(SteelSection.ZaiT2, kLeftT2);
  }
}

TEST_F(CatalogueGrids, CellTextsReadAsTheNumberTheyBeginWith) {
  const std::pair<const char*, float> cases[] = {
      {"25", 25}, {"9.0 ", 9}, {"12.5", 12.5f}, {"A ", 0}, {" t1 ", 0}, {"   H ", 0}, {"", 0}};
  for (const auto& [text, want] : cases) EXPECT_EQ(CellNumber(text), want) << text;
}

// The grids' font in points from the screen in twips: 1920 x 1080 pixels of 15 twips.
TEST_F(CatalogueGrids, TheFontFollowsTheScreen) {
  struct Case {
    const char* what;
    MakeWindow open;
    int width, height;
    double points;
  };
  const Case cases[] = {
      {"FormH from the height", make<FormH>(), 1920, 1080, 15.39},
      {"FormI from the width", make<FormI>(), 1920, 1080, 27.36},
      {"FormAngl from the height", make<FormAngl>(), 1920, 1080, 15.39},
      {"FormAngl on 768 pixels", make<FormAngl>(), 1366, 768, 10.944},
      {"FormC on 768 pixels", make<FormC>(), 1366, 768, 7.296},
      {"FormAngl2 keeps its design font", make<FormAngl2>(), 1920, 1080, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.ui.screen.width = c.width;
    s.ui.screen.height = c.height;
    auto w = c.open(f);
    Form_Load(*w);
    EXPECT_NEAR(w->MSFlexGrid1->FontSize(), c.points, 1e-9);
    EXPECT_EQ(w->MSFlexGrid1->Font().name, "ＭＳ Ｐゴシック");
  }
}

// The windows' heights: from the rows and the caption (22 pixels of 15 twips, 330 twips), or
// from the screen for the channels.
TEST_F(CatalogueGrids, TheWindowsSizeThemselvesFromTheirRows) {
  s.ui.screen.caption_height = 22;
  auto rows_height = [](const Grid& g) {
    double h = 0;
    for (int r = 0; r < g.Rows(); ++r) h += g.RowHeight(r);
    return h;
  };
  FormH h(f);
  Form_Load(h);
  EXPECT_DOUBLE_EQ(h.HeightTwips, rows_height(*h.MSFlexGrid1) + 561);
  FormI i(f);
  Form_Load(i);
  EXPECT_DOUBLE_EQ(i.HeightTwips, rows_height(*i.MSFlexGrid1) + 495);
  FormAngl a(f);
  Form_Load(a);
  EXPECT_DOUBLE_EQ(a.HeightTwips, 0.95 * rows_height(*a.MSFlexGrid1));  // the grid scrolls
  s.ui.screen.width = 1366;
  s.ui.screen.height = 768;
  FormC c(f);
  Form_Load(c);
  EXPECT_DOUBLE_EQ(c.HeightTwips, 9849.6);
  // The grid stands in the window, in pixels of the screen.
  EXPECT_EQ(c.MSFlexGrid1->Height(), 624);  // 0.95 of the window, 9357.12 twips
}

}  // namespace
}  // namespace vn::test::catalogue_grids_test
