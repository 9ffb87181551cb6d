// The table initialisation and the compaction at the end of every command.
#include <gtest/gtest.h>

#include "state/form1.h"
#include "model/tables.h"

namespace vn::tables_test {
namespace {

// Appends a line the way the stores grow the table (the store itself is tested elsewhere).
std::int32_t append_line(Form1& f, std::int32_t state, double x1) {
  ++f.SenKazu;
  redim_lines(f, f.SenKazu);
  ++f.SenSaigo;
  f.SenJoutai[f.SenKazu] = state;
  f.SenX1[f.SenKazu] = x1;
  f.SenIro[f.SenKazu] = 0xFF;
  return f.SenKazu;
}

std::int32_t append_text(Form1& f, std::int16_t state, const std::string& text) {
  ++f.JMojiKazu;
  redim_texts(f, f.JMojiKazu);
  f.MojiKazu = f.JMojiKazu;
  f.JMojiTable[f.JMojiKazu].Joutai = state;
  f.JMojiTable[f.JMojiKazu].Text = text;
  return f.JMojiKazu;
}

// A reader appending many entries grows every column a block at a time, keeping the entries
// and leaving the new ones fresh; within the room reserved the columns never move; the trim at
// its end gives the bound back.
TEST(GrowAhead, EveryColumnGrowsABlockAtATimeAndIsTrimmedBack) {
  Form1 f;
  for (int k = 1; k <= 3; ++k) append_line(f, 1, 10.0 * k);
  grow_lines_ahead(f, 4);
  const long long upper = f.SenX1.Upper();
  EXPECT_GT(upper, 4);
  EXPECT_EQ(f.SenJoutai.Upper(), upper);
  EXPECT_EQ(f.SenWhiteFlag.Upper(), upper);
  EXPECT_EQ(f.SenX1[3], 30);
  EXPECT_EQ(f.SenIro[2], 0xFF);
  for (long long i = 4; i <= upper; ++i) ASSERT_EQ(f.SenJoutai[i], 0) << i;
  grow_lines_ahead(f, upper);  // already there: nothing changes
  EXPECT_EQ(f.SenX1.Upper(), upper);
  redim_lines(f, 4);
  EXPECT_EQ(f.SenX1.Upper(), 4);
  EXPECT_EQ(f.SenKakudoArr.Upper(), 4);

  Form1 g;
  reserve_lines(g, 100);
  append_line(g, 1, 7);
  const double* before = &g.SenX1[1];
  grow_lines_ahead(g, 50);
  EXPECT_EQ(g.SenX1.Upper(), 100);
  EXPECT_EQ(&g.SenX1[1], before);
  EXPECT_EQ(g.SenX1[1], 7);
}

TEST(HairetsuShokika, LeavesTwoErasedEntriesSoTheFirstStoreGetsIndexTwo) {
  Form1 f;
  f.SunpouHyou(3, 5).Joutai = 1;
  f.SunpouHyou(3, 5).A = 12.5;
  f.SenhozonKazu = 4;
  f.IroHenkanKirokuKazu = 3;
  HairetsuShokika(f);

  EXPECT_EQ(f.SenKazu, 1);
  EXPECT_EQ(f.SenSaigo, 1);
  EXPECT_EQ(f.EnKazu, 1);
  EXPECT_EQ(f.EnSaigo, 1);
  EXPECT_EQ(f.TenKazu, 1);
  EXPECT_EQ(f.TenSaigo, 1);
  EXPECT_EQ(f.JMojiKazu, 1);
  EXPECT_EQ(f.MojiKazu, 1);
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(f.SenJoutai[i], kJoutaiErased);
    EXPECT_EQ(f.EnJoutai[i], kJoutaiErased);
    EXPECT_EQ(f.TenJoutai[i], kJoutaiErased);
    EXPECT_EQ(f.JMojiTable[i].Joutai, 0);
  }
  EXPECT_EQ(f.SenX1.Upper(), 1);
  EXPECT_EQ(f.EnEY.Upper(), 1);
  EXPECT_EQ(f.TenIro.Upper(), 1);
  EXPECT_EQ(f.SunpouHyou(3, 5).Joutai, 0);
  EXPECT_EQ(f.SunpouHyou(3, 5).A, 0.0);
  EXPECT_EQ(f.SenhozonKazu, 0);
  EXPECT_EQ(f.Senhozon.Upper(), 10);
  EXPECT_EQ(f.Enhozon2Y.Upper(), 10);
  EXPECT_EQ(f.IroHenkanKirokuKazu, 0);
  EXPECT_EQ(f.IroHenkanKiroku.Upper(), 1);

  const std::int32_t first = append_line(f, 3, 7.0);
  EXPECT_EQ(first, 2);
  EXPECT_TRUE(CompactTables(f));
  EXPECT_EQ(f.SenSaigo, 1);
  EXPECT_EQ(f.SenKazu, 1);
  EXPECT_EQ(f.SenX1[1], 7.0);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiNew);
  EXPECT_EQ(f.SenJoutai[2], kJoutaiErased);  // the slot it left
}

TEST(HairetsuShokika, KeepsLineEndsButClearsSecondEndsAndIntercepts) {
  Form1 f;
  HairetsuShokika(f);
  f.SenX1[1] = 4;
  f.SenX2[1] = 5;
  f.SenSeppenArr[1] = 6;
  f.SenJoutai[1] = kJoutaiPlain;
  HairetsuShokika(f);
  EXPECT_EQ(f.SenX1[1], 4.0);  // kept
  EXPECT_EQ(f.SenX2[1], 0.0);  // cleared
  EXPECT_EQ(f.SenSeppenArr[1], 0.0);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiErased);
}

TEST(CompactTables, EmptyTablesGetBoundsZeroAndTheNextStoreIndexOne) {
  Form1 f;
  HairetsuShokika(f);
  EXPECT_FALSE(CompactTables(f));
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.SenKazu, 0);
  EXPECT_EQ(f.EnSaigo, 0);
  EXPECT_EQ(f.EnKazu, 0);
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_EQ(f.TenKazu, 0);
  EXPECT_EQ(f.MojiKazu, 0);
  EXPECT_EQ(f.JMojiKazu, 0);
  EXPECT_EQ(append_line(f, 3, 1.0), 1);
}

TEST(CompactTables, TopEntitiesFillTheLowestGapsAndTheRestStayInPlace) {
  Form1 f;
  HairetsuShokika(f);
  f.SenKazu = 0;
  f.SenSaigo = 0;
  for (int i = 1; i <= 5; ++i) append_line(f, 1, i * 10.0);
  f.SenJoutai[2] = kJoutaiErased;
  f.SenJoutai[4] = kJoutaiErased;
  EXPECT_TRUE(CompactTables(f));
  EXPECT_EQ(f.SenSaigo, 3);
  EXPECT_EQ(f.SenKazu, 3);
  EXPECT_EQ(f.SenX1[1], 10.0);
  EXPECT_EQ(f.SenX1[2], 50.0);  // line 5 into slot 2
  EXPECT_EQ(f.SenX1[3], 30.0);  // line 3 in place
  EXPECT_EQ(f.SenIro[2], 0xFF);
  // The columns keep their size: the next store writes into a slot that may hold old values.
  EXPECT_EQ(f.SenX1.Upper(), 5);
}

TEST(CompactTables, ErasingTheLastEntityOnlyLowersTheBounds) {
  Form1 f;
  HairetsuShokika(f);
  f.SenKazu = 0;
  f.SenSaigo = 0;
  for (int i = 1; i <= 3; ++i) append_line(f, 1, i);
  f.SenJoutai[3] = kJoutaiErased;
  EXPECT_FALSE(CompactTables(f));
  EXPECT_EQ(f.SenSaigo, 2);
  EXPECT_EQ(f.SenKazu, 2);
}

TEST(CompactTables, MovesTextsAndTheirStrings) {
  Form1 f;
  HairetsuShokika(f);  // text 1 is erased
  append_text(f, 1, "一");
  append_text(f, 0, "二");
  append_text(f, 3000 + 12, "三");
  EXPECT_TRUE(CompactTables(f));
  EXPECT_EQ(f.MojiKazu, 2);
  EXPECT_EQ(f.JMojiKazu, 2);
  EXPECT_EQ(f.JMojiTable[1].Text, "三");
  EXPECT_EQ(f.JMojiTable[1].Joutai, 3012);
  EXPECT_EQ(f.JMojiTable[2].Text, "一");
}

TEST(CompactTables, EveryLiveCodeStaysAndOnlyZeroIsAGap) {
  Form1 f;
  HairetsuShokika(f);
  f.SenKazu = 0;
  f.SenSaigo = 0;
  const std::int32_t codes[] = {1, 0, 205, 0, 5003, 2012};
  for (std::int32_t c : codes) append_line(f, c, c);
  CompactTables(f);
  ASSERT_EQ(f.SenSaigo, 4);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiPlain);
  EXPECT_EQ(f.SenJoutai[2], 2012);
  EXPECT_EQ(f.SenJoutai[3], 205);
  EXPECT_EQ(f.SenJoutai[4], 5003);
}

}  // namespace
}  // namespace vn::tables_test
