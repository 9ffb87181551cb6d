// A plate's edge slid onto a second plate or onto the plane through a clicked point: the new
// outline against the one computed here, the pending pair it leaves, and the refusals.
#include <gtest/gtest.h>

#include "correction_fixture.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::plate_plate_test {
namespace {

// A 50 x 30 plate in the plane z = 5; its edge 2 -> 3 runs up y at x = 60, the edge before it
// along x.
const std::vector<Vec3> kRect = {{10, 10, 5}, {60, 10, 5}, {60, 40, 5}, {10, 40, 5}};

// A target plate in the plane x = at, across y0..y1 and z 1..20.
std::vector<Vec3> Wall(double at, double y0, double y1) {
  return {{at, y0, 1}, {at, y1, 1}, {at, y1, 20}, {at, y0, 20}};
}

// Heights found by halving lie within the probe radius of the target's boundary.
constexpr Vec3 kTol{1e-3, 0.2, 1e-3};

class PlatePlate : public CorrectionTest {};

TEST_F(PlatePlate, TheEdgeFollowsTheTargetFaceAndTheRestStays) {
  struct Case {
    const char* what;
    std::vector<Vec3> plate;
    std::vector<int> part;  // slots of one part number, none for plain corners
    int from, to, expect;   // the clicked edge and the slot it stands for
    std::vector<Vec3> wall;
    std::vector<Vec3> want;
  };
  const Case cases[] = {
      {"wholly in front",
       kRect,
       {},
       2,
       3,
       2,
       Wall(80, 1, 70),
       {{10, 10, 5}, {80, 10, 5}, {80, 40, 5}, {10, 40, 5}}},
      {"shortened to a nearer face",
       kRect,
       {},
       2,
       3,
       2,
       Wall(35, 1, 70),
       {{10, 10, 5}, {35, 10, 5}, {35, 40, 5}, {10, 40, 5}}},
      {"covering the part next to p",
       kRect,
       {},
       2,
       3,
       2,
       Wall(80, 1, 25),
       {{10, 10, 5}, {80, 10, 5}, {80, 25, 5}, {60, 25, 5}, {60, 40, 5}, {10, 40, 5}}},
      {"covering the part next to the next corner",
       kRect,
       {},
       2,
       3,
       2,
       Wall(80, 20, 70),
       {{10, 10, 5}, {60, 10, 5}, {60, 20, 5}, {80, 20, 5}, {80, 40, 5}, {10, 40, 5}}},
      {"narrower than the edge: a tab",
       kRect,
       {},
       2,
       3,
       2,
       Wall(80, 17, 33),
       {{10, 10, 5},
        {60, 10, 5},
        {60, 17, 5},
        {80, 17, 5},
        {80, 33, 5},
        {60, 33, 5},
        {60, 40, 5},
        {10, 40, 5}}},
      {"the last edge of the ring",
       kRect,
       {},
       4,
       1,
       4,
       Wall(5, 1, 70),
       {{5, 10, 5}, {60, 10, 5}, {60, 40, 5}, {5, 40, 5}}},
      {"the last edge, covered next to p",
       kRect,
       {},
       4,
       1,
       4,
       Wall(5, 25, 70),
       {{10, 10, 5}, {60, 10, 5}, {60, 40, 5}, {5, 40, 5}, {5, 25, 5}, {10, 25, 5}}},
      {"a divided part with two hits",
       {{10, 10, 5}, {60, 10, 5}, {65, 25, 5}, {60, 40, 5}, {10, 40, 5}},
       {2, 3, 4},
       2,
       3,
       2,
       Wall(80, 1, 30),
       {{10, 10, 5}, {80, 10, 5}, {80, 25, 5}, {60, 40, 5}, {10, 40, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Plate(1, c.plate);
    if (!c.part.empty()) Tag(1, c.part, 7);
    Plate(2, c.wall);
    PickEdge(0, 1, c.from, c.to, c.expect);
    PickEdge(1, 2, 1, 2, 1);
    Kouten3DStart(f);
    const int b = NewBlock();
    ASSERT_EQ(b, 3);
    ExpectRing(Ring(b), c.want, kTol, c.what);
    const Block3DRecord& made = f.Block3DTable[b];
    // The ring closes on its first corner again.
    EXPECT_EQ(At(made.Chouten[made.ChoutenKazu]), At(made.Chouten[1]));
    EXPECT_EQ(made.Kata, BlockKata::Plate);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_TRUE(ListEmpty());
    EXPECT_EQ(s.status(), "");
  }
}

TEST_F(PlatePlate, AThickPlateFitsBothFacesFromAClickOnEither) {
  struct Case {
    const char* what;
    int from, to, expect;
    std::vector<Vec3> wall;
    std::vector<Vec3> front;
  };
  const Case cases[] = {
      {"front edge, wholly in front",
       2,
       3,
       2,
       Wall(80, 1, 70),
       {{10, 10, 5}, {80, 10, 5}, {80, 40, 5}, {10, 40, 5}}},
      {"back edge, wholly in front",
       1002,
       1003,
       1002,
       Wall(80, 1, 70),
       {{10, 10, 5}, {80, 10, 5}, {80, 40, 5}, {10, 40, 5}}},
      {"back edge, covering the part next to p",
       1002,
       1003,
       1002,
       Wall(80, 1, 25),
       {{10, 10, 5}, {80, 10, 5}, {80, 25, 5}, {60, 25, 5}, {60, 40, 5}, {10, 40, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Plate(1, kRect, 8, {0, 0, 8});
    Plate(2, c.wall);
    PickEdge(0, 1, c.from, c.to, c.expect);
    PickEdge(1, 2, 1, 2, 1);
    Kouten3DStart(f);
    const int b = NewBlock();
    ASSERT_EQ(b, 3);
    const Block3DRecord& made = f.Block3DTable[b];
    EXPECT_EQ(made.Kata, BlockKata::ThickPlate);
    EXPECT_EQ(made.Hankei, 8);
    ExpectRing(Ring(b), c.front, kTol, "front");
    std::vector<Vec3> back = c.front;
    for (Vec3& p : back) p.z += 8;
    ExpectRing(Ring(b, 1000), back, kTol, "back");
    EXPECT_EQ(At(made.Chouten[1000 + made.ChoutenKazu]), At(made.Chouten[1001]));
  }
}

TEST_F(PlatePlate, AThinPlateLeavesItsBackSlotsAlone) {
  Block3DRecord& p = Plate(1, kRect);
  for (int i = 1001; i <= 1005; ++i) p.Chouten[i] = {1, 2, 3};
  Plate(2, Wall(80, 1, 25));
  PickEdge(0, 1, 2, 3, 2);
  PickEdge(1, 2, 1, 2, 1);
  Kouten3DStart(f);
  const int b = NewBlock();
  ASSERT_NE(b, 0);
  EXPECT_EQ(f.Block3DTable[b].ChoutenKazu, 7);
  for (int i = 1001; i <= 1005; ++i) EXPECT_EQ(At(f.Block3DTable[b].Chouten[i]), (Vec3{1, 2, 3}));
}

TEST_F(PlatePlate, ThePointTargetIsThePlaneThroughThePointSquareToThePrecedingEdge) {
  // A plate's cutting square always stands square to the edge: the typed angle tilts only a
  // pipe's cut.
  for (const char* angle : {"90", "30"}) {
    SCOPED_TRACE(angle);
    Fresh();
    f.Texty->SetText(angle);
    // Slots 1..4 of the target keep what an earlier command left there.
    f.Block3DTable[kPointTargetBlock].Chouten[2] = {500, 500, 500};
    Plate(1, kRect);
    PickEdge(0, 1, 2, 3, 2);
    // The plan view shows (x, y) at (-x, -y): the point (70, 25).
    Setsudan3DTen(f, -70, -25);
    const int b = NewBlock();
    ASSERT_EQ(b, 2);
    ExpectRing(Ring(b), {{10, 10, 5}, {70, 10, 5}, {70, 40, 5}, {10, 40, 5}}, kTol, angle);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_TRUE(ListEmpty());
  }
}

TEST_F(PlatePlate, RefusalsLeaveEverySolidAsItWasAndTheListEmpty) {
  enum class Fault { FirstLine, SecondLine, Beside, Full };
  struct Case {
    Fault fault;
    const char* message;
  };
  const Case cases[] = {
      {Fault::FirstLine, "立体交点が定まりません。図形を回転さして再度クリックせよ。"},
      {Fault::SecondLine, "1立体交点が定まりません。図形を回転さして再度クリックせよ。"},
      {Fault::Beside, "交点なし"},
      {Fault::Full, "ブロック数が100を越えました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Fresh();
    Plate(1, kRect);
    Plate(2, c.fault == Fault::Beside ? Wall(80, 50, 70) : Wall(80, 1, 70));
    PickEdge(0, 1, 2, 3, 2);
    PickEdge(1, 2, 1, 2, 1);
    AddLine(f, 500, 500, 600, 650, 1, 0xFFFF);  // maps to no 3D point
    if (c.fault == Fault::FirstLine) f.KrickSen[0] = f.SenSaigo;
    if (c.fault == Fault::SecondLine) f.KrickSen[1] = f.SenSaigo;
    if (c.fault == Fault::Full)
      for (int n = 3; n <= 100; ++n) f.Block3DTable[n].Joutai = Block3DJoutai::Shown;
    Kouten3DStart(f);
    EXPECT_EQ(s.prompt(), c.message);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
    EXPECT_EQ(NewBlock(), 0);
    EXPECT_TRUE(ListEmpty());
    EXPECT_EQ(s.status(), "");
  }
}

TEST_F(PlatePlate, TheNewClosingVertexTakesTheFirstVertexsPartNumber) {
  Plate(1, kRect, 8, {0, 0, 8});
  f.Block3DTable[1].Chouten[1].Tag = 4;
  f.Block3DTable[1].Chouten[1001].Tag = 6;
  Plate(2, Wall(5, 25, 70));
  PickEdge(0, 1, 4, 1, 4);
  PickEdge(1, 2, 1, 2, 1);
  Kouten3DStart(f);
  const int b = NewBlock();
  ASSERT_EQ(b, 3);
  const Block3DRecord& made = f.Block3DTable[b];
  ASSERT_EQ(made.ChoutenKazu, 7);
  EXPECT_EQ(made.Chouten[7].Tag, 4);
  EXPECT_EQ(made.Chouten[1007].Tag, 6);
  // The two new vertices are plain corners.
  EXPECT_EQ(made.Chouten[5].Tag, 0);
  EXPECT_EQ(made.Chouten[6].Tag, 0);
}

TEST_F(PlatePlate, ATargetOfManyCornersIsFittedLikeAnyOther) {
  // 260 corners, more than a face of the crossing test once held: a wall in x = 80 whose
  // sides are divided into 129 pieces each.
  Plate(1, kRect);
  std::vector<Vec3> ring;
  for (int i = 0; i < 130; ++i) ring.push_back({80, 1 + 69.0 * i / 129, 1});
  for (int i = 0; i < 130; ++i) ring.push_back({80, 70 - 69.0 * i / 129, 20});
  Plate(2, ring);
  PickEdge(0, 1, 2, 3, 2);
  PickEdge(1, 2, 1, 2, 1);
  Kouten3DStart(f);
  EXPECT_TRUE(s.shown_messages().empty());
  const int n = NewBlock();
  ASSERT_NE(n, 0);
  ExpectRing(Ring(n), {{10, 10, 5}, {80, 10, 5}, {80, 40, 5}, {10, 40, 5}}, kTol, "260 corners");
}

}  // namespace
}  // namespace vn::test::plate_plate_test
