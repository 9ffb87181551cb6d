#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nc/commands/nc_path_commands.h"
#include "nc/nc_harness.h"

namespace vn::test::nc_path_store_test {
namespace {

TEST(NcWords, ThousandthsRoundedHalfUpWithShortNegativesBelowOneMillimetre) {
  const struct {
    double w;
    const char* word;
  } cases[] = {
      {-1, "-1.000"},
      {-0.9995, "-0.999"},
      {-0.0004, "0.000"},
      {-0.5, "-0.5"},
      {0.5, "0.500"},
      {-0.025, "-0.025"},
      {1234.5678, "1234.568"},
      {0.25, "0.250"},
      {0, "0.000"},
      {7, "7.000"},
      {-1.5, "-1.500"},
      {-1.2345, "-1.234"},
      {-1000.0004, "-1000.000"},
      {-0.001, "-0.001"},
  };
  for (const auto& c : cases) EXPECT_EQ(NcWord(c.w), c.word) << c.w;
}

class NcStore : public NcHarness {};

TEST_F(NcStore, WordsOfAPathAndTheCentreOfAFullCircle) {
  f.NcPathKosuu = 2;
  NcPathReDim(f);
  f.NcXSuuchi[1] = -0.5;
  f.NcYSuuchi[1] = 0.5;
  f.NcIdou[1] = NcIdou::Rapid;
  f.NcXSuuchi[2] = -0.5;
  f.NcYSuuchi[2] = 0.5;
  f.NcHankei[2] = 10;
  f.NcKaishiKaku[2] = 0;
  f.NcKakudo[2] = 6.28318530717958;
  f.NcPathKazu = 2;
  NcPathMojiHenkan(f);
  EXPECT_EQ(f.NcX[1], "-0.5");
  EXPECT_EQ(f.NcY[1], "0.500");
  EXPECT_EQ(f.NcI[1], "");  // a rapid move has no centre
  EXPECT_EQ(f.NcI[2], "-10.000");
  EXPECT_EQ(f.NcJ[2], "0.000");
}

TEST_F(NcStore, AnEmptyPathOnlySizesTheWords) {
  NcPathMojiHenkan(f);
  EXPECT_EQ(f.NcX.size(), 1u);
  EXPECT_EQ(f.NcJ.size(), 1u);
}

TEST_F(NcStore, GrowingKeepsTheElementsAndClearingEmptiesEveryStore) {
  for (int k = 1; k <= 3000; ++k) {
    f.NcPathKosuu = k;
    NcPathReDim(f);
    f.NcXSuuchi[k] = k;
    f.NcPathByte[k] = static_cast<std::uint8_t>(k % 3);
  }
  f.NcPathKazu = 3000;
  EXPECT_EQ(f.NcXSuuchi[1], 1);
  EXPECT_EQ(f.NcXSuuchi[2999], 2999);
  EXPECT_EQ(f.NcPathByte[2999], 2999 % 3);

  f.MidoriLoopStore.Jouhou[0].YousoKazu = 4;
  f.MidoriLoopStore.Jouhou[1].YousoKazu = 2;
  EXPECT_EQ(f.MidoriLoopStore.FreeSlot(), 2);
  f.NcAnaKeiKazu = 2;
  // Clearing the loop stores leaves the path alone.
  LoopStockClear(f);
  EXPECT_EQ(f.MidoriLoopStore.FreeSlot(), 0);
  EXPECT_EQ(f.NcPathKazu, 3000);
  EXPECT_EQ(f.NcAnaKeiKazu, 2);
  EXPECT_EQ(f.NcXSuuchi[2999], 2999);

  f.LoopKazu = 3;
  NcPathClear(f);
  EXPECT_EQ(f.NcPathKosuu, 0);
  EXPECT_EQ(f.NcPathKazu, 0);
  EXPECT_EQ(f.NcAnaKeiKazu, 0);
  EXPECT_EQ(f.NcXSuuchi.size(), 1u);
  EXPECT_EQ(f.LoopKazu, 0);
  EXPECT_EQ(f.LoopStore.Capacity(), 1000);
  EXPECT_EQ(f.MidoriLoopStore.Capacity(), 1000);
  EXPECT_EQ(f.MurasakiLoopStore.Capacity(), 5000);
  EXPECT_EQ(f.NcGyou.Upper(), 20000);
  EXPECT_EQ(f.NcAnaKei.Upper(), 1000);
  EXPECT_EQ(f.MidoriEnHyou.size(), 101u);
  EXPECT_EQ(f.MidoriEnHyou[100].Upper(), 1000);
}

// A store emptied in place holds what a store made fresh holds, bit for bit: every header and
// row written, wherever it lies, and a -0.0 too (it equals 0 but is not what a fresh slot holds).
TEST(LoopStores, EmptiedInPlaceTheyAreAsFreshOnes) {
  auto bits = [](const LoopStoreTable& t) {
    std::vector<std::string> out;
    for (long long s = 0; s <= t.Capacity(); ++s) {
      const LoopJouhouRecord& h = t.Jouhou[s];
      const double d[] = {h.AproachX, h.AproachY, h.KaishiX, h.KaishiY, h.ChuusinX,
                          h.ChuusinY, h.Xmax,     h.Ymax,    h.Xmin,    h.Ymin};
      std::string w(reinterpret_cast<const char*>(d), sizeof d);
      w += std::to_string(h.TojiFlag) + "/" + std::to_string(h.YousoKazu) + "|";
      const Slots<LoopRecord>& r = t.Rows[static_cast<std::size_t>(s)];
      w += std::to_string(r.Upper()) + ":";
      for (long long k = 0; k <= r.Upper(); ++k) {
        const double e[] = {r[k].OwariX, r[k].OwariY, r[k].HajimeX, r[k].HajimeY};
        w.append(reinterpret_cast<const char*>(e), sizeof e);
        w += std::to_string(r[k].Shurui) + std::to_string(r[k].Bangou) +
             std::to_string(r[k].Senshu);
      }
      out.push_back(w);
    }
    return out;
  };
  LoopStoreTable fresh, used;
  fresh.Empty(50);
  used.Empty(50);
  used.Jouhou[0].YousoKazu = 3;
  used.Jouhou[7].Xmin = -0.0;
  used.Jouhou[50].TojiFlag = TojiFlag::Closed;
  used.Rows[3].Redim(4);  // grown, every element still zero
  used.Rows[9][0].HajimeY = -0.0;
  used.Rows[50][0].Bangou = 12;
  ASSERT_NE(bits(used), bits(fresh));
  used.Empty(50);
  EXPECT_EQ(bits(used), bits(fresh));
  // Another capacity makes the store anew.
  used.Empty(20);
  EXPECT_EQ(used.Capacity(), 20);
  EXPECT_EQ(used.Rows.size(), 21u);
}

TEST(NcProgramNames, NarrowedAndLowered) {
  EXPECT_EQ(NcProgramName("ＰＲＯＧ１２"), "prog12");
  EXPECT_EQ(NcProgramName("Ab　C-1"), "ab c-1");
  EXPECT_EQ(NcProgramName("部品A"), "部品a");
}

}  // namespace
}  // namespace vn::test::nc_path_store_test
