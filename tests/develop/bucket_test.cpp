// The bucket developed: its front, back and side pieces and its plan measured against a model
// of the body built here from the two trapezoids in space, for both kinds of corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "develop/development.h"
#include "develop/dialog/form2.h"
#include "state/form1.h"
#include "support/develop_kit.h"
#include "support/scenario.h"

namespace vn::test::bucket_test {
namespace {

constexpr double kPiTrue = 3.14159265358979323846;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kGreen = 0x00FF00;

using Pt = std::pair<double, double>;

struct Body {
  double A, B, AX, SA, SB, DY, H;
  int N;
  double T, rp, up;
  std::string name() const {
    return "A " + FormatGeneral(A) + " B " + FormatGeneral(B) + " AX " + FormatGeneral(AX) +
           " SA " + FormatGeneral(SA) + " SB " + FormatGeneral(SB) + " DY " + FormatGeneral(DY) +
           " H " + FormatGeneral(H) + " N " + std::to_string(N) + " T " + FormatGeneral(T) +
           " rp " + FormatGeneral(rp) + " up " + FormatGeneral(up);
  }
};

// Typed into the dialog as a user does; `pipe` chooses "パイプ径の角".
void develop(Scenario& s, const Body& b, bool pipe) {
  RunDevelopDialog(s, [&](DialogUser& u) {
    u.choose("mnuDkakukaku");
    const std::map<int, double> v = {{kBoxSD, b.A},  {kBoxD, b.B},   {kBoxH, b.H},   {kBoxU1, b.AX},
                                     {kBoxU2, b.SA}, {kBoxS1, b.SB}, {kBoxS2, b.DY}, {kBoxT, b.T},
                                     {kBoxR1, b.rp}, {kBoxEt, b.up}};
    for (const auto& [box, x] : v) u.type(box, FormatGeneral(x));
    if (pipe) u.select("Optk1");
    u.window().TXTBUN->SetText(std::to_string(b.N));
    u.press("CmdBaket");
    ASSERT_FALSE(u.window().form.Visible()) << "the check refused " << b.name();
  });
}

// ---- the model: the sharp trapezoids at z 0 and z H, corners 0 front left, 1 front right,
// 2 back right, 3 back left

struct Model {
  P3 K[4], Tp[4];
  double alpha;  // inside angle of the front corners
};

Model model_of(const Body& b) {
  Model m{};
  m.alpha = std::atan2(2 * b.B, b.A - b.AX);
  const double ao = b.SA - 2 * b.SB * (b.A - b.AX) / (2 * b.B);
  m.K[0] = {-b.A / 2, 0, 0}, m.K[1] = {b.A / 2, 0, 0};
  m.K[2] = {b.AX / 2, b.B, 0}, m.K[3] = {-b.AX / 2, b.B, 0};
  m.Tp[0] = {-b.SA / 2, b.DY, b.H}, m.Tp[1] = {b.SA / 2, b.DY, b.H};
  m.Tp[2] = {ao / 2, b.DY + b.SB, b.H}, m.Tp[3] = {-ao / 2, b.DY + b.SB, b.H};
  return m;
}

P3 unit(P3 v) { return v * (1 / Norm(v)); }

// Where the line p + t d meets the plane z = z0.
P3 at_height(P3 p, P3 d, double z0) { return p + d * ((z0 - p.z) / d.z); }

// The true height of a wall: the distance between its bottom and top sides.
double wall_height(P3 bottom_a, P3 bottom_b, P3 top) {
  const P3 e = unit(bottom_b - bottom_a);
  const P3 v = top - bottom_a;
  return Norm(v - e * Dot(v, e));
}

// A corner of the left side as a straight pipe of radius r in the wedge of its two walls, the
// end wall (front or back) and the side wall, along the line where they meet.
struct PipeModel {
  P3 axis;               // unit, upwards along the corner line
  double inside = 0;     // the walls' angle across the axis
  double bend = 0;       // 180 degrees less it, radians
  P3 end_dir, side_dir;  // across the axis, from the corner line into each wall
  P3 corner;             // the bottom corner
  P3 centre;             // a point of the pipe's axis
  // The tangent lines on the end wall and the side wall, at z 0 and z H.
  P3 end_bottom, end_top, side_bottom, side_top;
  double ruling = 0;  // length of the corner line between the planes
};

PipeModel pipe_model(P3 corner, P3 top, P3 along_end, P3 along_side, double r, double h) {
  PipeModel p;
  p.corner = corner;
  p.axis = unit(top - corner);
  p.ruling = Distance(top, corner);
  auto across = [&](P3 v) { return unit(v - p.axis * Dot(v, p.axis)); };
  p.end_dir = across(along_end);
  p.side_dir = across(along_side);
  p.inside = std::acos(std::clamp(Dot(p.end_dir, p.side_dir), -1.0, 1.0));
  p.bend = kPiTrue - p.inside;
  const double touch = r / std::tan(p.inside / 2);
  p.centre = corner + unit(p.end_dir + p.side_dir) * (r / std::sin(p.inside / 2));
  p.end_bottom = at_height(corner + p.end_dir * touch, p.axis, 0);
  p.end_top = at_height(corner + p.end_dir * touch, p.axis, h);
  p.side_bottom = at_height(corner + p.side_dir * touch, p.axis, 0);
  p.side_top = at_height(corner + p.side_dir * touch, p.axis, h);
  return p;
}

// The pipe's section of radius r with the plane z0, at the section angle turned from the end
// wall's touching line towards the side wall's by `turn`.
P3 pipe_point(const PipeModel& p, double r, double turn, double z0) {
  // Across the axis, from the pipe's axis to where it touches each wall.
  auto to_wall = [](P3 wall, P3 other) { return unit(other - wall * Dot(other, wall)) * -1; };
  const P3 to_end = to_wall(p.end_dir, p.side_dir), to_side = to_wall(p.side_dir, p.end_dir);
  const P3 towards = unit(to_side - to_end * Dot(to_side, to_end));
  const P3 radial = to_end * std::cos(turn) + towards * std::sin(turn);
  return at_height(p.centre + radial * r, p.axis, z0);
}

// How far along the axis the section with z 0 lies from the end wall's touching line of the
// pipe of radius r, at section angle `turn`: positive upwards.
double along_axis(const PipeModel& p, double r, double turn) {
  return Dot(pipe_point(p, r, turn, 0) - pipe_point(p, r, 0, 0), p.axis);
}

// ---- the pattern read back

double dist(Pt a, Pt b) { return std::hypot(a.first - b.first, a.second - b.second); }

// The magenta lines: each piece's centre line, then the strip chains of its left and its right
// corner; then the plan's touching lines.
struct Pieces {
  PatternLine front_centre{}, back_centre{};
  StripChain front_left, front_right, back_left, back_right;
  std::vector<PatternLine> plan;
};

Pieces pieces_of(const Form1& f, int n) {
  const Pattern m = PatternOf(f, kMagenta);
  Pieces p;
  const std::size_t per = 2 * n + 1;
  if (m.lines.size() < 2 + 4 * per) return p;
  auto chain = [&](std::size_t at) {
    return StripChainOf({m.lines.begin() + at, m.lines.begin() + at + per}, n);
  };
  p.front_centre = m.lines[0];
  p.front_left = chain(1);
  p.front_right = chain(1 + per);
  p.back_centre = m.lines[1 + 2 * per];
  p.back_left = chain(2 + 2 * per);
  p.back_right = chain(2 + 3 * per);
  p.plan.assign(m.lines.begin() + 2 + 4 * per, m.lines.end());
  return p;
}

bool has_line(const Pattern& p, Pt a, Pt b, double tol = 1e-7) {
  for (const PatternLine& l : p.lines) {
    const Pt s{l.x1, l.y1}, e{l.x2, l.y2};
    if ((dist(s, a) < tol && dist(e, b) < tol) || (dist(s, b) < tol && dist(e, a) < tol))
      return true;
  }
  return false;
}

// A planar four-sided piece, developed, against its corners in space: four sides and a
// diagonal fix it.
void expect_quad(const char* what, Pt a, Pt b, Pt c, Pt d, P3 A, P3 B, P3 C, P3 D) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(dist(a, b), Distance(A, B), 1e-9) << "first side";
  EXPECT_NEAR(dist(b, c), Distance(B, C), 1e-9) << "second side";
  EXPECT_NEAR(dist(c, d), Distance(C, D), 1e-9) << "third side";
  EXPECT_NEAR(dist(d, a), Distance(D, A), 1e-9) << "fourth side";
  EXPECT_NEAR(dist(a, c), Distance(A, C), 1e-9) << "diagonal";
}

// The side wall: the four yellow lines after both pieces' outlines, P1-P2, P1-P4, P3-P4, P3-P2.
struct SideWall {
  Pt p1, p2, p3, p4;
};
bool side_wall_of(const Form1& f, SideWall& w) {
  // The wall's lines are the last four yellow lines before the plan's eight sides, each stored
  // either way round.
  const Pattern y = PatternOf(f, kYellow);
  if (y.lines.size() < 12) return false;
  const std::size_t at = y.lines.size() - 12;
  auto ends = [&](std::size_t k) {
    const PatternLine& l = y.lines[at + k];
    return std::pair<Pt, Pt>{{l.x1, l.y1}, {l.x2, l.y2}};
  };
  auto other = [](const std::pair<Pt, Pt>& l, Pt p) {
    return dist(l.first, p) < 1e-7 ? l.second : l.first;
  };
  const auto l12 = ends(0), l14 = ends(1), l34 = ends(2);
  w.p1 = dist(l12.first, l14.first) < 1e-7 || dist(l12.first, l14.second) < 1e-7 ? l12.first
                                                                                 : l12.second;
  w.p2 = other(l12, w.p1);
  w.p4 = other(l14, w.p1);
  w.p3 = other(l34, w.p4);
  return true;
}

// Every piece's outline closes under the loop engine; the plan's eight sides are all the
// yellow left over; nothing stored is NaN.
void expect_closed_pieces(Form1& f) {
  const Pattern y = PatternOf(f, kYellow);
  const std::vector<TracedChain> chains = TraceOutlines(f, kYellow);
  ASSERT_GE(chains.size(), 3u);
  std::size_t in_pieces = 0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(chains[k].closed) << "piece " << k;
    in_pieces += chains[k].lines.size() + chains[k].arcs.size();
  }
  EXPECT_EQ(in_pieces + 8, y.lines.size() + y.arcs.size());
  std::string where;
  EXPECT_TRUE(AllFinite(f, &where)) << where;
}

std::vector<Pt> points(const StripChain& c, bool top) { return top ? c.T : c.B; }

// The curved edges pass through the strip lines' ends.
void expect_edges_through_strips(const Form1& f, const Pieces& p) {
  const Pattern y = PatternOf(f, kYellow);
  for (const StripChain* c : {&p.front_left, &p.front_right, &p.back_left, &p.back_right})
    for (bool top : {false, true}) EXPECT_EQ(ChainMisses(y, points(*c, top), 1e-6), "");
}

std::vector<double> bend_line(const std::string& text) {
  static const std::regex kAngle("＝([-0-9.E+]+)");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kAngle);
       it != std::sregex_iterator(); ++it)
    v.push_back(std::stod((*it)[1]));
  return v;
}

// ---- pipe corners

struct PipeBody {
  Body b;
  PipeModel front, back;  // corners 0 and 3
};

PipeBody pipe_body(const Body& b) {
  const Model m = model_of(b);
  PipeBody p{b, {}, {}};
  p.front = pipe_model(m.K[0], m.Tp[0], m.K[1] - m.K[0], m.K[3] - m.K[0], b.rp, b.H);
  p.back = pipe_model(m.K[3], m.Tp[3], m.K[2] - m.K[3], m.K[0] - m.K[3], b.rp, b.H);
  return p;
}

P3 mirror3(P3 p) { return {-p.x, p.y, p.z}; }

// A corner piece: every strip line as long as the corner line, parallel to the first, the
// strips as wide as their share of the plate's mid-surface round the bend, and the bottom ends
// sliding along the strip lines as the bottom plane cuts the pipe.
void expect_pipe_strips(const StripChain& c, const PipeModel& pm, const Body& b) {
  const int n = b.N;
  const double r = b.rp + b.T / 2;
  const double width = std::floor(10000 * r * pm.bend / n) / 10000;
  const Pt b0 = c.B[0], t0 = c.T[0];
  const Pt dir{(t0.first - b0.first) / pm.ruling, (t0.second - b0.second) / pm.ruling};
  double across_last = 0;
  for (int i = 0; i <= n; ++i) {
    const Pt bi = c.B[i], ti = c.T[i];
    EXPECT_NEAR(dist(bi, ti), pm.ruling, 1e-9) << "strip line " << i;
    EXPECT_NEAR((ti.first - bi.first) * dir.second - (ti.second - bi.second) * dir.first, 0, 1e-9)
        << "parallel " << i;
    const double dx = bi.first - b0.first, dy = bi.second - b0.second;
    const double across = std::abs(dx * dir.second - dy * dir.first);
    EXPECT_NEAR(across, i * width, 1e-9) << "across " << i;
    EXPECT_NEAR(dx * dir.first + dy * dir.second, along_axis(pm, r, i * pm.bend / n), 1e-9)
        << "along " << i;
    across_last = across;
  }
  // The plate's width round the corner, rounded down by at most 0.0001 a strip.
  EXPECT_LE(across_last, r * pm.bend + 1e-9);
  EXPECT_GE(across_last, r * pm.bend - 1e-4 * n);
}

void expect_pipe_bucket(Form1& f, const Body& b) {
  const PipeBody pb = pipe_body(b);
  const int n = b.N;
  ASSERT_EQ(f.KakuKakuKijun, 1);

  // The bend angles as the walls' planes give them.
  const std::vector<double> shown = bend_line(f.Text1->Text());
  ASSERT_EQ(shown.size(), 2u) << f.Text1->Text();
  // Rounded to the nearest thousandth of a degree, as a press-brake operator reads them.
  EXPECT_NEAR(shown[0], std::round(pb.front.bend / kPiTrue * 180 * 1000) / 1000, 1e-9);
  EXPECT_NEAR(shown[1], std::round(pb.back.bend / kPiTrue * 180 * 1000) / 1000, 1e-9);

  const Pieces p = pieces_of(f, n);
  ASSERT_FALSE(p.front_left.B.empty());
  expect_pipe_strips(p.front_left, pb.front, b);
  expect_pipe_strips(p.front_right, pb.front, b);
  expect_pipe_strips(p.back_left, pb.back, b);
  expect_pipe_strips(p.back_right, pb.back, b);

  // The walls between the lines where the pipes touch them.
  const PipeModel &fm = pb.front, &bm = pb.back;
  expect_quad("front wall", p.front_left.B[0], p.front_right.B[0], p.front_right.T[0],
              p.front_left.T[0], fm.end_bottom, mirror3(fm.end_bottom), mirror3(fm.end_top),
              fm.end_top);
  expect_quad("back wall", p.back_left.B[0], p.back_right.B[0], p.back_right.T[0], p.back_left.T[0],
              bm.end_bottom, mirror3(bm.end_bottom), mirror3(bm.end_top), bm.end_top);
  SideWall w;
  ASSERT_TRUE(side_wall_of(f, w));
  expect_quad("side wall", w.p1, w.p2, w.p3, w.p4, fm.side_bottom, bm.side_bottom, bm.side_top,
              fm.side_top);

  // The plan: each corner's curves are the pipe's sections with the two planes, from wall to
  // wall.
  const Pattern g = PatternOf(f, kGreen);
  for (const PipeModel* pm : {&fm, &bm}) {
    for (double z : {0.0, b.H}) {
      std::vector<Pt> left, right;
      for (int i = 0; i <= n; ++i) {
        const P3 q = pipe_point(*pm, b.rp, i * pm->bend / n, z);
        left.emplace_back(q.x, q.y);
        right.emplace_back(-q.x, q.y);
      }
      EXPECT_EQ(ChainMisses(g, left, 1e-6), "") << "z " << z;
      EXPECT_EQ(ChainMisses(g, right, 1e-6), "") << "z " << z;
    }
  }
  const Pattern y = PatternOf(f, kYellow);
  auto flat = [](P3 q) { return Pt{q.x, q.y}; };
  EXPECT_TRUE(has_line(y, flat(fm.end_bottom), flat(mirror3(fm.end_bottom))));
  EXPECT_TRUE(has_line(y, flat(bm.end_top), flat(mirror3(bm.end_top))));
  EXPECT_TRUE(has_line(y, flat(fm.side_bottom), flat(bm.side_bottom)));
  EXPECT_TRUE(has_line(y, flat(mirror3(fm.side_top)), flat(mirror3(bm.side_top))));

  expect_edges_through_strips(f, p);
  expect_closed_pieces(f);
}

TEST(BucketPipe, AStraightBoxBendsAtRightAnglesAndDevelopsIntoRectangles) {
  const Body b{400, 300, 400, 400, 300, 0, 250, 24, 3, 20, 20};
  Scenario s;
  develop(s, b, true);
  Form1& f = *s.f;
  EXPECT_EQ(f.Text1->Text(), "下辺曲げ角度＝90　上辺曲げ角度＝90");
  const Pieces p = pieces_of(f, b.N);
  const double width = std::floor(10000 * (b.rp + b.T / 2) * kPiTrue / 2 / b.N) / 10000;
  for (const StripChain* c : {&p.front_left, &p.front_right, &p.back_left, &p.back_right}) {
    for (int i = 0; i <= b.N; ++i) EXPECT_NEAR(dist(c->B[i], c->T[i]), b.H, 1e-9);
    // A rectangle N strips wide and H high.
    EXPECT_NEAR(dist(c->B[0], c->B[b.N]), b.N * width, 1e-9);
    EXPECT_NEAR(dist(c->B[0], c->T[b.N]), std::hypot(b.N * width, b.H), 1e-9);
  }
  for (const StripChain* l : {&p.front_left, &p.back_left}) {
    const StripChain* r = l == &p.front_left ? &p.front_right : &p.back_right;
    EXPECT_NEAR(dist(l->B[0], r->B[0]), b.A - 2 * b.rp, 1e-9);
    EXPECT_NEAR(dist(l->B[0], r->T[0]), std::hypot(b.A - 2 * b.rp, b.H), 1e-9);
  }
  SideWall w;
  ASSERT_TRUE(side_wall_of(f, w));
  EXPECT_NEAR(dist(w.p1, w.p2), b.B - 2 * b.rp, 1e-9);
  EXPECT_NEAR(dist(w.p1, w.p4), b.H, 1e-9);
  EXPECT_NEAR(dist(w.p1, w.p3), std::hypot(b.B - 2 * b.rp, b.H), 1e-9);
  // Vertical walls: no touching line in the plan.
  EXPECT_TRUE(p.plan.empty());
  expect_pipe_bucket(f, b);
}

TEST(BucketPipe, EachCornerBendsByTheAngleBetweenItsWallsAndFollowsItsPipe) {
  const Body bodies[] = {
      {600, 500, 500, 400, 300, 100, 300, 24, 3, 20, 20},
      {600, 500, 500, 400, 300, 0, 300, 24, 0, 20, 20},    // front wall upright
      {600, 400, 560, 500, 300, -40, 250, 16, 2, 15, 15},  // front wall leaning out
      {500, 300, 300, 420, 280, 60, 280, 12, 4, 25, 25},   // top behind the bottom: DY + SB > B
      {400, 300, 400, 400, 250, 30, 200, 8, 2, 20,
       20},  // A = SA with DY: the front wall upright in x
      {400, 300, 400, 400, 250, -30, 200, 8, 2, 20, 20},
      {600, 500, 500, 600, 300, 40, 300, 16, 3, 20, 20},  // A = SA, the legs leaning
      {600, 500, 500, 600, 300, -40, 300, 16, 3, 20, 20},
      {600, 500, 400, 560, 300, 40, 300, 20, 3, 20, 20},   // AX < ao: the back wider at the top
      {600, 500, 400, 580, 400, 300, 300, 20, 1, 10, 10},  // AX < ao, top outside the legs
      {500, 400, 300, 500, 200, 0, 150, 2, 0, 30, 30},     // one arc a curve
  };
  for (const Body& b : bodies) {
    SCOPED_TRACE(b.name());
    Scenario s;
    develop(s, b, true);
    expect_pipe_bucket(*s.f, b);
  }
}

// ---- round cuts

struct RoundModel {
  // Corners 0 and 3: the arcs' points 0..N on the plate's mid-surface, from the end side on,
  // at the bottom and the top; where each arc touches the sides, of the inside radii.
  std::vector<P3> front_bottom, front_top, back_bottom, back_top;
  P3 fb_end, ft_end, fb_side, ft_side, bb_end, bt_end, bb_side, bt_side;
  double r = 0, u = 0;  // the mid-surface radii
};

RoundModel round_model(const Body& b) {
  const Model m = model_of(b);
  RoundModel rm;
  const double walls = b.H / wall_height(m.K[0], m.K[1], m.Tp[0]) +
                       b.H / wall_height(m.K[3], m.K[2], m.Tp[3]) +
                       2 * b.H / wall_height(m.K[0], m.K[3], m.Tp[0]);
  const double grow = b.T / 2 * walls / 4;
  rm.r = b.rp + grow, rm.u = b.up + grow;
  const P3 x{1, 0, 0};
  const P3 leg = unit(m.K[3] - m.K[0]);                    // from the front to the back
  const double front = kPiTrue - m.alpha, back = m.alpha;  // the arcs' turns
  // From a corner, the sides' touching points lie r / tan(half the inside angle) along them.
  const double tf = 1 / std::tan(m.alpha / 2), tb = 1 / std::tan((kPiTrue - m.alpha) / 2);
  rm.fb_end = m.K[0] + x * (b.rp * tf), rm.ft_end = m.Tp[0] + x * (b.up * tf);
  rm.fb_side = m.K[0] + leg * (b.rp * tf), rm.ft_side = m.Tp[0] + leg * (b.up * tf);
  rm.bb_end = m.K[3] + x * (b.rp * tb), rm.bt_end = m.Tp[3] + x * (b.up * tb);
  rm.bb_side = m.K[3] - leg * (b.rp * tb), rm.bt_side = m.Tp[3] - leg * (b.up * tb);
  // Each arc leaves its end side's touching point towards the corner and bends into the
  // outline: inwards is +y at the front, -y at the back.
  auto arc = [&](P3 start, double radius, double turn, double inwards) {
    std::vector<P3> pts;
    for (int i = 0; i <= b.N; ++i) {
      const double t = i * turn / b.N;
      pts.push_back(start + P3{-radius * std::sin(t), inwards * radius * (1 - std::cos(t)), 0});
    }
    return pts;
  };
  rm.front_bottom = arc(rm.fb_end, rm.r, front, 1);
  rm.front_top = arc(rm.ft_end, rm.u, front, 1);
  rm.back_bottom = arc(rm.bb_end, rm.r, back, -1);
  rm.back_top = arc(rm.bt_end, rm.u, back, -1);
  return rm;
}

void expect_triangulated(const StripChain& c, const std::vector<P3>& bottom,
                         const std::vector<P3>& top, double r, double u, double turn, int n) {
  for (int i = 0; i <= n; ++i) {
    EXPECT_NEAR(dist(c.B[i], c.T[i]), Distance(bottom[i], top[i]), 1e-9) << "strip line " << i;
    if (i == n) continue;
    EXPECT_NEAR(dist(c.B[i], c.T[i + 1]), Distance(bottom[i], top[i + 1]), 1e-9)
        << "diagonal " << i;
    // Along the edges each strip is as wide as its share of the arc.
    EXPECT_NEAR(dist(c.B[i], c.B[i + 1]), r * turn / n, 1e-9) << "bottom " << i;
    EXPECT_NEAR(dist(c.T[i], c.T[i + 1]), u * turn / n, 1e-9) << "top " << i;
  }
}

void expect_round_bucket(Form1& f, const Body& b) {
  ASSERT_EQ(f.KakuKakuKijun, 2);
  const Model m = model_of(b);
  const RoundModel rm = round_model(b);
  const int n = b.N;
  const Pieces p = pieces_of(f, n);
  ASSERT_FALSE(p.front_left.B.empty());
  const double front = kPiTrue - m.alpha, back = m.alpha;
  for (const StripChain* c : {&p.front_left, &p.front_right}) {
    SCOPED_TRACE(c == &p.front_left ? "front left" : "front right");
    expect_triangulated(*c, rm.front_bottom, rm.front_top, rm.r, rm.u, front, n);
  }
  for (const StripChain* c : {&p.back_left, &p.back_right}) {
    SCOPED_TRACE(c == &p.back_left ? "back left" : "back right");
    expect_triangulated(*c, rm.back_bottom, rm.back_top, rm.r, rm.u, back, n);
  }
  expect_quad("front wall", p.front_left.B[0], p.front_right.B[0], p.front_right.T[0],
              p.front_left.T[0], rm.fb_end, mirror3(rm.fb_end), mirror3(rm.ft_end), rm.ft_end);
  expect_quad("back wall", p.back_left.B[0], p.back_right.B[0], p.back_right.T[0], p.back_left.T[0],
              rm.bb_end, mirror3(rm.bb_end), mirror3(rm.bt_end), rm.bt_end);
  SideWall w;
  ASSERT_TRUE(side_wall_of(f, w));
  expect_quad("side wall", w.p1, w.p2, w.p3, w.p4, rm.fb_side, rm.bb_side, rm.bt_side, rm.ft_side);

  // The plan: eight green arcs of the typed radii between the sides' touching points.
  const Pattern g = PatternOf(f, kGreen);
  ASSERT_EQ(g.arcs.size(), 8u);
  auto touches = [&](double x, double y) {
    for (P3 q : {rm.fb_end, rm.ft_end, rm.fb_side, rm.ft_side, rm.bb_end, rm.bt_end, rm.bb_side,
                 rm.bt_side})
      for (P3 v : {q, mirror3(q)})
        if (std::hypot(v.x - x, v.y - y) < 1e-7) return true;
    return false;
  };
  for (const PatternArc& a : g.arcs) {
    EXPECT_TRUE(a.r == b.rp || a.r == b.up);
    EXPECT_TRUE(touches(a.sx, a.sy)) << a.sx << " " << a.sy;
    EXPECT_TRUE(touches(a.ex, a.ey)) << a.ex << " " << a.ey;
  }
  EXPECT_EQ(f.Text1->Text().find("曲げ角度"), std::string::npos);
  expect_edges_through_strips(f, p);
  expect_closed_pieces(f);
}

TEST(BucketRoundCut, EveryStripLineAndDiagonalHasItsTrueLength) {
  const Body bodies[] = {
      {600, 500, 500, 400, 300, 100, 300, 24, 3, 20, 20},
      {600, 500, 500, 400, 300, -60, 300, 24, 3, 20, 30},  // the front wall leaning out
      {500, 300, 300, 420, 280, 60, 280, 12, 4, 25, 15},   // DY + SB > B
      {600, 500, 400, 560, 300, 40, 300, 20, 0, 20, 20},   // AX < ao
      {400, 300, 400, 400, 250, 30, 200, 8, 2, 20, 20},    // A = SA
      {600, 500, 500, 600, 300, -40, 300, 16, 3, 20, 20},  // A = SA, the legs leaning
      {500, 400, 300, 500, 200, 0, 150, 2, 6, 30, 10},     // one arc a curve
  };
  for (const Body& b : bodies) {
    SCOPED_TRACE(b.name());
    Scenario s;
    develop(s, b, false);
    expect_round_bucket(*s.f, b);
  }
}

TEST(BucketRoundCut, AStraightBoxHasQuarterCirclesAndStripLinesOfItsHeight) {
  const Body b{400, 300, 400, 400, 300, 0, 250, 24, 3, 20, 20};
  Scenario s;
  develop(s, b, false);
  Form1& f = *s.f;
  for (const PatternArc& a : PatternOf(f, kGreen).arcs) {
    const double span = std::fmod(a.end - a.start + 360, 360);
    EXPECT_NEAR(span, 90, 1e-9);
  }
  const Pieces p = pieces_of(f, b.N);
  for (const StripChain* c : {&p.front_left, &p.front_right, &p.back_left, &p.back_right})
    for (int i = 0; i <= b.N; ++i) EXPECT_NEAR(dist(c->B[i], c->T[i]), b.H, 1e-9);
  expect_round_bucket(f, b);
}

// ---- both

TEST(Bucket, EachPiecesCentreLineStartsOnItsBottomEdge) {
  const struct {
    Body b;
    bool pipe;
  } cases[] = {
      {{600, 500, 500, 400, 300, 100, 300, 24, 3, 20, 20}, false},
      {{500, 300, 300, 420, 280, 60, 280, 12, 4, 25, 25}, false},  // DY + SB > B
      {{500, 300, 300, 420, 280, 60, 280, 12, 4, 25, 25}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b.name());
    Scenario s;
    develop(s, c.b, c.pipe);
    const Pieces p = pieces_of(*s.f, c.b.N);
    const double lift = c.b.H / 2;
    const double base = std::max(c.b.B, c.b.DY + c.b.SB) + lift;
    const PatternLine& front = p.front_centre;
    const PatternLine& back = p.back_centre;
    EXPECT_NEAR(std::max(front.y1, front.y2), -50, 1e-9);
    EXPECT_NEAR(std::min(back.y1, back.y2), base, 1e-9);
    EXPECT_NEAR(p.back_left.B[0].second, base, 1e-9);
    EXPECT_NEAR(p.front_left.B[0].second, -50, 1e-9);
    const Model m = model_of(c.b);
    EXPECT_NEAR(std::abs(back.y2 - back.y1), wall_height(m.K[3], m.K[2], m.Tp[3]), 1e-9);
    EXPECT_NEAR(std::abs(front.y2 - front.y1), wall_height(m.K[0], m.K[1], m.Tp[0]), 1e-9);
  }
}

TEST(Bucket, TwoStripsMakeEachCurveOneArcAndEachChainFiveLines) {
  for (bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipe corners" : "round cuts");
    const Body b{500, 400, 300, 500, 200, 20, 150, 2, 0, 30, 30};
    Scenario s;
    develop(s, b, pipe);
    Form1& f = *s.f;
    const Pattern m = PatternOf(f, kMagenta);
    // Two centre lines, four chains of five lines, the plan's eight touching lines.
    EXPECT_EQ(m.lines.size(), 2u + 4 * 5 + 8);
    // Four curves a piece, one arc each; with pipe corners eight more in the plan.
    EXPECT_EQ(PatternOf(f, kYellow).arcs.size(), 8u);
    EXPECT_EQ(PatternOf(f, kGreen).arcs.size(), 8u);
  }
}

TEST(Bucket, WithoutStripsOrDepthNothingIsDrawn) {
  const struct {
    const char* what;
    double B;
    int N;
    std::uint8_t option;
  } cases[] = {
      {"no strips", 500, 0, 2},      {"negative strips", 500, -4, 1}, {"no depth", 0, 24, 2},
      {"no depth, pipes", 0, 24, 1}, {"negative depth", -50, 24, 1},  {"no option", 500, 24, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    Form1& f = *s.f;
    f.TenkaiSD = 600, f.TenkaiD = c.B, f.TenkaiU1 = 500, f.TenkaiU2 = 400, f.TenkaiS1 = 300;
    f.TenkaiS2 = 100, f.TenkaiH = 300, f.TenkaiItaatu = 3, f.TenkaiPipeR = 20, f.TenkaiKei = 20;
    f.TenkaiBunkatu = TenkaiValue::Long(c.N);
    f.KakuKakuKijun = c.option;
    const auto lines = f.SenSaigo, arcs = f.EnSaigo;
    BaketTenkaizu(f);
    EXPECT_EQ(f.SenSaigo, lines);
    EXPECT_EQ(f.EnSaigo, arcs);
  }
}

}  // namespace
}  // namespace vn::test::bucket_test
