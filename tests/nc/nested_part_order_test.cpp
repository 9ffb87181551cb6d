// A part nested in another part's cut-out: the programs, played by the independent back-plot,
// cut every contour before any contour around it, and each part's holes with that part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nc/nc_peer_cuts.h"

namespace vn::test::nested_part_order_test {
namespace {

struct Box2 {
  const char* name;
  double x0, y0, x1, y1;
  bool holds(const Box2& b) const {
    return x0 <= b.x0 && b.x1 <= x1 && y0 <= b.y0 && b.y1 <= y1 &&
           (x0 != b.x0 || x1 != b.x1 || y0 != b.y0 || y1 != b.y1);
  }
};

// The contour a cut is of: the one whose box is nearest the cut's (the lead-ins reach a little
// beyond the outer contours).
const Box2* contour_of(const PeerCut& c, const std::vector<Box2>& contours) {
  const Box2* best = nullptr;
  double best_d = 1e300;
  for (const Box2& b : contours) {
    const double d = std::fabs(c.xmin - b.x0) + std::fabs(c.xmax - b.x1) +
                     std::fabs(c.ymin - b.y0) + std::fabs(c.ymax - b.y1);
    if (d < best_d) best_d = d, best = &b;
  }
  return best_d < 20 ? best : nullptr;
}

class NestedPartOrder : public NcPeer {};

TEST_F(NestedPartOrder, TheNestedPartIsCutWithItsHoleBeforeTheCutOutThatHoldsIt) {
  const std::string missing = PeerMissing();
  ASSERT_TRUE(missing.empty()) << missing;
  // A 200 x 100 part with a hole of its own and a 100 x 60 cut-out holding a 60 x 40 part with
  // a hole; a cyan round part with a green cut-out holding a small square part beside them.
  const std::vector<Box2> contours = {
      {"big part", 0, 0, 200, 100},
      {"big part's hole", 15, 45, 25, 55},
      {"cut-out", 50, 20, 150, 80},
      {"nested part", 70, 30, 130, 70},
      {"nested part's hole", 95, 45, 105, 55},
      {"round part", 230, 10, 310, 90},
      {"round part's cut-out", 250, 30, 290, 70},
      {"square in it", 260, 40, 280, 60},
  };
  const std::vector<std::string> want = {"nested part's hole", "nested part", "big part's hole",
                                         "cut-out", "big part"};
  for (const std::uint8_t code : {1, 5, 2, 6, 4, 8}) {
    SCOPED_TRACE("code " + std::to_string(code));
    f.NcKishu = code;
    Fresh();
    Box(0, 0, 200, 100, kYellowC);
    PlainArc(20, 50, 5, 0, 360, kGreenC);
    Box(50, 20, 150, 80, kGreenC);
    Box(70, 30, 130, 70, kYellowC);
    PlainArc(100, 50, 5, 0, 360, kGreenC);
    PlainArc(270, 50, 40, 0, 360, kCyanC);
    Box(250, 30, 290, 70, kGreenC);
    Box(260, 40, 280, 60, kYellowC);
    f.Textx->SetText("0");
    f.Texty->SetText("3");
    NcJidouset(f);
    const std::vector<std::string> lines = NcProgramBuild(f);
    const std::vector<Move> moves =
        PlayProgram(s.home.path() / ("nested" + std::to_string(code) + ".NC"), lines);
    std::vector<std::string> order;
    std::vector<const Box2*> cut;
    for (const PeerCut& c : PeerCuts(moves)) {
      const Box2* b = contour_of(c, contours);
      ASSERT_NE(b, nullptr) << "a cut from (" << c.xmin << ", " << c.ymin << ") to (" << c.xmax
                            << ", " << c.ymax << ")";
      cut.push_back(b);
      if (b->x1 <= 200) order.push_back(b->name);
    }
    EXPECT_EQ(order, want);
    ASSERT_EQ(cut.size(), contours.size()) << "every contour cut once";
    for (std::size_t i = 0; i < cut.size(); ++i)
      for (std::size_t j = i + 1; j < cut.size(); ++j)
        EXPECT_FALSE(cut[i]->holds(*cut[j])) << cut[i]->name << " is cut before " << cut[j]->name;
  }
}

}  // namespace
}  // namespace vn::test::nested_part_order_test
