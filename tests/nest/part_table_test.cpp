// The nesting part table: the add with its limit, the widening of every column, the sort by box
// area, the placement record and the column copy.
#include <gtest/gtest.h>

#include <vector>

#include "nest/nesting.h"
#include "nest_contour_kit.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "support/scenario.h"

namespace vn::part_table_test {
namespace {

using test::Pt;

struct PartTable : ::testing::Test {
  test::Scenario s{test::Scenario::CanvasOnly{}};
  Form1& f = *s.f;
  void SetUp() override {
    NestPartTableShokika(f);
    f.NestMaxTen = 0;
    f.NestPartKazu = 0;
    f.NestSortStart = 0;
  }
  // A w x h rectangle at (x, y), walked counter-clockwise, as group g.
  bool add_rect(double x, double y, double w, double h, std::int16_t g = 10) {
    test::set_contour(f, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    f.NestGroopBangou = g;
    return NestBuhinTsuika(f);
  }
};

TEST_F(PartTable, StoresARectangleWithItsClosingPointBoxAndRoundedArea) {
  ASSERT_TRUE(add_rect(1, 2, 10.5, 3, 12));
  const NestPart& h = f.NestPartTable(0, 0);
  EXPECT_EQ(h.BuhinTenKazu, 4);
  EXPECT_EQ(f.NestPartTable(0, 4).X, 1.0f);
  EXPECT_EQ(f.NestPartTable(0, 4).Y, 2.0f);
  EXPECT_EQ(f.NestPartTable(0, 2).X, 11.5f);
  EXPECT_EQ(h.Xmin, 1.0f);
  EXPECT_EQ(h.Xmax, 11.5f);
  EXPECT_EQ(h.Ymin, 2.0f);
  EXPECT_EQ(h.Ymax, 5.0f);
  EXPECT_EQ(h.Menseki, 32);  // 31.5 rounds to the even 32
  EXPECT_EQ(h.Groop, 12);
  EXPECT_EQ(h.EnFlag, 0);
  EXPECT_EQ(f.NestPartKazu, 1);
  EXPECT_EQ(f.NestMaxTen, 4);
  // 10.5 x 5 = 52.5 rounds down to the even 52.
  ASSERT_TRUE(add_rect(0, 0, 10.5, 5));
  EXPECT_EQ(f.NestPartTable(1, 0).Menseki, 52);
  EXPECT_EQ(f.NestPartKazu, 2);
}

TEST_F(PartTable, ALongerContourWidensEveryColumn) {
  ASSERT_TRUE(add_rect(0, 0, 10, 10));
  std::vector<Pt> many;
  for (int i = 0; i < 40; ++i) many.push_back({std::cos(i * M_PI / 20), std::sin(i * M_PI / 20)});
  test::set_contour(f, many);
  ASSERT_TRUE(NestBuhinTsuika(f));
  EXPECT_EQ(f.NestMaxTen, 40);
  EXPECT_EQ(f.NestPartTable.PointUpper(), 40);
  // Every column reaches the new bound; the first keeps its points.
  EXPECT_EQ(f.NestPartTable(0, 40).X, 0.0f);
  EXPECT_EQ(f.NestPartTable(1999, 40).X, 0.0f);
  EXPECT_EQ(f.NestPartTable(0, 2).X, 10.0f);
  EXPECT_EQ(f.NestPartTable(1, 40).X, 1.0f);
  EXPECT_THROW(f.NestPartTable(0, 41), RuntimeError);
}

TEST_F(PartTable, TheTwoHundredAndFirstPartIsStoredAndTheNextRefused) {
  f.Text1->SetText("");
  for (int i = 0; i < 201; ++i) ASSERT_TRUE(add_rect(i, 0, 1, 1)) << i;
  EXPECT_EQ(f.NestPartKazu, 201);
  EXPECT_TRUE(f.Text1->Text().empty());
  EXPECT_FALSE(add_rect(0, 0, 5, 5));
  EXPECT_EQ(f.Text1->Text(), "ネスティング図形が200を超えました");
  EXPECT_EQ(f.NestPartKazu, 201);
  EXPECT_EQ(f.NestPartTable(201, 0).BuhinTenKazu, 0);
}

TEST_F(PartTable, SortsByAreaLargestFirstKeepingEqualAreasInOrder) {
  // One fixed contour first: it stays where it is.
  ASSERT_TRUE(add_rect(0, 0, 1, 1, 8));
  f.NestSortStart = 1;
  const double widths[] = {50, 80, 80, 20};
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(add_rect(0, 0, widths[i], 1, 10 + i));
  NestMensekiJun(f, f.NestPartKazu);
  const std::int32_t areas[] = {1, 80, 80, 50, 20};
  const std::int16_t groups[] = {8, 11, 12, 10, 13};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(f.NestPartTable(c, 0).Menseki, areas[c]) << c;
    EXPECT_EQ(f.NestPartTable(c, 0).Groop, groups[c]) << c;
    // The points travel with their column.
    EXPECT_EQ(f.NestPartTable(c, 1).X, static_cast<float>(areas[c])) << c;
  }
}

TEST_F(PartTable, ARoundPartKeepsItsFlagAndDiameterThroughTheSort) {
  ASSERT_TRUE(add_rect(0, 0, 5, 5));
  f.EnAnaList.Fresh(2);
  f.EnAnaList[0].Hankei = 12.5;
  std::vector<Pt> circle;
  for (int i = 0; i < 72; ++i)
    circle.push_back({12.5 * std::cos(i * M_PI / 36), 12.5 * std::sin(i * M_PI / 36)});
  test::set_contour(f, circle);
  f.ImtoTen[0].SenBangou = 2;
  ASSERT_TRUE(NestBuhinTsuika(f));
  EXPECT_EQ(f.NestPartTable(1, 0).EnFlag, -1);
  NestMensekiJun(f, f.NestPartKazu);
  EXPECT_EQ(f.NestPartTable(0, 0).EnFlag, -1);
  EXPECT_EQ(f.NestPartTable(0, 0).Chokkei, 25.0f);
  EXPECT_EQ(f.NestPartTable(0, 0).BuhinTenKazu, 72);
  EXPECT_EQ(f.NestPartTable(1, 0).EnFlag, 0);
  EXPECT_EQ(f.NestPartTable(1, 0).BuhinTenKazu, 4);
}

TEST_F(PartTable, PlacementRecordAndCopy) {
  ASSERT_TRUE(add_rect(0, 0, 10, 4, 15));
  f.NestPartTable(0, 0).Kosuu = 3;
  NestBuhinCopy(f, 0, 300);
  const NestPart& c = f.NestPartTable(300, 0);
  EXPECT_EQ(c.BuhinTenKazu, 4);
  EXPECT_EQ(c.Menseki, 40);
  EXPECT_EQ(c.Xmax, 10.0f);
  EXPECT_EQ(f.NestPartTable(300, 2).Y, 4.0f);
  EXPECT_EQ(c.Groop, 0);
  EXPECT_EQ(c.Kosuu, 0);

  // The turned and moved contour goes into the copy with where it was placed.
  test::set_contour(f, {{100, 50}, {104, 50}, {104, 60}, {100, 60}});
  f.NestGroopBangou = 15;
  f.NestIchiX = 102;
  f.NestIchiY = 55;
  f.NestCx = 5;
  f.NestCy = 2;
  f.NestKakudo = 90;
  NestOkiKiroku(f, 300);
  const NestPart& p = f.NestPartTable(300, 0);
  EXPECT_EQ(p.X, 100.0f);
  EXPECT_EQ(f.NestPartTable(300, 2).Y, 60.0f);
  EXPECT_EQ(p.Xmin, 100.0f);
  EXPECT_EQ(p.Ymax, 60.0f);
  EXPECT_EQ(p.Menseki, 40);
  EXPECT_EQ(p.Groop, 15);
  EXPECT_EQ(p.OkiX, 102);
  EXPECT_EQ(p.OkiY, 55);
  EXPECT_EQ(p.MotoX, 5);
  EXPECT_EQ(p.MotoY, 2);
  EXPECT_EQ(p.Kakudo, 90);
  EXPECT_EQ(p.BuhinTenKazu, 4);
  // The source column is untouched.
  EXPECT_EQ(f.NestPartTable(0, 0).Kosuu, 3);
  EXPECT_EQ(f.NestPartTable(0, 0).Xmin, 0.0f);
}

TEST_F(PartTable, TheResetLeavesOneEmptyElementAndNoParts) {
  ASSERT_TRUE(add_rect(0, 0, 10, 4));
  NestPartTableClear(f);
  EXPECT_EQ(f.NestPartKazu, 0);
  EXPECT_EQ(f.NestPartTable.ColumnUpper(), 0);
  EXPECT_EQ(f.NestPartTable.PointUpper(), 0);
  EXPECT_EQ(f.NestPartTable(0, 0).BuhinTenKazu, 0);
  NestPartTableShokika(f);
  EXPECT_EQ(f.NestPartTable.ColumnUpper(), 1999);
  EXPECT_EQ(f.NestPartTable(1999, 0).BuhinTenKazu, 0);
}

}  // namespace
}  // namespace vn::part_table_test
