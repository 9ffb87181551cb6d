// The geometry of the solid operations: the line-face crossing and its inside test, the solid
// vertex behind a clicked line, sections, levelling turns, the plate probes and the arc
// division of ring quads.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/geometry.hpp>
#include <cmath>
#include <random>
#include <vector>

#include "kernel/ring_arc.h"
#include "base/runtime_error.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/projection.h"
#include "solid_fixture.h"
#include "state/kinds.h"

namespace vn::test::solid_kernel_test {
namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;

class SolidKernelTest : public SolidTest {
 protected:
  SolidKernelScratch& k = SolidKernelOf(f);

  void SetUp() override {
    SolidTest::SetUp();
    k = SolidKernelScratch{};
  }
  void Face(const std::vector<Vec3>& v) {
    k.Men3DTenKazu = static_cast<std::int16_t>(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) k.Men3DTen[i + 1] = v[i];
  }
  void Line(Vec3 p1, Vec3 p2) {
    k.Kouten3DVec[1] = p1;
    k.Kouten3DVec[2] = p2;
  }
};

void ExpectNear(Vec3 a, Vec3 b, double tol, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

Vec3 Of(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }
double Dist(Vec3 a, Vec3 b) { return std::sqrt(dot(a - b, a - b)); }

const std::vector<Vec3> kSquareAt50 = {{0, 0, 50}, {100, 0, 50}, {100, 100, 50}, {0, 100, 50}};

TEST_F(SolidKernelTest, LineAgainstTheSquareFace) {
  const struct {
    Vec3 p1, p2;
    Vec3 crossing;
    int kouten, nai, men;
    const char* what;
  } cases[] = {
      {{30, 40, 0}, {30, 40, 10}, {30, 40, 50}, -1, -1, 0, "beyond P2"},
      {{30, 40, 0}, {30, 40, 100}, {30, 40, 50}, -1, -1, -1, "through the face"},
      {{30, 40, 0}, {80, 40, 0.0004}, {0, 0, 0}, 0, 0, 0, "parallel within 0.0005"},
      {{30, 40, 60}, {30, 40, 70}, {0, 0, 0}, 0, 0, 0, "plane behind P1"},
      {{130, 40, 0}, {130, 40, 10}, {130, 40, 50}, -1, 0, 0, "beyond P2 off the face"},
      {{130, 40, 0}, {130, 40, 90}, {130, 40, 50}, -1, 0, 0, "through the plane off the face"},
      {{30, 40, 50}, {30, 40, 80}, {30, 40, 50}, -1, -1, -1, "P1 on the plane"},
      {{30, 40, 20}, {30, 40, 50}, {30, 40, 50}, -1, -1, -1, "P2 on the plane"},
      {{100.005, 40, 0},
       {100.005, 40, 90},
       {100.005, 40, 50},
       -1,
       -1,
       -1,
       "within the probe radius"},
  };
  for (const auto& c : cases) {
    Face(kSquareAt50);
    Line(c.p1, c.p2);
    for (int twice = 0; twice < 2; ++twice) {
      MenSen3DKouten(f);
      ExpectNear(k.Kouten3DVec[0], c.crossing, 1e-9, c.what);
      EXPECT_EQ(k.KoutenFlag, c.kouten) << c.what;
      EXPECT_EQ(k.MenNaiFlag, c.nai) << c.what;
      EXPECT_EQ(k.MenKoutenFlag, c.men) << c.what;
      EXPECT_EQ(k.Kouten3DVec[1], c.p1) << c.what;
      EXPECT_EQ(k.Kouten3DVec[2], c.p2) << c.what;
      EXPECT_EQ(k.Men3DTen[3], kSquareAt50[2]) << c.what;
    }
  }
}

// A random rigid placement of the face's plane.
struct Placement {
  Vec3 ex, ey, ez, origin;
  Vec3 operator()(double x, double y, double z) const { return origin + ex * x + ey * y + ez * z; }
};

Placement RandomPlacement(std::mt19937& rng) {
  std::uniform_real_distribution<double> ang(-3.1, 3.1), off(-200, 200);
  const double a = ang(rng), b = ang(rng) / 2, c = ang(rng);
  const Vec3 ez{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  Vec3 t = std::fabs(ez.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  Vec3 ex = cross(t, ez);
  ex = ex * (1 / std::sqrt(dot(ex, ex)));
  Vec3 ey = cross(ez, ex);
  const Vec3 rx = ex * std::cos(c) + ey * std::sin(c), ry = ey * std::cos(c) - ex * std::sin(c);
  return {rx, ry, ez, {off(rng), off(rng), off(rng)}};
}

double DistanceToOutline(const std::vector<Vec2>& poly, Vec2 q) {
  double d = 1e300;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    d = std::min(d, std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y));
  }
  return d;
}

TEST_F(SolidKernelTest, RandomFacesAgreeWithTheIndependentPeer) {
  std::mt19937 rng(53);
  std::uniform_real_distribution<double> unit(0, 1);
  int inside = 0, outside = 0;
  for (int round = 0; round < 2000; ++round) {
    std::vector<Vec2> poly;
    const double size = 20 + 180 * unit(rng);
    if (round % 2 == 0) {  // convex: points on a circle in angle order
      std::vector<double> angles(3 + round % 7);
      for (double& a : angles) a = 6.283185307179586 * unit(rng);
      std::sort(angles.begin(), angles.end());
      // Vertices 1, 2 and the last fix the face's frame: keep them well apart.
      bool apart = 6.283185307179586 - angles.back() + angles.front() > 0.3;
      for (std::size_t i = 1; i < angles.size(); ++i)
        apart = apart && angles[i] - angles[i - 1] > 0.3;
      if (!apart) continue;
      for (double a : angles) poly.push_back({size * std::cos(a), size * std::sin(a)});
    } else {  // L-shaped
      const double w = size, t = size * (0.2 + 0.6 * unit(rng));
      poly = {{0, 0}, {w, 0}, {w, t}, {t, t}, {t, w}, {0, w}};
    }
    BgPolygon peer;
    for (Vec2 p : poly) bg::append(peer.outer(), BgPoint(p.x, p.y));
    bg::correct(peer);
    if (bg::area(peer) < 50) continue;

    const Placement place = RandomPlacement(rng);
    std::vector<Vec3> face;
    for (Vec2 p : poly) face.push_back(place(p.x, p.y, 0));
    const Vec2 q{-size + 2 * size * unit(rng), -size + 2 * size * unit(rng)};
    // Points near an edge go either way within the probe radius and the hit tolerance.
    if (DistanceToOutline(poly, q) < 0.5) continue;
    const double h1 = -50 + 100 * unit(rng),
                 h2 = h1 + (unit(rng) < 0.5 ? -1 : 1) * (1 + 60 * unit(rng));
    const Vec3 tilt{unit(rng) - 0.5, unit(rng) - 0.5, 0};
    const Vec3 p1 = place(q.x + tilt.x * h1, q.y + tilt.y * h1, h1);
    const Vec3 p2 = place(q.x + tilt.x * h2, q.y + tilt.y * h2, h2);
    Face(face);
    Line(p1, p2);
    MenSen3DKouten(f);

    const double t = h1 / (h1 - h2);
    if (t < 0) {
      EXPECT_EQ(k.KoutenFlag, CrossingFlag::No);
      continue;
    }
    ASSERT_EQ(k.KoutenFlag, -1) << round;
    ExpectNear(k.Kouten3DVec[0], p1 + (p2 - p1) * t, 2e-3, "crossing");
    const bool within = bg::within(BgPoint(q.x, q.y), peer);
    EXPECT_EQ(k.MenNaiFlag == CrossingFlag::Yes, within) << round << " at " << q.x << ", " << q.y;
    EXPECT_EQ(k.MenKoutenFlag == CrossingFlag::Yes, within && t <= 1) << round;
    (within ? inside : outside) += 1;
  }
  EXPECT_GT(inside, 50);
  EXPECT_GT(outside, 50);
}

TEST_F(SolidKernelTest, InsideTestCases) {
  // A probe radius typed as -5 in the hole command reads as 5: a point 3 off the edge is on.
  f.Henshu3DKind = Henshu3DKind::Hole;
  f.Textx->SetText("-5");
  Face(kSquareAt50);
  Line({103, 40, 0}, {103, 40, 90});
  MenSen3DKouten(f);
  EXPECT_EQ(k.MenNaiHankei, 5);
  EXPECT_EQ(k.MenKoutenFlag, CrossingFlag::Yes);
  // Outside the edit kinds that read the box the radius is 0.01 and the point is off.
  f.Henshu3DKind = Henshu3DKind::Move;
  MenSen3DKouten(f);
  EXPECT_EQ(k.MenNaiHankei, 0.01);
  EXPECT_EQ(k.MenNaiFlag, CrossingFlag::No);

  // A triangle is closed by the copy of its vertex 1.
  Face({{0, 0, 0}, {90, 0, 0}, {0, 90, 0}});
  Line({20, 20, -5}, {20, 20, 5});
  MenSen3DKouten(f);
  EXPECT_EQ(k.MenKoutenFlag, CrossingFlag::Yes);
  EXPECT_EQ(Of(f.Block3DTable[143].Chouten[4]), Of(f.Block3DTable[143].Chouten[1]));
  Line({60, 60, -5}, {60, 60, 5});
  MenSen3DKouten(f);
  EXPECT_EQ(k.MenNaiFlag, CrossingFlag::No);

  // A diamond whose side vertices lie exactly on the probe's horizontal: the edges ending there
  // straddle it.
  Face({{0, 0, 0}, {50, -50, 0}, {100, 0, 0}, {50, 50, 0}});
  k.Kouten3DVec[0] = {49.99, 0, 0};
  f.Henshu3DKind = Henshu3DKind::None;
  // The face frame of this face is the world turned by -45 degrees; test in the frame directly.
  Block3DRecord& b3 = f.Block3DTable[143];
  const Vec3 frame[4] = {{0, 0, 0}, {50, -50, 0}, {100, 0, 0}, {50, 50, 0}};
  for (int i = 0; i < 4; ++i) b3.Chouten[i + 1] = {float(frame[i].x), float(frame[i].y), 0};
  MenSenKoutenHantei(f);
  EXPECT_EQ(k.MenNaiFlag, CrossingFlag::Yes);
  MenNaiTenHantei(f, 49.99, 0);
  EXPECT_EQ(k.MenNaiHoukouSu, 4);
  MenNaiTenHantei(f, 120, 0);
  EXPECT_EQ(k.MenNaiHoukouSu, 1);  // only the left side is enclosed
}

TEST_F(SolidKernelTest, AFaceOfMoreThan999VerticesEndsWithTheErrorAndWritesNothing) {
  // Every plate face (at most 999 corners before its back ring) is a face of the test.
  std::vector<Vec3> most(999);
  for (int i = 0; i < 999; ++i)
    most[i] = {std::cos(i * 0.0062) * 50, std::sin(i * 0.0062) * 50, 0};
  Face(most);
  Line({30, 10, -5}, {30, 10, 5});
  MenSen3DKouten(f);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(k.MenKoutenFlag, CrossingFlag::Yes);
  static const SolidKernelScratch kEmpty;
  k = kEmpty;
  f.Block3DTable[141] = f.Block3DTable[kBlankBlock];

  std::vector<Vec3> big(1000);
  for (int i = 0; i < 1000; ++i) big[i] = {std::cos(i * 0.0062) * 50, std::sin(i * 0.0062) * 50, 0};
  Face(big);
  Line({0, 0, -5}, {0, 0, 5});
  s.ui.AnswerMsgBox(kIdOk, "  ");
  MenSen3DKouten(f);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt,
            ErrorBoxTextNoTag(kErrIndexOutOfRange, ErrorDescription(kErrIndexOutOfRange)));
  EXPECT_EQ(k.KoutenFlag, CrossingFlag::No);
  EXPECT_EQ(Of(f.Block3DTable[141].Chouten[1]), (Vec3{0, 0, 0}));
  EXPECT_THROW(Block3DMen4Ten(f, 1, 2010, 1000), RuntimeError);
}

// Faces whose corners 1, 2 and the last coincide or line up: the pole triangles of a sphere, the
// apex of a cone on its first ring, a plate outline starting in the middle of a side. The
// crossing lies in the face's own plane (the plane of three corners that span it, computed
// here) and the inside test sees the face's true outline.
TEST_F(SolidKernelTest, FacesWhoseFirstCornersCoincideOrLineUpKeepTheirOwnPlane) {
  const double d6 = 3.14159265358979 / 30;
  const Vec3 c{150, 150, 140};
  auto on_sphere = [&](double phi, double th) {
    return Vec3{c.x + 60 * std::sin(phi) * std::cos(th), c.y + 60 * std::sin(phi) * std::sin(th),
                c.z + 60 * std::cos(phi)};
  };
  const Vec3 pole = on_sphere(0, 0);
  const Placement tilt{Vec3{0.8, 0, 0.6}, Vec3{0, 1, 0}, Vec3{-0.6, 0, 0.8}, Vec3{20, -30, 40}};
  struct Case {
    const char* what;
    std::vector<Vec3> face;
    Vec3 a, b, e;  // three corners spanning the face
    Vec3 inside;   // a point of the face
    Vec3 outside;  // a point of its plane off the face
  };
  const Vec3 q0 = on_sphere(d6, 0), q1 = on_sphere(d6, d6);
  const Vec3 apex{10, 20, 30}, r0{110, 20, -20}, r1{10, 120, -20};
  const Case cases[] = {
      {"sphere pole triangle (corners 1 and 2 the pole)", {pole, pole, q1, q0}, pole, q0, q1,
       (pole + q0 + q1) * (1.0 / 3), pole + (q0 - pole) * 0.5 - (q1 - q0) * 0.6},
      {"cone apex on ring 1", {apex, apex, r1, r0}, apex, r0, r1, (apex + r0 + r1) * (1.0 / 3),
       apex - (r0 + r1 - apex * 2) * 0.2},
      {"plate starting in the middle of a side",
       {tilt(50, 0, 0), tilt(100, 0, 0), tilt(100, 100, 0), tilt(0, 100, 0), tilt(0, 0, 0)},
       tilt(0, 0, 0), tilt(100, 0, 0), tilt(0, 100, 0), tilt(70, 30, 0), tilt(130, 30, 0)},
      {"plate outline with its first corner twice",
       {tilt(0, 0, 0), tilt(0, 0, 0), tilt(100, 0, 0), tilt(100, 100, 0), tilt(0, 100, 0)},
       tilt(0, 0, 0), tilt(100, 0, 0), tilt(0, 100, 0), tilt(20, 80, 0), tilt(-30, 30, 0)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Vec3 normal = cross(t.b - t.a, t.e - t.a);
    normal = normal * (1 / std::sqrt(dot(normal, normal)));
    for (const bool in : {true, false}) {
      const Vec3 at = in ? t.inside : t.outside;
      // A line slanted through the point, from 30 above the plane to 40 below.
      const Vec3 slant = normal + (t.b - t.a) * (0.3 / length(t.b - t.a));
      Face(t.face);
      Line(at + slant * 30, at - slant * 40);
      MenSen3DKouten(f);
      ASSERT_EQ(k.KoutenFlag, -1);
      const Vec3 got = k.Kouten3DVec[0];
      EXPECT_NEAR(dot(got - t.a, normal), 0, 1e-6) << "off the face plane";
      EXPECT_NEAR(length(got - at), 0, 1e-5);
      EXPECT_EQ(k.MenNaiFlag, in ? -1 : 0);
      EXPECT_EQ(k.MenKoutenFlag, in ? -1 : 0);
    }
  }
  // Every corner on one line: no plane, no crossing.
  Face({{0, 0, 0}, {0, 0, 0}, {10, 10, 10}, {20, 20, 20}});
  Line({5, 0, 0}, {5, 10, 10});
  MenSen3DKouten(f);
  EXPECT_EQ(k.KoutenFlag, CrossingFlag::No);
  EXPECT_EQ(k.MenNaiFlag, CrossingFlag::No);
}

// The lower-right projection line of the edge a -> b of block n.
std::int32_t EdgeLine(Form1& f, int n, Vec3 a, Vec3 b) {
  Block3D5000Stock(f, a.x, a.y, a.z, b.x, b.y, b.z, 0xFFFF, 0, static_cast<std::uint8_t>(n));
  for (std::int32_t i = f.SenSaigo; i >= 1; --i)
    if (f.SenJoutai[i] == kBlockCodeBase + n && f.SenX1[i] == float(a.z) &&
        f.SenY1[i] == float(-a.y) && f.SenX2[i] == float(b.z))
      return i;
  return 0;
}

TEST_F(SolidKernelTest, TheVertexBehindAClickedLine) {
  const Vec3 ring[5] = {{10, 11, 12}, {60, 13, 14}, {70, 55, 16}, {35, 80, 18}, {12, 50, 20}};
  Block3DRecord& b = f.Block3DTable[1];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::ThickPlate;
  b.ChoutenKazu = 6;
  auto v = [&](int i) {
    const Vec3 p = ring[(i - 1) % 5];
    return i > 1000 ? Vec3{p.x, p.y, p.z + 7} : p;
  };
  for (int i = 1; i <= 6; ++i) {
    b.Chouten[i] = {float(v(i).x), float(v(i).y), float(v(i).z)};
    b.Chouten[1000 + i] = {float(v(i).x), float(v(i).y), float(v(i).z + 7)};
  }
  const struct {
    int from, to;
    std::uint8_t tag_from, tag_to;
    int result;
    std::uint8_t part;
  } cases[] = {
      {4, 5, 0, 0, 4, 0},    {5, 4, 0, 0, 4, 0}, {5, 1, 0, 0, 5, 0},
      {3, 1003, 0, 0, 3, 0}, {3, 2, 7, 7, 2, 7}, {4, 3, 7, 3, 3, 0},
  };
  for (const auto& c : cases) {
    for (int i = 1; i <= 2000; ++i) b.Chouten[i].Tag = 0;
    b.Chouten[c.from].Tag = c.tag_from;
    b.Chouten[c.to].Tag = c.tag_to;
    const Vec3 a = c.from > 1000
                       ? Vec3{v(c.from - 1000).x, v(c.from - 1000).y, v(c.from - 1000).z + 7}
                       : v(c.from);
    const Vec3 e =
        c.to > 1000 ? Vec3{v(c.to - 1000).x, v(c.to - 1000).y, v(c.to - 1000).z + 7} : v(c.to);
    const std::int32_t line = EdgeLine(f, 1, a, e);
    ASSERT_NE(line, 0);
    k.KrickBuhinBan = 99;
    EXPECT_EQ(Sen2DtoBlockTenNo(f, line, 1), c.result) << c.from << "-" << c.to;
    EXPECT_EQ(k.KrickBuhinBan, c.part) << c.from << "-" << c.to;
  }
  // Both ends on a part that no vertex of the ring carries (the ring's last slot, apart from
  // vertex 1 here, holds the part): no edge, 0, where a slot past the block would follow.
  for (int i = 1; i <= 2000; ++i) b.Chouten[i].Tag = 0;
  b.Chouten[6] = {40, 40, 40, 7};
  b.Chouten[1006] = {40, 40, 47, 7};
  const std::int32_t apart = EdgeLine(f, 1, {40, 40, 40}, {40, 40, 47});
  ASSERT_NE(apart, 0);
  EXPECT_EQ(Sen2DtoBlockTenNo(f, apart, 1), 0);

  // A line that maps to no 3D points gives 0 and leaves the part number.
  AddLine(f, 500, 500, 600, 650, 1, 0xFFFF);
  k.KrickBuhinBan = 3;
  EXPECT_EQ(Sen2DtoBlockTenNo(f, f.SenSaigo, 1), 0);
  EXPECT_EQ(k.KrickBuhinBan, 3);
}

// A plate of 100 x 50 and thickness 8: ring z = 0 and ring 1001.. at z = 8.
void ThickPlate(Form1& f, int n) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::ThickPlate;
  b.ChoutenKazu = 5;
  b.Hankei = 8;
  const float c[5][2] = {{10, 10}, {110, 10}, {110, 60}, {10, 60}, {10, 10}};
  for (int i = 0; i < 5; ++i) {
    b.Chouten[i + 1] = {c[i][0], c[i][1], 0};
    b.Chouten[i + 1001] = {c[i][0], c[i][1], 8};
  }
}

TEST_F(SolidKernelTest, ASlantedFaceCutsAThickPlateInItsSection) {
  ThickPlate(f, 2);
  // The plane z = 0.2 (x + y - 100), as a large face.
  auto on = [](double x, double y) { return Vec3{x, y, 0.2 * (x + y - 100)}; };
  Face({on(-500, -500), on(500, -500), on(500, 500), on(-500, 500)});
  Block3DRecord& n = f.Block3DTable[3];
  n.ChoutenKazu = 5;
  n.Chouten[1503] = {1, 2, 3};
  Block3DMenKouten(f, 3, 2);
  EXPECT_EQ(k.MenKoutenShurui, 2);
  EXPECT_EQ(k.MenKoutenKazu1000, 2);
  EXPECT_EQ(k.MenKoutenKazu1500, 2);
  EXPECT_EQ(k.MenKoutenKazu, 1);
  const Block3DRecord& w = f.Block3DTable[110];
  std::vector<Vec3> pts = {Of(w.Chouten[1001]), Of(w.Chouten[1002]), Of(w.Chouten[1501]),
                           Of(w.Chouten[1502]), Of(w.Chouten[201])};
  ExpectNear(Of(w.Chouten[201]), {110, 10, 4}, 1e-3);
  // Order round the centre in the plan and take the area with the plane's slope.
  Vec3 m{};
  for (Vec3 p : pts) m = m + p * 0.2;
  std::sort(pts.begin(), pts.end(), [&](Vec3 a, Vec3 b) {
    return std::atan2(a.y - m.y, a.x - m.x) < std::atan2(b.y - m.y, b.x - m.x);
  });
  Vec3 normal{};
  for (std::size_t i = 0; i < pts.size(); ++i)
    normal = normal + cross(pts[i], pts[(i + 1) % pts.size()]);
  // In the plan the section is the band 100 <= x + y <= 140 of the plate: 4550 - 2750.
  EXPECT_NEAR(std::sqrt(dot(normal, normal)) / 2, 1800 * std::sqrt(1.08), 0.05);
  EXPECT_EQ(Of(w.Chouten[1503]), (Vec3{1, 2, 3})) << "the copy beyond the crossings is whole";
}

TEST_F(SolidKernelTest, AFamilyStopsAtItsRoomAndKeepsTheCopyWhole) {
  // A curved surface of 3 rows of 20 points, each row higher: the level face at z = 5 crosses
  // the 20 edges between rows 0 and 1, twice the room of the grid family.
  Block3DRecord& g = f.Block3DTable[4];
  g.Joutai = Block3DJoutai::Shown;
  g.Kata = BlockKata::SurfaceGrid;
  g.KazuA = 3;
  g.KazuC = 20;
  for (int r = 0; r < 3; ++r)
    for (int p = 1; p <= 20; ++p)
      g.Chouten[44 * r + p] = {float(p * 5), float(r * 10), float(r * 10)};
  Block3DRecord& n = f.Block3DTable[5];
  n.Chouten[101] = {7, 8, 9};
  Face({{-1, -1, 5}, {200, -1, 5}, {200, 200, 5}, {-1, 200, 5}});
  Block3DMenKouten(f, 5, 4);
  EXPECT_EQ(k.MenKoutenKazu, 10);
  EXPECT_EQ(k.MenKoutenShurui, 7);
  EXPECT_EQ(Of(f.Block3DTable[110].Chouten[101]), (Vec3{7, 8, 9}));
  ExpectNear(Of(f.Block3DTable[110].Chouten[91]), {5, 5, 5}, 1e-4);
  // A block of another type runs no family and leaves a plain copy.
  g.Kata = BlockKata::Polyline;
  Block3DMenKouten(f, 5, 4);
  EXPECT_EQ(k.MenKoutenKazu, 0);
  EXPECT_EQ(k.MenKoutenShurui, 0);
  EXPECT_EQ(Of(f.Block3DTable[110].Chouten[91]), (Vec3{0, 0, 0}));
}

void RandomBlock(Form1& f, int n, std::mt19937& rng) {
  std::uniform_real_distribution<float> c(-150, 150);
  for (int j = 1; j <= 2000; ++j) f.Block3DTable[n].Chouten[j] = {c(rng), c(rng), c(rng)};
}

void ExpectSameDistances(const Block3DRecord& a, const Block3DRecord& b, int last) {
  for (int i = 1; i <= last; ++i)
    for (int j = i + 1; j <= last; ++j)
      ASSERT_NEAR(Dist(Of(a.Chouten[i]), Of(a.Chouten[j])),
                  Dist(Of(b.Chouten[i]), Of(b.Chouten[j])), 1e-3)
          << i << "-" << j;
}

void ExpectLevelled(const Block3DRecord& b, int one, int two, int third) {
  ExpectNear(Of(b.Chouten[one]), {0, 0, 0}, 1e-3, "origin");
  EXPECT_GT(b.Chouten[two].X, 0);
  EXPECT_NEAR(b.Chouten[two].Y, 0, 1e-3);
  EXPECT_NEAR(b.Chouten[two].Z, 0, 1e-3);
  EXPECT_NEAR(b.Chouten[third].Z, 0, 1e-3);
  EXPECT_GE(b.Chouten[third].Y, -1e-3);
}

TEST_F(SolidKernelTest, LevellingTurnsKeepDistancesAndTheInverseUndoesThem) {
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    RandomBlock(f, 7, rng);
    RandomBlock(f, 8, rng);
    const Block3DRecord a = f.Block3DTable[7];
    const Block3DRecord b = f.Block3DTable[8];

    f.Block3DTable[110] = a;
    Block3DKaitenHeimen(f, 7, 5);
    ExpectSameDistances(a, f.Block3DTable[110], 30);
    ExpectLevelled(f.Block3DTable[110], 1, 2, 5);

    const Vec3 corner = Of(a.Chouten[3]);
    const double t = std::atan2(a.Chouten[4].Y - corner.y, a.Chouten[4].X - corner.x);
    Block101Kaiten(f, 7, 8, 4, 2, t, corner.x, corner.y, corner.z);
    ExpectSameDistances(a, f.Block3DTable[103], 30);
    ExpectSameDistances(b, f.Block3DTable[113], 30);
    ExpectLevelled(f.Block3DTable[103], 3, 4, 2);
    Block101GyakuKaiten(f, t, k.Block101KakuY, k.Block101KakuX, corner.x, corner.y, corner.z);
    for (int j = 1; j <= 2000; ++j)
      ASSERT_LT(Dist(Of(f.Block3DTable[101].Chouten[j]), Of(a.Chouten[j])), 5e-4) << j;

    Block3DRecord& x = f.Block3DTable[9];
    x = a;
    Block3DKaitenXJiku(f, 9, 40);
    ExpectSameDistances(a, x, 40);
    ExpectLevelled(x, 1, 2, 3);
    EXPECT_EQ(Of(x.Chouten[41]), Of(a.Chouten[41]));
  }
}

// Block n as a round pipe: ring 1 of `divisions` vertices per turn of radius r in a plane tilted
// by 30 degrees, ring 1001 the same 50 along the axis; `oval` stretches ring 1001 across.
struct Ring {
  Vec3 centre{200, 300, 100}, ex{1, 0, 0},
      ey{0, std::cos(0.5235987755982988), std::sin(0.5235987755982988)};
  Vec3 axis() const { return cross(ex, ey); }
};

void PipeRings(Form1& f, int n, double r, int divisions, double oval = 1) {
  const Ring g;
  Block3DRecord& b = f.Block3DTable[n];
  b.Kata = BlockKata::Pipe;
  b.ChoutenKazu = static_cast<std::int16_t>(divisions + 1);
  for (int i = 0; i <= divisions; ++i) {
    const double a = 6.283185307179586 * i / divisions;
    const Vec3 p = g.centre + g.ex * (r * std::cos(a)) + g.ey * (r * std::sin(a));
    const Vec3 q =
        g.centre + g.axis() * 50 + g.ex * (r * oval * std::cos(a)) + g.ey * (r * std::sin(a));
    b.Chouten[i + 1] = {float(p.x), float(p.y), float(p.z)};
    b.Chouten[i + 1001] = {float(q.x), float(q.y), float(q.z)};
  }
}

TEST_F(SolidKernelTest, ArcDivisionOfARingQuad) {
  const struct {
    double r;
    int divisions, quads;
  } cases[] = {{100, 12, 13}, {500, 96, 8}, {100, 96, 1}, {1000, 24, 50}, {5000, 12, 50}};
  const Ring g;
  for (const auto& c : cases) {
    PipeRings(f, 6, c.r, c.divisions);
    Block3DMen4Ten(f, 6, 1, 1000);
    k.Men3DTenKazu = 4;
    const int n = BLOCkLoopbunkatu(f, 6, 1);
    ASSERT_EQ(n, c.quads) << c.r << " / " << c.divisions;
    EXPECT_EQ(k.Men3DTenKazu, 4);
    const Block3DRecord& b = f.Block3DTable[6];
    EXPECT_EQ(k.Men3DTen[1], Of(b.Chouten[1]));
    EXPECT_EQ(k.Men3DTen[4], Of(b.Chouten[1001]));
    EXPECT_EQ(k.Men3DTen[4 * n - 2], Of(b.Chouten[2]));
    EXPECT_EQ(k.Men3DTen[4 * n - 1], Of(b.Chouten[1002]));
    for (int q = 1; q < n; ++q) {
      EXPECT_EQ(k.Men3DTen[4 * q - 2], k.Men3DTen[4 * q + 1]) << q;
      EXPECT_EQ(k.Men3DTen[4 * q - 1], k.Men3DTen[4 * q + 4]) << q;
    }
    for (int p = 2; p <= n; ++p) {
      const Vec3 a = k.Men3DTen[4 * p - 3] - g.centre;
      const Vec3 e = k.Men3DTen[4 * p] - (g.centre + g.axis() * 50);
      EXPECT_LT(std::fabs(std::sqrt(dot(a, a)) - c.r) / c.r, 1e-4) << p;
      EXPECT_LT(std::fabs(std::sqrt(dot(e, e)) - c.r) / c.r, 1e-4) << p;
      EXPECT_NEAR(dot(a, g.axis()), 0, 1e-4 * c.r) << p;
    }
  }
}

TEST_F(SolidKernelTest, RingsThatAreNoFairCircleKeepThePlainQuad) {
  const struct {
    double r;
    int divisions;
    double oval;
    const char* what;
  } cases[] = {
      {100, 6, 1, "a turn above 45 degrees"},
      {2000000, 96, 1, "a radius above 1,000,000"},
      {100, 12, 1.5, "the second ring oval"},
  };
  for (const auto& c : cases) {
    PipeRings(f, 6, c.r, c.divisions, c.oval);
    Block3DMen4Ten(f, 6, 1, 1000);
    const Vec3 sentinel{1, 2, 3};
    for (int i = 5; i <= 8; ++i) k.Men3DTen[i] = sentinel;
    EXPECT_EQ(BLOCkLoopbunkatu(f, 6, 1), 1) << c.what;
    const Block3DRecord& b = f.Block3DTable[6];
    EXPECT_EQ(k.Men3DTen[1], Of(b.Chouten[1])) << c.what;
    EXPECT_EQ(k.Men3DTen[2], Of(b.Chouten[2])) << c.what;
    EXPECT_EQ(k.Men3DTen[3], Of(b.Chouten[1002])) << c.what;
    EXPECT_EQ(k.Men3DTen[4], Of(b.Chouten[1001])) << c.what;
    EXPECT_EQ(k.Men3DTen[5], sentinel) << c.what;
  }
  // Three vertices in a line.
  Block3DRecord& b = f.Block3DTable[6];
  for (int i = 1; i <= 3; ++i) {
    b.Chouten[i] = {float(10 * i), 5, 5};
    b.Chouten[i + 1000] = {float(10 * i), 5, 50};
  }
  Block3DMen4Ten(f, 6, 1, 1000);
  EXPECT_EQ(BLOCkLoopbunkatu(f, 6, 1), 1);
  EXPECT_EQ(k.Men3DTen[2], (Vec3{20, 5, 5}));
  // Vertices beyond the block end the division with the error box and the plain result.
  s.ui.AnswerMsgBox(kIdOk, "  BLOCkLoopbunkatu  ");
  EXPECT_EQ(BLOCkLoopbunkatu(f, 6, 1009), 1);
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

TEST(RingArcFit, DivisionsFollowTheArcLength) {
  // 200 or more per chord is cut to 50; one of 4 to 8 gives 1 or 2.
  const struct {
    double r, chord_angle;
    int divisions;
  } cases[] = {{100, 0.5235987755982988, 13},
               {500, 0.06544984694978735, 8},
               {2000, 0.12, 50},
               {40, 0.15, 1}};
  for (const auto& c : cases) {
    const Vec3 p1{c.r, 0, 0}, p2{c.r * std::cos(c.chord_angle), c.r * std::sin(c.chord_angle), 0};
    const Vec3 p3{c.r * std::cos(2 * c.chord_angle), c.r * std::sin(2 * c.chord_angle), 0};
    const RingArc a = fit_ring_arc(p1, p2, p3, 0);
    ASSERT_TRUE(a.fitted);
    EXPECT_EQ(a.divisions, c.divisions) << c.r;
    EXPECT_NEAR(a.radius, c.r, 1e-4 * c.r);
    ExpectNear(a.centre, {0, 0, 0}, 1e-6 * c.r);
  }
}

TEST_F(SolidKernelTest, BisectionKeepsTheLastProbeThatMetTheQuad) {
  // One quad of block 113 in the plane x = xq, from y = 0 to 37 and z = -10 to 10.
  auto quad = [&](float xq) {
    Block3DRecord& b = f.Block3DTable[113];
    b.Chouten[1] = {xq, 0, -10};
    b.Chouten[2] = {xq, 37, -10};
    b.Chouten[1001] = {xq, 0, 10};
    b.Chouten[1002] = {xq, 37, 10};
  };
  k.Men3DTenKazu = 4;
  quad(0);
  Kouten3DNibun1(f, 0, 100, 1, 1, 100, 0);
  // Within the inside test's edge tolerance of the quad's far edge.
  EXPECT_NEAR(k.Kouten3DVec[10].x, 37, 0.2);
  Kouten3DNibun2(f, 100, 0, 1, 1, 100, 0);
  EXPECT_NEAR(k.Kouten3DVec[10].x, 37, 0.2);
  // Equal bounds probe one line; the quad behind the first probe is met from the other side.
  quad(30);
  Kouten3DNibun1(f, 20, 20, 1, 1, 10, 0);
  EXPECT_NEAR(k.Kouten3DVec[9].x, 30, 1e-4);
  EXPECT_NEAR(k.Kouten3DVec[10].x, 20, 1e-4);
  // No probe meets it.
  Kouten3DNibun1(f, 60, 60, 1, 1, 10, 0);
  EXPECT_EQ(k.Kouten3DVec[9].x, 0);
  EXPECT_EQ(k.Kouten3DVec[10].x, 0);
}

TEST_F(SolidKernelTest, PlateSlotCopiesMarkTheirPartNumbers) {
  Block3DRecord& w = f.Block3DTable[103];
  w.Chouten[1] = {1, 2, 3};
  w.Chouten[1001] = {4, 5, 6};
  w.Chouten[7] = {7, 8, 9};
  w.Chouten[1007] = {10, 11, 12};
  Block103TenCopy(f, 9, 7, 4);
  EXPECT_EQ(Of(w.Chouten[9]), (Vec3{7, 8, 9}));
  EXPECT_EQ(Of(w.Chouten[1009]), (Vec3{10, 11, 12}));
  Block103TenTojiru(f, 12, 5);
  EXPECT_EQ(Of(w.Chouten[12]), (Vec3{1, 2, 3}));
  EXPECT_EQ(Of(w.Chouten[1012]), (Vec3{4, 5, 6}));
  EXPECT_EQ(f.Block3DTable[101].Chouten[9].Tag, 4);
  EXPECT_EQ(f.Block3DTable[101].Chouten[1012].Tag, 5);
  EXPECT_EQ(w.Chouten[9].Tag, 0);
}

TEST_F(SolidKernelTest, TheCuttingSquareStandsOnThePickedEdge) {
  const struct {
    std::uint8_t type;
    const char* text;
    double degrees;
  } cases[] = {{5, "30", 30}, {5, "3", 90}, {2, "30", 90}};
  for (const auto& c : cases) {
    Block3DRecord& b = f.Block3DTable[1];
    b.Kata = c.type;
    b.Chouten[3] = {10, 20, 30};
    b.Chouten[1003] = {110, 20, 30};
    f.Texty->SetText(c.text);
    f.Block3DTable[240].Chouten[0] = {40, 0, 0};
    Setsudan3DMenSet(f, 1003, 3, 1);
    const Block3DRecord& s = f.Block3DTable[240];
    EXPECT_EQ(Of(s.Chouten[5]), Of(s.Chouten[1]));
    // The square's plane holds the base point's foot on the edge, (40, 20, 30), and meets the
    // edge direction at the angle asked for.
    const Vec3 u = Of(s.Chouten[1]) - Of(s.Chouten[2]), v = Of(s.Chouten[1]) - Of(s.Chouten[4]);
    Vec3 nrm = cross(u, v);
    nrm = nrm * (1 / std::sqrt(dot(nrm, nrm)));
    EXPECT_NEAR(std::fabs(dot(nrm, Vec3{40, 20, 30} - Of(s.Chouten[1]))), 0, 0.5) << c.text;
    EXPECT_NEAR(std::asin(std::fabs(nrm.x)) * 180 / 3.14159265358979, c.degrees, 1e-3) << c.text;
  }
}

}  // namespace
}  // namespace vn::test::solid_kernel_test
