// The branch pipe on a cone: the unrolled branch and the cone's sector with its hole, against
// the branch's generators followed in space from the end face until they meet the cone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::cone_branch_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

struct Joint {
  double sd = 50, d = 200, h = 100;  // branch diameter, cone base diameter and height
  double u = 0, u2 = 0, hd = 40, l1 = 100;
  int n = 24;
  double t = 3, tc = 0;   // branch and cone plate thickness
  bool shortest = false;  // "母管外径－枝管最短"
  double kei = 0;         // the development diameter, used when above 0
};

std::string text(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

void develop(Scenario& s, const Joint& j) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menuensui");
    const std::pair<int, double> values[] = {
        {kBoxSD, j.sd}, {kBoxD, j.d},   {kBoxH, j.h}, {kBoxU1, j.u},  {kBoxU2, j.u2},
        {kBoxS1, j.hd}, {kBoxS2, j.l1}, {kBoxT, j.t}, {kBoxR1, j.tc}, {kBoxEt, j.kei}};
    for (const auto& [box, v] : values) u.type(box, text(v));
    u.window().TXTBUN->SetText(std::to_string(j.n));
    if (j.shortest) u.select("optoio");
    if (j.kei > 0) u.select("opt55");
    u.press("cmdensuiEda");
  });
  ASSERT_EQ(s.f->TenkaiOK, -1);
}

// ---- the joint in space

// The roots of a t^2 + b t + c = 0, kept accurate when a is near 0.
std::vector<double> roots(double a, double b, double c) {
  const double w = b * b - 4 * a * c;
  if (w < 0) return {};
  const double q = -(b + std::copysign(std::sqrt(w), b)) / 2;
  std::vector<double> t;
  if (a != 0) t.push_back(q / a);
  if (q != 0) t.push_back(c / q);
  return t;
}

struct Meeting {
  double length;  // along the generator from the end face to the cone
  P3 at;
};

// The cone stands on its base circle about the z axis, apex at height h; the branch axis passes
// the cone's outline at height hd on the side of negative x, seen across the offset u, rising
// outwards at u2. Its generator of radius rho at the division angle theta starts at the end face,
// theta 0 on top of the branch and turning towards negative y, and runs into the cone.
Meeting meet(const Joint& j, double rho, double theta) {
  const double r = j.d / 2, f = j.u2 * kPiTrue / 180;
  const P3 out{-std::cos(f), 0, std::sin(f)};
  const P3 up{std::sin(f), 0, std::cos(f)}, side{0, -1, 0};
  const P3 crossing{-r * (1 - j.hd / j.h), j.u, j.hd};
  const P3 start = crossing + out * j.l1 + (up * std::cos(theta) + side * std::sin(theta)) * rho;
  const P3 v = out * -1, apex{0, 0, j.h}, axis{0, 0, -1};
  const double c2 = j.h * j.h / (j.h * j.h + r * r);  // cos^2 of the half angle at the apex
  const P3 q0 = start - apex;
  const double qa = Dot(q0, axis), va = Dot(v, axis);
  const std::vector<double> ts =
      roots(va * va - c2 * Dot(v, v), 2 * (qa * va - c2 * Dot(q0, v)), qa * qa - c2 * Dot(q0, q0));
  Meeting m{1e300, {}};
  for (double t : ts) {
    const P3 p = start + v * t;
    if (t >= 0 && Dot(p - apex, axis) > 0 && t < m.length) m = {t, p};
  }
  EXPECT_LT(m.length, 1e300) << "generator at " << theta << " misses the cone";
  return m;
}

struct Expected {
  double c = 0, rc = 0, half = 0;  // girth of the branch, the sector's radius and half angle
  std::vector<std::pair<double, double>> cut, hole;
};

Expected expected(const Joint& j) {
  Expected e;
  const double r = j.d / 2, slant = std::hypot(r, j.h);
  const double cos_psi = r / slant, tan_psi = j.h / r;
  e.c = j.kei > 0 ? kPiTrue * j.kei : kPiTrue * (j.sd - j.t);
  e.rc = slant - tan_psi * j.tc / 2;
  e.half = 180 * cos_psi;
  for (int i = 0; i <= j.n; ++i) {
    const double theta = i * 2 * kPiTrue / j.n;
    const Meeting outer = meet(j, j.sd / 2, theta);
    Meeting hole = outer;
    double y = outer.length;
    if (j.shortest) {
      hole = meet(j, j.sd / 2 - j.t, theta);
      y = std::min(y, hole.length);
    }
    e.cut.emplace_back(i * e.c / j.n, y);
    // On the cone's middle surface, at the azimuth from the branch's side shrunk by the fan.
    const P3 apex{0, 0, j.h};
    const double rho = Distance(hole.at, apex) - tan_psi * j.tc / 2;
    const double delta = std::atan2(-hole.at.y, -hole.at.x) * cos_psi;
    e.hole.emplace_back(rho * std::sin(delta), -rho * std::cos(delta));
  }
  return e;
}

// ---- the three outlines

bool near_point(double x, double y, std::pair<double, double> q, double tol) {
  return std::hypot(x - q.first, y - q.second) <= tol;
}

bool has_line(const Pattern& p, std::pair<double, double> a, std::pair<double, double> b,
              double tol) {
  for (const PatternLine& l : p.lines)
    if ((near_point(l.x1, l.y1, a, tol) && near_point(l.x2, l.y2, b, tol)) ||
        (near_point(l.x1, l.y1, b, tol) && near_point(l.x2, l.y2, a, tol)))
      return true;
  return false;
}

enum class Part { kBranch, kSector, kHole };

// Which outline a yellow entity belongs to: the sector's two edges from the origin and its arc
// about it (a sector wider than a half turn reaches above the x axis), the branch above the x
// axis, the hole the rest.
Part part_of_line(const Form1& f, std::int32_t i, double rc) {
  const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
  const bool from_origin = std::hypot(x1, y1) < 1e-9 || std::hypot(x2, y2) < 1e-9;
  if (from_origin && std::abs(std::hypot(x2 - x1, y2 - y1) - rc) < 1e-9) return Part::kSector;
  if (y1 >= -1e-9 && y2 >= -1e-9) return Part::kBranch;
  return Part::kHole;
}
Part part_of_arc(const Form1& f, std::int32_t i, double rc) {
  if (std::hypot(f.EnCX[i], f.EnCY[i]) < 1e-9 && std::abs(f.EnR[i] - rc) < 1e-9)
    return Part::kSector;
  if (f.EnSY[i] >= -1e-9 && f.EnEY[i] >= -1e-9) return Part::kBranch;
  return Part::kHole;
}

// The loop engine on one outline alone: the other yellow entities are left out of the trace.
TracedOutline trace(Form1& f, Part part, double rc) {
  std::vector<std::pair<std::int32_t, std::int32_t>> lines, arcs;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased || f.SenIro[i] != kYellow || part_of_line(f, i, rc) == part)
      continue;
    lines.emplace_back(i, f.SenJoutai[i]);
    f.SenJoutai[i] = kJoutaiErased;
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] == kJoutaiErased || f.EnIro[i] != kYellow || part_of_arc(f, i, rc) == part)
      continue;
    arcs.emplace_back(i, f.EnJoutai[i]);
    f.EnJoutai[i] = kJoutaiErased;
  }
  const TracedOutline t = TraceOutline(f, kYellow);
  for (auto [i, st] : lines) f.SenJoutai[i] = st;
  for (auto [i, st] : arcs) f.EnJoutai[i] = st;
  return t;
}

void expect_outlines_close(Scenario& s, double rc) {
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  for (Part p : {Part::kBranch, Part::kSector, Part::kHole}) {
    const TracedOutline t = trace(*s.f, p, rc);
    EXPECT_TRUE(t.closed) << "outline " << static_cast<int>(p);
    EXPECT_GE(t.elements, 3) << "outline " << static_cast<int>(p);
  }
}

// The cut edge and the hole pass the points found in space, the branch's straight sides and the
// sector's edges and arc are where the girth and the cone put them.
void expect_pattern(Scenario& s, const Joint& j, double tol) {
  const Expected e = expected(j);
  const Pattern yellow = PatternOf(*s.f, kYellow);
  EXPECT_EQ(ChainMisses(yellow, e.cut, tol), "");
  EXPECT_EQ(ChainMisses(yellow, e.hole, tol), "");
  EXPECT_TRUE(has_line(yellow, {0, 0}, {e.c, 0}, tol));
  EXPECT_TRUE(has_line(yellow, {0, 0}, e.cut.front(), tol));
  EXPECT_TRUE(has_line(yellow, {e.c, 0}, e.cut.back(), tol));
  const double a = e.half * kPiTrue / 180;
  EXPECT_TRUE(has_line(yellow, {0, 0}, {-e.rc * std::sin(a), -e.rc * std::cos(a)}, tol));
  EXPECT_TRUE(has_line(yellow, {0, 0}, {e.rc * std::sin(a), -e.rc * std::cos(a)}, tol));
  int sector_arcs = 0;
  for (const PatternArc& arc : yellow.arcs) {
    if (std::hypot(arc.cx, arc.cy) > tol || std::abs(arc.r - e.rc) > tol) continue;
    ++sector_arcs;
    EXPECT_NEAR(arc.start, std::fmod(270 - e.half, 360), 1e-9);
    EXPECT_NEAR(arc.end, std::fmod(270 + e.half, 360), 1e-9);
  }
  EXPECT_EQ(sector_arcs, 1);
  expect_outlines_close(s, e.rc);
}

TEST(ConeBranchPattern, TheCutEdgeAndTheHoleFollowTheGeneratorsMetInSpace) {
  struct Case {
    const char* what;
    Joint j;
  };
  auto joint = [](double u, double u2, double hd, double l1, int n = 24) {
    Joint j;
    j.u = u, j.u2 = u2, j.hd = hd, j.l1 = l1, j.n = n;
    return j;
  };
  const Case cases[] = {
      {"level and central", joint(0, 0, 40, 100)},
      {"rising and offset", joint(20, 15, 30, 120)},
      {"falling and offset the other way", joint(-15, -20, 20, 80, 36)},
      {"steep and far out", joint(30, 30, 20, 150)},
      {"as steep as the cone's side", joint(0, 45, 30, 100)},
      {"as steep as the cone's side, offset", joint(10, 45, 40, 90, 48)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    develop(s, c.j);
    expect_pattern(s, c.j, 1e-9);
  }
}

TEST(ConeBranchPattern, TheSectorOfARightAngledConeIsAsLongAsItsBase) {
  Scenario s;
  const Joint j;  // D 200, H 100: a right angle at the apex
  develop(s, j);
  const Pattern yellow = PatternOf(*s.f, kYellow);
  const double rc = 100 * std::sqrt(2.0);
  int found = 0;
  for (const PatternArc& a : yellow.arcs) {
    if (std::hypot(a.cx, a.cy) > 1e-9 || std::abs(a.r - rc) > 1e-9) continue;
    ++found;
    double sweep = a.end - a.start;
    if (sweep <= 0) sweep += 360;
    EXPECT_NEAR(sweep, 254.56, 0.005);
    EXPECT_NEAR(a.r * sweep * kPiTrue / 180, kPiTrue * 200, 1e-9);
  }
  EXPECT_EQ(found, 1);
}

// The worked example: D 200, H 200, SD 50, T 3, Tc 6, no offset, level, hd 80, L1 100, 24
// divisions, outer surfaces, the mid-thickness girth.
TEST(ConeBranchPattern, TheWorkedExampleAndItsSymmetry) {
  Joint j;
  j.d = 200, j.h = 200, j.sd = 50, j.t = 3, j.tc = 6, j.hd = 80, j.l1 = 100;
  Scenario s;
  develop(s, j);
  const double c = 2 * kPiTrue * 23.5;
  EXPECT_NEAR(c, 147.65, 0.005);
  const Pattern yellow = PatternOf(*s.f, kYellow), magenta = PatternOf(*s.f, kMagenta);
  EXPECT_TRUE(has_line(yellow, {0, 0}, {c, 0}, 1e-9));
  EXPECT_TRUE(has_line(yellow, {0, 0}, {0, 112.5}, 1e-9));
  EXPECT_TRUE(has_line(yellow, {c, 0}, {c, 112.5}, 1e-9));
  EXPECT_TRUE(has_line(magenta, {c / 2, 0}, {c / 2, 87.5}, 1e-9));
  const double rc = 100 * std::sqrt(5.0) - 6, half = 180 / std::sqrt(5.0);
  EXPECT_NEAR(rc, 217.61, 0.005);
  EXPECT_NEAR(half, 80.50, 0.005);
  const double a = half * kPiTrue / 180;
  EXPECT_TRUE(has_line(yellow, {0, 0}, {rc * std::sin(a), -rc * std::cos(a)}, 1e-9));
  EXPECT_TRUE(has_line(magenta, {0, 0}, {0, -rc}, 1e-9));
  // Hole point 0, on top of the branch: 95 below the apex on the cone's middle surface.
  const double hole0 = 95 * std::sqrt(5.0) / 2 - 6;
  EXPECT_NEAR(hole0, 100.21, 0.005);
  bool starts = false;
  for (const PatternArc& arc : yellow.arcs)
    starts = starts || near_point(arc.sx, arc.sy, {0, -hole0}, 1e-9) ||
             near_point(arc.ex, arc.ey, {0, -hole0}, 1e-9);
  EXPECT_TRUE(starts);
  expect_pattern(s, j, 1e-9);

  // Without offset or slope the branch is symmetric about half its girth, the hole about the
  // sector's centre line.
  const PatternSample points = SampleOf(yellow);
  for (auto [x, y] : points.points) {
    const double mx = y >= -1e-9 ? c - x : -x;
    bool mirrored = false;
    for (auto [x2, y2] : points.points) mirrored = mirrored || near_point(x2, y2, {mx, y}, 1e-9);
    EXPECT_TRUE(mirrored) << x << ", " << y;
  }
}

TEST(ConeBranchPattern, TheShortestContactTakesTheShorterSurfaceAndTheInnerHole) {
  for (double u2 : {0.0, 20.0}) {
    SCOPED_TRACE(u2);
    Joint j;
    j.sd = 80, j.t = 12, j.u2 = u2, j.hd = 30, j.shortest = true;
    Scenario s;
    develop(s, j);
    expect_pattern(s, j, 1e-9);
    // Both surfaces give the shorter length somewhere round the branch.
    int inner = 0, outer = 0;
    for (int i = 0; i <= j.n; ++i) {
      const double theta = i * 2 * kPiTrue / j.n;
      (meet(j, j.sd / 2 - j.t, theta).length < meet(j, j.sd / 2, theta).length ? inner : outer)++;
    }
    EXPECT_GT(inner, 0);
    EXPECT_GT(outer, 0);
  }
}

TEST(ConeBranchPattern, TheQuarterMarksStandAtTheQuartersWithTheNearestDivisionsLengths) {
  struct Case {
    int n, q1, q2, q3;
  };
  for (const Case& c : {Case{24, 6, 12, 18}, Case{26, 6, 13, 20}, Case{30, 8, 15, 22}}) {
    SCOPED_TRACE(c.n);
    Joint j;
    j.u = 15, j.u2 = 10, j.n = c.n;
    Scenario s;
    develop(s, j);
    const Expected e = expected(j);
    const Pattern magenta = PatternOf(*s.f, kMagenta);
    EXPECT_EQ(magenta.lines.size(), 7u);
    EXPECT_TRUE(has_line(magenta, {e.c / 4, 0}, {e.c / 4, e.cut[c.q1].second}, 1e-9));
    EXPECT_TRUE(has_line(magenta, {e.c / 2, 0}, {e.c / 2, e.cut[c.q2].second}, 1e-9));
    EXPECT_TRUE(has_line(magenta, {3 * e.c / 4, 0}, {3 * e.c / 4, e.cut[c.q3].second}, 1e-9));
    for (int q : {c.q1, c.q2, c.q3}) EXPECT_TRUE(has_line(magenta, {0, 0}, e.hole[q], 1e-9)) << q;
    EXPECT_TRUE(has_line(magenta, {0, 0}, {0, -e.rc}, 1e-9));
  }
}

TEST(ConeBranchPattern, TheDevelopmentDiameterSetsTheGirth) {
  Joint j;
  j.kei = 100, j.u = 10, j.u2 = 5;
  Scenario s;
  develop(s, j);
  EXPECT_EQ(s.f->TenkaiKijun, TenkaiKijun::DevelopmentDiameter);
  const Pattern yellow = PatternOf(*s.f, kYellow);
  EXPECT_TRUE(has_line(yellow, {0, 0}, {314.159265358979, 0}, 1e-9));
  expect_pattern(s, j, 1e-9);
}

}  // namespace
}  // namespace vn::test::cone_branch_test
