// Manual nesting: the clicked part's copy placed in the start corner, turned and placed again
// by the arrow keys, taken back by Esc, and the table column Esc frees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/keyboard.h"
#include "base/color.h"
#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_press_kit.h"
#include "platform/controls.h"

namespace vn::test::manual_nesting_test {
namespace {

class ManualNesting : public NestSheet {
 protected:
  void SetUp() override {
    NestSheet::SetUp();
    WireKeyboard(f);
    NestSearch(f) = NestSearchState{};
  }
  // The sheet (0, 0)-(100, 60), manual, gap 4, cells of 2, the rotation step.
  void Sheet(const char* step = "180") {
    WhiteRect(0, 0, 100, 60);
    Boxes("1", "4", "2");
    f.textk->SetText(step);
    Left(0, 30);
    ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  }
  // A 30 x 10 yellow rectangle below the axis, clicked on its bottom edge.
  void ClickPart(double x = 10) {
    ColouredChain(kYellow, {{x, -40}, {x + 30, -40}, {x + 30, -30}, {x, -30}});
    Left(x + 15, -40);
  }
  std::vector<std::int32_t> CopyLines(std::int32_t g) const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == g) out.push_back(i);
    return out;
  }
  // The turn of the copy's long sides, in degrees from 0 to 180.
  double CopyAngle(std::int32_t g) const {
    double best = 0, angle = 0;
    for (const std::int32_t i : CopyLines(g)) {
      const double dx = f.SenX2[i] - f.SenX1[i], dy = f.SenY2[i] - f.SenY1[i];
      if (std::hypot(dx, dy) <= best) continue;
      best = std::hypot(dx, dy);
      angle = std::fmod(std::atan2(dy, dx) * 180 / 3.14159265358979323846 + 360, 180);
    }
    return angle;
  }
  double CopyXmin(std::int32_t g) const {
    double m = 1e9;
    for (const std::int32_t i : CopyLines(g)) m = std::min({m, f.SenX1[i], f.SenX2[i]});
    return m;
  }
  double CopyYmax(std::int32_t g) const {
    double m = -1e9;
    for (const std::int32_t i : CopyLines(g)) m = std::max({m, f.SenY1[i], f.SenY2[i]});
    return m;
  }
  bool RasterHolds(std::int16_t v) const {
    for (long long x = 0; x <= f.NestGrid.ColumnUpper(); ++x)
      for (long long y = 0; y <= f.NestGrid.RowUpper(); ++y)
        if (f.NestGrid(x, y) == v) return true;
    return false;
  }
};

TEST_F(ManualNesting, TheFirstCopyLandsInTheStartCorner) {
  Sheet();
  ClickPart();
  const std::int32_t g = f.NestGroopBangou;
  ASSERT_GE(g, 10);
  ASSERT_EQ(CopyLines(g).size(), 4u);
  // The frame window is the sheet less half the gap; the copy keeps half the gap from it too,
  // give or take a cell.
  EXPECT_NEAR(CopyXmin(g), f.NcMadoXmin + 2, 2.01);
  EXPECT_NEAR(CopyYmax(g), f.NcMadoYmax - 2, 2.01);
  EXPECT_NEAR(CopyAngle(g), 0, 1e-9);
  EXPECT_NE(s.prompt().find("--次のネスティングする図形をクリックせよ"), std::string::npos);
  EXPECT_TRUE(RasterHolds(static_cast<std::int16_t>(g)));
}

TEST_F(ManualNesting, DownTurnsByFiveThenTenThenFifteenMore) {
  Sheet();
  ClickPart();
  const std::int32_t g = f.NestGroopBangou;
  for (const double total : {5.0, 15.0, 30.0}) {
    s.key(kKeyDown);
    ASSERT_EQ(f.NestGroopBangou, g);
    ASSERT_EQ(CopyLines(g).size(), 4u) << total;
    EXPECT_NEAR(CopyAngle(g), total, 1e-6);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ManualNesting, TheThirdHalfTurnFailsAndErasesTheCopy) {
  Sheet("180");
  ClickPart();
  const std::int32_t g = f.NestGroopBangou;
  s.key(kKeyUp);
  EXPECT_EQ(CopyLines(g).size(), 4u);
  s.key(kKeyUp);
  EXPECT_EQ(CopyLines(g).size(), 4u);
  s.key(kKeyUp);
  EXPECT_EQ(s.prompt(), "枠内に入りません(再)");
  EXPECT_TRUE(CopyLines(g).empty());
}

TEST_F(ManualNesting, EscRemovesTheCopyAndStepsTheGroupBack) {
  Sheet();
  ClickPart();
  const std::int32_t g = f.NestGroopBangou;
  s.key(kKeyEscape);
  EXPECT_TRUE(CopyLines(g).empty());
  EXPECT_EQ(f.NestGroopBangou, g - 1);
  EXPECT_FALSE(RasterHolds(static_cast<std::int16_t>(g)));
}

TEST_F(ManualNesting, EscAfterFixedContoursFreesOnlyTheCopysOwnColumnAndCells) {
  // Two fixed contours at the right of the sheet take the first two columns.
  ColouredChain(kYellow, {{80, 40}, {90, 40}, {90, 50}, {80, 50}});
  ColouredChain(kYellow, {{80, 10}, {90, 10}, {90, 20}, {80, 20}});
  Sheet();
  ASSERT_EQ(f.NestSortStart, 2);
  const NestGridCells empty_sheet = f.NestGrid;
  ClickPart(0);
  const std::int32_t first = f.NestGroopBangou;
  const std::vector<std::int32_t> first_copy = CopyLines(first);
  const std::int32_t first_column = NestGroopColumn(f, first);
  ASSERT_EQ(first_column, 2);
  std::vector<std::pair<long long, long long>> first_cells;
  for (long long x = 0; x <= f.NestGrid.ColumnUpper(); ++x)
    for (long long y = 0; y <= f.NestGrid.RowUpper(); ++y)
      // The cells the part took from the free sheet (those it took from the frame's edge go
      // free with any clear of its number).
      if (f.NestGrid(x, y) == first && empty_sheet(x, y) == 0) first_cells.push_back({x, y});
  ASSERT_FALSE(first_cells.empty());

  // The next press dissolves the placed copy, so the second copy may take the same number.
  ClickPart(50);
  const std::int32_t second = f.NestGroopBangou;
  ASSERT_GE(second, 10);
  const std::int32_t second_column = NestGroopColumn(f, second);
  ASSERT_EQ(second_column, 3);
  const std::vector<std::int32_t> second_copy = CopyLines(second);
  ASSERT_EQ(second_copy.size(), 4u);

  s.key(kKeyEscape);
  EXPECT_EQ(f.NestPartTable(second_column, 0).BuhinTenKazu, 0);
  for (const std::int32_t kept : {0, 1, first_column})
    EXPECT_NE(f.NestPartTable(kept, 0).BuhinTenKazu, 0) << "column " << kept;
  EXPECT_TRUE(RasterHolds(8));
  for (const auto& c : first_cells) EXPECT_EQ(f.NestGrid(c.first, c.second), first);
  for (const std::int32_t i : first_copy) EXPECT_NE(f.SenJoutai[i], kJoutaiErased) << "line " << i;
  for (const std::int32_t i : second_copy) EXPECT_EQ(f.SenJoutai[i], kJoutaiErased) << "line " << i;
}

}  // namespace
}  // namespace vn::test::manual_nesting_test
