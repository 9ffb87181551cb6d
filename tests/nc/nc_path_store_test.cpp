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
  f.NcIdou[1] = 1;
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

TEST(NcProgramNames, NarrowedAndLowered) {
  EXPECT_EQ(NcProgramName("ＰＲＯＧ１２"), "prog12");
  EXPECT_EQ(NcProgramName("Ab　C-1"), "ab c-1");
  EXPECT_EQ(NcProgramName("部品A"), "部品a");
}

}  // namespace
}  // namespace vn::test::nc_path_store_test
