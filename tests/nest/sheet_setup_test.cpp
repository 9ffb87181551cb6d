// The nesting press on the canvas: the placement box, the group limit, the sheet set up from a
// white frame (gap and cell size, frame window, raster, frame column), the fixed contours inside
// it, and the machine code held for the press.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/color.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "nest_press_kit.h"

namespace vn::test::sheet_setup_test {
namespace {

constexpr const char* kGroupMessage =
    "グループ図形が200を超えます。グループ解除して再度ネスティングする事。";

TEST_F(NestSheet, PlacementBoxOutsideOneToFourBecomesOne) {
  struct Case {
    const char* box;
    const char* shown;
    int placement;
  } const cases[] = {{"0", "1", 1}, {"1", "1", 1},     {"5", "1", 1},
                     {"7", "1", 1}, {"2.5", "2.5", 2}, {"3.5", "3.5", 4}};
  for (const Case& c : cases) {
    f.Texty2->SetText(c.box);
    Press(kRightButton, 0, 0);
    EXPECT_EQ(f.Texty2->Text(), c.shown) << c.box;
    EXPECT_EQ(f.NestHaichi, c.placement) << c.box;
  }
}

TEST_F(NestSheet, NoPressGoesOnWhenTheNextGroupWouldPass190) {
  WhiteRect(0, 0, 100, 60);
  Boxes("1", "5", "2");
  // Groups below the x axis stay groups; those above it are dissolved by every press.
  const std::int32_t member = Line(0, -50, 10, -50);
  f.SenJoutai[member] = 189;
  Press(kRightButton, 0, 0);
  EXPECT_NE(s.prompt(), kGroupMessage);
  EXPECT_EQ(f.SenJoutai[member], 189);

  f.SenJoutai[member] = 190;
  Press(kRightButton, 0, 0);
  EXPECT_EQ(s.prompt(), kGroupMessage);
  s.f->Text1->SetText("");
  Left(0, 30);
  EXPECT_EQ(s.prompt(), kGroupMessage);
  EXPECT_EQ(f.NestMode, NestMode::On);
}

TEST_F(NestSheet, GroupsAboveTheAxisAreDissolvedAndPendingEntitiesCommitted) {
  const std::int32_t above = Line(0, 20, 10, 20), below = Line(0, -20, 10, -20);
  const std::int32_t fresh = Line(20, 20, 30, 20);  // stored just now: state 3
  f.SenJoutai[above] = 12;
  f.SenJoutai[below] = 12;
  Press(kRightButton, 0, 0);
  EXPECT_EQ(f.SenJoutai[above], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[below], 12);
  EXPECT_EQ(f.SenJoutai[fresh], kJoutaiPlain);
}

TEST_F(NestSheet, GapAndCellSizeBoxesAreCorrected) {
  WhiteRect(0, 0, 100, 60);
  struct Case {
    const char *gap, *precision;
    const char *gap_shown, *precision_shown;
    double sukima;
    int cell;
  } const cases[] = {
      {"5", "2", "5", "2", 5, 2},
      {"5", "9", "5", "4", 5, 4},
      {"1", "2", "1", "1", 1, 1},
      {"-3", "2", "2", "1", 2, 1},
      // A fraction of a millimetre is the gap, not dropped; the cell size stays whole.
      {"0.5", "2", "0.5", "1", 0.5, 1},
      {"2.5", "2", "2.5", "1", 2.5, 1},
      {"5.25", "2", "5.25", "2", 5.25, 2},
  };
  // Every press on the frame sets the sheet up afresh.
  for (const Case& c : cases) {
    Boxes("1", c.gap, c.precision);
    Left(0, 30);
    EXPECT_EQ(f.NestMode, NestMode::OnSheet) << c.gap << " " << c.precision;
    EXPECT_EQ(f.Texty->Text(), c.gap_shown) << c.gap << " " << c.precision;
    EXPECT_EQ(f.Textx2->Text(), c.precision_shown) << c.gap << " " << c.precision;
    EXPECT_EQ(f.NestSukima, c.sukima) << c.gap << " " << c.precision;
    EXPECT_EQ(f.NestCellSize, c.cell) << c.gap << " " << c.precision;
  }
}

TEST_F(NestSheet, AGapThatIsNoNumberEndsThePressWithTheErrorBox) {
  WhiteRect(0, 0, 100, 60);
  Boxes("1", "5mm", "2");
  Left(0, 30);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().prompt.find("13"), std::string::npos);
  EXPECT_EQ(f.NestMode, NestMode::On);
}

TEST_F(NestSheet, FrameWidthInCells) {
  // A circular frame is taken as it is: its window is the circle's box.
  struct Case {
    double radius;
    int cells;
  } const cases[] = {{50, 51}, {50.25, 51}, {50.75, 52}};
  for (const Case& c : cases) {
    s.reset_canvas();
    Arm();
    Boxes("2", "5", "2");
    ColouredCircle(kWhite, 0, 0, c.radius);
    Left(0, c.radius);  // a full circle is not picked at its seam (angle 0)
    EXPECT_EQ(f.NestMode, NestMode::OnSheet) << c.radius;
    EXPECT_DOUBLE_EQ(f.NcMadoXmax - f.NcMadoXmin, 2 * c.radius) << c.radius;
    EXPECT_EQ(f.NestGridX, c.cells) << c.radius;
    EXPECT_EQ(f.NestGridY, c.cells) << c.radius;
  }
}

TEST_F(NestSheet, ACircularFrameIsNeitherThinnedNorOffset) {
  Boxes("2", "5", "2");
  ColouredCircle(kWhite, 10, 20, 40);
  Left(10, 60);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  const NestPart& head = f.NestPartTable(kNestSheetColumn, 0);
  ASSERT_GT(head.BuhinTenKazu, 60);  // chords of at most 6 degrees, none thinned away
  for (long long i = 0; i <= head.BuhinTenKazu; ++i) {
    const NestPart& p = f.NestPartTable(kNestSheetColumn, i);
    EXPECT_NEAR(std::hypot(p.X - 10.0, p.Y - 20.0), 40, 1e-4) << i;
  }
  EXPECT_DOUBLE_EQ(f.NcMadoXmin, -30);
  EXPECT_DOUBLE_EQ(f.NcMadoYmax, 60);
}

TEST_F(NestSheet, AnOutlineFrameIsOffsetInwardsByHalfTheGap) {
  WhiteRect(0, 0, 100, 60);
  Boxes("1", "5", "2");  // manual: the sheet alone, no automatic run
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  EXPECT_NEAR(f.NcMadoXmin, 2.5, 1e-9);
  EXPECT_NEAR(f.NcMadoYmin, 2.5, 1e-9);
  EXPECT_NEAR(f.NcMadoXmax, 97.5, 1e-9);
  EXPECT_NEAR(f.NcMadoYmax, 57.5, 1e-9);
  EXPECT_EQ(s.prompt(), "ネスティングする図形を左クリックせよ。");
  EXPECT_EQ(NestSearch(f).NestGenzai, 99999);
}

TEST_F(NestSheet, TheRasterHoldsTheFreeInsideAndTheBlockedEdge) {
  WhiteRect(0, 0, 100, 60);
  Boxes("2", "5", "2");
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  std::set<int> values;
  for (long long x = 0; x <= f.NestGridX + 1; ++x)
    for (long long y = 0; y <= f.NestGridY + 1; ++y) values.insert(f.NestGrid(x, y));
  EXPECT_EQ(values, (std::set<int>{0, 5}));
  EXPECT_EQ(f.NestGrid(0, 0), 5);
  EXPECT_EQ(f.NestGrid(f.NestGridX / 2, f.NestGridY / 2), 0);
  EXPECT_EQ(f.NestGrid(f.NestGridX + 1, f.NestGridY + 1), 5);
  // The spare cells beyond stay free.
  EXPECT_EQ(f.NestGrid(f.NestGridX + 3, 0), 0);
}

TEST_F(NestSheet, FixedContoursInsideTheFrameTakeTheFirstColumns) {
  WhiteRect(0, 0, 100, 60);
  ColouredCircle(kCyan, 25, 30, 8);
  ColouredCircle(kCyan, 70, 30, 10);
  ColouredCircle(kCyan, 150, 30, 10);  // outside the frame
  Boxes("1", "4", "2");
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  EXPECT_EQ(f.NestSortStart, 2);
  EXPECT_EQ(f.NestPartKazu, 2);
  for (long long k : {0, 1}) {
    EXPECT_EQ(f.NestPartTable(k, 0).Groop, 8) << k;
    EXPECT_GT(f.NestPartTable(k, 0).BuhinTenKazu, 0) << k;
  }
  EXPECT_EQ(f.NestPartTable(2, 0).BuhinTenKazu, 0);
  // Each round column keeps its own circle's diameter.
  EXPECT_EQ(f.NestPartTable(0, 0).EnFlag, -1);
  EXPECT_EQ(f.NestPartTable(1, 0).EnFlag, -1);
  EXPECT_EQ(f.NestPartTable(0, 0).Chokkei, 16.0f);
  EXPECT_EQ(f.NestPartTable(1, 0).Chokkei, 20.0f);
  // Offset outwards by half the gap.
  EXPECT_NEAR(f.NestPartTable(0, 0).Xmin, 25 - 8 - 2, 0.05);
  const auto cell = [&](double x, double y) {
    return f.NestGrid(std::lround(x - f.NcMadoXmin) / 2, std::lround(f.NcMadoYmax - y) / 2);
  };
  EXPECT_EQ(cell(25, 30), 8);
  EXPECT_EQ(cell(70, 30), 8);
  EXPECT_EQ(cell(47, 30), 0);
  EXPECT_EQ(f.NcMode, NcMode::None);
}

TEST_F(NestSheet, YellowOutlinesInsideTheFrameFollowTheRoundOnes) {
  WhiteRect(0, 0, 100, 60);
  ColouredCircle(kCyan, 20, 30, 8);
  ColouredChain(kYellow, {{50, 20}, {70, 20}, {70, 40}, {50, 40}});
  ColouredChain(kYellow, {{10, -40}, {30, -40}, {30, -20}, {10, -20}});  // a part to nest
  Boxes("1", "4", "2");
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  EXPECT_EQ(f.NestSortStart, 2);
  EXPECT_EQ(f.NestPartTable(0, 0).EnFlag, -1);
  EXPECT_EQ(f.NestPartTable(1, 0).EnFlag, 0);
  EXPECT_EQ(f.NestPartTable(1, 0).Groop, 8);
  // The square offset outwards by half the gap.
  EXPECT_NEAR(f.NestPartTable(1, 0).Xmin, 48, 1e-4);
  EXPECT_NEAR(f.NestPartTable(1, 0).Ymax, 42, 1e-4);
  EXPECT_EQ(f.NestGrid(std::lround(60 - f.NcMadoXmin) / 2, std::lround(f.NcMadoYmax - 30) / 2), 8);
  // The traced lines are plain again.
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
}

TEST_F(NestSheet, AnOpenWhiteChainSetsNothingUp) {
  WhiteChain({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, true);
  Boxes("1", "5", "2");
  Left(50, 0);
  EXPECT_EQ(s.prompt(), "外形がループで無い。");
  EXPECT_EQ(f.NestMode, NestMode::On);
  EXPECT_EQ(f.NestGrid.ColumnUpper(), -1);
}

TEST_F(NestSheet, AYellowOutlineOnAManualSheetIsCopiedAsANewGroup) {
  WhiteRect(0, 0, 100, 60);
  const std::vector<Pt> part = {{10, -40}, {30, -40}, {30, -20}, {10, -20}};
  ColouredChain(kYellow, part);
  Boxes("1", "5", "2");
  // Before the sheet is set up a part is not looked at.
  Left(20, -40);
  EXPECT_EQ(f.NestGroopBangou, 0);
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  Left(20, -40);
  const std::int32_t g = f.NestGroopBangou;
  ASSERT_GE(g, 10);
  int copies = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) copies += f.SenJoutai[i] == g;
  EXPECT_EQ(copies, 4);
}

TEST_F(NestSheet, AnOpenYellowChainIsNotPlaced) {
  WhiteRect(0, 0, 100, 60);
  ColouredChain(kYellow, {{10, -40}, {30, -40}, {30, -20}, {10, -20}}, true);
  Boxes("1", "5", "2");
  Left(0, 30);
  ASSERT_EQ(f.NestMode, NestMode::OnSheet);
  Left(20, -40);
  EXPECT_EQ(s.prompt(), "外形がループで無い。");
  EXPECT_EQ(f.NestGroopBangou, 0);
}

TEST_F(NestSheet, AClockwiseMachineIsHeldAtOneForThePress) {
  struct Case {
    std::uint8_t code;
  } const cases[] = {{7}, {2}};
  for (const Case& c : cases) {
    s.reset_canvas();
    Arm();
    WhiteRect(0, 0, 100, 60);
    Boxes("2", "5", "2");
    f.NcKishu = c.code;
    Left(0, 30);
    EXPECT_EQ(f.NcKishu, c.code);
    // The frame is traced counter-clockwise, so its offset goes inwards.
    EXPECT_NEAR(f.NcMadoXmin, 2.5, 1e-9) << int(c.code);
    EXPECT_EQ(f.NcTokeiFlag, NcTokeiFlag::CounterClockwise) << int(c.code);
    EXPECT_FALSE(ui.busy);
  }
}

}  // namespace
}  // namespace vn::test::sheet_setup_test
