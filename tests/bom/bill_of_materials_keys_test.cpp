// The part numbers of the bill of materials: the pieces and their values, the order keys, the
// sort that moves the figures with the records, and the figures brought to the standard place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/bill_of_materials.h"
#include "nest/material_records.h"
#include "state/form1.h"

namespace vn::test::bill_of_materials_keys_test {
namespace {

class PartNumbers : public testing::Test {
 protected:
  void SetUp() override {
    ZaiHyou.assign(kZaiHyouUpper + 1, ZaiRecord{});
    f.NestPartTable.Fresh(1999, 10);
    f.NestPartKazu = 0;
  }
  // One record with a one-point figure whose x tells which part it is.
  void Part(const std::string& number) {
    const std::int32_t k = ++f.NestPartKazu;
    ZaiHyou[static_cast<std::size_t>(k)].BuhinBangou = number;
    f.NestPartTable(k - 1, 0).X = static_cast<float>(k);
    f.NestPartTable(k - 1, 0).BuhinTenKazu = 1;
    f.NestPartTable(k - 1, 1).X = static_cast<float>(k * 10);
  }
  Form1 f;
};

TEST_F(PartNumbers, PieceValues) {
  struct Case {
    const char* piece;
    float value;
  };
  const Case cases[] = {{"12", 12}, {"2.5", 2.5f}, {"A", 1},   {"Z", 26},  {"b", 2},  {"Bx", 2},
                        {"あ", 1},  {"い", 3},     {"う", 5},  {"ん", 82}, {"ア", 1}, {"ミ", 62},
                        {"ム", 64}, {"ン", 83},    {"10A", 0}, {"#", 0},   {"", 0},   {"漢", 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(BangouSuuchi(c.piece), c.value) << c.piece;
}

TEST_F(PartNumbers, PiecesAndKeys) {
  struct Case {
    const char* number;
    std::vector<std::string> pieces;
    const char* key;
  };
  const std::vector<Case> cases = {
      {"1-1", {"1", "1", "", ""}, "100100000"},    {"2-9", {"2", "9", "", ""}, "200900000"},
      {"2-10", {"2", "10", "", ""}, "201000000"},  {"A-2", {"A", "2", "", ""}, "100200000"},
      {"1--3", {"1", "0", "3", ""}, "100000300"},  {"1-2-3-4-5", {"1", "2", "3", "4"}, "100200304"},
      {"1-9-A", {"1", "9", "A", ""}, "100900100"}, {"", {"", "", "", ""}, "0"},
  };
  for (const Case& c : cases) Part(c.number);
  ZaiBangouBunkai(f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ZaiRecord& r = ZaiHyou[i + 1];
    SCOPED_TRACE(cases[i].number);
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(r.BuhinBubun[d], cases[i].pieces[static_cast<std::size_t>(d)]);
    EXPECT_EQ(r.SortKey, cases[i].key);
  }
}

TEST_F(PartNumbers, SortMovesTheFiguresWithTheRecordsAndKeepsEqualKeysInOrder) {
  for (const char* n : {"1-10", "1-9", "2", "1-9-A", "A-9"}) Part(n);
  ZaiBangouBunkai(f);
  ZaiHyouNarabekae(f);
  const std::vector<std::string> want = {"1-9", "A-9", "1-9-A", "1-10", "2"};
  const std::vector<float> from = {2, 5, 4, 1, 3};  // the column each came from
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(ZaiHyou[i + 1].BuhinBangou, want[i]);
    EXPECT_FLOAT_EQ(f.NestPartTable(static_cast<long long>(i), 0).X, from[i]);
    EXPECT_FLOAT_EQ(f.NestPartTable(static_cast<long long>(i), 1).X, from[i] * 10);
  }
}

TEST_F(PartNumbers, FiguresTurnedWhenNotWiderThanHighElseMoved) {
  // Column 0: 100 wide, 40 high, from (10, -90): only moved. Column 1: a square 50 x 50 from
  // (20, -80): turned a quarter turn clockwise. Column 2: 30 wide, 60 high: turned.
  struct Fig {
    float x0, y0, x1, y1;
  };
  const Fig figs[] = {{10, -90, 110, -50}, {20, -80, 70, -30}, {5, -70, 35, -10}};
  for (int k = 0; k < 3; ++k) {
    const Fig& g = figs[k];
    Part("1");
    NestPart& h = f.NestPartTable(k, 0);
    h.Xmin = g.x0, h.Ymin = g.y0, h.Xmax = g.x1, h.Ymax = g.y1;
    h.BuhinTenKazu = 2;
    h.X = g.x0, h.Y = g.y0;  // the first point: the lower left corner
    f.NestPartTable(k, 1).X = g.x1, f.NestPartTable(k, 1).Y = g.y1;
    f.NestPartTable(k, 2).X = g.x0, f.NestPartTable(k, 2).Y = g.y1;
  }
  ZaiZukeiSeiki(f);
  const auto at = [&](int k, int p) { return f.NestPartTable(k, p); };
  // Moved by (-x min, -y max).
  EXPECT_FLOAT_EQ(at(0, 0).Xmax, 100);
  EXPECT_FLOAT_EQ(at(0, 0).Ymax, 40);
  EXPECT_FLOAT_EQ(at(0, 0).X, 0);
  EXPECT_FLOAT_EQ(at(0, 0).Y, -40);
  EXPECT_FLOAT_EQ(at(0, 1).X, 100);
  EXPECT_FLOAT_EQ(at(0, 1).Y, 0);
  EXPECT_FLOAT_EQ(at(0, 0).Xmin, 10);  // kept
  // Turned: (dx, dy) about the lower left corner goes to (dy, -dx).
  for (int k = 1; k < 3; ++k) {
    const Fig& g = figs[k];
    const float w = g.x1 - g.x0, h = g.y1 - g.y0;
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(at(k, 0).Xmax, h);
    EXPECT_FLOAT_EQ(at(k, 0).Ymax, w);
    EXPECT_NEAR(at(k, 0).X, 0, 1e-4);
    EXPECT_NEAR(at(k, 0).Y, 0, 1e-4);
    EXPECT_NEAR(at(k, 1).X, h, 1e-4);
    EXPECT_NEAR(at(k, 1).Y, -w, 1e-4);
    EXPECT_NEAR(at(k, 2).X, h, 1e-4);
    EXPECT_NEAR(at(k, 2).Y, 0, 1e-4);
  }
}

}  // namespace
}  // namespace vn::test::bill_of_materials_keys_test
