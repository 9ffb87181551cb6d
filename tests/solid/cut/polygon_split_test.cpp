// The split of a plate by the face of a flat polygon: the pieces' corners, both faces of a thick
// plate, the pieces' own triangles and hole, the refusals that leave every solid as it was, and
// the flatness error of a polygon.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "kernel/vec.h"
#include "solid/build/face_division.h"
#include "solid/build/flatness.h"
#include "solid/cut/cut_fixture.h"

namespace vn::test::polygon_split_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;

using PolygonSplit = CutTest;

void ExpectCorners(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_LT(distance(got[i], want[i]), 1e-4) << "corner " << i + 1;
}

// The area of slots 1 .. count - 1 of a block laid into the frame (u, v) of its plane.
double FlatArea(const Block3DRecord& b, Vec3 u, Vec3 v) {
  BPolygon poly;
  for (int j = 1; j < b.ChoutenKazu; ++j) {
    const Vec3 p = V(b.Chouten[j]);
    bg::append(poly.outer(), BPoint(dot(p, u), dot(p, v)));
  }
  bg::correct(poly);
  return bg::area(poly);
}

// The triangles in the Link fields of slots 1.. (three corners each, 0 after the last): their
// total area, and whether every corner is one of the block's own.
double TriangleArea(const Block3DRecord& b, bool& own_corners) {
  double sum = 0;
  own_corners = true;
  for (int s = 1; s + 2 <= 2000 && b.Chouten[s].Link != 0; s += 3) {
    int c[3];
    for (int k = 0; k < 3; ++k) {
      c[k] = b.Chouten[s + k].Link;
      if (c[k] < 1 || c[k] >= b.ChoutenKazu) own_corners = false;
    }
    if (!own_corners) return sum;
    const Vec3 p = V(b.Chouten[c[0]]), q = V(b.Chouten[c[1]]), r = V(b.Chouten[c[2]]);
    sum += length(cross(q - p, r - p)) / 2;
  }
  return sum;
}

TEST_F(PolygonSplit, ASquareCutAcrossItsFirstAndThirdEdges) {
  const Vec3 c1{10, 10, 10}, c2{30, 10, 10}, c3{30, 30, 10}, c4{10, 30, 10};
  Plate(1, {c1, c2, c3, c4});
  MenBunkatu(f, 1);  // the plate's own triangles, which no piece may keep
  Face(2, {20, 20, 10}, kY, kZ);
  const auto before = f.HenkouKaunta;
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
  const Vec3 x1{20, 10, 10}, x2{20, 30, 10};
  ExpectCorners(Corners(3), {c1, x1, x2, c4, c1});
  ExpectCorners(Corners(4), {x1, c2, c3, x2, x1});
  for (int n : {3, 4}) {
    const Block3DRecord& b = f.Block3DTable[n];
    EXPECT_EQ(b.Joutai, Block3DJoutai::New);
    EXPECT_EQ(b.Kata, BlockKata::Plate);
    EXPECT_EQ(b.Iro, 0xFF00);
    EXPECT_EQ(b.SenShu, 2);
    bool own = false;
    EXPECT_NEAR(TriangleArea(b, own), 200, 1e-3) << n;
    EXPECT_TRUE(own) << n;
  }
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);  // selected and blanked until the step ends
  EXPECT_EQ(f.Block3DTable[2].Joutai, 1);
  EXPECT_EQ(f.Senhozon3D[0], 0);
  EXPECT_GT(f.HenkouKaunta, before);
}

// A level face meets the corners of an upright diamond exactly: both edges at a corner report
// it, and it counts once.
TEST_F(PolygonSplit, AFaceThroughACornerCountsItOnce) {
  const Vec3 c1{20, 20, 10}, c2{30, 20, 20}, c3{20, 20, 30}, c4{10, 20, 20};
  Plate(1, {c1, c2, c3, c4});
  Face(2, {20, 20, 20}, kX, kY);
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
  ExpectCorners(Corners(3), {c1, c2, c4, c4, c1});
  ExpectCorners(Corners(4), {c2, c2, c3, c4, c2});
  EXPECT_NEAR(FlatArea(f.Block3DTable[3], kX, kZ), 100, 1e-3);
  EXPECT_NEAR(FlatArea(f.Block3DTable[4], kX, kZ), 100, 1e-3);
}

TEST_F(PolygonSplit, BothFacesOfAThickPlateAreSplitOnTheSameEdges) {
  const Vec3 c1{10, 10, 10}, c2{30, 10, 10}, c3{30, 30, 10}, c4{10, 30, 10}, up{0, 0, 5};
  Plate(1, {c1, c2, c3, c4}, 5, up);
  Face(2, {20, 20, 10}, kY, kZ);
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
  const Vec3 x1{20, 10, 10}, x2{20, 30, 10};
  ExpectCorners(Corners(3, 1000), {c1 + up, x1 + up, x2 + up, c4 + up, c1 + up});
  ExpectCorners(Corners(4, 1000), {x1 + up, c2 + up, c3 + up, x2 + up, x1 + up});
  for (int n : {3, 4}) {
    EXPECT_EQ(f.Block3DTable[n].Kata, 2);
    EXPECT_EQ(f.Block3DTable[n].Hankei, 5);
  }
}

TEST_F(PolygonSplit, RandomConvexPlatesKeepTheirArea) {
  std::mt19937 rng(57);
  std::uniform_real_distribution<double> unit(0, 1);
  int split = 0;
  for (int trial = 0; trial < 25; ++trial) {
    SCOPED_TRACE(trial);
    SetUp();
    // A frame (u, v, w) turned at random; the plate lies in the plane of u and v.
    const double a = unit(rng) * 6.28, b = unit(rng) * 3.14, c = unit(rng) * 6.28;
    const Vec3 w{std::sin(b) * std::cos(a), std::sin(b) * std::sin(a), std::cos(b)};
    Vec3 u = cross(w, std::fabs(w.z) < 0.9 ? kZ : kX);
    u = u * (1 / length(u));
    const Vec3 v0 = cross(w, u);
    const Vec3 uu = u * std::cos(c) + v0 * std::sin(c), vv = cross(w, uu);
    const Vec3 centre{300, 300, 300};
    const int corners = 3 + static_cast<int>(unit(rng) * 8);
    std::vector<double> angles;
    for (int k = 0; k < corners; ++k) angles.push_back(unit(rng) * 6.28318);
    std::sort(angles.begin(), angles.end());
    std::vector<Vec3> outline;
    for (double t : angles)
      outline.push_back(centre + uu * (50 * std::cos(t)) + vv * (50 * std::sin(t)));
    Plate(1, outline);
    MenBunkatu(f, 1);
    // The cutting face holds a line of the plate's plane near its middle, leaning out of it.
    const double dir = unit(rng) * 3.14, lean = 0.3 + unit(rng) * 1.2;
    const Vec3 along = uu * std::cos(dir) + vv * std::sin(dir);
    const Vec3 across = cross(w, along);
    const Vec3 out = w * std::sin(lean) + across * std::cos(lean);
    Face(2, centre + across * ((unit(rng) - 0.5) * 10), along, out, 500);
    Cut(1, 2);
    const double area = FlatArea(f.Block3DTable[1], uu, vv);
    const std::string prompt = s.prompt();
    if (prompt == "交点なし") continue;  // the line missed a narrow sliver of a polygon
    ASSERT_EQ(prompt, "1番の多角形を二つにした。  ");
    ++split;
    const double sum = FlatArea(f.Block3DTable[3], uu, vv) + FlatArea(f.Block3DTable[4], uu, vv);
    EXPECT_NEAR(sum, area, 1e-3 * area);
    // X1 and X2 open piece 2 and close it; they lie on the cutting face's plane.
    const Block3DRecord& p2 = f.Block3DTable[4];
    const Vec3 normal = cross(along, out);
    const Vec3 on = V(f.Block3DTable[2].Chouten[1]);
    for (int j : {1, p2.ChoutenKazu - 1})
      EXPECT_NEAR(dot(V(p2.Chouten[j]) - on, normal), 0, 1e-3) << "slot " << j;
    for (int n : {3, 4}) {
      bool own = false;
      const double t = TriangleArea(f.Block3DTable[n], own);
      EXPECT_TRUE(own) << n;
      EXPECT_NEAR(t, FlatArea(f.Block3DTable[n], uu, vv), 1e-3 * area) << n;
    }
  }
  EXPECT_GE(split, 20);
}

TEST_F(PolygonSplit, AHoleStaysWithThePieceThatHoldsIt) {
  Block3DRecord& a = Plate(1, {{10, 10, 10}, {50, 10, 10}, {50, 50, 10}, {10, 50, 10}});
  const Vec3 hole[] = {{35, 20, 10}, {45, 20, 10}, {45, 30, 10}, {35, 30, 10}, {35, 20, 10}};
  for (int j = 0; j < 5; ++j) a.Chouten[301 + j] = P(hole[j]);
  a.AnaFlag = BlockFlag::Yes;
  a.AnaTenKazu = 5;
  Face(2, {20, 30, 10}, kY, kZ);  // x = 20, beside the hole
  Cut(1, 2);
  ASSERT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
  const Block3DRecord& left = f.Block3DTable[3];
  const Block3DRecord& right = f.Block3DTable[4];
  EXPECT_EQ(left.AnaFlag, BlockFlag::No);
  EXPECT_EQ(left.AnaTenKazu, 0);
  EXPECT_EQ(left.Chouten[301].X, 0);
  EXPECT_EQ(right.AnaFlag, BlockFlag::Yes);
  EXPECT_EQ(right.AnaTenKazu, 5);
  for (int j = 0; j < 5; ++j) EXPECT_LT(distance(V(right.Chouten[301 + j]), hole[j]), 1e-6);
}

// Every refusal leaves the solids as they were: no new block, the old one shown, no change.
TEST_F(PolygonSplit, RefusedCutsChangeNothing) {
  struct Case {
    const char* name;
    void (*build)(CutTest&);
    const char* prompt;
  };
  const Case cases[] = {
      {"a face that does not reach across",
       [](CutTest& t) {
         t.Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
         t.Face(2, {20, 10, 10}, kY, kZ, 10);  // reaches y = 20 only
       },
       "交点なし"},
      {"a strongly slanted face on a thick plate",
       [](CutTest& t) {
         // First face cut on edges 1 and 3, the second (50 above) on edges 1 and 2.
         t.Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}}, 50, {0, 0, 50});
         const Vec3 d1 = Vec3{16, 20, 0} * (1 / std::sqrt(656.0));
         const Vec3 d2 = Vec3{14, 0, 50} * (1 / std::sqrt(2696.0));
         t.Face(2, {12, 10, 10}, d1, d2, 300);
       },
       "交点なし"},
      {"more than ten crossings",
       [](CutTest& t) {
         std::vector<Vec3> zigzag;
         for (int j = 0; j < 12; ++j) zigzag.push_back({j % 2 == 0 ? 10.0 : 30.0, 10.0 + j, 10});
         t.Plate(1, zigzag);
         t.Face(2, {20, 20, 10}, kY, kZ);
       },
       "交点なし"},
      {"a cut through the hole",
       [](CutTest& t) {
         Block3DRecord& a = t.Plate(1, {{10, 10, 10}, {50, 10, 10}, {50, 50, 10}, {10, 50, 10}});
         const Vec3 hole[] = {{35, 20, 10}, {45, 20, 10}, {45, 30, 10}, {35, 30, 10}, {35, 20, 10}};
         for (int j = 0; j < 5; ++j) a.Chouten[301 + j] = P(hole[j]);
         a.AnaFlag = BlockFlag::Yes;
         a.AnaTenKazu = 5;
         t.Face(2, {40, 30, 10}, kY, kZ);
       },
       "切断面が穴を横切っています"},
      {"a plate with thickness as the cutting solid",
       [](CutTest& t) {
         t.Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
         t.Plate(2, {{20, -50, -50}, {20, 80, -50}, {20, 80, 80}, {20, -50, 80}}, 2, {2, 0, 0});
       },
       "多角形の厚み無を選択せよ。"},
      {"a thick pipe as the cutting solid",
       [](CutTest& t) {
         t.Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
         Block3DRecord& pipe = t.Face(2, {20, 20, 10}, kY, kZ);
         pipe.Kata = BlockKata::ThickPipe;
         pipe.Hankei = 1;
       },
       "多角形の厚み無を選択せよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.build(*this);
    const std::vector<Vec3> before = Corners(1);
    const auto changes = f.HenkouKaunta;
    Cut(1, 2);
    EXPECT_EQ(s.prompt(), c.prompt);
    EXPECT_EQ(SolidsInUse(), 2);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
    ExpectCorners(Corners(1), before);
    EXPECT_EQ(f.HenkouKaunta, changes);
  }
}

TEST_F(PolygonSplit, ACuttingPolygonOfManyCornersSplitsAndAnErrorTakesTheBusyCursorOff) {
  // The cutting face a 400-gon in the plane x = 20 about the plate's middle: more corners than
  // a face of the crossing test once held.
  for (int corners : {400, 999}) {
    SCOPED_TRACE(corners);
    SetUp();
    Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
    std::vector<Vec3> ring;
    for (int i = 0; i < corners; ++i) {
      const double a = 2 * 3.14159265358979 * i / corners;
      ring.push_back({20, 20 + 100 * std::cos(a), 10 + 100 * std::sin(a)});
    }
    Plate(2, ring);
    Cut(1, 2);
    EXPECT_EQ(s.prompt(), "1番の多角形を二つにした。  ");
    EXPECT_TRUE(s.ui.messages.empty());
    EXPECT_FALSE(s.ui.busy);
  }
  // A cutting solid whose count runs past the face a block can hold ends in the error; the
  // cursor is not left busy.
  SetUp();
  Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
  Face(2, {20, 20, 10}, kY, kZ);
  f.Block3DTable[2].ChoutenKazu = 1500;
  EXPECT_THROW(Cut(1, 2), RuntimeError);
  EXPECT_FALSE(s.ui.busy);
  EXPECT_EQ(s.status(), "");
}

TEST_F(PolygonSplit, NoBlockForTheSecondPieceShowsThePlateAgain) {
  Plate(1, {{10, 10, 10}, {30, 10, 10}, {30, 30, 10}, {10, 30, 10}});
  Face(2, {20, 20, 10}, kY, kZ);
  for (int n = 3; n <= 99; ++n) LineBlock(n, 1, 1, 1, 2, 2, 2);
  Cut(1, 2);
  EXPECT_EQ(s.prompt(), "ブロック数が100を越えました");
  EXPECT_EQ(f.Block3DTable[100].Joutai, 0);  // the first piece went again
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);    // shown, and settled at the end of the step
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  EXPECT_EQ(f.Block3DTable[1].ChoutenKazu, 5);
}

TEST_F(PolygonSplit, FlatnessErrorOfAPolygon) {
  // A tilted plane with unit axes e1, e2 and normal n through o.
  const Vec3 o{3, 4, 5}, e1{0.6, 0.8, 0}, e2{0, 0, 1}, n{0.8, -0.6, 0};
  auto in_plane = [&](double u, double v, double off) { return o + e1 * u + e2 * v + n * off; };
  const struct {
    const char* name;
    double off;
    double want;
  } quads[] = {{"0.0004 off", 0.0004, 0}, {"0.0006 off", 0.0006, 0.001}, {"2.5 off", 2.5, 2.5}};
  for (const auto& c : quads) {
    SCOPED_TRACE(c.name);
    Plate(4, {in_plane(0, 0, 0), in_plane(10, 0, 0), in_plane(10, 10, c.off), in_plane(0, 10, 0)});
    EXPECT_EQ(TakakukeiZGosa(f, 4, 5), c.want);
  }
  Plate(4, {in_plane(0, 0, 0), in_plane(10, 0, 0), in_plane(3, 7, 0)});
  EXPECT_EQ(TakakukeiZGosa(f, 4, 4), 0);
}

}  // namespace
}  // namespace vn::test::polygon_split_test
