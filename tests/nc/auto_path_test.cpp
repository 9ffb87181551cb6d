// The automatic cutting path: the yellow outlines of the whole drawing (or of the framed
// conversion's window) traced and stored in cutting order, and the nesting variant.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "nc/path_build_harness.h"

namespace vn::test {
namespace {

class AllOutlines : public PathBuildHarness {
 protected:
  std::vector<double> StoredTops() const {
    std::vector<double> tops;
    for (long long s = 0; s < f.LoopKosuu; ++s) tops.push_back(f.LoopStore.Jouhou[s].Ymax);
    return tops;
  }
};

TEST_F(AllOutlines, StoresClosedYellowOutlinesByModeAndNesting) {
  struct Case {
    const char* name;
    std::uint8_t nc_mode;
    bool nesting;
    std::vector<double> tops;  // the stored outlines' tops, in store order
  };
  const Case cases[] = {
      // The lower box is drawn first: the cutting order starts at the top of the sheet. Outside
      // nesting the line drawn twice over closes like any outline.
      {"whole drawing, rows from the top of the sheet", NcMode::Automatic, false, {-5, -10, -50}},
      {"framed conversion keeps to its window", NcMode::Batch, false, {-50}},
      // Nesting keeps the order the tracer met them in, and the doubled line is no part.
      {"nesting, in drawing order", NcMode::Automatic, true, {-50, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Box(0, -80, 40, -50, kYellowC);
    Box(100, -40, 140, -10, kYellowC);
    Line(200, -5, 240, -5, kYellowC);  // an open chain: two sides of a box
    Line(240, -5, 240, -30, kYellowC);
    const std::int32_t twice = Line(300, -5, 320, -5, kYellowC);
    Line(320, -5, 300, -5, kYellowC);
    Box(0, 0, 10, 10, kGreenC);  // not an outer outline
    f.NcMode = c.nc_mode;
    f.NcMadoXmin = -1;
    f.NcMadoXmax = 50;
    f.NcMadoYmin = -90;
    f.NcMadoYmax = -40;
    f.NestMode = c.nesting ? NestMode::On : NestMode::None;
    LoopAllSet(f);
    EXPECT_EQ(StoredTops(), c.tops);
    EXPECT_EQ(f.LoopKazu, f.LoopKosuu);
    EXPECT_EQ(f.SenJoutai[twice], c.nc_mode == NcMode::Batch ? 1 : 5);
    EXPECT_EQ(f.SenJoutai[f.SenSaigo], 1) << "green lines are left alone";
    EXPECT_EQ(f.PenIro, kYellowC);
  }
}

TEST_F(AllOutlines, EmptyDrawingStoresNothing) {
  Fresh();
  f.NcMode = NcMode::Automatic;
  f.LoopKosuu = 7;
  LoopAllSet(f);
  EXPECT_EQ(f.LoopKosuu, 0);
  EXPECT_EQ(f.LoopKazu, 0);
}

}  // namespace
}  // namespace vn::test
