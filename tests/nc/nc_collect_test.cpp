// The circle and point collectors and their visiting order, the loop-store operations the
// orderings use, and the words of the path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "nc/nc_harness.h"

namespace vn::test::nc_collect_test {
namespace {

constexpr std::int32_t kMagentaC = 0xFF00FF;

// Fixture for the collectors: its helpers draw plain entities and return their index, so that a
// test can look at the entity's state afterwards.
class Collecting : public NcHarness {
 protected:
  // With the default end of 360 the arc closes into a full circle; a smaller end gives an open arc
  // with the same centre and radius.
  std::int32_t FullCircle(double x, double y, double r, std::int32_t colour, double end = 360) {
    return PlainArc(x, y, r, 0, end, colour);
  }
  // The state is set to plain after the point is made, so the collector meets it as an entity not
  // yet taken.
  std::int32_t PlainPoint(double x, double y) {
    const std::int32_t i = Point(x, y);
    f.TenJoutai[i] = kJoutaiPlain;
    return i;
  }
  // The collected lists count from 0, so this reads entries 0 to n - 1 and leaves out the end mark
  // behind them.
  static std::vector<double> Xs(const Slots<EnAnaRecord>& list, long long n) {
    std::vector<double> out;
    for (long long k = 0; k < n; ++k) out.push_back(list[k].X);
    return out;
  }
};

TEST_F(Collecting, CollectorsTakeTheirEntitiesInVisitingOrder) {
  using V = std::vector<double>;
  struct Case {
    const char* name;
    // Draws the entities, sets any mode the case needs and runs one collector; checks that the x
    // or radius list can't express are made in here as well.
    std::function<void()> set;
    V expected;  // x of the entries (cyan, magenta, points) or radii of the green groups
  };
  const Case cases[] = {
      {"a circle 0-360 is taken, an arc 0-359.9999 not",
       [this] {
         FullCircle(4, 0, 1, kMagentaC);
         FullCircle(9, 0, 1, kMagentaC, 359.9999);
         NcMurasakiEnSet(f);
         EXPECT_EQ(f.MurasakiEnKazu, 1);
         EXPECT_EQ(f.MurasakiEnList[1].Bangou, 0);  // the list ends there
       },
       {4}},
      {"radii differing in the tenth decimal make two groups",
       [this] {
         // The larger radius is drawn first, so the expected order also shows that the groups come
         // out by size and not by drawing order.
         FullCircle(0, 0, 2.0000000001, kGreenC);
         FullCircle(5, 0, 2, kGreenC);
         NcMidoriEnSet(f);
       },
       {2, 2.0000000001}},
      {"green sizes 8, 3, 5 give 3, 5, 8",
       [this] {
         FullCircle(0, 0, 8, kGreenC);
         FullCircle(20, 0, 3, kGreenC);
         FullCircle(40, 0, 5, kGreenC);
         FullCircle(60, 0, 8, kGreenC);
         NcMidoriEnSet(f);
         // The counts follow the sorted groups: index 2 is radius 8 with its two circles, index 0
         // is radius 3 with one.
         EXPECT_EQ(f.MidoriEnKazu[2], 2);
         EXPECT_EQ(f.MidoriEnKazu[0], 1);
       },
       {3, 5, 8}},
      {"punch points visited from the origin, each to the nearest next",
       [this] {
         // From the origin the walk takes (1,0), then (2,0). From there (0,5) is about 5.39 away
         // and (10,0) is 8, so (0,5) comes third although (10,0) was drawn first.
         const std::vector<std::pair<double, double>> points = {
             {10, 0}, {1, 0}, {2, 0}, {0, 5}};
         for (const auto& p : points) PlainPoint(p.first, p.second);
         NcTenSet(f);
         EXPECT_EQ(f.NcTenList[3].Y, 0);
         EXPECT_EQ(f.NcTenList[2].Y, 5);
       },
       {1, 2, 0, 10}},
      {"cyan circles by the distance of their centre from the y axis",
       [this] {
         // The keys are 1, 2 and 3, the x without its sign. A nearest-neighbour walk would give
         // -1, -3, 2 instead, so this case tells the two orders apart.
         for (const double x : {-3.0, 2.0, -1.0}) FullCircle(x, 0, 0.5, kCyanC);
         EnAnaSet(f);
       },
       {-1, 2, -3}},
      {"no sort while nesting",
       [this] {
         // The same circles as in the case before, but with nesting on they stay in drawing order.
         for (const double x : {-3.0, 2.0, -1.0}) FullCircle(x, 0, 0.5, kCyanC);
         f.NestMode = NestMode::On;
         EnAnaSet(f);
       },
       {-3, 2, -1}},
      {"framed conversion: a centre on the frame edge is not taken",
       [this] {
         // The frame is 0 to 10 both ways. The first circle has its centre on the right edge, the
         // second on the lower edge and the last lies outside; only (5,5) is strictly inside.
         // Taking the second as well would give {5, 5}.
         f.NcMode = NcMode::Batch;
         f.NcMadoXmin = 0;
         f.NcMadoXmax = 10;
         f.NcMadoYmin = 0;
         f.NcMadoYmax = 10;
         FullCircle(10, 5, 1, kCyanC);
         FullCircle(5, 0, 1, kCyanC);
         FullCircle(5, 5, 1, kCyanC);
         FullCircle(-5, 5, 1, kCyanC);
         EnAnaSet(f);
       },
       {5}},
  };
  for (const Case& c : cases) {
    // Earlier cases leave nesting or batch mode on and may leave a point count behind, so these
    // are put back before each case runs.
    Fresh();
    f.NestMode = NestMode::None;
    f.NcMode = NcMode::Manual;
    f.TenKensakuSu = 0;
    c.set();
    V got;
    // The result is read from whichever collector left something. Green must be tested before cyan
    // because both use EnAnaKazu, as the number of size groups for green and as the number of
    // circles for cyan.
    if (f.MurasakiEnKazu > 0) got = Xs(f.MurasakiEnList, f.MurasakiEnKazu);
    else if (f.TenKensakuSu > 0) got = Xs(f.NcTenList, f.TenKensakuSu);
    else if (f.MidoriEnHyou[0][0].Bangou != 0)
      for (long long g = 0; g < f.EnAnaKazu; ++g) got.push_back(f.MidoriEnHyou[g][0].Hankei);
    else got = Xs(f.EnAnaList, f.EnAnaKazu);
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST_F(Collecting, TakenEntitiesAreNotTakenAgain) {
  const std::int32_t c = FullCircle(0, 0, 1, kGreenC);
  NcMidoriEnSet(f);
  // Collecting changes the circle's state, and that is what keeps the second call from finding it;
  // the second call also brings the count back to 0.
  EXPECT_EQ(f.EnJoutai[c], kJoutaiLoopDone);
  NcMidoriEnSet(f);
  EXPECT_EQ(f.EnAnaKazu, 0);
}

// The order for random points equals a nearest-neighbour walk from the origin.
TEST_F(Collecting, VisitingOrderIsTheNearestNeighbourWalk) {
  // A fixed seed gives the same points on each run, so a failure can be repeated.
  std::mt19937 gen(74);
  std::uniform_real_distribution<double> coord(-500, 500);
  for (int run = 0; run < 30; ++run) {
    // Sizes run from 2 to 26 points, the first few of them twice.
    const int n = 2 + run % 25;
    Slots<EnAnaRecord> list(static_cast<std::size_t>(n));
    std::vector<std::pair<double, double>> left;
    for (int k = 0; k < n; ++k) {
      list[k] = {coord(gen), coord(gen), k + 1, 0, 0};
      left.push_back({list[k].X, list[k].Y});
    }
    NcJunban(list, n);
    double x = 0, y = 0;
    // The reference walk: take the nearest point still left, move there, remove it. The
    // coordinates are only copied, never calculated, so they can be compared exactly.
    for (int k = 0; k < n; ++k) {
      std::size_t best = 0;
      for (std::size_t j = 1; j < left.size(); ++j)
        if (std::hypot(left[j].first - x, left[j].second - y) <
            std::hypot(left[best].first - x, left[best].second - y))
          best = j;
      x = left[best].first;
      y = left[best].second;
      left.erase(left.begin() + static_cast<long>(best));
      EXPECT_EQ(list[k].X, x) << "run " << run << " entry " << k;
      EXPECT_EQ(list[k].Y, y) << "run " << run << " entry " << k;
    }
  }
}

// More hole sizes than the table holds stop the conversion with the limit, not a lost hole.
TEST_F(Collecting, HoleSizesBeyondTheTableStopWithTheLimit) {
  // The radii 0.1 to 10.2 are all different, so each circle needs a group of its own and the last
  // one finds the table full.
  for (int k = 1; k <= 102; ++k) FullCircle(k * 10, 0, k * 0.1, kGreenC);
  try {
    NcMidoriEnSet(f);
    FAIL() << "the 102nd hole size was dropped without a word";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.description.find("101"), std::string::npos) << e.description;
  }
  // The stopped call may have left its work half done, so the drawing is renewed before the check
  // that exactly 101 sizes still fit.
  Fresh();
  for (int k = 1; k <= 101; ++k) FullCircle(k * 10, 0, k * 0.1, kGreenC);
  NcMidoriEnSet(f);
  EXPECT_EQ(f.EnAnaKazu, 101);
}

class LoopStoreOps : public NcHarness {
 protected:
  // An element from (sx,sy) to (ex,ey). The number n lets a test follow it through swaps and
  // reversals, and the fixed Senshu shows whether the other fields travel along.
  static LoopRecord El(double sx, double sy, double ex, double ey, std::int32_t n) {
    LoopRecord e;
    e.Shurui = 1;
    e.Bangou = n;
    e.HajimeX = sx;
    e.HajimeY = sy;
    e.OwariX = ex;
    e.OwariY = ey;
    e.Senshu = 3;
    return e;
  }
  // Fills the rows and the element count together; the count is what marks the slot as used.
  void Put(LoopStoreTable& s, long long slot, const std::vector<LoopRecord>& els) {
    s.Rows[static_cast<std::size_t>(slot)].Redim(static_cast<long long>(els.size()));
    for (std::size_t k = 0; k < els.size(); ++k)
      s.Rows[static_cast<std::size_t>(slot)][static_cast<long long>(k)] = els[k];
    s.Jouhou[slot].YousoKazu = static_cast<std::int32_t>(els.size());
  }
};

TEST_F(LoopStoreOps, SlotsSwapsAndReversals) {
  LoopStoreTable& green = f.MidoriLoopStore;
  EXPECT_EQ(LoopStoreSlot(green, kLoopStoreSlots, 2), 0);
  // A count of 0 frees a slot whatever else it holds.
  green.Jouhou[0].AproachX = 7;
  EXPECT_EQ(LoopStoreSlot(green, kLoopStoreSlots, 2), 0);
  Put(green, 0, {El(0, 0, 1, 0, 11), El(1, 0, 1, 1, 12)});
  Put(green, 1, {El(5, 5, 6, 6, 21)});
  EXPECT_EQ(LoopStoreSlot(green, kLoopStoreSlots, 2), 2);

  // Swapping a slot with itself must leave its elements and count as they were.
  LoopStoreIrekae(f, green, 1, 1);
  EXPECT_EQ(green.Jouhou[1].YousoKazu, 1);
  EXPECT_EQ(green.Rows[1][0].Bangou, 21);
  // The slots hold loops of different length, so the swap has to carry the count along with the
  // rows.
  LoopStoreIrekae(f, green, 0, 1);
  EXPECT_EQ(green.Jouhou[0].YousoKazu, 1);
  EXPECT_EQ(green.Rows[0][0].Bangou, 21);
  EXPECT_EQ(green.Rows[1][1].Bangou, 12);
  // Swapped back, so that the two-element loop is in slot 0 again for the reversal below.
  LoopStoreIrekae(f, green, 0, 1);

  // A (P->Q), B (Q->R) becomes B' (R->Q), A' (Q->P), entered at R.
  MidoriLoopHanten(f, 0, 1);
  const LoopRecord& b = green.Rows[0][0];
  const LoopRecord& a = green.Rows[0][1];
  EXPECT_EQ(b.Bangou, 12);
  // B ran from (1,0) to (1,1), so it now comes first and runs from (1,1) to (1,0); A follows from
  // (1,0) to (0,0), and the chain stays joined.
  EXPECT_EQ(std::vector<double>({b.HajimeX, b.HajimeY, b.OwariX, b.OwariY}),
            std::vector<double>({1, 1, 1, 0}));
  EXPECT_EQ(a.Bangou, 11);
  EXPECT_EQ(std::vector<double>({a.HajimeX, a.HajimeY, a.OwariX, a.OwariY}),
            std::vector<double>({1, 0, 0, 0}));
  EXPECT_EQ(a.Senshu, 3);
  // Start and approach move to the new first point (1,1), and the 7 set as approach earlier is
  // replaced.
  EXPECT_EQ(green.Jouhou[0].KaishiX, 1);
  EXPECT_EQ(green.Jouhou[0].KaishiY, 1);
  EXPECT_EQ(green.Jouhou[0].AproachX, 1);

  // One element: its ends change places, the entry goes to its former end.
  LoopStoreTable& marking = f.MurasakiLoopStore;
  Put(marking, 0, {El(2, 3, 4, 5, 31)});
  MurasakiLoopHanten(f, 0, 0);
  const LoopRecord& m = marking.Rows[0][0];
  EXPECT_EQ(std::vector<double>({m.HajimeX, m.HajimeY, m.OwariX, m.OwariY}),
            std::vector<double>({4, 5, 2, 3}));
  EXPECT_EQ(marking.Jouhou[0].AproachX, 4);
  EXPECT_EQ(marking.Jouhou[0].KaishiY, 5);
}

TEST_F(LoopStoreOps, FullMarkingStoreStopsWithItsLimit) {
  LoopStoreTable& marking = f.MurasakiLoopStore;
  // Only the counts are set, since they alone decide whether a slot is free. The loop includes
  // index kMarkingStoreSlots itself.
  for (long long s = 0; s <= kMarkingStoreSlots; ++s) marking.Jouhou[s].YousoKazu = 1;
  try {
    LoopStoreSlot(marking, kMarkingStoreSlots, 1);
    FAIL() << "a full store took an entry";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.description.find("5001"), std::string::npos) << e.description;
  }
}

TEST(NcWords, ThousandthsWithTheShortFormBetweenMinusOneAndZero) {
  // Only values strictly between -1 and 0 drop trailing zeros: -0.5 stays "-0.5" while -1 and
  // -12.25 keep three decimals. -0.9995 becomes "-0.999" and not "-1.000", and -0.0004 loses its
  // sign.
  const std::pair<double, const char*> cases[] = {
      {-1, "-1.000"},    {-0.9995, "-0.999"},      {-0.0004, "0.000"}, {-0.5, "-0.5"},
      {0.5, "0.500"},    {1234.5678, "1234.568"},  {0, "0.000"},       {-12.25, "-12.250"},
  };
  for (const auto& [w, text] : cases) EXPECT_EQ(NcWord(w), text) << w;
}

TEST_F(Collecting, ArcWordsPointFromTheStartToTheCentre) {
  f.NcPathKazu = 1;
  f.NcPathKosuu = 1;
  NcPathReDim(f);
  f.NcXSuuchi[1] = 10;
  f.NcHankei[1] = 10;
  f.NcKaishiKaku[1] = 0;
  f.NcKakudo[1] = 2 * kPiT;
  NcPathMojiHenkan(f);
  EXPECT_EQ(f.NcI[1], "-10.000");
  EXPECT_EQ(f.NcJ[1], "0.000");

  std::mt19937 gen(21);
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = 200;
  f.NcPathKazu = n;
  f.NcPathKosuu = n;
  NcPathReDim(f);
  for (int k = 1; k <= n; ++k) {
    // The radius is spread evenly over the powers of ten from 0.01 to 5000: a draw of 0.5 gives
    // about 7.07. Small radii are thus tried as often as large ones.
    f.NcHankei[k] = 0.01 * std::pow(5000 / 0.01, unit(gen));
    f.NcKaishiKaku[k] = unit(gen) * 2 * kPiT;
    f.NcXSuuchi[k] = (unit(gen) - 0.5) * 2000;
    f.NcYSuuchi[k] = (unit(gen) - 0.5) * 2000;
  }
  NcPathMojiHenkan(f);
  for (int k = 1; k <= n; ++k) {
    // The start is the end of the element before; the centre lies r back along the start angle.
    const double sx = f.NcXSuuchi[k - 1], sy = f.NcYSuuchi[k - 1];
    const double cx = sx - f.NcHankei[k] * std::cos(f.NcKaishiKaku[k]);
    const double cy = sy - f.NcHankei[k] * std::sin(f.NcKaishiKaku[k]);
    // The words carry three decimals, so rounding may move the centre by up to half a thousandth.
    EXPECT_NEAR(sx + std::stod(f.NcI[k]), cx, 0.0005) << k;
    EXPECT_NEAR(sy + std::stod(f.NcJ[k]), cy, 0.0005) << k;
  }
}

}  // namespace
}  // namespace vn::test::nc_collect_test
