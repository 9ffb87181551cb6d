// The flat patterns of the irregular transition and the spiral strip, measured against the
// shells they come from: the transition's generators and edges against a 3D model of its two
// elliptical openings, the cone frustum against its textbook sector, the spiral strip against
// its ring and its band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::transition_spiral_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kGreen = 0x00FF00;

double rad(double degrees) { return degrees * kPiTrue / 180; }

struct Pt {
  double x, y;
};
double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Transition {
  double sd, d, h, s1, s2, u1, u2;  // angles in degrees
  int n;
  double t = 0;
};

// The boxes filled without leaving them, so that the division box keeps any even count.
void develop(Scenario& s, const Transition& c) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menuikei");
    Form2Window& w = u.window();
    w.Txtsd->SetText(FormatGeneral(c.sd));
    w.txtd->SetText(FormatGeneral(c.d));
    w.txth->SetText(FormatGeneral(c.h));
    w.txtu1->SetText(FormatGeneral(c.u1));
    w.txtu2->SetText(FormatGeneral(c.u2));
    w.txts1->SetText(FormatGeneral(c.s1));
    w.txts2->SetText(FormatGeneral(c.s2));
    w.TXTBUN->SetText(std::to_string(c.n));
    w.TxtT->SetText(FormatGeneral(c.t));
    u.press("CMDIKEI");
  });
}

// The two openings in space: the bottom one about the origin, its plane rising by S2 towards
// +x, the top one about (0, 0, H), its plane falling by U2 towards +x; each an ellipse whose half
// axis in the plane of symmetry is its radius over the cosine of its obliqueness.
P3 bottom_point(const Transition& c, double th) {
  const double a = c.d / 2 / std::cos(rad(c.s1));
  return P3{std::cos(rad(c.s2)), 0, std::sin(rad(c.s2))} * (a * std::cos(th)) +
         P3{0, c.d / 2 * std::sin(th), 0};
}
P3 top_point(const Transition& c, double th) {
  const double a = c.sd / 2 / std::cos(rad(c.u1));
  return P3{0, 0, c.h} + P3{std::cos(rad(c.u2)), 0, -std::sin(rad(c.u2))} * (a * std::cos(th)) +
         P3{0, c.sd / 2 * std::sin(th), 0};
}

// The arcs of one edge in order from its start point, with the points where they meet.
struct Edge {
  std::vector<Pt> points;
  double length = 0;
};
Edge chain(const Pattern& p, Pt start, int count) {
  Edge e;
  e.points.push_back(start);
  std::vector<bool> used(p.arcs.size(), false), used_lines(p.lines.size(), false);
  for (int k = 0; k < count; ++k) {
    const Pt at = e.points.back();
    bool found = false;
    for (size_t i = 0; i < p.arcs.size() && !found; ++i) {
      const PatternArc& a = p.arcs[i];
      if (used[i]) continue;
      const Pt s{a.sx, a.sy}, x{a.ex, a.ey};
      if (dist(s, at) < 1e-6 || dist(x, at) < 1e-6) {
        used[i] = found = true;
        e.points.push_back(dist(s, at) < 1e-6 ? x : s);
        double sweep = a.end - a.start;
        if (sweep <= 0) sweep += 360;
        e.length += a.r * rad(sweep);
      }
    }
    // An arc too flat to store is a chord; the seam and the middle generator come last.
    for (size_t i = 0; i + 2 < p.lines.size() && !found; ++i) {
      const PatternLine& l = p.lines[i];
      if (used_lines[i]) continue;
      const Pt s{l.x1, l.y1}, x{l.x2, l.y2};
      if (dist(s, at) < 1e-6 || dist(x, at) < 1e-6) {
        used_lines[i] = found = true;
        e.points.push_back(dist(s, at) < 1e-6 ? x : s);
        e.length += dist(s, x);
      }
    }
    if (!found) break;
  }
  return e;
}

double half_perimeter(double a, double b) { return 2 * QuarterEllipse(a, b); }

void expect_sound(Form1& f) {
  std::string where;
  EXPECT_TRUE(AllFinite(f, &where)) << where;
  EXPECT_TRUE(TraceOutline(f, kYellow).closed);
}

TEST(IkeiPattern, GeneratorsAndEdgesHaveTheirLengthsInSpace) {
  const Transition shapes[] = {
      {100, 200, 300, 0, 0, 0, 0, 0},        {100, 200, 300, 30, 0, 0, 0, 0},
      {100, 200, 300, 0, 30, 0, 0, 0},       {100, 200, 300, 0, 0, 45, 0, 0},
      {100, 200, 300, 0, 0, 0, -45, 0},      {100, 200, 300, 60, 60, -60, 60, 0},
      {300, 120, 250, -60, -30, 20, -60, 0}, {80, 400, 500, 60, -60, 60, -60, 0},
  };
  for (Transition c : shapes) {
    for (int n : {24, 96}) {
      c.n = n;
      SCOPED_TRACE(std::to_string(n) + " " + FormatGeneral(c.s1) + " " + FormatGeneral(c.s2) + " " +
                   FormatGeneral(c.u1) + " " + FormatGeneral(c.u2));
      Scenario s;
      develop(s, c);
      Form1& f = *s.f;
      ASSERT_EQ(f.TenkaiOK, -1);
      expect_sound(f);
      const Pattern yellow = PatternOf(f, kYellow);
      ASSERT_EQ(yellow.arcs.size() + yellow.lines.size(), static_cast<size_t>(n + 2));
      const double l0 = Distance(bottom_point(c, 0), top_point(c, 0));
      const Edge bottom = chain(yellow, {0, 0}, n / 2), top = chain(yellow, {0, l0}, n / 2);
      ASSERT_EQ(bottom.points.size(), static_cast<size_t>(n / 2 + 1));
      ASSERT_EQ(top.points.size(), static_cast<size_t>(n / 2 + 1));
      // Every other generator ends where two arcs meet.
      for (int j = 0; j <= n / 2; ++j) {
        const double th = 2 * j * kPiTrue / n;  // the point 2j
        EXPECT_NEAR(dist(bottom.points[j], top.points[j]),
                    Distance(bottom_point(c, th), top_point(c, th)), 1e-6)
            << j;
      }
      const double tol = n == 24 ? 1e-3 : 1e-4;
      EXPECT_NEAR(bottom.length / half_perimeter(c.d / 2 / std::cos(rad(c.s1)), c.d / 2), 1, tol);
      EXPECT_NEAR(top.length / half_perimeter(c.sd / 2 / std::cos(rad(c.u1)), c.sd / 2), 1, tol);
      // The green generators at a quarter, half and three quarters of the way.
      const Pattern green = PatternOf(f, kGreen);
      ASSERT_EQ(green.lines.size(), 3u);
      const int ks[] = {static_cast<int>(RoundHalfEven(n / 4.0)), n / 2,
                        static_cast<int>(RoundHalfEven(3 * n / 4.0))};
      for (int i = 0; i < 3; ++i) {
        const PatternLine& l = green.lines[i];
        const double th = ks[i] * kPiTrue / n;
        EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1),
                    Distance(bottom_point(c, th), top_point(c, th)), 1e-6);
      }
    }
  }
}

// Where the infinite lines through two segments meet.
Pt crossing(const PatternLine& a, const PatternLine& b) {
  const double d1x = a.x2 - a.x1, d1y = a.y2 - a.y1, d2x = b.x2 - b.x1, d2y = b.y2 - b.y1;
  const double den = d1x * d2y - d1y * d2x;
  const double u = ((b.x1 - a.x1) * d2y - (b.y1 - a.y1) * d2x) / den;
  return {a.x1 + u * d1x, a.y1 + u * d1y};
}

TEST(IkeiPattern, AFrustumLiesOnTwoArcsAboutItsApexWithItsBendLinesOnTheGenerators) {
  // The textbook frustum and the same upside down: the apex above or below the pattern.
  for (const Transition& c :
       {Transition{5, 8, 4, 0, 0, 0, 0, 96}, Transition{8, 5, 4, 0, 0, 0, 0, 96}}) {
    SCOPED_TRACE(c.sd);
    Scenario s;
    develop(s, c);
    Form1& f = *s.f;
    expect_sound(f);
    const Pattern yellow = PatternOf(f, kYellow);
    ASSERT_EQ(yellow.lines.size(), 2u);
    const PatternLine& seam = yellow.lines[0];
    const PatternLine& middle = yellow.lines[1];
    const Pt apex = crossing(seam, middle);
    const double slant = std::hypot(1.5, 4);
    const double r_bottom = slant * c.d / 3, r_top = slant * c.sd / 3;
    EXPECT_NEAR(std::max(r_bottom, r_top), 11.39, 0.005);
    EXPECT_NEAR(std::min(r_bottom, r_top), 7.12, 0.005);
    int near_bottom = 0;
    for (const PatternArc& a : yellow.arcs) {
      EXPECT_NEAR(a.cx, apex.x, 1e-4);
      EXPECT_NEAR(a.cy, apex.y, 1e-4);
      const bool is_bottom = std::abs(a.r - r_bottom) < 1e-4;
      near_bottom += is_bottom;
      EXPECT_TRUE(is_bottom || std::abs(a.r - r_top) < 1e-4) << a.r;
    }
    EXPECT_EQ(near_bottom, 48);
    // The seam stands on the origin; the half pattern spans half the textbook sector.
    const Pt seam_dir{0 - apex.x, 0 - apex.y};
    const Pt far_mid = dist({middle.x1, middle.y1}, apex) > dist({middle.x2, middle.y2}, apex)
                           ? Pt{middle.x1, middle.y1}
                           : Pt{middle.x2, middle.y2};
    const Pt mid_dir{far_mid.x - apex.x, far_mid.y - apex.y};
    const double span = std::atan2(seam_dir.x * mid_dir.y - seam_dir.y * mid_dir.x,
                                   seam_dir.x * mid_dir.x + seam_dir.y * mid_dir.y);
    EXPECT_NEAR(std::abs(span) * 180 / kPiTrue, 63.2, 0.05);
    EXPECT_NEAR(std::abs(span), kPiTrue * (c.d / 2) / r_bottom, 1e-4);
    // The bend lines run between the two arcs on rays through the apex inside the pattern; the
    // chords of the zigzag join them along each arc.
    const Pattern magenta = PatternOf(f, kMagenta);
    ASSERT_EQ(magenta.lines.size(), 2u * (96 / 2 - 1) - 1);
    int bends = 0;
    for (const PatternLine& l : magenta.lines) {
      const double ra = dist({l.x1, l.y1}, apex), rb = dist({l.x2, l.y2}, apex);
      for (double r : {ra, rb})
        EXPECT_TRUE(std::abs(r - r_bottom) < 1e-3 || std::abs(r - r_top) < 1e-3) << r;
      for (const Pt p : {Pt{l.x1, l.y1}, Pt{l.x2, l.y2}}) {
        const Pt v{p.x - apex.x, p.y - apex.y};
        const double at =
            std::atan2(seam_dir.x * v.y - seam_dir.y * v.x, seam_dir.x * v.x + seam_dir.y * v.y);
        EXPECT_GT(at * span, 0);  // on the pattern's side of the seam
        EXPECT_LT(std::abs(at), std::abs(span));
      }
      if (std::abs(ra - rb) < 1e-3) continue;  // a chord along an arc
      ++bends;
      const double cross = (l.x1 - apex.x) * (l.y2 - apex.y) - (l.y1 - apex.y) * (l.x2 - apex.x);
      EXPECT_NEAR(cross / (ra * rb), 0, 1e-9);
    }
    EXPECT_EQ(bends, 96 / 2 - 1);
  }
}

TEST(IkeiPattern, TheZigzagClosesOnTheLastEvenRayBeforeTheMiddle) {
  struct Case {
    int n;
    std::vector<int> rays;  // the rays that carry a bend line
  };
  for (const Case& c : {Case{12, {2, 4, 6, 8, 10}}, Case{14, {2, 4, 6, 8, 10, 12}},
                        Case{18, {2, 4, 6, 8, 10, 12, 14, 16}}}) {
    SCOPED_TRACE(c.n);
    Scenario s;
    develop(s, {100, 200, 100, 0, 0, 0, 0, c.n});
    const Pattern magenta = PatternOf(*s.f, kMagenta);
    EXPECT_EQ(magenta.lines.size(), 2 * c.rays.size() - 1);
    // The first and last line are bend lines: from one edge to the other.
    const PatternLine& last = magenta.lines.back();
    const double slant = std::hypot(50, 100);
    EXPECT_NEAR(std::hypot(last.x2 - last.x1, last.y2 - last.y1), slant, 1e-6);
    const Pattern green = PatternOf(*s.f, kGreen);
    ASSERT_EQ(green.lines.size(), 3u);
  }
}

TEST(IkeiPattern, TheMidThicknessSurfaceSetsTheOpenings) {
  struct Case {
    double t;
    double bottom, top;  // the half perimeters of the corrected openings
  };
  // A positive thickness keeps the openings circles of the diameters D', SD'; a negative one
  // makes them ellipses of the diameters D + T, SD + T across and the obliquenesses S1', U1'.
  const double s1 = 0.105175, u1 = 0.152426;
  const Case cases[] = {
      {10, kPiTrue * 208.944 / 2, kPiTrue * 108.944 / 2},
      {-10, half_perimeter(95 / std::cos(s1), 95), half_perimeter(45 / std::cos(u1), 45)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Scenario s;
    develop(s, {100, 200, 100, 0, 0, 0, 0, 96, c.t});
    Form1& f = *s.f;
    expect_sound(f);
    const Pattern yellow = PatternOf(f, kYellow);
    const PatternLine& seam = yellow.lines[yellow.lines.size() - 2];
    const double l0 = std::hypot(seam.x2 - seam.x1, seam.y2 - seam.y1);
    const Edge bottom = chain(yellow, {0, 0}, 48), top = chain(yellow, {0, l0}, 48);
    ASSERT_EQ(bottom.points.size(), 49u);
    ASSERT_EQ(top.points.size(), 49u);
    EXPECT_NEAR(bottom.length / c.bottom, 1, 1e-4);
    EXPECT_NEAR(top.length / c.top, 1, 1e-4);
  }
}

TEST(IkeiPattern, SteepButAllowedOpeningsStoreOnlyFiniteNumbers) {
  for (const Transition& c :
       {Transition{1, 2, 10, 89.9, 0, -89.9, 0, 24}, Transition{1, 2, 10, 0, 0, 89.9, 0, 24, -0.5},
        Transition{10, 200, 100, 0, 0, 0, 0, 24, -15}}) {
    SCOPED_TRACE(c.u1);
    Scenario s;
    develop(s, c);
    std::string where;
    EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  }
}

// ---- the spiral strip

struct Spiral {
  double r, d, h, u, fan;
  int n;
  double t = 0;
};

void develop_spiral(Scenario& s, const Spiral& c) {
  RunDevelopKind(s, {"menuuzu",
                     {{kBoxSD, FormatGeneral(c.r)},
                      {kBoxD, FormatGeneral(c.d)},
                      {kBoxH, FormatGeneral(c.h)},
                      {kBoxU1, FormatGeneral(c.u)},
                      {kBoxU2, FormatGeneral(c.fan)},
                      {kBoxBun, std::to_string(c.n)},
                      {kBoxT, FormatGeneral(c.t)}},
                     "cmduzu"});
}

// The upper and lower polylines, stored first, chord by chord.
struct Strip {
  std::vector<Pt> upper, lower;
};
Strip strip_of(const Form1& f, int n) {
  const Pattern yellow = PatternOf(f, kYellow);
  Strip st;
  EXPECT_EQ(yellow.lines.size(), static_cast<size_t>(2 * n + 2));
  // Each chord joins the end of the one before; the stored ends may be swapped.
  auto walk = [&](int first, Pt start) {
    std::vector<Pt> pts{start};
    for (int i = first; i < first + n; ++i) {
      const PatternLine& l = yellow.lines[i];
      const Pt a{l.x1, l.y1}, b{l.x2, l.y2};
      pts.push_back(dist(a, pts.back()) < 1e-9 ? b : a);
    }
    return pts;
  };
  st.upper = walk(0, {0, 0});
  st.lower = walk(n, {0, -f.TenkaiH});
  return st;
}

double polyline_length(const std::vector<Pt>& p) {
  double len = 0;
  for (size_t i = 1; i < p.size(); ++i) len += dist(p[i - 1], p[i]);
  return len;
}

Pt circumcentre(Pt a, Pt b, Pt c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

TEST(UzuPattern, AFlatStripIsAQuarterRingOfChords) {
  Scenario s;
  develop_spiral(s, {100, 0, 20, 0, 90, 12});
  Form1& f = *s.f;
  expect_sound(f);
  const Strip st = strip_of(f, 12);
  ASSERT_EQ(st.upper.size(), 13u);
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(dist(st.upper[i], st.upper[i + 1]), 100 * kPiTrue / 24, 1e-9);
  // The first chord heads 3.75 degrees below the x axis.
  EXPECT_NEAR(std::atan2(st.upper[1].y, st.upper[1].x) * 180 / kPiTrue, -3.75, 1e-9);
  const Pt c = circumcentre(st.upper[0], st.upper[6], st.upper[12]);
  const double chord_error = 1 / std::cos(rad(3.75)) - 1;
  for (const Pt& p : st.upper) EXPECT_NEAR(dist(p, c) / 100, 1, chord_error);
  for (const Pt& p : st.lower) EXPECT_NEAR(dist(p, c) / 80, 1, chord_error);
  for (const Pt& p : st.upper) EXPECT_NEAR(dist(p, c), dist(st.upper.front(), c), 1e-9);
  // The marking zigzag: a cross line at every station 1 ... 11, ending with P11 -> Q11.
  const Pattern magenta = PatternOf(f, kMagenta);
  ASSERT_EQ(magenta.lines.size(), 21u);
  int crosses = 0;
  for (const PatternLine& l : magenta.lines)
    for (int j = 1; j <= 11; ++j) {
      const Pt a{l.x1, l.y1}, b{l.x2, l.y2};
      if ((dist(a, st.upper[j]) < 1e-9 && dist(b, st.lower[j]) < 1e-9) ||
          (dist(b, st.upper[j]) < 1e-9 && dist(a, st.lower[j]) < 1e-9))
        ++crosses;
    }
  EXPECT_EQ(crosses, 11);
}

TEST(UzuPattern, TheUpperEdgeIsTheFanOfTheCentreRadius) {
  struct Case {
    Spiral spiral;
    double centre_radius;
  };
  const Case cases[] = {
      {{100, 0, 20, 0, 90, 12}, 100},
      {{100, 60, 20, 0, 90, 24, 10}, 102.5},
      {{500, 90, 50, 90, 120, 48, 4}, 502},
      {{300, 45, 30, 10, 360, 200, -2}, 300 - std::sin(rad(27.5))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre_radius);
    Scenario s;
    develop_spiral(s, c.spiral);
    expect_sound(*s.f);
    const Strip st = strip_of(*s.f, c.spiral.n);
    EXPECT_NEAR(polyline_length(st.upper), rad(c.spiral.fan) * c.centre_radius,
                1e-9 * c.centre_radius);
  }
}

TEST(UzuPattern, StandingUpTheStripIsAStraightBand) {
  Scenario s;
  develop_spiral(s, {500, 90, 50, 90, 120, 48, 4});
  const Strip st = strip_of(*s.f, 48);
  const double length = rad(120) * 502;
  for (const Pt& p : st.upper) EXPECT_NEAR(p.y, 0, 1e-9);
  for (const Pt& p : st.lower) EXPECT_NEAR(p.y, -50, 1e-9);
  EXPECT_NEAR(st.upper.back().x, length, 1e-9);
  EXPECT_NEAR(st.lower.back().x, length, 1e-9);
}

}  // namespace
}  // namespace vn::test::transition_spiral_test
