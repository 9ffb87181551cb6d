// One turn of a screw flight developed flat: its edges against the lengths of the helices they
// come from, its width against the flight's, and the near-constant taper against the exact
// sector of the constant diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::screw_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;

struct Screw {
  double sd, d1, d2, p;
};

std::string name(const Screw& c) {
  return "SD " + FormatGeneral(c.sd) + " D1 " + FormatGeneral(c.d1) + " D2 " + FormatGeneral(c.d2) +
         " P " + FormatGeneral(c.p);
}

Pattern develop(Scenario& s, const Screw& c) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnuSc");
    u.type(kBoxSD, FormatGeneral(c.sd));
    u.type(kBoxD, FormatGeneral(c.d1));
    u.type(kBoxH, FormatGeneral(c.d2));
    u.type(kBoxU1, FormatGeneral(c.p));
    // A box left evaluates its formula to five decimals; D1 keeps all its digits as the dialog
    // shows a remembered value, in a box the focus has left (it is now in the first box).
    u.window().txtd->SetText(FormatGeneral(c.d1));
    u.press("CmdSc");
  });
  EXPECT_DOUBLE_EQ(s.f->TenkaiD, c.d1);
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
  return PatternOf(*s.f, kYellow);
}

// The length of one turn of the curve at the radius r(u) (u from 0 to 1 over the turn) rising by
// the pitch, summed over fine chords.
double helix_length(const std::function<double(double)>& r, double pitch) {
  constexpr int n = 200000;
  double len = 0;
  P3 last{r(0), 0, 0};
  for (int i = 1; i <= n; ++i) {
    const double u = static_cast<double>(i) / n, a = 2 * kPiTrue * u;
    const P3 at{r(u) * std::cos(a), r(u) * std::sin(a), pitch * u};
    len += Distance(last, at);
    last = at;
  }
  return len;
}

double sweep_of(const PatternArc& a) {
  double sweep = a.end - a.start;
  if (sweep <= 0) sweep += 360;
  return sweep;
}

double arc_length(const PatternArc& a) { return a.r * sweep_of(a) * kPiTrue / 180; }

using Pt = std::pair<double, double>;

double dist(Pt a, Pt b) { return std::hypot(a.first - b.first, a.second - b.second); }

// The points of a chain of arcs in their order along the chain: its first end, then the far end
// of each arc.
std::vector<Pt> chain_points(const std::vector<PatternArc>& arcs) {
  std::vector<Pt> p;
  if (arcs.empty()) return p;
  Pt s0{arcs[0].sx, arcs[0].sy}, e0{arcs[0].ex, arcs[0].ey};
  Pt next = arcs.size() > 1 ? Pt{arcs[1].sx, arcs[1].sy} : e0;
  Pt next2 = arcs.size() > 1 ? Pt{arcs[1].ex, arcs[1].ey} : e0;
  const bool forward = std::min(dist(e0, next), dist(e0, next2)) < 1e-6;
  p.push_back(forward ? s0 : e0);
  for (const PatternArc& a : arcs) {
    const Pt s{a.sx, a.sy}, e{a.ex, a.ey};
    EXPECT_TRUE(dist(p.back(), s) < 1e-6 || dist(p.back(), e) < 1e-6) << "the chain breaks";
    p.push_back(dist(p.back(), s) < 1e-6 ? e : s);
  }
  return p;
}

TEST(ScrewFlight, AConstantDiameterDevelopsIntoASectorWithTheHelicesAsItsArcs) {
  Scenario s;
  const Screw c{50, 150, 150, 100};
  const Pattern p = develop(s, c);
  ASSERT_EQ(p.arcs.size(), 2u);
  ASSERT_EQ(p.lines.size(), 2u);
  const double inner = helix_length([&](double) { return c.sd / 2; }, c.p);
  const double outer = helix_length([&](double) { return c.d1 / 2; }, c.p);
  EXPECT_NEAR(inner, 186.2096, 1e-4);
  EXPECT_NEAR(outer, 481.7324, 1e-4);
  EXPECT_NEAR(arc_length(p.arcs[0]) / inner, 1, 1e-9);
  EXPECT_NEAR(arc_length(p.arcs[1]) / outer, 1, 1e-9);
  for (const PatternArc& a : p.arcs) {
    EXPECT_NEAR(a.cx, 0, 1e-12);
    EXPECT_NEAR(a.cy, 0, 1e-12);
    EXPECT_NEAR(a.start, 0, 1e-12);
    EXPECT_NEAR(360 - sweep_of(a), 21.3558, 1e-4);  // the gap
  }
  for (const PatternLine& l : p.lines) EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 50, 1e-9);
  const TracedOutline loop = TraceOutline(*s.f, kYellow);
  EXPECT_TRUE(loop.closed);
  EXPECT_EQ(loop.elements, 4);
}

TEST(ScrewFlight, TheSectorClosesAsThePitchShrinksAndOpensAsItGrows) {
  double last = 360;
  for (double pitch : {1.0, 50.0, 100.0, 400.0, 2000.0}) {
    SCOPED_TRACE(pitch);
    Scenario s;
    const Pattern p = develop(s, {50, 150, 150, pitch});
    ASSERT_EQ(p.arcs.size(), 2u);
    const double sweep = sweep_of(p.arcs[0]);
    EXPECT_LT(sweep, last);
    if (pitch == 1.0) {
      EXPECT_GT(sweep, 359.9);
    }
    last = sweep;
  }
}

TEST(ScrewFlight, ANearlyConstantTaperLaysTheEdgesOnTheSectorsCircles) {
  Scenario s;
  const Screw c{50, 150.0000001, 150, 100};
  const Pattern p = develop(s, c);
  ASSERT_EQ(p.arcs.size(), 200u);
  ASSERT_EQ(p.lines.size(), 2u);
  const PatternLine& first = p.lines[0];
  EXPECT_NEAR(first.x1, -(c.d1 - c.sd) / 2, 1e-9);
  EXPECT_NEAR(first.y1, 0, 1e-12);
  EXPECT_NEAR(first.x2, 0, 1e-12);
  EXPECT_NEAR(first.y2, 0, 1e-12);
  // Every step is congruent, so both edges lie on two concentric circles: about the centre the
  // first inner arc has.
  const std::vector<PatternArc> inner(p.arcs.begin(), p.arcs.begin() + 100);
  const std::vector<PatternArc> outer(p.arcs.begin() + 100, p.arcs.end());
  const Pt centre{inner[0].cx, inner[0].cy};
  const double r_in = dist(centre, {first.x1, first.y1});
  const double r_out = dist(centre, {first.x2, first.y2});
  EXPECT_NEAR(centre.first, -81.505, 1e-3);
  EXPECT_NEAR(centre.second, 0.048, 1e-3);
  EXPECT_NEAR(r_in, 31.505, 1e-3);
  EXPECT_NEAR(r_out, 81.505, 1e-3);
  for (const Pt& q : chain_points(inner)) EXPECT_NEAR(dist(centre, q), r_in, 1e-6);
  for (const Pt& q : chain_points(outer)) EXPECT_NEAR(dist(centre, q), r_out, 1e-6);
  // The exact sector of the constant diameter, elsewhere in the drawing, has the same radii.
  Scenario exact;
  const Pattern sector = develop(exact, {50, 150, 150, 100});
  ASSERT_EQ(sector.arcs.size(), 2u);
  EXPECT_NEAR(sector.arcs[0].r, r_in, 1e-3);
  EXPECT_NEAR(sector.arcs[1].r, r_out, 1e-3);
}

TEST(ScrewFlight, ATaperedFlightKeepsTheInnerHelixAndTheWidthAtEachStep) {
  for (const Screw& c : {Screw{50, 200, 150, 100}, Screw{80, 400, 150, 300}}) {
    SCOPED_TRACE(name(c));
    Scenario s;
    const Pattern p = develop(s, c);
    ASSERT_EQ(p.arcs.size(), 200u);
    ASSERT_EQ(p.lines.size(), 2u);
    const std::vector<PatternArc> inner(p.arcs.begin(), p.arcs.begin() + 100);
    const std::vector<PatternArc> outer(p.arcs.begin() + 100, p.arcs.end());
    double inner_len = 0, outer_len = 0;
    for (const PatternArc& a : inner) inner_len += arc_length(a);
    for (const PatternArc& a : outer) outer_len += arc_length(a);
    const double helix = helix_length([&](double) { return c.sd / 2; }, c.p);
    EXPECT_NEAR(inner_len / helix, 1, 1e-4);
    const double taper =
        helix_length([&](double u) { return c.d1 / 2 - u * (c.d1 - c.d2) / 2; }, c.p);
    EXPECT_NEAR(outer_len / taper, 1, 1e-4);
    // Across the flight at every second step: the width of the blade there.
    const std::vector<Pt> in = chain_points(inner), out = chain_points(outer);
    ASSERT_EQ(in.size(), 101u);
    ASSERT_EQ(out.size(), 101u);
    for (int j = 0; j <= 100; ++j) {
      const double width = (c.d1 / 2 - j * (c.d1 - c.d2) / 200) - c.sd / 2;
      EXPECT_NEAR(dist(in[j], out[j]), width, 1e-9 * c.d1) << j;
    }
    const TracedOutline loop = TraceOutline(*s.f, kYellow);
    EXPECT_TRUE(loop.closed);
    EXPECT_EQ(loop.elements, 202);
  }
}

TEST(ScrewFlight, AStepTooFlatForAnArcIsStoredAsItsChordAndTheOutlineStillCloses) {
  // A pitch so long that the developed edges bend on radii beyond the arc store's limit.
  Scenario s;
  const Screw c{50, 200, 150, 100000};
  const Pattern p = develop(s, c);
  EXPECT_TRUE(p.arcs.empty());
  ASSERT_EQ(p.lines.size(), 202u);
  double inner = 0;
  for (std::size_t i = 0; i < 100; ++i) {
    const PatternLine& l = p.lines[i];
    inner += std::hypot(l.x2 - l.x1, l.y2 - l.y1);
  }
  // Each chord spans two steps of the inner helix, so falls short of it by next to nothing.
  EXPECT_NEAR(inner / helix_length([&](double) { return c.sd / 2; }, c.p), 1, 1e-8);
  const TracedOutline loop = TraceOutline(*s.f, kYellow);
  EXPECT_TRUE(loop.closed);
  EXPECT_EQ(loop.elements, 202);
}

TEST(ScrewFlight, AnOuterDiameterFallingToTheShaftOrBelowStoresNothingUnsound) {
  for (const Screw& c : {Screw{50, 150, 50, 100}, Screw{50, 150, 0, 100}, Screw{50, 51, 1, 1}}) {
    SCOPED_TRACE(name(c));
    Scenario s;
    const Pattern p = develop(s, c);
    EXPECT_FALSE(p.arcs.empty());
  }
}

}  // namespace
}  // namespace vn::test::screw_test
