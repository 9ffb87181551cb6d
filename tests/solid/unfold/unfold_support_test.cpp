// The unfoldings' support routines: the arc-to-chord ratio against the regular polygon's
// 2·R·(π/N) / (2·R·sin(π/N)) and its memory of the accepted turn, the hole-outline turn and
// which strip numbers it takes, the vertex copy and the extent of a block.
#include <gtest/gtest.h>

#include <cmath>

#include "unfold_fixture.h"

namespace vn::test::unfold_support_test {
namespace {

class UnfoldSupport : public UnfoldTest {
 protected:
  // Vertices 1..3 of block 1: three consecutive corners of a regular N-gon of radius r, tilted
  // out of the xy plane so that every turn of the routine is needed.
  void Polygon(int N, double r) {
    Block3DRecord& b = f.Block3DTable[1];
    for (int k = 0; k < 3; ++k) {
      const double a = 2 * kUnfoldPi * k / N + 0.3;
      const double x = r * std::cos(a), y = r * std::sin(a);
      b.Chouten[k + 1] = P(40 + x, -20 + 0.6 * y, 15 + 0.8 * y);
    }
  }
  static double Expected(int N) {
    return (kUnfoldPi / N) / std::sin(kUnfoldPi / N);
  }
};

TEST_F(UnfoldSupport, TheRatioIsTheArcOverTheChordOfTheRegularPolygon) {
  struct Case {
    int N;
    double ratio;  // 0: the polygon's own arc-to-chord ratio
    double tol;
  };
  const Case cases[] = {
      {60, 1.000457, 2e-6},
      {9, 1.0206, 1e-4},
      {24, 0, 1e-6},
      {6, 1.0, 0},  // a turn of 60 degrees is above a quarter of pi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    reset_arc_chord_memory(f);
    Polygon(c.N, 100);
    const double want = c.ratio != 0 ? c.ratio : Expected(c.N);
    EXPECT_NEAR(Santen3DKochouHi(f, 1, 1), want, c.tol);
    if (c.N != 6) {
      EXPECT_NEAR(arc_chord_memory(f), 2 * kUnfoldPi / c.N, 1e-5);
    }
  }
}

TEST_F(UnfoldSupport, StraightOrUnequalChordsGiveOne) {
  struct Case {
    const char* what;
    Block3DPoint p1, p2, p3;
  };
  const Case cases[] = {
      {"straight along x", P(0, 5, 5), P(10, 5, 5), P(20, 5, 5)},
      {"chords 10 and 10.2", P(0, 0, 0), P(10, 0, 0), P(10 + 10.2 * std::cos(0.2), 10.2 * std::sin(0.2), 0)},
      {"a chord of no length", P(3, 3, 3), P(3, 3, 3), P(9, 3, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_arc_chord_memory(f);
    Block3DRecord& b = f.Block3DTable[1];
    b.Chouten[4] = c.p1;
    b.Chouten[5] = c.p2;
    b.Chouten[6] = c.p3;
    EXPECT_EQ(Santen3DKochouHi(f, 1, 4), 1.0f);
    EXPECT_EQ(arc_chord_memory(f), 0.0f);
  }
}

TEST_F(UnfoldSupport, WithinOneUnfoldingATurnOfAnotherSizeIsRefusedAndAFreshUnfoldingMeasuresIt) {
  Polygon(60, 100);
  EXPECT_NEAR(Santen3DKochouHi(f, 1, 1), 1.000457, 2e-6);
  Polygon(36, 100);
  EXPECT_EQ(Santen3DKochouHi(f, 1, 1), 1.0f);  // the kept turn is that of the 60-gon
  reset_arc_chord_memory(f);                   // as every unfolding starts
  EXPECT_NEAR(Santen3DKochouHi(f, 1, 1), Expected(36), 1e-6);
  EXPECT_NEAR(arc_chord_memory(f), 2 * kUnfoldPi / 36, 1e-5);
}

TEST_F(UnfoldSupport, TheHoleTurnsTakeTheirRunsByStripNumber) {
  Block3DRecord& src = f.Block3DTable[1];
  src.KazuA = 3;  // run 601
  src.KazuB = 2;  // run 1601
  src.KazuC = 2;  // run 801
  src.KazuD = 1;  // run 1801: one point is no outline
  Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  struct Slot {
    int slot;
    std::int16_t link;
  };
  const Slot slots[] = {{601, 4}, {602, 5}, {603, 6}, {801, 5}, {802, 6},
                        {1601, 304}, {1602, 305}, {1801, 305}};
  for (const Slot& s : slots) {
    w.Chouten[s.slot] = P(7, 2, 0);
    w.Chouten[s.slot].Link = s.link;
  }
  AnaTen3DKaitenOmote(f, 1, 5, kUnfoldPi / 2, 1.5f);
  AnaTen3DKaitenUra(f, 1, 5, kUnfoldPi / 2, 1.5f);
  // Turned by a quarter about x: (y, z) = (2, 0) goes to (0 + 1.5, -2).
  struct Want {
    int slot;
    bool turned;
  };
  const Want wants[] = {{601, false}, {602, true},  {603, true},  {801, false},
                        {802, true},  {1601, false}, {1602, true}, {1801, false}};
  for (const Want& c : wants) {
    SCOPED_TRACE(c.slot);
    const Block3DPoint& v = w.Chouten[c.slot];
    EXPECT_EQ(v.X, 7);
    EXPECT_NEAR(v.Y, c.turned ? 1.5 : 2, 1e-6);
    EXPECT_NEAR(v.Z, c.turned ? -2 : 0, 1e-6);
  }
}

TEST_F(UnfoldSupport, TheCopyTakesThePositionOnly) {
  Block3DRecord& a = f.Block3DTable[3];
  a.Chouten[7] = P(1, 2, 3);
  a.Chouten[7].Tag = 4;
  a.Chouten[7].Code = 5;
  a.Chouten[7].Link = 6;
  f.Block3DTable[4].Chouten[9] = P(-8, 0.5, 12);
  Ten3DCopy(f, 3, 4, 7, 9);
  const Block3DPoint& v = a.Chouten[7];
  EXPECT_EQ(v.X, -8);
  EXPECT_EQ(v.Y, 0.5f);
  EXPECT_EQ(v.Z, 12);
  EXPECT_EQ(v.Tag, 4);
  EXPECT_EQ(v.Code, 5);
  EXPECT_EQ(v.Link, 6);
}

TEST_F(UnfoldSupport, TheExtentCoversTheFirstRunAndAPipesSecondRing) {
  Block3DRecord& b = f.Block3DTable[2];
  // No vertex: the starting values stay.
  Block3DWaku(f, 2);
  EXPECT_EQ(f.HaniXmax, -100000);
  EXPECT_EQ(f.HaniXmin, 100000);
  EXPECT_EQ(f.HaniYmax, -100000);
  EXPECT_EQ(f.HaniYmin, 100000);
  // A plate: slots 1..c only, z ignored.
  b.Kata = BlockKata::Plate;
  b.ChoutenKazu = 3;
  b.Chouten[1] = P(200000, 5, 9e6);
  b.Chouten[2] = P(150000, -7, 0);
  b.Chouten[3] = P(200000, 5, 0);
  b.Chouten[1001] = P(-50, 80, 0);
  Block3DWaku(f, 2);
  EXPECT_EQ(f.HaniXmax, 200000);
  EXPECT_EQ(f.HaniXmin, 100000);  // every x above the start
  EXPECT_EQ(f.HaniYmax, 5);
  EXPECT_EQ(f.HaniYmin, -7);
  // A pipe of 20 vertices: ring 2 and the slot after it (1021) too.
  b.Kata = BlockKata::Pipe;
  b.ChoutenKazu = 20;
  for (int v = 1; v <= 20; ++v) {
    b.Chouten[v] = P(1, 1, 0);
    b.Chouten[1000 + v] = P(2, 2, 0);
  }
  b.Chouten[1021] = P(-3, 40, 0);
  b.Chouten[1022] = P(-90, 90, 0);
  Block3DWaku(f, 2);
  EXPECT_EQ(f.HaniXmin, -3);
  EXPECT_EQ(f.HaniYmax, 40);
  EXPECT_EQ(f.HaniXmax, 2);
  EXPECT_EQ(f.HaniYmin, 1);
}

}  // namespace
}  // namespace vn::test::unfold_support_test
