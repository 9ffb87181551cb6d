// The pipe and cone unfolding checked against geometry: a cylinder's pattern is 2πR wide and
// keeps its generators' lengths whatever pipes were unfolded before; an oblique cut and a branch
// end follow their analytic curves; a cone frustum gives the arcs of its slant radii, its sector
// angle and its lateral area; a thick pipe takes the length of its reference ring; hole points
// land where they lie on the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "unfold_fixture.h"

namespace vn::test::pipe_unfold_test {
namespace {

class PipeUnfold : public UnfoldTest {
 protected:
  // The group of the last unfolding's face A.
  std::int32_t FaceA() const { return kGroopNewBase + f.Groopkk; }
  // Span in x of a group's lines of one colour.
  double Span(std::int32_t code, std::int32_t colour) const {
    double lo = 1e300, hi = -1e300;
    for (const Seg& s : Lines(code, colour)) {
      lo = std::min({lo, s.a.x, s.b.x});
      hi = std::max({hi, s.a.x, s.b.x});
    }
    return hi - lo;
  }
  // x of the reference point at vertex 1 of face A.
  double Vertex1X() const {
    const auto pts = PointsOf(FaceA());
    return pts.empty() ? 0 : f.TenX[pts.back()];
  }
  // The generatrices the marking lines store, each as (distance from generatrix 1, length).
  struct Gen {
    double s, length;
  };
  std::vector<Gen> Generatrices(std::int32_t code, double x1) const {
    std::vector<Gen> r;
    for (const Seg& s : Lines(code, kPatternMagenta)) r.push_back({std::fabs(s.a.x - x1), s.length()});
    return r;
  }
  // Unfolds a copy of block n as the curved-surface strip: the flat band stays in block 110 with
  // generatrix 1 from the origin along +x.
  void Flatten(int n) {
    f.Block3DTable[109] = f.Block3DTable[n];
    Kan3DTenkai(f, 109);
  }
  Vec2 Flat(int slot) const {
    const Block3DPoint& p = f.Block3DTable[kUnfoldWork].Chouten[slot];
    return {p.X, p.Y};
  }
};

TEST_F(PipeUnfold, CylindersOfEveryDivisionAreTwoPiRWideInEitherOrder) {
  const int divisions[] = {12, 24, 60, 96};
  const double radii[] = {500, 100};
  f.Textr->SetText("500");  // every generatrix is marked: their lengths can be read
  for (bool reverse : {false, true}) {
    for (int i = 0; i < 4; ++i) {
      const int N = divisions[reverse ? 3 - i : i];
      for (double R : radii) {
        SCOPED_TRACE(testing::Message() << "N " << N << " R " << R << (reverse ? " reverse" : ""));
        // Only the drawing is emptied: the window, and whatever the last unfolding left in it,
        // stays.
        EmptyTables(f);
        Cylinder(1, N, R, 1000);
        Kan3DTenkai(f, 1);
        // Each ring runs straight across (32-bit noise may split it into collinear pieces),
        // the two end generatrices straight down.
        double ring1 = 0, ring2 = 0;
        int ends = 0;
        for (const Seg& g : Lines(FaceA(), kPatternYellow)) {
          if (std::fabs(g.a.x - g.b.x) < 1e-3) {
            ++ends;
            EXPECT_NEAR(g.length(), 1000, 1e-3);
          } else {
            EXPECT_LT(std::fabs(g.a.y - g.b.y), 1e-2);
            (g.a.y > 600 ? ring1 : ring2) += g.length();
          }
        }
        EXPECT_EQ(ends, 2);
        EXPECT_NEAR(ring1, 2 * kUnfoldPi * R, 0.05);
        EXPECT_NEAR(ring2, 2 * kUnfoldPi * R, 0.05);
        const auto gens = Lines(FaceA(), kPatternMagenta);
        EXPECT_EQ(gens.size(), static_cast<std::size_t>(N - 1));
        for (const Seg& g : gens) EXPECT_NEAR(g.length(), 1000, 1e-3);
        EXPECT_EQ(s.prompt(), "Z最大誤差＝0");
      }
    }
  }
}

TEST_F(PipeUnfold, AnObliqueCutAndABranchEndFollowTheirCurves) {
  struct Case {
    const char* what;
    int N;
    double r, big_r, tan_a;
  };
  const Case cases[] = {{"cut at 30 degrees", 48, 120, 0, std::tan(kUnfoldPi / 6)},
                        {"cut at 50 degrees", 96, 60, 0, std::tan(50 * kUnfoldPi / 180)},
                        {"branch 80 on 150", 72, 80, 150, 0},
                        {"branch 149 on 150", 96, 149, 150, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    f.Textr->SetText("500");
    const double L = 400;
    auto curve = [&](double s) {
      return c.big_r == 0 ? L + c.r * c.tan_a * std::cos(s / c.r)
                          : std::sqrt(c.big_r * c.big_r - c.r * c.r * std::pow(std::sin(s / c.r), 2));
    };
    Band(1, c.N, c.r, c.r, [&](double x, double y) {
      return c.big_r == 0 ? L + x * c.tan_a : std::sqrt(c.big_r * c.big_r - y * y);
    });
    Kan3DTenkai(f, 1);
    const auto gens = Generatrices(FaceA(), Vertex1X());
    ASSERT_EQ(gens.size(), static_cast<std::size_t>(c.N - 1));
    for (const Gen& g : gens) EXPECT_NEAR(g.length, curve(g.s), 0.05) << "at s = " << g.s;
    EXPECT_NEAR(Span(FaceA(), kPatternYellow), 2 * kUnfoldPi * c.r, 0.05);
  }
}

TEST_F(PipeUnfold, AConeFrustumGivesItsSlantArcsSectorAndArea) {
  // Slant 300 over a radius difference of 100: a sector of 120 degrees.
  const double R = 250, r = 150, H = std::sqrt(300.0 * 300 - 100 * 100);
  const int N = 96;
  Band(1, N, R, r, [H](double, double) { return H; });
  Flatten(1);
  const int c = N + 1;
  // The apex: where the end generatrices meet.
  const Vec2 a1 = Flat(1), b1 = Flat(1001), ac = Flat(c), bc = Flat(1000 + c);
  const Vec2 d1{b1.x - a1.x, b1.y - a1.y}, dc{bc.x - ac.x, bc.y - ac.y};
  const double den = d1.x * dc.y - d1.y * dc.x;
  ASSERT_GT(std::fabs(den), 1e-6);
  const double t = ((ac.x - a1.x) * dc.y - (ac.y - a1.y) * dc.x) / den;
  const Vec2 apex{a1.x + t * d1.x, a1.y + t * d1.y};
  const double slant = std::hypot(H, R - r);
  const double l1 = R * slant / (R - r), l2 = r * slant / (R - r);
  for (int k = 1; k <= c; ++k) {
    const Vec2 p = Flat(k), q = Flat(1000 + k);
    EXPECT_NEAR(std::hypot(p.x - apex.x, p.y - apex.y), l1, 1e-3 * l1) << k;
    EXPECT_NEAR(std::hypot(q.x - apex.x, q.y - apex.y), l2, 1e-3 * l2) << k;
  }
  const double sector = std::acos((d1.x * dc.x + d1.y * dc.y) / std::hypot(d1.x, d1.y) / std::hypot(dc.x, dc.y));
  EXPECT_NEAR(sector, 2 * kUnfoldPi * R / l1, 1e-3 * sector);
  double area = 0;
  std::vector<Vec2> ring;
  for (int k = 1; k <= c; ++k) ring.push_back(Flat(k));
  for (int k = c; k >= 1; --k) ring.push_back(Flat(1000 + k));
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
    area += p.x * q.y - q.x * p.y;
  }
  const double lateral = kUnfoldPi * (R + r) * slant;
  EXPECT_NEAR(std::fabs(area) / 2, lateral, 1e-3 * lateral);
}

// Cones and frusta of 12, 48 and 96 divisions, without and with a wall: every developed ring
// point of every face lies on the circle about the pattern's apex whose radius is its slant
// distance from the apex, at the angle (k - 1) / N of the sector 360 r / slant of the surface the
// pattern takes (the reference surface of a thick one), so each rim measured along its arc is
// 2 pi r. All from the solid's own dimensions.
TEST_F(PipeUnfold, ConesAndFrustaDevelopToTheAnnularSectorAboutTheirApex) {
  struct Shape {
    const char* what;
    double R, r, H;
  };
  struct Wall {
    double w;           // face B at the radii + w; 0: no wall
    const char* ratio;  // both ratios
    double q;
  };
  const Shape shapes[] = {{"cone r 100 H 200", 100, 0, 200}, {"frustum r 100 to 50 H 100", 100, 50, 100}};
  const Wall walls[] = {{0, "0.5", 0.5}, {6, "0.5", 0.5}, {6, "0", 0}, {-4, "0.3", 0.3}};
  for (const Shape& sh : shapes)
    for (const Wall& wl : walls)
      for (int N : {12, 48, 96}) {
        if (sh.r == 0 && wl.w < 0) continue;  // a wall inside a cone would cross its axis
        SCOPED_TRACE(testing::Message() << sh.what << " N " << N << " wall " << wl.w << " ratio "
                                        << wl.ratio);
        Fresh();
        f.Textx->SetText(wl.ratio);
        f.Texty->SetText(wl.ratio);
        Band(1, N, sh.R, sh.r, [&](double, double) { return sh.H; }, wl.w);
        Flatten(1);
        // The surface the pattern takes: face A, or the fraction q of the way to face B; face A
        // is the outer face when the wall lies inside (the ratios then count from face B).
        const double q = wl.w < 0 ? 1 - wl.q : wl.q;
        const double r1 = sh.R + q * wl.w, r2 = sh.r + q * wl.w;
        const double slant = std::hypot(sh.H, r1 - r2);
        const double phi = 2 * kUnfoldPi * (r1 - r2) / slant;  // 360 r / slant
        const Vec3 apex{0, 0, sh.H * r1 / (r1 - r2)};
        const double l1 = r1 * slant / (r1 - r2);
        // A millionth of the pattern's size, along the radius and along the arc.
        const double tol = 1e-6 * l1;
        // Slant distance from the apex of a point on generatrix k: along that generatrix of the
        // reference surface.
        auto rho = [&](Vec3 p, int k) {
          const double a = 2 * kUnfoldPi * (k - 1) / N;
          const Vec3 u = Vec3{r1 * std::cos(a), r1 * std::sin(a), 0} - apex;
          return dot(p - apex, u * (1 / length(u)));
        };
        const Block3DRecord& solid = f.Block3DTable[1];
        auto at = [&](int slot) {
          const Block3DPoint& v = solid.Chouten[slot];
          return Vec3{v.X, v.Y, v.Z};
        };
        // Generatrix 1 of face A runs from the origin along +x towards the apex.
        const Vec2 o{rho(at(1), 1), 0};
        std::vector<int> faces = {0, 1000};
        if (wl.w != 0) faces = {0, 1000, 300, 1300};
        int sign = 0;
        for (int base : faces) {
          for (int k = 1; k <= N + 1; ++k) {
            const double want = rho(at(base + k), k);
            const Vec2 p = Flat(base + k);
            const Vec2 d{p.x - o.x, p.y - o.y};
            EXPECT_NEAR(length(d), want, tol) << base + k;
            if (want < 1e-3 * l1) continue;  // the apex itself
            const double psi = std::atan2(d.y, -d.x);
            if (k == 2 && sign == 0) sign = psi < 0 ? -1 : 1;
            double a = sign * psi;
            if (a < -kUnfoldPi / N) a += 2 * kUnfoldPi;
            // Along the arc, to the same share of the pattern's size.
            EXPECT_NEAR(a * want, phi * (k - 1) / N * want, tol) << base + k;
          }
        }
      }
}

TEST_F(PipeUnfold, ATwelveDivisionCylinderIsExactlyTwoPiRAcrossItsGeneratrices) {
  const double R = 100;
  Cylinder(1, 12, R, 300);
  Flatten(1);
  for (int base : {0, 1000})
    for (int k = 1; k <= 13; ++k)
      EXPECT_NEAR(std::fabs(Flat(base + k).y), 2 * kUnfoldPi * R * (k - 1) / 12, 1e-6 * 2 * kUnfoldPi * R)
          << base + k;
}

TEST_F(PipeUnfold, AThickPipeTakesTheLengthOfItsReferenceRing) {
  struct Case {
    double face_a, wall;  // face A's radius; face B at face_a + wall
    const char* ratio;
    double reference;     // the radius whose circumference both patterns take
  };
  const Case cases[] = {{100, 10, "0", 100},   {100, 10, "1", 110},  {100, 10, "0.5", 105},
                        {110, -10, "0", 100},  {110, -10, "1", 110}, {110, -10, "0.3", 103}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.face_a << " " << c.wall << " ratio " << c.ratio);
    Fresh();
    f.Textx->SetText(c.ratio);
    f.Texty->SetText(c.ratio);
    Cylinder(1, 60, c.face_a, 300, c.wall);
    Kan3DTenkai(f, 1);
    const std::int32_t a = FaceA() - 1, b = FaceA();
    const double width = 2 * kUnfoldPi * c.reference;
    EXPECT_NEAR(Span(a, kPatternYellow), width, 0.05);
    EXPECT_NEAR(Span(b, kPatternRed), width, 0.05);
    // Face B stands 1.9 widths of face A to the right of it.
    double a_left = 1e300, b_left = 1e300;
    for (const Seg& s : Lines(a, kPatternYellow)) a_left = std::min({a_left, s.a.x, s.b.x});
    for (const Seg& s : Lines(b, kPatternRed)) b_left = std::min({b_left, s.a.x, s.b.x});
    EXPECT_NEAR(a_left, 100, 1e-3);
    EXPECT_NEAR(b_left - a_left, 1.9 * width, 0.1);
  }
}

TEST_F(PipeUnfold, HolePointsLandWhereTheyLieOnTheWall) {
  const int N = 48;
  const double R = 200;
  Block3DRecord& b = Cylinder(1, N, R, 500);
  b.AnaFlag = BlockFlag::Yes;
  // A ring of 33 points around (angle pi, height 250) on the wall, each numbered by its strip.
  const int m = 33;
  b.KazuA = m;
  std::vector<Vec2> expected;
  for (int i = 0; i < m; ++i) {
    const double phi = 2 * kUnfoldPi * i / (m - 1);
    const double theta = kUnfoldPi + 0.4 * std::cos(phi), z = 250 + 60 * std::sin(phi);
    Block3DPoint& v = b.Chouten[601 + i];
    v = P(R * std::cos(theta), R * std::sin(theta), z);
    v.Link = static_cast<std::int16_t>(std::floor(theta / (2 * kUnfoldPi / N)) + 1);
    expected.push_back({z, R * theta});
  }
  Flatten(1);
  for (int i = 0; i < m; ++i) {
    const Vec2 p = Flat(601 + i);
    EXPECT_NEAR(p.x, expected[static_cast<std::size_t>(i)].x, 0.05) << i;
    EXPECT_NEAR(std::fabs(p.y), expected[static_cast<std::size_t>(i)].y, 0.05) << i;
  }
}

}  // namespace
}  // namespace vn::test::pipe_unfold_test
