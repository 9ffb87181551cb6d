// The steel list (first fit of the pieces on standard bars, 4 mm a cut, grouped by section and
// material, pieces longer than a bar aside), its yield and total length, the parts list added up
// by item, and what the lists leave out when they are full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/steel_lists.h"
#include "nest/material_records.h"
#include "state/form1.h"

namespace vn::test::steel_lists_test {
namespace {

struct Item {
  std::string number, section, material, x, quantity, name = "";
};

class SteelLists : public testing::Test {
 protected:
  void SetUp() override {
    ZaiHyou.assign(kZaiHyouUpper + 1, ZaiRecord{});
    f.NestPartKazu = 0;
    KouzaiTeisyaku = 6000;
  }
  void Records(const std::vector<Item>& items) {
    for (const Item& it : items) {
      ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(++f.NestPartKazu)];
      r.BuhinBangou = it.number;
      r.Itaatsu = it.section;
      r.Zaishitsu = it.material;
      r.SunpouX = it.x;
      r.Kazu = it.quantity;
      r.Hinmei = it.name;
    }
  }
  std::string Steel() {
    const std::string note = KouzaiListSakusei(f);
    KouzaiRiyouritu();
    return note;
  }
  Form1 f;
};

// The plan the list must equal: every piece in turn on the first bar whose used length plus the
// piece and its cut stays below the bar.
struct Bar {
  float used = 0;
  std::vector<float> pieces;
};
std::vector<Bar> FirstFit(const std::vector<float>& pieces, float L) {
  std::vector<Bar> bars;
  for (float p : pieces) {
    std::size_t b = 0;
    while (b < bars.size() && !(p + bars[b].used + 4 < L)) ++b;
    if (b == bars.size()) bars.push_back({});
    bars[b].used += p + 4;
    bars[b].pieces.push_back(p);
  }
  return bars;
}

TEST_F(SteelLists, CuttingPlanIsFirstFitWithCutsYieldAndTotal) {
  struct Case {
    const char* name;
    std::vector<float> pieces;
    float yield;  // per cent, one decimal, truncated
    float total;
  };
  const std::vector<Case> cases = {
      {"two fit, the third overflows by its cut", {2000, 2000, 1990}, 50.0f, 6002},
      {"one short piece", {1000}, 16.7f, 1004},
      {"a later short piece fills the first bar", {3000, 2900, 1000, 80}, 58.3f, 6996},
      {"mixed lengths", {1500, 4400, 1400, 3100, 2900, 1200, 600}, 84.0f, 15128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<Item> items;
    for (std::size_t i = 0; i < c.pieces.size(); ++i)
      items.push_back({"1-" + std::to_string(i + 1), "L-50x50x6", "SS400",
                       std::to_string(static_cast<int>(c.pieces[i])), "1"});
    Records(items);
    EXPECT_EQ(Steel(), "");
    ASSERT_EQ(KouzaiListKazu, 1);
    const ZaiListRecord& k = KouzaiList[1];
    EXPECT_EQ(k.Meisyou, "L-50x50x6(SS400)");
    const std::vector<Bar> want = FirstFit(c.pieces, 6000);
    ASSERT_EQ(k.BouKazu, want.size());
    for (std::size_t b = 0; b < want.size(); ++b) {
      const TeisyakuBou& bar = k.Bou[b + 1];
      EXPECT_FLOAT_EQ(bar.Nagasa, want[b].used) << "bar " << b + 1;
      ASSERT_EQ(bar.BuhinSuu, static_cast<int>(want[b].pieces.size()));
      for (std::size_t j = 0; j < want[b].pieces.size(); ++j)
        EXPECT_FLOAT_EQ(bar.BuhinNagasa[j + 1], want[b].pieces[j]);
    }
    EXPECT_FLOAT_EQ(k.Riyouritu, c.yield);
    EXPECT_FLOAT_EQ(k.GoukeiNagasa, c.total);
  }
}

TEST_F(SteelLists, QuantityPlacesEachPieceAndLabelsItWithThePartNumber) {
  Records({{"3-1", "L-50x50x6", "SS400", "2500", "3"}});
  Steel();
  const ZaiListRecord& k = KouzaiList[1];
  ASSERT_EQ(k.BouKazu, 2);
  EXPECT_FLOAT_EQ(k.Bou[1].Nagasa, 5008);
  EXPECT_FLOAT_EQ(k.Bou[2].Nagasa, 2504);
  EXPECT_EQ(k.Bou[1].BuhinBangou[2], "3-1");
  EXPECT_EQ(k.Bou[2].BuhinBangou[1], "3-1");
  EXPECT_FLOAT_EQ(k.GoukeiNagasa, 7512);
  // A quantity of 2.5 is two pieces (halves to even).
  SetUp();
  Records({{"1", "FB-9x50", "SS400", "1000", "2.5"}});
  Steel();
  EXPECT_EQ(KouzaiList[1].Bou[1].BuhinSuu, 2);
}

TEST_F(SteelLists, KindsBySectionAndMaterialExactly) {
  Records({{"1", "L50x50x6", "SS400", "100", "1"},
           {"2", "L50x50x6", "SUS304", "100", "1"},
           {"3", "l50x50x6", "SS400", "100", "1"},
           {"4", "L50x50x6", "SS400", "100", "1"}});
  Steel();
  ASSERT_EQ(KouzaiListKazu, 3);
  EXPECT_EQ(KouzaiList[1].Meisyou, "L50x50x6(SS400)");
  EXPECT_EQ(KouzaiList[2].Meisyou, "L50x50x6(SUS304)");
  EXPECT_EQ(KouzaiList[3].Meisyou, "l50x50x6(SS400)");
  EXPECT_EQ(KouzaiList[1].Bou[1].BuhinSuu, 2);
}

TEST_F(SteelLists, WhichRecordsGoToWhichList) {
  Records({{"1", "9", "SS400", "100", "1"},        // a plate: neither list
           {"2", "C-100", "SS400", "100", "0"},    // no quantity
           {"3", "C-100", "SS400", "abc", "2"},    // parts list
           {"4", "C-100", "SS400", "-5", "1"},     // a number, not above 0: neither
           {"5", "", "SS400", "", "1", "ボルト"},  // parts list by its name
           {"6", "C-100", "SS400", "300", "x"}});  // quantity no number
  Steel();
  EXPECT_EQ(KouzaiListKazu, 0);
  BuhinListSakusei(f);
  ASSERT_EQ(BuhinListKazu, 2);
  EXPECT_EQ(BuhinList[1].Meisyou, "C-100(SS400)abc");
  EXPECT_EQ(BuhinList[2].Meisyou, "ボルト(SS400)");
}

TEST_F(SteelLists, PiecesLongerThanABarAreSetAside) {
  Records({{"1", "H-200", "SS400", "7000", "1"}});
  Steel();
  const ZaiListRecord& k = KouzaiList[1];
  EXPECT_EQ(k.BouKazu, 0);
  EXPECT_EQ(k.TeisyakuGaiKazu, 1);
  EXPECT_FLOAT_EQ(k.TeisyakuGai[1], 7000);
  EXPECT_FLOAT_EQ(k.Riyouritu, 0);
  EXPECT_FLOAT_EQ(k.GoukeiNagasa, 0);
}

// A piece within the cut of the bar length fits no bar by the first-fit rule, and is not longer
// than a bar either: it must still be cut, from a bar of its own.
TEST_F(SteelLists, PieceFillingABarGetsABarOfItsOwn) {
  for (const char* len : {"5996", "5998", "6000"}) {
    SCOPED_TRACE(len);
    SetUp();
    Records({{"1", "L-50x50x6", "SS400", "1000", "1"}, {"2", "L-50x50x6", "SS400", len, "1"}});
    EXPECT_EQ(Steel(), "");
    const ZaiListRecord& k = KouzaiList[1];
    ASSERT_EQ(k.BouKazu, 2);
    EXPECT_EQ(k.TeisyakuGaiKazu, 0);
    EXPECT_EQ(k.Bou[2].BuhinSuu, 1);
    EXPECT_EQ(k.Bou[2].BuhinBangou[1], "2");
    EXPECT_FLOAT_EQ(k.Bou[2].Nagasa, 6000);  // used to its end, never beyond
  }
}

TEST_F(SteelLists, WhatTheFullListsLeaveOutIsNamed) {
  // 51 kinds: the 51st part is not listed and is named.
  std::vector<Item> items;
  for (int i = 1; i <= 51; ++i)
    items.push_back({"K" + std::to_string(i), "L-" + std::to_string(i), "SS400", "100", "1"});
  Records(items);
  std::string note = Steel();
  EXPECT_EQ(KouzaiListKazu, 50);
  EXPECT_NE(note.find("K51"), std::string::npos) << note;
  EXPECT_EQ(note.find("K50 "), std::string::npos) << note;
  // 51 bars of one kind, and 51 over-length pieces.
  SetUp();
  Records({{"B1", "L-1", "SS400", "5000", "51"}, {"G1", "L-1", "SS400", "7000", "51"}});
  note = Steel();
  EXPECT_EQ(KouzaiList[1].BouKazu, 50);
  EXPECT_EQ(KouzaiList[1].TeisyakuGaiKazu, 50);
  EXPECT_NE(note.find("B1"), std::string::npos) << note;
  EXPECT_NE(note.find("G1"), std::string::npos) << note;
}

TEST_F(SteelLists, PartsListAddsQuantitiesRoundingEachSum) {
  Records({{"1", "M12", "SS400", "L40", "1.5", "六角ボルト"},
           {"2", "M12", "SS400", "L40", "1.5", "六角ボルト"},
           {"3", "M16", "SS400", "L40", "1", "六角ボルト"}});
  BuhinListSakusei(f);
  ASSERT_EQ(BuhinListKazu, 2);
  EXPECT_EQ(BuhinList[1].Meisyou, "六角ボルトM12(SS400)L40");
  EXPECT_EQ(BuhinList[1].Suuryou, 4);  // 1.5 gives 2, 2 + 1.5 gives 4
  EXPECT_EQ(BuhinList[2].Suuryou, 1);
  EXPECT_EQ(BuhinList[1].Hinmei, "六角ボルト");
  EXPECT_EQ(BuhinList[1].SunpouX, "L40");
  // A later run without items leaves both lists empty.
  SetUp();
  Records({{"1", "9", "SS400", "100", "1"}});
  BuhinListSakusei(f);
  Steel();
  EXPECT_EQ(BuhinListKazu, 0);
  EXPECT_EQ(KouzaiListKazu, 0);
}

}  // namespace
}  // namespace vn::test::steel_lists_test
