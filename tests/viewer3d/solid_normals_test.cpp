// The normals of the surface display on true shapes: every vertex sent is lit by the outward
// normal of the face it lies on, worked out here from the shape's own construction (a sphere's
// centre, a pipe's axis, a plate's sides). The view vertices reverse every axis about the
// reference point, so an outward normal n of the solid is sent as -n.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "solid/build/sphere_mesh.h"
#include "solid_calls.h"

namespace vn::test::solid_normals_test {
namespace {

constexpr double kPi = 3.14159265358979;

struct Sent {
  unsigned mode;
  Rgb3 light;
  std::vector<Vec3> points;   // the block points, from the view vertices
  std::vector<Vec3> normals;  // the normal in force at each
};

Vec3 unit(Vec3 v) { return v * (1 / std::sqrt(dot(v, v))); }

class NormalsTest : public SolidDisplayTest {
 protected:
  std::vector<Sent> sent() {
    surface();
    std::vector<Sent> out;
    Vec3 normal{};
    Rgb3 light{};
    for (const GlCall& c : gl().calls) {
      if (c.name == "Normal3d") normal = {c.args[0], c.args[1], c.args[2]};
      if (c.name == "Lightfv" && c.args[0] == gl::kLight0 && c.args[1] == gl::kDiffuse)
        light = {c.args[2], c.args[3], c.args[4]};
      if (c.name == "Begin") out.push_back({static_cast<unsigned>(c.args[0]), light, {}, {}});
      if (c.name == "Vertex3d") {
        out.back().points.push_back({kRef - c.args[0], kRef - c.args[1], kRef - c.args[2]});
        out.back().normals.push_back(normal);
      }
    }
    return out;
  }
  Block3DRecord& shape(int kata, std::int16_t count) {
    clear_blocks();
    Block3DRecord& r = f.Block3DTable[1];
    r.Joutai = Block3DJoutai::Shown;
    r.Kata = static_cast<std::uint8_t>(kata);
    r.ChoutenKazu = count;
    r.Iro = 0xFFFFFF;
    return r;
  }
  static void put(Block3DPoint& p, Vec3 v) {
    p.X = static_cast<float>(v.x);
    p.Y = static_cast<float>(v.y);
    p.Z = static_cast<float>(v.z);
  }
  static Vec3 at(const Block3DRecord& r, int v) {
    return {r.Chouten[v].X, r.Chouten[v].Y, r.Chouten[v].Z};
  }
  // Every vertex sent lit by -want(point), within tol.
  template <class Want>
  static void expect_all(const std::vector<Sent>& s, Want want, double tol, const std::string& what) {
    int n = 0;
    for (const Sent& p : s)
      for (std::size_t k = 0; k < p.points.size(); ++k, ++n) {
        const Vec3 w = want(p.points[k]) * -1.0;
        const Vec3 d = p.normals[k] - w;
        ASSERT_LT(std::sqrt(dot(d, d)), tol)
            << what << " at (" << p.points[k].x << ", " << p.points[k].y << ", "
            << p.points[k].z << ")";
      }
    EXPECT_GT(n, 0) << what;
  }
};

constexpr Vec3 kCentre{100, 200, 300};

TEST_F(NormalsTest, ASphereIsLitByItsRadiusAtEveryVertexWhicheverWayItsMeshRuns) {
  const double r = 40;
  for (bool reversed : {false, true}) {
    Block3DRecord& b = shape(9, 1900);
    KyuuSakusei(f, kCentre.x, kCentre.y, kCentre.z, r);
    const Block3DRecord& built = f.Block3DTable[0];
    for (int i = 0; i <= 30; ++i)
      for (int j = 0; j <= 60; ++j)
        b.Chouten[61 * i + 10 + j] = built.Chouten[61 * i + 10 + (reversed ? 60 - j : j)];
    const std::vector<Sent> s = sent();
    ASSERT_EQ(s.size(), 1800u);
    // The mesh's own normals, averaged over the 6-degree cells, stay within 0.2 degrees of the
    // radius.
    expect_all(s, [&](Vec3 p) { return unit(p - kCentre); }, 4e-3,
               reversed ? "reversed" : "as built");
  }
}

TEST_F(NormalsTest, AnElbowIsLitAwayFromTheCentreOfEachCrossSection) {
  // Five cross-sections 10 degrees apart about the bend centre, 97 points round each.
  const double bend = 100, tube = 20;
  Block3DRecord& b = shape(7, 9 + 97 * 5);
  auto ring_centre = [&](int i) {
    const double phi = i * 10 * kPi / 180;
    return kCentre + Vec3{bend * std::cos(phi), bend * std::sin(phi), 0};
  };
  for (int i = 0; i < 5; ++i) {
    const double phi = i * 10 * kPi / 180;
    const Vec3 out{std::cos(phi), std::sin(phi), 0}, up{0, 0, 1};
    for (int j = 0; j <= 96; ++j) {
      const double psi = 2 * kPi * j / 96;
      put(b.Chouten[97 * i + 10 + j], ring_centre(i) + (out * std::cos(psi) + up * std::sin(psi)) * tube);
    }
  }
  const std::vector<Sent> s = sent();
  ASSERT_EQ(s.size(), 96u * 4);
  expect_all(s, [&](Vec3 p) {
    // The nearest cross-section centre.
    const double phi = std::atan2(p.y - kCentre.y, p.x - kCentre.x);
    const int i = static_cast<int>(std::lround(phi * 180 / kPi / 10));
    return unit(p - ring_centre(i));
  }, 4e-3, "elbow");
}

// A pipe along (1, 2, 2)/3 from kCentre, 150 long, its rings of 24 divisions closed by a repeat
// of the first point: radius `at_1` at vertices j (and 1000 + j), `at_300` at 300 + j.
struct PipeShape {
  Vec3 axis = unit({1, 2, 2});
  Vec3 e1 = unit(cross(axis, {1, 0, 0}));
  Vec3 e2 = cross(axis, e1);
  Vec3 radial(Vec3 p) const {
    const Vec3 d = p - kCentre;
    return unit(d - axis * dot(d, axis));
  }
};

void pipe_rings(Block3DRecord& b, const PipeShape& pipe, int offset, double radius) {
  for (int j = 1; j <= 25; ++j) {
    const double psi = (j - 1) * 15 * kPi / 180;
    const Vec3 p = kCentre + (pipe.e1 * std::cos(psi) + pipe.e2 * std::sin(psi)) * radius;
    auto put = [&](int v, Vec3 q) {
      b.Chouten[v].X = static_cast<float>(q.x);
      b.Chouten[v].Y = static_cast<float>(q.y);
      b.Chouten[v].Z = static_cast<float>(q.z);
    };
    put(offset + j, p);
    put(offset + 200 + j, p + pipe.axis * 40);  // the corner points a cut keeps
    put(offset + 1000 + j, p + pipe.axis * 150);
    put(offset + 1200 + j, p + pipe.axis * 110);
  }
}

TEST_F(NormalsTest, APipeWallIsLitSquareAwayFromItsAxisWholeOrCut) {
  const PipeShape pipe;
  for (std::int16_t cut : {0, -1}) {
    Block3DRecord& b = shape(5, 25);
    pipe_rings(b, pipe, 0, 30);
    b.AnaFlag = cut;
    for (int j = 1; j <= 25; ++j) b.Chouten[j].Code = 2;  // both pieces of every generator
    const std::vector<Sent> s = sent();
    ASSERT_FALSE(s.empty());
    expect_all(s, [&](Vec3 p) { return pipe.radial(p); }, 1e-5, cut ? "cut" : "whole");
  }
}

TEST_F(NormalsTest, AThickPipeIsLitOutsideOutInsideInAndAtItsEndsAlongItsAxis) {
  // As the builders leave it: the bore's radius at vertices j, the outside's at 300 + j.
  const PipeShape pipe;
  for (std::int16_t cut : {0, -1}) {
    Block3DRecord& b = shape(6, 25);
    pipe_rings(b, pipe, 0, 25);
    pipe_rings(b, pipe, 300, 30);
    b.AnaFlag = cut;
    const std::vector<Sent> s = sent();
    ASSERT_GE(s.size(), 4u);
    const std::string what = cut ? "cut " : "whole ";
    expect_all({s[0]}, [&](Vec3) { return pipe.axis * -1.0; }, 1e-5, what + "end 1");
    expect_all({s[1]}, [&](Vec3) { return pipe.axis; }, 1e-5, what + "end 2");
    std::vector<Sent> bore, outside;
    for (std::size_t k = 2; k < s.size(); ++k)
      (s[k].light == Rgb3{0.8f, 0.5f, 1} ? bore : outside).push_back(s[k]);
    expect_all(bore, [&](Vec3 p) { return pipe.radial(p) * -1.0; }, 1e-5, what + "bore");
    expect_all(outside, [&](Vec3 p) { return pipe.radial(p); }, 1e-5, what + "outside");
  }
}

// An 80 × 60 rectangle round kCentre at z = 300 (bottom, 1000 + j) and 310 (top, j), listed
// counter-clockwise seen from +z or the other way round; its hole a 20 × 20 square.
void rectangle(Block3DRecord& b, bool clockwise, int first, double hx, double hy) {
  const double xs[] = {-hx, hx, hx, -hx}, ys[] = {-hy, -hy, hy, hy};
  for (int k = 0; k < 4; ++k) {
    const int c = clockwise ? 3 - k : k;
    for (auto [v, z] : {std::pair{first + k, 310.0}, std::pair{first + 1000 + k, 300.0}}) {
      b.Chouten[v].X = static_cast<float>(kCentre.x + xs[c]);
      b.Chouten[v].Y = static_cast<float>(kCentre.y + ys[c]);
      b.Chouten[v].Z = static_cast<float>(z);
    }
  }
}

void links(Block3DRecord& b) {
  const std::int16_t l[] = {1, 2, 3, 1, 3, 4, 0};
  for (int i = 0; i < 7; ++i) b.Chouten[i + 1].Link = l[i];
}

// Outward from the rectangle's middle, square to the side a point of a wall lies on (not at a
// corner: the walls' middles are checked).
Vec3 side_out(Vec3 mid) {
  const Vec3 d = mid - kCentre;
  return std::fabs(d.x) / 40 > std::fabs(d.y) / 30 ? Vec3{d.x > 0 ? 1.0 : -1.0, 0, 0}
                                                     : Vec3{0, d.y > 0 ? 1.0 : -1.0, 0};
}

TEST_F(NormalsTest, APlateWithThicknessIsLitOutOfItsFacesItsSidesAndIntoItsHole) {
  for (bool clockwise : {false, true}) {
    const std::string what = clockwise ? "clockwise " : "counter-clockwise ";
    Block3DRecord& b = shape(2, 4);
    rectangle(b, clockwise, 1, 40, 30);
    links(b);
    std::vector<Sent> s = sent();
    ASSERT_EQ(s.size(), 5u) << what;  // the side wall and four triangles
    // The side wall: four vertices per side, each side's normal sent before them.
    for (int side = 0; side < 4; ++side) {
      const Sent& wall = s[0];
      const std::size_t k = 4 * static_cast<std::size_t>(side);
      const Vec3 mid = (wall.points[k] + wall.points[k + 3]) * 0.5;
      const Vec3 d = wall.normals[k] + side_out(mid);
      EXPECT_LT(std::sqrt(dot(d, d)), 1e-6) << what << "side " << side;
    }
    expect_all({s[1], s[2]}, [](Vec3) { return Vec3{0, 0, 1}; }, 1e-6, what + "top");
    expect_all({s[3], s[4]}, [](Vec3) { return Vec3{0, 0, -1}; }, 1e-6, what + "bottom");

    // A hole listed either way: its walls face into it.
    for (bool hole_clockwise : {false, true}) {
      b.AnaFlag = BlockFlag::Yes;
      b.AnaTenKazu = 5;
      rectangle(b, hole_clockwise, 301, 10, 10);
      b.Chouten[305] = b.Chouten[301];
      b.Chouten[1305] = b.Chouten[1301];
      s = sent();
      ASSERT_EQ(s.size(), 5u) << what;  // the side wall and four hole walls
      for (std::size_t k = 1; k < s.size(); ++k) {
        const Vec3 mid = (s[k].points[0] + s[k].points[3]) * 0.5;
        const Vec3 into = unit(kCentre - Vec3{mid.x, mid.y, kCentre.z});
        const Vec3 d = s[k].normals[0] - into * -1.0;
        EXPECT_LT(std::sqrt(dot(d, d)), 1e-6) << what << "hole wall " << k;
      }
    }
  }
}

TEST_F(NormalsTest, AFlatPlateAndAGridFaceTheSideTheirOrderTurnsCounterClockwiseFrom) {
  for (bool clockwise : {false, true}) {
    Block3DRecord& b = shape(1, 4);
    rectangle(b, clockwise, 1, 40, 30);
    links(b);
    const Vec3 up{0, 0, clockwise ? -1.0 : 1.0};
    expect_all(sent(), [&](Vec3) { return up; }, 1e-6, clockwise ? "clockwise" : "counter");
  }
  // A grid of 3 rows 44 slots apart, 4 columns from slot 1, in the plane z = 300: x grows
  // along a row, y from row to row.
  Block3DRecord& g = shape(12, 0);
  g.KazuA = 3;
  g.KazuC = 4;
  for (int i = 0; i < 3; ++i)
    for (int j = 1; j <= 4; ++j) put(g.Chouten[44 * i + j], kCentre + Vec3{10.0 * j, 7.0 * i, 0});
  const std::vector<Sent> s = sent();
  EXPECT_EQ(s.size(), 2u * 2);
  expect_all(s, [](Vec3) { return Vec3{0, 0, 1}; }, 1e-6, "grid");
}

}  // namespace
}  // namespace vn::test::solid_normals_test
