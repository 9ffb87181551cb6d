// The cutting path built from the collected drawing: the element sequences of small parts, the
// group order and the directions on a whole sheet, the lengths cut, the order of the chains and
// the refusal of negative lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/geometry.h"
#include "nc/nc_codes.h"
#include "nc/nc_start.h"
#include "nc/part_conversion.h"
#include "path_build_harness.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"

namespace vn::test::path_build_test {
namespace {

class PathBuild : public PathBuildHarness {};

void ExpectPath(const std::vector<Element>& got, const std::vector<Element>& want,
                const std::string& at) {
  ASSERT_EQ(got.size(), want.size()) << at;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const Element& g = got[k];
    const Element& w = want[k];
    const std::string el = at + " element " + std::to_string(k + 1);
    EXPECT_EQ(g.idou, w.idou) << el;
    EXPECT_EQ(g.kind, w.kind) << el;
    EXPECT_NEAR(g.x, w.x, 1e-9) << el;
    EXPECT_NEAR(g.y, w.y, 1e-9) << el;
    EXPECT_NEAR(g.r, w.r, 1e-9) << el;
    EXPECT_NEAR(g.start, w.start, 1e-9) << el;
    EXPECT_NEAR(g.sweep, w.sweep, 1e-9) << el;
  }
}

// Small parts, each from an empty path: the elements in order with their kinds, points and arcs.
TEST_F(PathBuild, WorkedCases) {
  const double c45 = std::cos(kPiT / 4), s45 = std::sin(kPiT / 4);
  const double q = kPiT / 2;
  struct Case {
    const char* name;
    std::function<std::int32_t()> draw;  // the yellow line to pick, 0 none
    std::uint8_t code;
    const char* joint;
    const char* lead;
    std::vector<Element> path;
  };
  auto square = [this] {
    Box(0, 0, 20, 20, kGreenC, 2);
    return 0;
  };
  auto square_path = [](double closing_y) {
    return std::vector<Element>{Rapid(18, 10), Lead(20, 10, 4), Cut(20, 20),       Cut(0, 20),
                                Cut(0, 0),     Cut(20, 0),      Cut(20, closing_y)};
  };
  auto rectangle = [this] {
    Box(0, 0, 100, 50, kYellowC);
    return 1;
  };
  const Case cases[] = {
      {"punch point, hole, rectangle",
       [this] {
         Box(0, 0, 100, 50, kYellowC);
         Dot(10, 10);
         PlainArc(50, 25, 3, 0, 360, kGreenC);
         return 1;
       },
       0,
       "0",
       "3",
       {Rapid(10, 10, 3), Rapid(50, 25), Rapid(103, 50), Lead(100, 50, 1), Cut(0, 50), Cut(0, 0),
        Cut(100, 0), Cut(100, 50), Rapid(106, 50)}},
      {"inner square", square, 0, "0", "2", square_path(10)},
      {"inner square, joint 2", square, 0, "2", "2", square_path(8)},
      {"inner square, joint 6", square, 0, "6", "2", square_path(4)},
      {"inner square, joint 11 is longer than half a side", square, 0, "11", "2", square_path(10)},
      {"joint 2 on a machine without joints", square, 2, "2", "2", square_path(10)},
      {"two half circles, closing piece taken back",
       [this] {
         Arc(0, 0, 5, 0, 180, kGreenC, 2);
         Arc(0, 0, 5, 180, 360, kGreenC, 2);
         return 0;
       },
       5,
       "6",
       "2",
       {Rapid(0, -3), Lead(0, -5, 4), ArcCut(5, 0, 5, 3 * q, q), ArcCut(-5, 0, 5, 0, 2 * q)}},
      {"rectangle, code 0",
       rectangle,
       0,
       "0",
       "5",
       {Rapid(105, 50), Lead(100, 50, 1), Cut(0, 50), Cut(0, 0), Cut(100, 0), Cut(100, 50),
        Rapid(108, 50)}},
      {"rectangle, code 7",
       rectangle,
       7,
       "0",
       "5",
       {Rapid(-5, 50), Lead(0, 50, 1), Cut(100, 50), Cut(100, 0), Cut(0, 0), Cut(0, 50),
        Rapid(-8, 50)}},
      {"circular part, code 0",
       [this] {
         PlainArc(0, 0, 10, 0, 360, kCyanC);
         return 0;
       },
       0,
       "0",
       "3",
       {Rapid(13 * c45, 13 * s45), Lead(10 * c45, 10 * s45, 1),
        ArcCut(10 * c45, 10 * s45, 10, kPiT / 4, 6.28318530717958), Rapid(15, 10)}},
      {"circular part, code 6",
       [this] {
         PlainArc(0, 0, 10, 0, 360, kCyanC);
         return 0;
       },
       6,
       "0",
       "3",
       {Rapid(-13 * c45, 13 * s45), Lead(-10 * c45, 10 * s45, 1),
        ArcCut(-10 * c45, 10 * s45, 10, 3 * kPiT / 4, -6.28318530717958), Rapid(-15, 10)}},
      {"circular part, joint 2",
       [this] {
         Arc(0, 0, 10, 0, 360, kCyanC, 2);
         return 0;
       },
       1,
       "2",
       "3",
       {Rapid(13 * c45, 13 * s45), Lead(10 * c45, 10 * s45, 1),
        ArcCut(10 * std::cos(kPiT / 4 - 0.2), 10 * std::sin(kPiT / 4 - 0.2), 10, kPiT / 4,
               6.28318530717958 - 0.2),
        Rapid(15, 10)}},
      {"holes of diameters 10 and 6, L 4",
       [this] {
         PlainArc(0, 0, 5, 0, 360, kGreenC);
         PlainArc(20, 0, 3, 0, 360, kGreenC);
         return 0;
       },
       0,
       "0",
       "4",
       {Rapid(20, 0), Rapid(1, 0)}},
      {"marking circle on a clockwise machine",
       [this] {
         PlainArc(0, 0, 10, 0, 360, kMagentaC);
         return 0;
       },
       5,
       "0",
       "4",
       {Rapid(10, 0), ArcCut(10, 0, 10, 0, 6.28318530717958, 2)}},
      {"marking chain of three lines",
       [this] {
         Line(0, 0, 10, 0, kMagentaC);
         Line(10, 0, 10, 10, kMagentaC);
         Line(10, 10, 0, 10, kMagentaC);
         return 0;
       },
       5,
       "0",
       "4",
       {Rapid(0, 10), Lead(0, 10, 2), Cut(10, 10), Cut(10, 0), Cut(0, 0)}},
  };
  for (const Case& c : cases) {
    Fresh();
    const std::int32_t picked = c.draw();
    Build(c.code, c.joint, c.lead, picked);
    ExpectPath(Path(), c.path, c.name);
    EXPECT_EQ(f.NcPathKosuu, Count()) << c.name;
  }
  // The hole sizes of the last case but one: size 1 is diameter 6 with its radius as lead,
  // size 2 diameter 10 with L, their rapid moves coded 10 and 20.
  Fresh();
  PlainArc(0, 0, 5, 0, 360, kGreenC);
  PlainArc(20, 0, 3, 0, 360, kGreenC);
  Build(0, "0", "4");
  EXPECT_EQ(f.NcAnaKeiKazu, 2);
  EXPECT_EQ(std::vector<double>({f.NcAnaKei[1], f.NcAnaJouken[1], f.NcAnaKei[2], f.NcAnaJouken[2]}),
            std::vector<double>({6, 3, 10, 4}));
  EXPECT_EQ(std::vector<double>({f.NcAnaBangou[1], f.NcAnaBangou[2]}),
            std::vector<double>({10, 20}));
}

// A negative lead-in or joint is refused by the box's caption before anything is appended.
TEST_F(PathBuild, NegativeLengthsAreRefused) {
  struct Case {
    const char* joint;
    const char* lead;
    const char* caption;
  } cases[] = {{"0", "-3", "切込長"}, {"-1", "3", "Mジョイント"}};
  for (const Case& c : cases) {
    Fresh();
    Box(0, 0, 100, 50, kYellowC, 2);
    PlainArc(50, 25, 3, 0, 360, kGreenC);
    try {
      Build(0, c.joint, c.lead, 1);
      FAIL() << c.caption << " was used";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.description.find(c.caption), std::string::npos) << e.description;
    }
    EXPECT_EQ(f.NcPathKosuu, 0) << c.caption;
    EXPECT_EQ(Count(), 0) << c.caption;
  }
  // A joint the machine does not take is not read at all.
  Fresh();
  Box(0, 0, 100, 50, kYellowC, 2);
  Build(2, "-1", "3", 1);
  EXPECT_EQ(Count(), 7);
}

// Every marking entry a sheet holds is cut, far beyond the first five hundred.
TEST_F(PathBuild, SixHundredMarkingSquaresAreAllMarked) {
  for (int k = 0; k < 600; ++k) {
    const double x = (k % 30) * 20, y = (k / 30) * 20;
    Box(x, y, x + 10, y + 10, kMagentaC);
  }
  Build(0, "0", "3");
  // Each square is a rapid move, the opening move and its four sides.
  ASSERT_EQ(Count(), 600 * 6);
  std::map<std::int32_t, int> cut;
  for (long long k = 1; k <= Count(); ++k) {
    if (NcHolds(f.NcIdou[k], NcIdou::Rapid)) continue;
    EXPECT_TRUE(NcHolds(f.NcShurui[k], NcShurui::Marking) ||
                NcHolds(f.NcShurui[k], NcShurui::None));
  }
  for (long long s = 0; s < 600; ++s)
    for (std::int32_t e = 0; e < 4; ++e) ++cut[f.MurasakiLoopStore.Rows[s][e].Bangou];
  EXPECT_EQ(cut.size(), 2400u);
}

// The limits of the tables met in a whole conversion of a picked plate: more hole sizes or inner
// outlines than the tables hold end it with the limit and no path; a lead-in that is no number
// stores whole entries at L = 0.
TEST_F(PathBuild, LimitsMetInAWholeConversion) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    const char* limit;
  } cases[] = {
      {"102 hole sizes",
       [this] {
         Box(0, 0, 3100, 100, kYellowC);
         for (int k = 1; k <= 102; ++k) PlainArc(k * 30, 50, k * 0.1, 0, 360, kGreenC);
       },
       "101"},
      {"1002 inner outlines",
       [this] {
         Box(-1, -1, 200, 40, kYellowC);
         for (int k = 0; k < 1002; ++k) {
           const double x = (k % 100) * 2, y = (k / 100) * 2;
           Box(x, y, x + 1, y + 1, kGreenC);
         }
       },
       "1001"},
  };
  for (const Case& c : cases) {
    Fresh();
    c.draw();
    f.NcKishu = NcKishu::Mitsubishi;
    f.Texty->SetText("3");
    PickLine(1);
    try {
      GaikeiLoopSet(f);
      FAIL() << c.name << " went into the path";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.description.find(c.limit), std::string::npos) << e.description;
    }
    EXPECT_EQ(f.NcPathKosuu, 0) << c.name;
    EXPECT_EQ(Count(), 0) << c.name;
  }

  Fresh();
  Box(0, 0, 100, 50, kYellowC);
  Box(40, 20, 60, 30, kGreenC);
  f.NcKishu = NcKishu::Mitsubishi;
  f.Texty->SetText("abc");
  PickLine(1);
  GaikeiLoopSet(f);
  EXPECT_EQ(f.NcAproachNagasa, 0);
  for (const LoopStoreTable* store : {&f.LoopStore, &f.MidoriLoopStore}) {
    const LoopJouhouRecord& h = store->Jouhou[0];
    EXPECT_EQ(h.YousoKazu, 4);
    EXPECT_EQ(std::make_pair(h.AproachX, h.AproachY), std::make_pair(h.KaishiX, h.KaishiY));
  }
  // The inner outline's seven elements, then the outer one's seven.
  EXPECT_EQ(Count(), 14);
  EXPECT_EQ(f.NcShurui[2], NcShurui::InnerLeadIn);
  EXPECT_EQ(f.NcShurui[9], NcShurui::OuterLeadIn);
}

}  // namespace
}  // namespace vn::test::path_build_test
