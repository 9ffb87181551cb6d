// Every machine's row finds its maker's writer and back-plot; a code that is no machine finds
// neither, so it writes and draws nothing.
#include <gtest/gtest.h>

#include "nc/dialect.h"

namespace vn::test::maker_code_test {
namespace {

TEST(MakerCodes, EveryMachineHasItsMakersWriterAndBackPlot) {
  for (const MachineRow& row : MachineRows()) {
    const MakerCode* maker = MakerCodeOf(row.maker);
    ASSERT_NE(maker, nullptr) << int(row.code);
    EXPECT_EQ(maker->maker, row.maker) << int(row.code);
    EXPECT_NE(maker->write, nullptr) << int(row.code);
    EXPECT_NE(maker->back_plot, nullptr) << int(row.code);
  }
  EXPECT_EQ(MakerCodeOf(MachineMaker::None), nullptr);
  EXPECT_EQ(MakerCodeOf(MachineRowOf(10).maker), nullptr);
}

}  // namespace
}  // namespace vn::test::maker_code_test
