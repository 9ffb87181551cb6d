// The sphere of a typed radius through three points, checked against the circle through the
// points worked out here: the candidates' centres on either side of the points' plane, the cap
// rims on the plane, the three-arc piece's corners at the points, the single answer of a radius
// equal to the circle's, and the choice among the candidates by Shift and the command reset.
#include <gtest/gtest.h>

#include <string>

#include "base/runtime_error.h"
#include "interaction/command_reset.h"
#include "platform/controls.h"
#include "solid/solid_shape_edits.h"
#include "solid/view_regions.h"
#include "sphere_fixture.h"

namespace vn::test::three_points_test {
namespace {

using namespace sphere_fixture;

constexpr const char* kTwo = "球は二つ有る[Shift]キーでどちらか選べ";
const Vec3 kP1{20, 30, 40}, kP2{50, 35, 45}, kP3{30, 60, 50};

class ThreePoints : public SphereTest {
 protected:
  void Points(Vec3 a, Vec3 b, Vec3 c) {
    SetPick3DTen(f, 1, a);
    SetPick3DTen(f, 2, b);
    SetPick3DTen(f, 3, c);
  }
  // Every mesh vertex of block n at r from its centre.
  void ExpectOnSphere(int n, double r) {
    const Block3DRecord& b = f.Block3DTable[n];
    const Vec3 c = SlotAt3(b, 1);
    for (int s = 10; s <= 1900; ++s)
      ASSERT_NEAR(length(SlotAt3(b, s) - c), r, 1e-3) << n << ":" << s;
  }
};

TEST_F(ThreePoints, TheCandidatesLieOnEitherSideOfThePointsPlaneAtTheRadius) {
  struct Case {
    std::uint8_t kind;
    bool swapped;
    int candidates;
    double side[4];  // the side of the plane each candidate's centre lies on
  };
  const Case cases[] = {
      {1, false, 2, {1, -1}},       {1, true, 2, {-1, 1}},         {2, false, 4, {1, 1, -1, -1}},
      {2, true, 4, {-1, -1, 1, 1}}, {3, false, 4, {1, 1, -1, -1}},
  };
  const double r = 40;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(k.kind) << (k.swapped ? " swapped" : ""));
    SetUp();
    const Circle3 c = CircleThrough(kP1, kP2, kP3);
    const double h = std::sqrt(r * r - c.radius * c.radius);
    if (k.swapped) Points(kP1, kP3, kP2);
    else Points(kP1, kP2, kP3);
    Kyuu3DTenSakusei(f, static_cast<float>(r), k.kind);
    EXPECT_EQ(f.PatQKouhoKazu, k.candidates);
    EXPECT_EQ(f.PatQKouhoNo, 0);
    EXPECT_EQ(s.prompt(), kTwo);
    for (int n = 0; n < k.candidates; ++n) {
      SCOPED_TRACE(n);
      const Block3DRecord& b = f.Block3DTable[110 + n];
      const Vec3 centre = SlotAt3(b, 1), want = c.centre + c.normal * (k.side[n] * h);
      EXPECT_NEAR(length(centre - want), 0, 1e-3);
      for (Vec3 p : {kP1, kP2, kP3}) EXPECT_NEAR(length(p - centre), r, 1e-3);
      ExpectOnSphere(110 + n, r);
      EXPECT_EQ(b.Kata, BlockKata::Sphere);
      EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
      EXPECT_EQ(b.Iro, 0xFFFF);
      EXPECT_EQ(b.Hankei, r);
      EXPECT_EQ(b.ChoutenKazu, k.kind == Kyuu3DTenShurui::Whole ? 1900 : 1809);
      EXPECT_EQ(b.AnaFlag, k.kind == Kyuu3DTenShurui::Whole ? 0 : -1);
    }
  }
}

TEST_F(ThreePoints, TheCapsOfTheSecondKindMeetThePlaneOnTheCircleThroughThePoints) {
  const double r = 40;
  Points(kP1, kP2, kP3);
  Kyuu3DTenSakusei(f, static_cast<float>(r), 2);
  const Circle3 c = CircleThrough(kP1, kP2, kP3);
  // Candidates 0 and 3 lie on the normal's side of the plane, 1 and 2 on the other; the rim
  // (ring 30) of each is the circle through the points.
  const double side[4] = {1, -1, -1, 1};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const Block3DRecord& b = f.Block3DTable[110 + n];
    for (int j = 0; j <= 60; ++j) {
      const Vec3 rim = SlotAt3(b, MeshSlot(30, j));
      EXPECT_NEAR(dot(rim - c.centre, c.normal), 0, 1e-3) << j;
      EXPECT_NEAR(length(rim - c.centre), c.radius, 1e-3) << j;
    }
    for (int s = 10; s <= 1900; ++s)
      ASSERT_GT(side[n] * dot(SlotAt3(b, s) - c.centre, c.normal), -1e-3) << s;
  }
}

TEST_F(ThreePoints, EveryPieceOfTheThirdKindHasItsCornersAtThePoints) {
  // The three arcs through the points cut each of the two spheres into two pieces: candidates
  // 0 and 1 are the two pieces of the sphere centred on the normal's side, 2 and 3 those of the
  // other. Each piece's corners are the points and its rim runs on the three great circles;
  // its mesh fans out from the pole on the side the piece lies.
  const double r = 40;
  Points(kP1, kP2, kP3);
  Kyuu3DTenSakusei(f, static_cast<float>(r), 3);
  ASSERT_EQ(f.PatQKouhoKazu, 4);
  const Vec3 normal = CircleThrough(kP1, kP2, kP3).normal;
  const double pole_side[4] = {1, -1, -1, 1};
  const bool small_piece[4] = {false, true, false, true};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const Block3DRecord& b = f.Block3DTable[110 + n];
    const Vec3 centre = SlotAt3(b, 1);
    ExpectOnSphere(110 + n, r);
    // Columns 0, 20 and 40 end at the three points; column 60 closes the rim on the first.
    const Vec3 corner[4] = {kP1, kP2, kP3, kP1};
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(length(SlotAt3(b, MeshSlot(30, 20 * k)) - corner[k]), 0, 1e-3) << k;
    // The rim between two corners lies in the plane through the centre and both.
    Vec3 side_normal[3];
    for (int a = 0; a < 3; ++a) {
      side_normal[a] = cross(corner[a] - centre, corner[a + 1] - centre);
      side_normal[a] = side_normal[a] * (1 / length(side_normal[a]));
      for (int k = 20 * a; k <= 20 * a + 20; ++k)
        EXPECT_NEAR(dot(SlotAt3(b, MeshSlot(30, k)) - centre, side_normal[a]), 0, 1e-3) << k;
    }
    EXPECT_NEAR(length(SlotAt3(b, MeshSlot(0, 0)) - (centre + normal * (pole_side[n] * r))), 0,
                1e-3);
    // A vertex is inside the small spherical triangle when it lies on the third corner's side
    // of each side's plane: the small pieces have every vertex there, the large ones every
    // vertex outside it or on its rim.
    const Vec3 third[3] = {kP3, kP1, kP2};
    for (int q = 1; q < 30; ++q)
      for (int k = 1; k < 60; ++k) {
        if (k % 20 == 0) continue;
        const Vec3 v = SlotAt3(b, MeshSlot(q, k));
        bool inside = true;
        for (int a = 0; a < 3; ++a)
          inside = inside && dot(v - centre, side_normal[a]) *
                                     dot(third[a] - centre, side_normal[a]) > 1e-3;
        ASSERT_EQ(inside, small_piece[n]) << q << ":" << k;
      }
  }
}

TEST_F(ThreePoints, ARadiusEqualToTheCirclesGivesOneWholeSphereOrTwoHalves) {
  // A right triangle of hypotenuse 10: the circle through it has radius 5 exactly.
  const Vec3 a{10, 20, 5}, b{16, 20, 5}, c{10, 28, 5};
  struct Case {
    std::uint8_t kind;
    int candidates;
  };
  for (const Case& k : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
    SCOPED_TRACE(int(k.kind));
    SetUp();
    f.Text1->SetText("before");
    Points(a, b, c);
    Kyuu3DTenSakusei(f, 5, k.kind);
    EXPECT_EQ(f.PatQKouhoKazu, k.candidates);
    if (k.kind == Kyuu3DTenShurui::Whole) {
      const Block3DRecord& w = f.Block3DTable[0];
      EXPECT_EQ(w.Kata, BlockKata::Sphere);
      EXPECT_EQ(w.ChoutenKazu, 1900);
      EXPECT_EQ(w.Joutai, Block3DJoutai::Shown);
      EXPECT_NEAR(length(SlotAt3(w, 1) - Vec3{13, 24, 5}), 0, 1e-4);
      EXPECT_EQ(s.prompt(), "before");
    } else {
      EXPECT_EQ(s.prompt(), kTwo);
      // The two halves of the one sphere, both about the circle's centre.
      for (int n = 0; n < 2; ++n)
        EXPECT_NEAR(length(SlotAt3(f.Block3DTable[110 + n], 1) - Vec3{13, 24, 5}), 0, 1e-4);
    }
  }
}

TEST_F(ThreePoints, ARadiusBelowTheCirclesOrTooFewPointsBuildNothing) {
  struct Case {
    const char* what;
    float radius;
    bool third_point;
    const char* prompt;
  };
  const Case cases[] = {
      {"radius below the circle's", 4.9f, true, "半径が小さい"},
      {"negative radius", -6, true, "before"},
      {"no third point", 6, false, "before"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    LineBlock(110, 1, 2, 3, 4, 5, 6);
    f.Text1->SetText("before");
    Points({10, 20, 5}, {16, 20, 5}, k.third_point ? Vec3{10, 28, 5} : Vec3{0, 28, 5});
    for (std::uint8_t kind : {1, 2, 3}) {
      Kyuu3DTenSakusei(f, k.radius, kind);
      EXPECT_EQ(s.prompt(), k.prompt);
      EXPECT_EQ(f.PatQKouhoKazu, 0);
      EXPECT_EQ(f.Block3DTable[110].Kata, 11);
      EXPECT_EQ(f.Block3DTable[0].Kata, 0);
    }
  }
}

TEST_F(ThreePoints, ThreePointsOnOneLineRaiseTheDivisionError) {
  Points({10, 20, 5}, {16, 20, 5}, {30, 20, 5});
  try {
    Kyuu3DTenSakusei(f, 50, 2);
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrDivisionByZero);
  }
  EXPECT_EQ(f.PatQKouhoKazu, 0);
}

TEST_F(ThreePoints, ShiftWrapsThroughTheCandidatesAndTheResetKeepsTheRedOne) {
  Points(kP1, kP2, kP3);
  Kyuu3DTenSakusei(f, 40, 2);
  const int expected[] = {1, 2, 3, 0, 1, 2};
  for (int step : expected) {
    s.key(kKeyShift);
    EXPECT_EQ(f.PatQKouhoNo, step);
  }
  const Block3DRecord chosen = f.Block3DTable[112];
  zukeibackcolorreset(f);
  EXPECT_EQ(f.PatQKouhoKazu, 0);
  int made = 0;
  for (int n = 1; n <= kLastUserBlock; ++n)
    if (f.Block3DTable[n].Joutai != Block3DJoutai::Free) {
      EXPECT_EQ(made, 0) << "a second solid " << n;
      made = n;
    }
  ASSERT_NE(made, 0);
  const Block3DRecord& b = f.Block3DTable[made];
  EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(b.AnaFlag, BlockFlag::Yes);
  for (int s = 1; s <= 1900; ++s) ASSERT_EQ(SlotAt3(b, s), SlotAt3(chosen, s)) << s;
}

// The command through the canvas: three points and a right click.
TEST_F(ThreePoints, TheRightClickTakesTheSingleSphereIntoTheWorkBlockOnce) {
  auto arm = [&] {
    SetUp();
    for (TextBox* b : {f.Textx, f.Texty}) b->SetVisible(true);
    f.KrickShurui = KrickShurui::Point;
    f.Henshu3DKind = Henshu3DKind::SphereThreePoints;
    f.Textx->SetText("1");
    f.Texty->SetText("5");
  };
  // One sphere drawn once, for comparison.
  arm();
  Points({10, 20, 5}, {16, 20, 5}, {10, 28, 5});
  Kyuu3DTenSakusei(f, 5, 1);
  BLOCK0DRAW(f, 0);
  const int once = LinesTagged(kBlockCodeBase);
  ASSERT_GT(once, 0);

  arm();
  const Vec3 points[3] = {{10, 20, 5}, {16, 20, 5}, {10, 28, 5}};
  for (int k = 0; k < 3; ++k) {
    f.BatuTenX[k] = points[k].x;
    f.BatuTenY[k] = points[k].y;
    f.BatuTenZ[k] = points[k].z;
    f.BatuTenFlag[k] = BatuTenFlag::InUse;
  }
  f.TsukatenKazu = 3;
  s.click(-60, -60, kRightButton);
  const Block3DRecord& w = f.Block3DTable[0];
  EXPECT_EQ(w.Kata, BlockKata::Sphere);
  EXPECT_NEAR(length(SlotAt3(w, 1) - Vec3{13, 24, 5}), 0, 1e-4);
  EXPECT_EQ(LinesTagged(kBlockCodeBase), once);
  // The single answer is taken once: a further right click without points takes nothing
  // over the work solid from whatever block 110 holds by then.
  LineBlock(110, 1, 2, 3, 4, 5, 6);
  s.click(-60, -60, kRightButton);
  EXPECT_EQ(f.Block3DTable[0].Kata, 9);
  EXPECT_NEAR(length(SlotAt3(f.Block3DTable[0], 1) - Vec3{13, 24, 5}), 0, 1e-4);
  // The press committed the sphere as solid 1 and kept every one of its projection lines, now
  // under the solid's code; nothing is left drawn for the work block.
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
  EXPECT_EQ(f.Block3DTable[1].Kata, 9);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), once);
  EXPECT_EQ(LinesTagged(kBlockCodeBase), 0);
  // A third right click changes nothing more.
  s.click(-60, -60, kRightButton);
  EXPECT_EQ(LinesTagged(kBlockCodeBase + 1), once);
  EXPECT_EQ(LinesTagged(kBlockCodeBase), 0);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
}

}  // namespace
}  // namespace vn::test::three_points_test
