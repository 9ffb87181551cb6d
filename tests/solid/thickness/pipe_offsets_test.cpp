// The offset rows of pipe-type solids as the join of strips lays them: the face offsets, the
// mitred corners and the compaction into one offset ring per end.
#include <gtest/gtest.h>

#include <cstring>

#include "base/runtime_error.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/thickness/offset_frame.h"
#include "solid/thickness/pipe_offsets.h"
#include "thickness_fixture.h"

namespace vn::test::pipe_offsets_test {
namespace {

TEST(OffsetFrame, CarriesTheThreePointsIntoPlaceAndBack) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> c(-100, 100);
  for (int trial = 0; trial < 200; ++trial) {
    const Vec3 o{c(rng), c(rng), c(rng)}, x{c(rng), c(rng), c(rng)}, p{c(rng), c(rng), c(rng)};
    for (bool minus : {false, true}) {
      const OffsetFrame fr = OffsetFrame::Of(o, x, p, minus);
      ExpectNear(fr.into(o), {0, 0, 0}, 1e-9);
      const Vec3 lx = fr.into(x), lp = fr.into(p);
      EXPECT_NEAR(lx.y, 0, 1e-9);
      EXPECT_NEAR(lx.z, 0, 1e-9);
      EXPECT_GT(lx.x, 0);
      EXPECT_NEAR(lp.z, 0, 1e-9);
      EXPECT_EQ(lp.y > 0, !minus);
      // Right-handed: the z axis is the normal of (X - O) x (P - O), negated for the minus side.
      const Vec3 n = Unit(cross(x - o, p - o)) * (minus ? -1 : 1);
      ExpectNear(fr.lifted(o, 2.5), o + n * 2.5, 1e-9);
      const Vec3 q{c(rng), c(rng), c(rng)};
      ExpectNear(fr.out_of(fr.into(q)), q, 1e-9);
    }
  }
}

TEST(OffsetFrame, OnALineThePlaneIsTheUprightOneThroughTheRung) {
  // P on the rung's own line: the normal is square to the rung in its vertical plane, upwards.
  const OffsetFrame fr = OffsetFrame::Of({0, 0, 0}, {0, 0, 5}, {0, 0, 0});
  const Vec3 up = fr.lifted({0, 0, 0}, 1);
  EXPECT_NEAR(length(up), 1, 1e-12);
  EXPECT_NEAR(up.z, 0, 1e-12);
  const OffsetFrame flat = OffsetFrame::Of({0, 0, 0}, {4, 0, 0}, {4, 0, 0});
  ExpectNear(flat.lifted({0, 0, 0}, 1), {0, 0, 1}, 1e-12);
  EXPECT_FALSE(RungFrame({1, 2, 3}, {1, 2, 3.0005}, {5, 5, 5}, false));
  EXPECT_TRUE(RungFrame({1, 2, 3}, {1, 2, 3.001}, {5, 5, 5}, false));
}

TEST(MitredCorner, MeetsBothOffsetLinesOnTheBisector) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> c(-50, 50), turn(0.05, 3.0);
  for (int trial = 0; trial < 200; ++trial) {
    const Vec3 q0{c(rng), c(rng), c(rng)};
    const Vec3 a = Unit({c(rng), c(rng), c(rng)});
    const Vec3 w = Unit(cross(a, Unit({c(rng), c(rng), c(rng)})));
    const double th = turn(rng), t = 0.5 + std::fabs(c(rng)) / 10;
    const Vec3 b = a * std::cos(th) + cross(w, a) * std::sin(th);
    const Vec3 q1 = q0 + a * t, q2 = q0 + b * t;
    const std::optional<Vec3> k = MitredCorner(q0, q1, q2);
    ASSERT_TRUE(k);
    EXPECT_NEAR(dot(*k - q1, a), 0, 1e-6);  // on the line through q1 square to a
    EXPECT_NEAR(dot(*k - q2, b), 0, 1e-6);
    EXPECT_NEAR(length(cross(*k - q0, a + b)), 0, 1e-6);
    EXPECT_NEAR(length(*k - q0), t / std::cos(th / 2), 1e-6);
  }
}

TEST(MitredCorner, CloseOffsetsKeepTheFirstAndFoldedOnesMeetNowhere) {
  const Vec3 q0{1, 1, 1};
  EXPECT_EQ(*MitredCorner(q0, {1, 0, 1}, {1.009, 0.001, 1}), (Vec3{1, 0, 1}));
  EXPECT_FALSE(MitredCorner(q0, {1, 0, 1}, {1, 2, 1}));       // opposite directions
  EXPECT_FALSE(MitredCorner(q0, {1, 0, 1}, {1.0005, 2, 1}));  // all but opposite
  EXPECT_TRUE(MitredCorner(q0, {1, 0, 1}, {1.01, 2, 1}));
}

class JoinOffsets : public ThicknessTest {
 protected:
  // The three steps of the join on block 1 at the typed thickness t; t as the face offsets
  // left it.
  double Lay(double t) {
    EXPECT_EQ(Block3DItaatuMen(f, 1, t), OffsetFault::None);
    EXPECT_EQ(Block3DMenSet(f, 1), OffsetFault::None);
    Block3DHenChuuten(f, 1);
    return t;
  }
};

TEST_F(JoinOffsets, TheLStripGoesOutsideForAPositiveThicknessAndInsideForANegativeOne) {
  struct Case {
    double typed, used;
    Vec3 ring[3];
  };
  const Case cases[] = {
      {1, -1, {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}},
      {-1, 1, {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Block3DRecord& b = LStrip(1);
    EXPECT_EQ(Lay(c.typed), c.used);
    for (int i = 0; i < 3; ++i) {
      ExpectNear(At(b, 301 + i), c.ring[i]);
      ExpectNear(At(b, 1301 + i), c.ring[i] + Vec3{0, 0, 5});
    }
  }
}

TEST_F(JoinOffsets, AClosedSquareHasItsCornerAtTheSeamToo) {
  Block3DRecord& b = Pipe(1, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 0, 5}, true);
  Lay(2);
  // Slot 3 lies inside: a positive thickness goes outside the square.
  const Vec3 want[] = {{-2, -2, 0}, {12, -2, 0}, {12, 12, 0}, {-2, 12, 0}, {-2, -2, 0}};
  for (int i = 0; i < 5; ++i) {
    ExpectNear(At(b, 301 + i), want[i]);
    ExpectNear(At(b, 1301 + i), want[i] + Vec3{0, 0, 5});
  }
  EXPECT_EQ(std::memcmp(&b.Chouten[301], &b.Chouten[305], 12), 0);
}

TEST_F(JoinOffsets, ATwoVertexRingIsItsOneFace) {
  Block3DRecord& b = Pipe(1, {{0, 0, 0}, {10, 0, 0}}, {0, 0, 5}, false);
  Lay(1);  // no slot off the face: the typed sign, along (0,0,5) x (10,0,0) = +y
  ExpectNear(At(b, 301), {0, 1, 0});
  ExpectNear(At(b, 302), {10, 1, 0});
  ExpectNear(At(b, 1302), {10, 1, 5});
}

TEST_F(JoinOffsets, NeighboursInOnePlaneKeepTheFirstOffset) {
  Block3DRecord& b = Pipe(1, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 5}, false);
  Lay(1);
  ExpectNear(At(b, 302), {5, -1, 0});
  ExpectNear(At(b, 303), {11, -1, 0});
}

TEST_F(JoinOffsets, ATwistedFaceTakesItsSecondRingFromTheOtherTriangle) {
  // Face 1's fourth corner P(1002) raised 0.11 along face 1's normal (+y), then 0.1.
  for (double off : {0.11, 0.1}) {
    SCOPED_TRACE(off);
    Block3DRecord& b = Pipe(1, {{0, 0, 0}, {10, 0, 0}}, {0, 0, 5}, false);
    Put(b, 1002, {10, off, 5});
    double t = 1;
    ASSERT_EQ(Block3DItaatuMen(f, 1, t), OffsetFault::None);
    const Vec3 a2{10, 0, 0}, g{0, 0, 5}, g2 = At(b, 1002);
    if (off > 0.1) {
      const Vec3 n2 = Unit(cross(g - a2, g2 - a2));
      ExpectNear(At(b, 1302), g + n2 * 1);
      ExpectNear(At(b, 1303), g2 + n2 * 1);
    } else {
      ExpectNear(At(b, 1302), {0, 1, 5});
      ExpectNear(At(b, 1303), {10, 1, 5});  // flattened onto face 1's plane
    }
  }
}

TEST_F(JoinOffsets, SlotsAllNearTheFirstFaceKeepTheTypedSign) {
  Block3DRecord& b = Pipe(1, {{0, 0, 0}, {10, 0, 0}, {20, 0.0007f, 0}}, {0, 0, 5}, false);
  Lay(1);
  EXPECT_GT(At(b, 301).y, 0);
}

TEST_F(JoinOffsets, CoincidingRingCornersOffsetSquareToTheRung) {
  // Ring 1 repeats its first vertex, as the join's pairing expands it: face 1 is a triangle.
  Block3DRecord& b = Pipe(1, {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}, {0, 0, 5}, false);
  Put(b, 1001, {-5, 0, 5});
  Put(b, 1002, {0, 0, 5});
  Put(b, 1003, {10, 0, 5});
  double t = 1;
  ASSERT_EQ(Block3DItaatuMen(f, 1, t), OffsetFault::None);
  // The rung (0,0,0) -> (-5,0,5): its upright normal (1,0,1)/sqrt 2.
  const Vec3 n = Unit({1, 0, 1});
  ExpectNear(At(b, 302), n * t);
  ExpectNear(At(b, 303), n * t);
}

TEST_F(JoinOffsets, DegenerateFacesAreFaultsNotFarPoints) {
  Block3DRecord& b = LStrip(1);
  Put(b, 1002, {10, 0, 0});  // the rung at vertex 2 has no length
  double t = 1;
  EXPECT_EQ(Block3DItaatuMen(f, 1, t), OffsetFault::ZeroRung);
  // A ring that turns straight back: the offsets of its middle vertex point apart.
  Pipe(1, {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, {0, 0, 5}, false);
  t = 1;
  ASSERT_EQ(Block3DItaatuMen(f, 1, t), OffsetFault::None);
  const Vec3 before = At(f.Block3DTable[1], 303);
  EXPECT_EQ(Block3DMenSet(f, 1), OffsetFault::FoldedCorner);
  ExpectNear(At(f.Block3DTable[1], 303), before, 0);
}

TEST_F(JoinOffsets, RingsBeyondTheByteCountersAreRunTimeErrors) {
  // The mitre counts the inner vertices in a byte, the compaction all vertices.
  const struct {
    int vertices;
    void (*step)(Form1&, int);
  } cases[] = {
      {257, [](Form1& f, int b) { Block3DMenSet(f, b); }},
      {256, [](Form1& f, int b) { Block3DHenChuuten(f, b); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vertices);
    std::vector<Vec3> ring;
    for (int i = 0; i < c.vertices; ++i) ring.push_back({static_cast<double>(i), 0, 0});
    Pipe(1, ring, {0, 0, 5}, false);
    try {
      c.step(f, 1);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrOverflow);
    }
  }
}

}  // namespace
}  // namespace vn::test::pipe_offsets_test
