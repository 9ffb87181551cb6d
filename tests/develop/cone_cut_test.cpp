// The cone frustum with an inclined bottom cut: the fan the main window draws, against the cone
// and the cutting plane in space (true slant lengths, arc lengths of the two circles, the
// distance along each generator from the top circle down to the plane).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::cone_cut_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;

struct Frustum {
  double sd, d, h, u, s1, s2;
  int n;
  double t = 0;
};

std::string text(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Runs kind 8 with the values put into the boxes as they stand: leaving a box would round its
// formula's value and adjust the division count.
void develop(Scenario& s, const Frustum& c) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("menuensuidcut");
    Form2Window& w = u.window();
    w.Txtsd->SetText(text(c.sd));
    w.txtd->SetText(text(c.d));
    w.txth->SetText(text(c.h));
    w.txtu2->SetText(text(c.u));
    w.txts1->SetText(text(c.s1));
    w.txts2->SetText(text(c.s2));
    w.TxtT->SetText(text(c.t));
    w.TXTBUN->SetText(std::to_string(c.n));
    u.press("cmdensuicut");
  });
  ASSERT_EQ(s.f->TenkaiOK, -1);
}

// The frustum in space: the base circle of radius R in z = 0, the top circle of radius r at
// height H, the cutting plane through the base point at azimuth 0 rising by tan u towards 180.
struct Space {
  explicit Space(const Frustum& c) : R(c.d / 2), r(c.sd / 2), H(c.h), u(c.u * kPiTrue / 180) {}
  double R, r, H, u;
  P3 top(double phi) const { return {r * std::cos(phi), r * std::sin(phi), H}; }
  P3 base(double phi) const { return {R * std::cos(phi), R * std::sin(phi), 0}; }
  P3 apex() const { return {0, 0, H * R / (R - r)}; }
  // Along the generator at azimuth phi, from the top circle down to the plane.
  double cut(double phi) const {
    const P3 t = top(phi), g = (base(phi) - t) * (1 / Distance(base(phi), t));
    const Plane pl{{R, 0, 0}, {std::tan(u), 0, 1}};
    return -pl.SignedDistance(t) * Norm(pl.normal) / Dot(g, pl.normal);
  }
  double top_slant() const { return Distance(apex(), top(0)); }
  double base_slant() const { return Distance(apex(), base(0)); }
  // The fan turns by R / base_slant for each radian round the cone.
  double fan_ratio() const { return R / base_slant(); }
};

// The points of the developed cut and the apex, as the layout places them: the fan opens
// upwards about the apex on the x axis, generator 0 on the left with its bottom point at x = 0,
// the generators following clockwise at their centre angles.
struct Fan {
  double apex_x = 0;
  std::vector<std::pair<double, double>> bottom, top;
};
Fan expected_fan(const Frustum& c) {
  const Space sp(c);
  const double k = sp.fan_ratio();
  const double half = (c.s2 - c.s1) * kPiTrue / 180 * k / 2;
  Fan fan;
  fan.apex_x = std::sin(half) * (sp.top_slant() + sp.cut(c.s1 * kPiTrue / 180));
  for (int i = 0; i <= c.n; ++i) {
    const double phi = (c.s1 + i * (c.s2 - c.s1) / c.n) * kPiTrue / 180;
    const double a = half - (phi - c.s1 * kPiTrue / 180) * k;  // from +y, clockwise
    const double rb = sp.top_slant() + sp.cut(phi), rt = sp.top_slant();
    fan.bottom.emplace_back(fan.apex_x - std::sin(a) * rb, std::cos(a) * rb);
    fan.top.emplace_back(fan.apex_x - std::sin(a) * rt, std::cos(a) * rt);
  }
  return fan;
}

double sweep_of(const PatternArc& a) {
  double s = a.end - a.start;
  if (s <= 0) s += 360;
  return s;
}

bool has_line(const Pattern& p, std::pair<double, double> a, std::pair<double, double> b,
              double tol) {
  auto near = [tol](double x, double y, std::pair<double, double> q) {
    return std::hypot(x - q.first, y - q.second) <= tol;
  };
  for (const PatternLine& l : p.lines)
    if ((near(l.x1, l.y1, a) && near(l.x2, l.y2, b)) ||
        (near(l.x1, l.y1, b) && near(l.x2, l.y2, a)))
      return true;
  return false;
}

void expect_closed_and_finite(Scenario& s) {
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  const TracedOutline loop = TraceOutline(*s.f, kYellow);
  EXPECT_TRUE(loop.closed);
}

TEST(ConeCutPattern, ALevelFrustumDevelopsIntoARingSectorOfItsTwoCircumferences) {
  struct Case {
    const char* what;
    Frustum c;
    double top_r, bottom_r, span;  // rounded figures a textbook gives, checked to their digits
    double tol_r, tol_span;
  };
  const Case cases[] = {
      {"5 and 8 across, 4 apart", {5, 8, 4, 0, 0, 360, 24}, 7.12, 11.39, 126.4, 0.005, 0.05},
      {"a right cone's frustum", {100, 200, 50, 0, 0, 360, 24}, 70.71, 141.42, 254.6, 0.005, 0.05},
      {"half of it", {100, 200, 100, 0, 0, 180, 24}, 111.803, 223.607, 80.50, 0.0005, 0.005},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Scenario s;
    develop(s, k.c);
    const Pattern p = PatternOf(*s.f, kYellow);
    ASSERT_EQ(p.arcs.size(), 2u);
    ASSERT_EQ(p.lines.size(), 2u);
    const PatternArc& top = p.arcs[0].r < p.arcs[1].r ? p.arcs[0] : p.arcs[1];
    const PatternArc& bottom = p.arcs[0].r < p.arcs[1].r ? p.arcs[1] : p.arcs[0];
    EXPECT_NEAR(top.r, k.top_r, k.tol_r);
    EXPECT_NEAR(bottom.r, k.bottom_r, k.tol_r);
    EXPECT_NEAR(sweep_of(top), k.span, k.tol_span);
    if (k.c.s2 - k.c.s1 < 360) {  // the range's fan opens upwards about the vertical
      EXPECT_NEAR(top.start, 90 - k.span / 2, k.tol_span);
      EXPECT_NEAR(top.end, 90 + k.span / 2, k.tol_span);
    }
    // One centre on the x axis, both arcs symmetric about the vertical through it.
    EXPECT_NEAR(top.cx, bottom.cx, 1e-9);
    EXPECT_NEAR(top.cy, 0, 1e-12);
    EXPECT_NEAR(bottom.cy, 0, 1e-12);
    EXPECT_NEAR(top.start + top.end, bottom.start + bottom.end, 1e-9);
    EXPECT_NEAR(sweep_of(top), sweep_of(bottom), 1e-9);
    // The arcs are as long as the circles' share of the range, the end edges the slant.
    const double share = (k.c.s2 - k.c.s1) / 360;
    EXPECT_NEAR(top.r * sweep_of(top) * kPiTrue / 180, share * kPiTrue * k.c.sd, 1e-9);
    EXPECT_NEAR(bottom.r * sweep_of(bottom) * kPiTrue / 180, share * kPiTrue * k.c.d, 1e-9);
    const double slant = std::hypot(k.c.h, (k.c.d - k.c.sd) / 2);
    for (const PatternLine& l : p.lines)
      EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), slant, 1e-9);
    // The left end edge starts at the drawing's y axis.
    EXPECT_NEAR(std::min({p.lines[0].x1, p.lines[0].x2, p.lines[1].x1, p.lines[1].x2}), 0, 1e-9);
    expect_closed_and_finite(s);
  }
}

TEST(ConeCutPattern, EachCutPointLiesAtTheDistanceFromTheTopCircleToThePlaneInSpace) {
  const Frustum cases[] = {
      {100, 200, 100, 30, 0, 180, 24},  {100, 200, 100, 30, 0, 360, 48},
      {100, 200, 100, 30, 30, 150, 24}, {60, 300, 250, 50, 0, 180, 36},
      {60, 300, 250, 50, 10, 350, 60},  {100, 200, 100, 63.4, 0, 180, 12},
  };
  for (const Frustum& c : cases) {
    SCOPED_TRACE("u " + FormatGeneral(c.u) + " from " + FormatGeneral(c.s1) + " to " +
                 FormatGeneral(c.s2));
    Scenario s;
    develop(s, c);
    const Fan fan = expected_fan(c);
    const Pattern yellow = PatternOf(*s.f, kYellow), magenta = PatternOf(*s.f, kMagenta);
    // The even generators' ends are stored as they are computed: the marking lines along them.
    for (int i = 2; i < c.n; i += 2)
      EXPECT_TRUE(has_line(magenta, fan.bottom[i], fan.top[i], 1e-9)) << i;
    // The cut as arcs, whose ends the three-point arcs of a flat stretch give to a few 1e-9.
    EXPECT_EQ(ChainMisses(yellow, fan.bottom, 1e-7), "");
    // The top arc about the apex, the two end edges along the end generators.
    const double rt = Space(c).top_slant();
    int tops = 0;
    for (const PatternArc& a : yellow.arcs) {
      if (std::abs(a.r - rt) > 1e-9) continue;
      ++tops;
      EXPECT_NEAR(a.cx, fan.apex_x, 1e-9);
      EXPECT_NEAR(a.cy, 0, 1e-9);
    }
    EXPECT_EQ(tops, 1);
    EXPECT_TRUE(has_line(yellow, fan.bottom.front(), fan.top.front(), 1e-9));
    EXPECT_TRUE(has_line(yellow, fan.bottom.back(), fan.top.back(), 1e-9));
    expect_closed_and_finite(s);
  }
}

TEST(ConeCutPattern, ACutAtTheSideAngleToTheLastDigitStillEndsTheFirstGeneratorAtTheBase) {
  // Atn 2 in degrees to the 15 digits a box keeps: the check admits it as just below the side
  // angle, and the plane then holds generator 0 to rounding.
  for (const char* u2 : {"63.434948822922", "63.4349488229220", "63.43494882292"}) {
    SCOPED_TRACE(u2);
    Scenario s;
    RunDevelopDialog(s, [&](DialogUser& u) {
      u.choose("menuensuidcut");
      for (const auto& [box, v] : std::vector<std::pair<int, const char*>>{{kBoxSD, "100"},
                                                                           {kBoxD, "200"},
                                                                           {kBoxH, "100"},
                                                                           {kBoxS1, "0"},
                                                                           {kBoxS2, "180"},
                                                                           {kBoxT, "0"}})
        u.type(box, v);
      u.window().TXTBUN->SetText("24");
      u.window().txtu2->SetText(u2);
      u.press("cmdensuicut");
    });
    ASSERT_EQ(s.f->TenkaiOK, -1);
    const Pattern yellow = PatternOf(*s.f, kYellow);
    const double slant = std::hypot(100.0, 50.0);
    bool first = false;
    for (const PatternLine& l : yellow.lines)
      first = first || (std::abs(std::min(l.x1, l.x2)) < 1e-9 &&
                        std::abs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - slant) < 1e-9);
    EXPECT_TRUE(first);
    expect_closed_and_finite(s);
  }
}

TEST(ConeCutPattern, TheMarkingZigzagRunsAlongEverySecondGenerator) {
  struct Case {
    int n;
    std::vector<int> generators;  // the magenta lines along generators
  };
  const Case cases[] = {
      {12, {2, 4, 6, 8, 10}},
      {14, {2, 4, 6, 8, 10, 12, 14}},  // a remainder of 2: the last pass reaches the right end
      {2, {2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.n);
    const Frustum c{100, 200, 100, k.n < 12 ? 0.0 : 20.0, 0, 180, k.n};
    Scenario s;
    develop(s, c);
    const Fan fan = expected_fan(c);
    const Pattern magenta = PatternOf(*s.f, kMagenta);
    std::vector<int> along;
    for (int i = 0; i <= k.n; ++i)
      if (has_line(magenta, fan.bottom[i], fan.top[i], 1e-9)) along.push_back(i);
    EXPECT_EQ(along, k.generators);
    // The rest are chords joining them, alternately across the top and the bottom.
    int chords = 0;
    for (std::size_t j = 0; j + 1 < k.generators.size(); ++j) {
      const int a = k.generators[j], b = k.generators[j + 1];
      const auto& edge = (a / 2) % 2 == 1 ? fan.bottom : fan.top;
      EXPECT_TRUE(has_line(magenta, edge[a], edge[b], 1e-9)) << a << " to " << b;
      ++chords;
    }
    EXPECT_EQ(magenta.lines.size(), k.generators.size() + chords);
    EXPECT_TRUE(magenta.arcs.empty());
  }
}

TEST(ConeCutPattern, OuterDiametersWithANegativeThicknessGiveTheInnerOnesPattern) {
  // Typed as outer sizes, both diameters lose 2 |T| sin a of the cone's side angle a, and the
  // pattern is that of the inner sizes typed with the positive thickness.
  // A side slope of 4/3: sin a = 0.8, so that the inner sizes are typed exactly.
  const double sd = 100, d = 250, h = 100, t = 9;
  const double alpha = std::atan(2 * h / (d - sd));
  const double cut = 2 * t * std::sin(alpha);
  for (double u : {0.0, 25.0}) {
    SCOPED_TRACE(u);
    Scenario outer, inner;
    develop(outer, {sd, d, h, u, 0, 180, 24, -t});
    develop(inner, {sd - cut, d - cut, h, u, 0, 180, 24, t});
    const Pattern a = PatternOf(*outer.f, kYellow), b = PatternOf(*inner.f, kYellow);
    ASSERT_EQ(a.arcs.size(), b.arcs.size());
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.arcs.size(); ++i) {
      EXPECT_NEAR(a.arcs[i].r, b.arcs[i].r, 1e-9);
      EXPECT_NEAR(a.arcs[i].cx, b.arcs[i].cx, 1e-9);
      EXPECT_NEAR(a.arcs[i].sx, b.arcs[i].sx, 1e-9);
    }
    // The thickness moves the fan's top out by half of it times the side's slope.
    const double slant = (d - cut) / 2 / std::cos(alpha) - (sd - cut) / 2 / std::cos(alpha);
    double top = 1e300;
    for (const PatternArc& arc : a.arcs) top = std::min(top, arc.r);
    EXPECT_NEAR(top, (sd - cut) / 2 / std::cos(alpha) + t / 2 * std::tan(alpha), 1e-9);
    if (u == 0) {
      double bottom = 0;
      for (const PatternArc& arc : a.arcs) bottom = std::max(bottom, arc.r);
      EXPECT_NEAR(bottom - top, slant, 1e-9);
    }
  }
}

}  // namespace
}  // namespace vn::test::cone_cut_test
