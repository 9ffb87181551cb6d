// The flat patterns of the manhole neck, the manhole shell plate and the visor, against 3D
// models built here: the shell or wall cylinder and the part standing on it or sloping to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::manhole_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kGreen = 0x00FF00;

// Runs a kind with its boxes filled without leaving them (the division box keeps its count).
void develop(Scenario& s, const char* menu, const char* ok, const std::vector<int>& boxes,
             const std::vector<double>& values) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose(menu);
    for (size_t i = 0; i < boxes.size(); ++i)
      u.window().box[boxes[i]]->SetText(FormatGeneral(values[i]));
    u.press(ok);
  });
  ASSERT_EQ(s.f->TenkaiOK, -1) << "the check refused the case";
  std::string where;
  EXPECT_TRUE(AllFinite(*s.f, &where)) << where;
}

// The division count to type for the count handed over: the dialog takes the even counts as
// typed.
double typed_count(int n) { return n; }

bool near_point(double x1, double y1, double x2, double y2, double tol) {
  return std::abs(x1 - x2) <= tol && std::abs(y1 - y2) <= tol;
}

// Whether some line of the pattern ends at the point.
bool ends_at(const Pattern& p, double x, double y, double tol) {
  for (const PatternLine& l : p.lines)
    if (near_point(l.x1, l.y1, x, y, tol) || near_point(l.x2, l.y2, x, y, tol)) return true;
  return false;
}

// ---- the manhole neck

struct Neck {
  double l, w, h, r, r2, t;
  int n;
};

// The neck's 3D length below its flat top at the girth position x of the pattern: the wall's
// point there (on the inner corner radius), and how far down from the top a vertical line
// through it meets the shell, a cylinder of radius R about the y axis with its crown at z = R.
double neck_length(const Neck& k, double x) {
  const double c = k.w / 2 - k.r2, rm = k.r2 + k.t / 2, q = kPiTrue / 2 * rm;
  const double girth = 2 * c + 2 * q + k.h - 2 * k.r2;
  const double xx = std::min(x, girth - x);  // the pattern is symmetric about the H side
  double across = k.w / 2;
  if (xx <= c) across = xx;
  else if (xx <= c + q && rm > 0) across = c + k.r2 * std::sin((xx - c) / rm);
  const Cylinder shell{{0, 0, 0}, {0, 1, 0}, k.r};
  const std::vector<double> t = LineCylinder({across, 0, k.r + k.l}, {0, 0, -1}, shell);
  EXPECT_FALSE(t.empty());
  return t.empty() ? 0 : *std::min_element(t.begin(), t.end());
}

void develop_neck(Scenario& s, const Neck& k) {
  develop(s, "menumanhole1", "CmdM1", {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxU2, kBoxBun, kBoxT},
          {k.l, k.w, k.h, k.r, k.r2, typed_count(k.n), k.t});
}

TEST(Manhole1Pattern, TheEdgeAlongTheShellLiesAtTheNecksLengthRoundHalfItsGirth) {
  const Neck cases[] = {
      {100, 400, 600, 1000, 100, 6, 24},
      {0, 400, 600, 1000, 100, 6, 24},     // L = 0: the arcs start on the top edge
      {100, 400, 600, 1000, 0, 6, 8},      // square corners of a thick plate
      {100, 400, 600, 1000, 0, 0, 8},      // square corners, no thickness
      {100, 400, 600, 1000, 200, 6, 24},   // R2 = W / 2: no straight part on the W sides
      {50, 400, 300, 200.001, 100, 3, 2},  // a neck nearly as wide as the shell, N = 2
      {20, 900, 250, 5000, 50, 12, 450},
  };
  for (const Neck& k : cases) {
    SCOPED_TRACE("L " + FormatGeneral(k.l) + " R2 " + FormatGeneral(k.r2) + " T " +
                 FormatGeneral(k.t) + " N " + std::to_string(k.n));
    Scenario s;
    develop_neck(s, k);
    const Form1& f = *s.f;
    const Pattern yellow = PatternOf(f, kYellow);
    const double girth = k.w + k.h - 4 * k.r2 + kPiTrue * (k.r2 + k.t / 2);
    const double tol = 1e-9 * (k.r + k.w + k.h);
    // The top edge is half the girth of the mid-surface.
    EXPECT_TRUE(std::any_of(yellow.lines.begin(), yellow.lines.end(), [&](const PatternLine& l) {
      return near_point(l.x1, l.y1, 0, 0, tol) && near_point(l.x2, l.y2, girth, 0, tol);
    }));
    // Every other point of the outline lies on the edge along the shell (the end edges run from
    // the top edge down to it).
    for (const PatternLine& l : yellow.lines)
      for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        if (std::abs(y) <= tol && !(k.l == 0 && (x <= tol || x >= girth - tol))) continue;
        EXPECT_NEAR(y, neck_length(k, x), tol) << x;
      }
    // The arcs under the W sides are the shell's own circle and meet the corner lines.
    const bool straight_w = k.r2 < k.w / 2;
    ASSERT_EQ(yellow.arcs.size(), straight_w ? 2u : 0u);
    for (const PatternArc& a : yellow.arcs) {
      EXPECT_NEAR(a.r, k.r, tol);
      double sweep = a.end - a.start;
      if (sweep < 0) sweep += 360;
      for (int i = 0; i <= 4; ++i) {
        const double ang = (a.start + sweep * i / 4) * kPiTrue / 180;
        const double x = a.cx + a.r * std::cos(ang), y = a.cy + a.r * std::sin(ang);
        EXPECT_NEAR(y, neck_length(k, x), 1e-7 * k.r) << x;
      }
      const bool first = a.cx < girth / 2;
      const double corner_x = first ? a.ex : a.sx, corner_y = first ? a.ey : a.sy;
      EXPECT_NEAR(corner_x, first ? k.w / 2 - k.r2 : girth - (k.w / 2 - k.r2), 1e-7 * k.r);
      EXPECT_TRUE(ends_at(yellow, corner_x, corner_y, 1e-7 * k.r));
    }
    // Without L the end edges have no length; otherwise they stand at both ends.
    int end_edges = 0;
    for (const PatternLine& l : yellow.lines)
      if (std::abs(l.x1 - l.x2) <= tol && (std::abs(l.x1) <= tol || std::abs(l.x1 - girth) <= tol))
        ++end_edges;
    EXPECT_EQ(end_edges, k.l == 0 ? 0 : 2);
    // The fold lines across the corners: N + 1 at each, from the top down to the shell.
    const Pattern folds = PatternOf(f, kMagenta);
    EXPECT_EQ(folds.lines.size(), 2u * (k.n + 1));
    for (const PatternLine& l : folds.lines) {
      EXPECT_NEAR(l.x1, l.x2, tol);
      EXPECT_NEAR(std::min(l.y1, l.y2), 0, tol);
      EXPECT_NEAR(std::max(l.y1, l.y2), neck_length(k, l.x1), tol);
    }
    // The outline closes.
    EXPECT_TRUE(TraceOutline(*s.f, kYellow).closed);
  }
}

// With square corners every corner line lies at the H side's length: a straight piece of a
// quarter turn of the mid-surface, or nothing at all without thickness.
TEST(Manhole1Pattern, SquareCornersGiveAFlatPieceOfTheirMidSurfaceOrNone) {
  for (double t : {6.0, 0.0}) {
    SCOPED_TRACE(t);
    const Neck k{100, 400, 600, 1000, 0, t, 8};
    Scenario s;
    develop_neck(s, k);
    const double side = k.l + k.r - std::sqrt(k.r * k.r - k.w * k.w / 4);
    double flat = 0;
    for (const PatternLine& l : PatternOf(*s.f, kYellow).lines)
      if (std::abs(l.y1 - side) < 1e-9 && std::abs(l.y2 - side) < 1e-9)
        flat += std::abs(l.x2 - l.x1);
    // The H side and the two corner pieces.
    EXPECT_NEAR(flat, k.h + 2 * (kPiTrue / 2) * (t / 2), 1e-9);
  }
}

// ---- the manhole shell plate

struct Plate {
  double r, h2, h1, r1, r2, w1, w2, t;
  int n;
};

// The signed distance of (x, v) from a rectangle of w x h with corners of radius rc, centred.
double from_rounded_rectangle(double x, double v, double w, double h, double rc) {
  const double qx = std::abs(x) - (w / 2 - rc), qy = std::abs(v) - (h / 2 - rc);
  const double out = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return out + std::min(std::max(qx, qy), 0.0) - rc;
}

// The straight offset across the axis of the 3D point of the shell that the pattern's u unrolls:
// the point at the arc length u on the mid radius, seen along the radius of the plate's middle.
double straight_offset(const Plate& k, double u) {
  const double rn = k.r + k.t / 2;
  const Cylinder shell{{0, 0, 0}, {0, 0, 1}, k.r};
  const P3 p = shell.At({1, 0, 0}, u / rn, 0);
  return p.y;  // the plate's middle lies on the x axis
}

TEST(Manhole2Pattern, EveryPointUnrollsItsStraightOffsetOnTheMidRadius) {
  const Plate cases[] = {
      {1000, 400, 800, 100, 50, 800, 400, 6, 24},
      {1000, 400, 800, 0, 0, 800, 400, 6, 8},       // square corners everywhere
      {1000, 300, 800, 100, 150, 900, 300, 6, 12},  // an opening of four corners only
      {400, 400, 800, 100, 50, 800, 400, 6, 24},    // the plate as wide as the shell
      {400, 400, 400, 100, 200, 800, 800, 0, 2},    // opening as wide as the plate, T = 0
      {1500, 1, 1, 0, 0, 1, 1, 3, 450},
  };
  for (const Plate& k : cases) {
    SCOPED_TRACE("R " + FormatGeneral(k.r) + " W1 " + FormatGeneral(k.w1) + " W2 " +
                 FormatGeneral(k.w2) + " R2 " + FormatGeneral(k.r2));
    Scenario s;
    develop(s, "menumanhole2", "CmdM2",
            {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxU2, kBoxS1, kBoxS2, kBoxBun, kBoxT},
            {k.r, k.h2, k.h1, k.r1, k.r2, k.w1, k.w2, typed_count(k.n), k.t});
    const double tol = 1e-9 * k.r;
    const double rn = k.r + k.t / 2;
    // The opening: every corner of its chain is a point of the 3D rounded rectangle.
    const Pattern opening = PatternOf(*s.f, kGreen);
    double u_max = 0, v_max = 0;
    for (const PatternLine& l : opening.lines)
      for (auto [u, v] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        EXPECT_NEAR(from_rounded_rectangle(straight_offset(k, u), v, k.w2, k.h2, k.r2), 0, tol)
            << u << " " << v;
        u_max = std::max(u_max, std::abs(u));
        v_max = std::max(v_max, std::abs(v));
      }
    EXPECT_NEAR(u_max, rn * std::asin(k.w2 / (2 * k.r)), tol);
    EXPECT_NEAR(v_max, k.h2 / 2, tol);
    // The plate: its sides unroll the 3D edges at the straight offsets +-W1 / 2, its ends lie
    // at +-H1 / 2; its corners are arcs of radius R1 in the flat, meeting the sides and ends.
    const Pattern plate = PatternOf(*s.f, kYellow);
    double left = 0, right = 0;
    for (const PatternLine& l : plate.lines) {
      if (std::abs(l.x1 - l.x2) <= tol) {
        EXPECT_NEAR(std::abs(straight_offset(k, l.x1)), k.w1 / 2, tol);
        EXPECT_NEAR(std::max(std::abs(l.y1), std::abs(l.y2)), k.h1 / 2 - k.r1, tol);
      } else {
        EXPECT_NEAR(std::abs(l.y1), k.h1 / 2, tol);
        EXPECT_NEAR(l.y2, l.y1, tol);
      }
      left = std::min({left, l.x1, l.x2}), right = std::max({right, l.x1, l.x2});
    }
    EXPECT_NEAR(right - left, 2 * rn * std::asin(k.w1 / (2 * k.r)), tol);
    EXPECT_EQ(plate.arcs.size(), k.r1 > 0 ? 4u : 0u);
    for (const PatternArc& a : plate.arcs) {
      EXPECT_NEAR(a.r, k.r1, tol);
      EXPECT_TRUE(ends_at(plate, a.sx, a.sy, 1e-7 * k.r));
      EXPECT_TRUE(ends_at(plate, a.ex, a.ey, 1e-7 * k.r));
    }
    // Both close under the loop engine.
    EXPECT_TRUE(TraceOutline(*s.f, kYellow).closed);
    if (k.w2 > 0) {
      EXPECT_TRUE(TraceOutline(*s.f, kGreen).closed);
    }
  }
}

// ---- the visor

struct Visor {
  double r, w, l, r2, s1, b, t;
  int n;
};

// The visor against the wall, a vertical cylinder of radius R about the z axis: the plate slopes
// at S1 towards the wall, its front edge seen from above on the line y = R + L; each end bends
// down about an axis along the slope with the inner radius R2. For the pattern's column u it
// gives where the front edge lies along the slope (from the flat part's front edge) and the 3D
// distance along the slope from there to the wall.
struct Slant {
  double front, length;
};
Slant visor_slant(const Visor& k, double u) {
  const double th = k.s1 * kPiTrue / 180;
  const P3 down_slope{0, -std::cos(th), std::sin(th)};    // towards the wall
  const P3 bend_normal{0, -std::sin(th), -std::cos(th)};  // square to the plate, downward
  double across = std::abs(u), drop = 0;
  if (across > k.b / 2) {
    const double phi = (across - k.b / 2) / (k.r2 + k.t / 2);
    across = k.b / 2 + k.r2 * std::sin(phi);
    drop = k.r2 * (1 - std::cos(phi));
  }
  const P3 column = P3{across, k.r + k.l, 0} + bend_normal * drop;
  // Along the slope to where the column's front stands above the line y = R + L.
  const double front = ((k.r + k.l) - column.y) / down_slope.y;
  const P3 at_front = column + down_slope * front;
  const Cylinder wall{{0, 0, 0}, {0, 0, 1}, k.r};
  std::vector<double> t = LineCylinder(at_front, down_slope, wall);
  EXPECT_FALSE(t.empty());
  return {front, t.empty() ? 0 : *std::min_element(t.begin(), t.end())};
}

TEST(HisashiPattern, EverySlantLengthIsTheDistanceAlongTheSlopeToTheWall) {
  const Visor cases[] = {
      {200, 250, 300, 30, 10, 200, 3, 24},
      {200, 250, 100, 30, 0, 200, 3, 24},   // flat: the plan distances
      {200, 200, 100, 30, 10, 200, 3, 8},   // W = B: the ends have no width
      {200, 200, 100, 0, 10, 200, 3, 8},    // no bending radius: W = B
      {500, 300, 80, 50, -25, 200, 6, 12},  // W = B + 2 R2: a quarter-turn bend, sloping down
      {125.5, 250, 60, 40, 60, 180, 0, 2},  // nearly the wall's diameter, N = 2
      {1000, 800, 250, 100, 30, 700, 9, 450},
  };
  for (const Visor& k : cases) {
    SCOPED_TRACE("W " + FormatGeneral(k.w) + " B " + FormatGeneral(k.b) + " R2 " +
                 FormatGeneral(k.r2) + " S1 " + FormatGeneral(k.s1));
    Scenario s;
    develop(s, "menuHisashi", "CmdHisashi",
            {kBoxSD, kBoxD, kBoxH, kBoxU1, kBoxS1, kBoxS2, kBoxBun, kBoxT},
            {k.r, k.w, k.l, k.r2, k.s1, k.b, typed_count(k.n), k.t});
    const double tol = 1e-9 * (k.r + k.l);
    // The division lines, fold lines and the middle line, and the two end edges, each span one
    // column from the front edge to the wall.
    std::vector<PatternLine> columns = PatternOf(*s.f, kMagenta).lines;
    const Pattern outline = PatternOf(*s.f, kYellow);
    double end_u = 0;
    for (const PatternLine& l : outline.lines)
      if (std::abs(l.x1 - l.x2) <= tol) columns.push_back(l), end_u = std::max(end_u, l.x1);
    EXPECT_EQ(columns.size(), 2u * (k.n - 1) + 1 + 2 * k.n + 2);
    for (const PatternLine& l : columns) {
      EXPECT_NEAR(l.x1, l.x2, tol);
      const Slant want = visor_slant(k, l.x1);
      EXPECT_NEAR(std::min(l.y1, l.y2), want.front, tol) << l.x1;
      EXPECT_NEAR(std::abs(l.y2 - l.y1), want.length, tol) << l.x1;
      if (k.s1 == 0) {
        const double x = l.x1;
        if (std::abs(x) <= k.b / 2) {
          EXPECT_NEAR(want.length, k.r + k.l - std::sqrt(k.r * k.r - x * x), tol);
        }
      }
    }
    // The ends unrolled on the mid-surface: the whole bend angle makes W seen from above.
    const double psi = k.r2 > 0 ? std::asin((k.w - k.b) / 2 / k.r2) : 0;
    EXPECT_NEAR(end_u, k.b / 2 + psi * (k.r2 + k.t / 2), tol);
    EXPECT_TRUE(TraceOutline(*s.f, kYellow).closed);
  }
}

}  // namespace
}  // namespace vn::test::manhole_test
