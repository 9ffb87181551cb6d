// The sphere development: the rim radius of hemispheres and caps (the equal-area chord from the
// pole), a cap reaching past its hemisphere measured on its own sphere, the figure's centre
// beside the solid, the closed outline and the quarter lines, for a sphere lying askew in space.
#include <gtest/gtest.h>

#include <cmath>

#include "solid/unfold/sphere_unfold.h"
#include "unfold_fixture.h"

namespace vn::test::sphere_unfold_test {
namespace {

constexpr std::int32_t kFirstGroup = kGroopNewBase + 10;

Vec3 Unit(Vec3 a) { return a * (1 / length(a)); }

class SphereUnfold : public UnfoldTest {
 protected:
  // Cap n of radius r about centre c with its pole along `axis`: 31 rings from the pole down to
  // the rim at `rim_deg` from it, 61 points a ring (point 60 repeats point 0).
  void Cap(int n, Vec3 c, double r, Vec3 axis, double rim_deg, std::uint8_t line_style = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b = Block3DRecord{};
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Sphere;
    b.Hankei = r;
    b.Iro = 0xFFFF;
    b.SenShu = line_style;
    b.ChoutenKazu = 1900;
    const Vec3 u = Unit(axis);
    const Vec3 helper = std::fabs(u.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 v = Unit(cross(u, helper)), w = cross(u, v);
    b.Chouten[1] = P(c.x, c.y, c.z);
    for (int i = 0; i <= 30; ++i) {
      const double polar = rim_deg / 180 * kUnfoldPi * i / 30;
      for (int j = 0; j <= 60; ++j) {
        const double az = 2 * kUnfoldPi * (j % 60) / 60;
        const Vec3 p = c + (u * std::cos(polar) +
                            (v * std::cos(az) + w * std::sin(az)) * std::sin(polar)) * r;
        b.Chouten[61 * i + 10 + j] = P(p.x, p.y, p.z);
      }
    }
  }
  void Develop(int n) {
    f.Senhozon3D[0] = static_cast<std::uint8_t>(n);
    Kyuu3DTenkai(f);
  }
  // The figure's centre: right of the solid's largest x, at its smallest x plus the margin.
  Vec2 Centre(int n) const {
    const Block3DRecord& b = f.Block3DTable[n];
    double lo = 1e9, hi = -1e9;
    for (int v = 1; v <= b.ChoutenKazu; ++v) {
      lo = std::fmin(lo, b.Chouten[v].X);
      hi = std::fmax(hi, b.Chouten[v].X);
    }
    return {hi + 50, lo + 50};
  }
};

struct CapCase {
  double rim_deg, radius;
  Vec3 axis;
  double expected_rim;
};

TEST_F(SphereUnfold, TheRimLiesAtTheChordFromThePoleWithQuarterLinesToTheCentre) {
  const CapCase cases[] = {
      {90, 100, {0, 0, 1}, 141.42136},   // hemisphere
      {60, 100, {1, 2, 3}, 100.0},       // a 60 degree cap, askew
      {120, 100, {0, -1, 1}, 173.20508}, // past its hemisphere, up to its own chord
      {150, 40, {-3, 1, 0.5}, 2 * 40 * std::sin(75 / 180.0 * kUnfoldPi)},
  };
  for (const CapCase& k : cases) {
    SCOPED_TRACE(k.rim_deg);
    Fresh();
    Cap(7, {120, -30, 45}, k.radius, k.axis, k.rim_deg);
    Develop(7);
    const SphereUnfoldTables& t = KyuuTenkaiOf(f);
    for (int j = 0; j <= 60; ++j) EXPECT_NEAR(t.KyuuTenkaiGenchou[j], k.expected_rim, 2e-3) << j;
    const Vec2 c = Centre(7);
    const auto outline = Lines(kFirstGroup, kPatternYellow);
    ASSERT_EQ(outline.size(), 60u);
    // The rim point k in the figure, from the tables.
    auto rim = [&](int j) {
      return Vec2{c.x + t.KyuuTenkaiGenchou[j] * std::cos(t.KyuuTenkaiKakudo[j]),
                  c.y + t.KyuuTenkaiGenchou[j] * std::sin(t.KyuuTenkaiKakudo[j])};
    };
    for (int i = 0; i < 60; ++i) {
      const Seg& e = outline[static_cast<std::size_t>(i)];
      EXPECT_NEAR(std::hypot(e.a.x - c.x, e.a.y - c.y), k.expected_rim, 2e-3);
      EXPECT_NEAR(std::hypot(e.b.x - c.x, e.b.y - c.y), k.expected_rim, 2e-3);
      // Closed: side i joins rim points i and i + 1, the last one back to point 0.
      EXPECT_TRUE(Joins(e, rim(i), rim(i + 1))) << i;
      EXPECT_NEAR(e.length(), 2 * k.expected_rim * std::sin(kUnfoldPi / 60), 1e-3) << i;
    }
    EXPECT_NEAR(std::hypot(rim(60).x - rim(0).x, rim(60).y - rim(0).y), 0, 1e-3);
    const auto quarters = Lines(kFirstGroup, kPatternMagenta);
    ASSERT_EQ(quarters.size(), 4u);
    const int ends[] = {0, 15, 30, 45};
    for (int q = 0; q < 4; ++q) {
      EXPECT_TRUE(Joins(quarters[q], rim(ends[q]), c)) << q;
      // A quarter of the round apart: the quarter lines stand at right angles.
      const Vec2 a = rim(ends[q]), b = rim(ends[(q + 1) % 4]);
      const double dot = (a.x - c.x) * (b.x - c.x) + (a.y - c.y) * (b.y - c.y);
      EXPECT_NEAR(dot / (k.expected_rim * k.expected_rim), 0, 1e-3) << q;
    }
    EXPECT_EQ(LinesOfState(kFirstGroup), 64);
  }
}

TEST_F(SphereUnfold, ACapPastItsHemisphereDoesNotTakeThePreviousSpheresChords) {
  Cap(3, {0, 0, 0}, 30, {0, 0, 1}, 60);  // chord 30
  Develop(3);
  Cap(4, {500, 0, 0}, 100, {0, 1, 0}, 120);
  Develop(4);
  const Vec2 c = Centre(4);
  int sides = 0;
  for (const Seg& e : Lines(kGroopNewBase + f.Groopkk, kPatternYellow)) {
    if (std::hypot(e.a.x - c.x, e.a.y - c.y) > 300) continue;  // the first figure's
    ++sides;
    EXPECT_NEAR(std::hypot(e.a.x - c.x, e.a.y - c.y), 173.20508, 2e-3);
  }
  EXPECT_EQ(sides, 60);
}

TEST_F(SphereUnfold, TheOutlineTakesTheSolidsLineStyleAndLeavesTheSolidInPlace) {
  Cap(2, {10, 20, 30}, 50, {1, 0, 0}, 90, 2);
  const Block3DPoint before = f.Block3DTable[2].Chouten[1855];
  Develop(2);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kFirstGroup) {
      EXPECT_EQ(f.SenSenshu[i], 2) << i;
    }
  EXPECT_EQ(f.Block3DTable[2].Chouten[1855].X, before.X);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1855].Z, before.Z);
  // The turned copy is kept: its pole on +x, about the origin.
  const Block3DPoint& pole = f.Block3DTable[211].Chouten[10];
  EXPECT_NEAR(pole.X, 50, 1e-3);
  EXPECT_NEAR(pole.Y, 0, 1e-3);
  EXPECT_NEAR(pole.Z, 0, 1e-3);
}

}  // namespace
}  // namespace vn::test::sphere_unfold_test
