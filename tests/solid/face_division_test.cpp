// The triangles of a plate's face: the triangles cover the outline exactly (their areas add up
// to its area and each lies inside it), for convex and for concave outlines in a tilted plane.
#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <vector>

#include "solid/build/face_division.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid_fixture.h"

namespace vn::test::face_division_test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;  // counter-clockwise

using FaceDivisionTest = SolidTest;

// A corner in the plate's own plane. The tests measure areas and insides in these coordinates and
// leave the tilted block to the code under test.
struct Flat {
  double u, v;
};

// The outline (counter-clockwise, not closed) laid into a tilted plane through (10, 20, 30) as
// plate block n, its last slot repeating the first.
void Plate(Form1& f, int n, const std::vector<Flat>& corners) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Plate;
  // e1 and e2 are unit vectors at right angles (0.8 * -0.36 + 0.6 * 0.48 = 0), so lengths and
  // areas in (u, v) are the same in space.
  const Vec3 o{10, 20, 30}, e1{0.8, 0.6, 0}, e2{-0.36, 0.48, 0.8};
  auto at = [&](const Flat& c) {
    return Block3DPoint{static_cast<float>(o.x + c.u * e1.x + c.v * e2.x),
                        static_cast<float>(o.y + c.u * e1.y + c.v * e2.y),
                        static_cast<float>(o.z + c.u * e1.z + c.v * e2.z)};
  };
  for (std::size_t i = 0; i < corners.size(); ++i) b.Chouten[i + 1] = at(corners[i]);
  b.Chouten[corners.size() + 1] = at(corners[0]);
  // The closing slot counts too: a square gives 5.
  b.ChoutenKazu = static_cast<std::int16_t>(corners.size() + 1);
}

struct Triangle {
  int a, b, c;
};

// Reads back what MenBunkatu leaves in the Link fields: three slots per triangle, each naming a
// corner by its slot number from 1, up to the first 0. The bound keeps the third slot within 2000.
std::vector<Triangle> Triangles(const Form1& f, int n) {
  std::vector<Triangle> t;
  const Block3DRecord& b = f.Block3DTable[n];
  for (int s = 1; s + 2 <= 2000 && b.Chouten[s].Link != 0; s += 3)
    t.push_back({b.Chouten[s].Link, b.Chouten[s + 1].Link, b.Chouten[s + 2].Link});
  return t;
}

TEST_F(FaceDivisionTest, TrianglesCoverConvexAndConcaveOutlines) {
  const struct {
    const char* name;
    std::vector<Flat> corners;
  } cases[] = {
      {"square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}},
      {"hexagon", {{0, 0}, {30, -10}, {60, 0}, {60, 30}, {30, 40}, {0, 30}}},
      {"L", {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}}},
      {"U", {{0, 0}, {70, 0}, {70, 50}, {50, 50}, {50, 20}, {20, 20}, {20, 50}, {0, 50}}},
      {"L turned", {{20, 20}, {20, 50}, {0, 50}, {0, 0}, {60, 0}, {60, 20}}},
      // Corners 1, 2 and the last on one line: the plane comes from corners that span it.
      {"L from the middle of a side", {{0, 25}, {0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plate(f, 0, c.corners);
    MenBunkatu(f, 0);
    BPolygon outline;
    for (const Flat& p : c.corners) bg::append(outline.outer(), BPoint(p.u, p.v));
    bg::correct(outline);
    const std::vector<Triangle> tri = Triangles(f, 0);
    // An outline of n corners divides into n - 2 triangles: 2 for the square, 4 for the L, 6 for
    // the U.
    ASSERT_EQ(tri.size(), c.corners.size() - 2);
    double sum = 0;
    for (const Triangle& t : tri) {
      // Links count from 1 and the corners here from 0. A link to the closing slot would run past
      // the vector, so the triangles must name the first corner by slot 1.
      const Flat& a = c.corners[t.a - 1];
      const Flat& b = c.corners[t.b - 1];
      const Flat& d = c.corners[t.c - 1];
      sum += std::fabs((b.u - a.u) * (d.v - a.v) - (d.u - a.u) * (b.v - a.v)) / 2;
      const BPoint centroid((a.u + b.u + d.u) / 3, (a.v + b.v + d.v) / 3);
      // The area alone would not show where a triangle lies. In the L, corners 3, 4 and 5 span the
      // notch, and their centroid (33.3, 30) falls outside.
      EXPECT_TRUE(bg::within(centroid, outline)) << t.a << " " << t.b << " " << t.c;
    }
    EXPECT_NEAR(sum, bg::area(outline), 1e-6 * bg::area(outline));
  }
}

TEST_F(FaceDivisionTest, SquareGivesTheFanFromCornerOne) {
  Plate(f, 0, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
  // Two triangles fill slots 1 to 6, so slot 7 must be set to 0; the old 99 left there would read
  // as the start of a third.
  f.Block3DTable[0].Chouten[7].Link = 99;
  MenBunkatu(f, 0);
  const int want[] = {1, 2, 3, 1, 3, 4, 0};
  for (int s = 1; s <= 7; ++s) EXPECT_EQ(f.Block3DTable[0].Chouten[s].Link, want[s - 1]) << s;
}

TEST_F(FaceDivisionTest, OnlyOutlinesBelowOneHundredVerticesAreDivided) {
  for (int corners : {98, 99}) {
    std::vector<Flat> ring;
    for (int i = 0; i < corners; ++i) {
      const double a = 2 * 3.14159265358979 * i / corners;
      ring.push_back({50 * std::cos(a), 50 * std::sin(a)});
    }
    Plate(f, 0, ring);
    // Block 0 serves both rounds, so the field is cleared to make sure that a nonzero link comes
    // from this call.
    f.Block3DTable[0].Chouten[1].Link = 0;
    MenBunkatu(f, 0);
    // v = corners + 1 vertices: 99 is divided, 100 is not.
    EXPECT_EQ(f.Block3DTable[0].Chouten[1].Link != 0, corners + 1 < 100) << corners + 1;
  }
}

TEST_F(FaceDivisionTest, InsideTestOfTheFlatOutline) {
  Block3DRecord& b = f.Block3DTable[143];
  // A square with a notch down to (5, 3), not closed by a repeated corner. (5, 1) lies below the
  // notch and (5, 6) in it; (9, 8) is just inside, as the slanted edge passes x = 9 at y = 8.6.
  const float ring[][2] = {{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}};
  for (int i = 0; i < 5; ++i) b.Chouten[i + 1] = {ring[i][0], ring[i][1], 0};
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = 5;
  const struct {
    double x, y;
    std::int16_t inside;
  } cases[] = {{5, 1, -1}, {9, 8, -1}, {5, 6, 0}, {-1, 5, 0}, {11, 1, 0}};
  for (const auto& c : cases) {
    // The point, the corner count and the answer all pass through the scratch; the outline is read
    // from block 143. Inside is -1, outside 0.
    k.Kouten3DVec[0] = {c.x, c.y, 0};
    MenNaiHantei(f);
    EXPECT_EQ(k.MenNaiFlag, c.inside) << c.x << " " << c.y;
  }
}

TEST_F(FaceDivisionTest, NextElementNumberOfABlock) {
  Block3DRecord& b = f.Block3DTable[5];
  EXPECT_EQ(Block3DBuhinBan(f, 5), 1);
  b.Chouten[3].Tag = 7;
  // The smaller tag sits in the very last slot, so the result must follow the highest tag, 7 + 1 =
  // 8, and not the last one found, which would give 3.
  b.Chouten[2000].Tag = 2;
  EXPECT_EQ(Block3DBuhinBan(f, 5), 8);
}

}  // namespace
}  // namespace vn::test::face_division_test
