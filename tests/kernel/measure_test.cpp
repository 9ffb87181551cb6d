#include "kernel/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace vn::measure_test {
namespace {

const double kTruePi = 3.141592653589793;

TEST(KernelAngle, QuadrantsAsTheProgramsAtn2) {
  const struct {
    Vec2 v;
    double a;
  } cases[] = {{{1, 0}, 0},
               {{0, 1}, kTruePi / 2},
               {{-1, 0}, kTruePi},
               {{0, -1}, -kTruePi / 2},
               {{0, 0}, 0},
               {{-1, -1}, -3 * kTruePi / 4},
               {{-1, 1}, 3 * kTruePi / 4},
               {{1, -1}, -kTruePi / 4},
               {{-2, -0.0}, kTruePi},  // a negative zero does not turn the half turn round
               {{-2, 1e-300}, kTruePi}};
  for (const auto& c : cases) EXPECT_NEAR(angle_of(c.v), c.a, 1e-15) << c.v.x << "," << c.v.y;
  std::mt19937 gen(7);
  std::uniform_real_distribution<> u(-1000, 1000);
  for (int n = 0; n < 500; ++n) {
    const Vec2 v{u(gen), u(gen)};
    EXPECT_NEAR(angle_of(v), std::atan2(v.y, v.x), 1e-14);
  }
}

TEST(KernelFoot, FootIsOnTheLineAndSquareToIt) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<> u(-500, 500), a(-4, 4);
  for (int n = 0; n < 500; ++n) {
    const Vec2 o{u(gen), u(gen)}, p{u(gen), u(gen)};
    const double t = a(gen);
    const Vec2 dir{std::cos(t), std::sin(t)};
    const Foot f = perpendicular_foot(o, t, p);
    EXPECT_LT(std::fabs(cross(dir, f.point - o)), 1e-9);  // on the line
    EXPECT_LT(std::fabs(dot(dir, p - f.point)), 1e-9);    // p straight across from it
    // The offset is the signed distance, positive on the left.
    EXPECT_NEAR(f.offset, cross(dir, p - o), 1e-9);
    EXPECT_NEAR(offset_from_line(o, t, p), f.offset, 1e-9);
    // Along and across together place p: origin + along * dir + offset * left normal.
    const double a = along_line(o, t, p);
    EXPECT_NEAR(o.x + a * dir.x - f.offset * dir.y, p.x, 1e-9);
    EXPECT_NEAR(o.y + a * dir.y + f.offset * dir.x, p.y, 1e-9);
  }
  const Foot f = perpendicular_foot(Segment{{1, 1}, {5, 1}}, {3, -2});
  EXPECT_DOUBLE_EQ(f.point.x, 3);
  EXPECT_DOUBLE_EQ(f.point.y, 1);
  EXPECT_DOUBLE_EQ(f.offset, -3);
}

TEST(KernelDistance, ToSegmentsAndArcs) {
  const Segment s{{0, 0}, {10, 0}};
  const Arc upper{{0, 0}, 5, 0, 180};  // the upper half
  const Arc wrap{{0, 0}, 5, 270, 90};  // the right half, through 0 degrees
  const Arc whole{{0, 0}, 5, 0, 360};
  const struct {
    Vec2 p;
    double seg, up, wr, full;
  } cases[] = {
      {{5, 3}, 3, std::hypot(5, 3) - 5, std::hypot(5, 3) - 5, std::hypot(5, 3) - 5},
      {{-3, 4}, 5, 0, std::hypot(-3, 1), 0},
      {{0, -7}, 7, std::hypot(5, 7), 2, 2},
      {{14, -3}, 5, std::hypot(9, 3), std::hypot(14, -3) - 5, std::hypot(14, -3) - 5},
      {{0, 0}, 0, 5, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(distance_to(s, c.p), c.seg, 1e-12) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(distance_to(upper, c.p), c.up, 1e-12) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(distance_to(wrap, c.p), c.wr, 1e-12) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(distance_to(whole, c.p), c.full, 1e-12) << c.p.x << "," << c.p.y;
  }
  EXPECT_TRUE(on_arc(wrap, {5, 0}, 1e-9));
  EXPECT_TRUE(on_arc(wrap, {0, -5}, 1e-9));
  EXPECT_FALSE(on_arc(wrap, {-5, 0}, 1e-9));
  EXPECT_TRUE(on_segment(s, {10, 1e-10}, 1e-9));
  EXPECT_FALSE(on_segment(s, {10.1, 0}, 1e-9));
  EXPECT_DOUBLE_EQ(detour(s, {5, 0}), 0);
  EXPECT_NEAR(detour(s, {5, 12}), 2 * 13 - 10, 1e-12);
}

TEST(KernelSweep, DirectionOnTheSweep) {
  const struct {
    double a, s, e, tol;
    bool closed, on;
  } cases[] = {
      {45, 0, 90, 0, false, true},
      {0, 0, 90, 0, false, false},
      {0, 0, 90, 0, true, true},
      {90.005, 0, 90, 0.01, false, true},
      {90.02, 0, 90, 0.01, false, false},
      {10, 270, 90, 0, false, true},
      {300, 270, 90, 0, false, true},
      {180, 270, 90, 0, false, false},
      {270, 270, 90, 0, false, false},
      {270, 270, 90, 0, true, true},
      {269.995, 270, 90, 0.01, false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(angle_on_sweep(c.a, c.s, c.e, c.tol, c.closed), c.on)
        << c.a << " on " << c.s << ".." << c.e;
}

TEST(KernelArc, SweepEndsAndNormalForm) {
  EXPECT_DOUBLE_EQ(sweep({{0, 0}, 1, 30, 120}), 90);
  EXPECT_DOUBLE_EQ(sweep({{0, 0}, 1, 300, 30}), 90);
  EXPECT_DOUBLE_EQ(sweep({{0, 0}, 1, 0, 360}), 360);
  const Vec2 s = start_point({{2, 3}, 4, 90, 180});
  EXPECT_NEAR(s.x, 2, 1e-12);
  EXPECT_NEAR(s.y, 7, 1e-12);
  const struct {
    double s, e, ns, ne;
  } cases[] = {{-30, 30, 330, 30}, {390, 450, 30, 90}, {30, 30, 0, 360},
               {10, 370, 0, 360},  {-90, 0, 270, 360}, {0, 720, 0, 360}};
  for (const auto& c : cases) {
    const Arc a = normalized({{0, 0}, 1, c.s, c.e});
    EXPECT_NEAR(a.start, c.ns, 1e-12) << c.s << ".." << c.e;
    EXPECT_NEAR(a.end, c.ne, 1e-12) << c.s << ".." << c.e;
  }
}

// A slot: two half circles of radius r joined by two straight sides of length l, centred on m.
std::vector<ChainPiece> slot(Vec2 m, double l, double r) {
  const Vec2 c1{m.x - l / 2, m.y}, c2{m.x + l / 2, m.y};
  return {piece(Segment{{c1.x, c1.y - r}, {c2.x, c2.y - r}}), piece(Arc{c2, r, 270, 90}),
          piece(Segment{{c2.x, c2.y + r}, {c1.x, c1.y + r}}), piece(Arc{c1, r, 90, 270})};
}

TEST(KernelArea, SlotAgainstItsClosedForm) {
  const struct {
    Vec2 m;
    double l, r;
  } cases[] = {{{0, 0}, 10, 2}, {{123.5, -40.25}, 0.5, 7}, {{-1000, 2000}, 300, 0.01}};
  for (const auto& c : cases) {
    std::vector<ChainPiece> chain = slot(c.m, c.l, c.r);
    const double area = 2 * c.r * c.l + kTruePi * c.r * c.r;
    EXPECT_NEAR(signed_area(chain), area, 1e-9 * std::max(1.0, area));
    Vec2 g;
    ASSERT_TRUE(centroid(chain, g));
    EXPECT_NEAR(g.x, c.m.x, 1e-9 * std::max(1.0, std::fabs(c.m.x)));
    EXPECT_NEAR(g.y, c.m.y, 1e-9 * std::max(1.0, std::fabs(c.m.y)));
    // Run the other way round: the same area with the opposite sign.
    std::vector<ChainPiece> back;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      ChainPiece p = *it;
      if (p.is_arc) p.reversed = !p.reversed;
      else std::swap(p.seg.a, p.seg.b);
      back.push_back(p);
    }
    EXPECT_NEAR(signed_area(back), -area, 1e-9 * std::max(1.0, area));
  }
}

TEST(KernelArea, RingsWithArcsAgainstTheirClosedForms) {
  // A half ring above the x axis about (cx, cy): outer radius R, inner r.
  const double R = 12, r = 5, cx = 3, cy = -2;
  const std::vector<ChainPiece> half{
      piece(Segment{{cx + r, cy}, {cx + R, cy}}), piece(Arc{{cx, cy}, R, 0, 180}),
      piece(Segment{{cx - R, cy}, {cx - r, cy}}), piece(Arc{{cx, cy}, r, 0, 180}, true)};
  const double half_area = kTruePi * (R * R - r * r) / 2;
  EXPECT_NEAR(signed_area(half), half_area, 1e-9 * half_area);
  Vec2 g;
  ASSERT_TRUE(centroid(half, g));
  EXPECT_NEAR(g.x, cx, 1e-9);
  EXPECT_NEAR(g.y, cy + 4 * (R * R * R - r * r * r) / (3 * kTruePi * (R * R - r * r)), 1e-9);

  // A plate with an off-centre hole: the outer circle and the hole run the other way.
  const Vec2 o{10, 20}, h{13, 18};
  const std::vector<ChainPiece> ring{piece(Arc{o, R, 0, 360}), piece(Arc{h, r, 0, 360}, true)};
  const double area = kTruePi * (R * R - r * r);
  EXPECT_NEAR(signed_area(ring), area, 1e-9 * area);
  ASSERT_TRUE(centroid(ring, g));
  EXPECT_NEAR(g.x, (R * R * o.x - r * r * h.x) / (R * R - r * r), 1e-9);
  EXPECT_NEAR(g.y, (R * R * o.y - r * r * h.y) / (R * R - r * r), 1e-9);

  // A quarter disc whose arc starts past 270 and wraps through 0 degrees.
  const std::vector<ChainPiece> quarter{piece(Segment{{0, 0}, {0, -R}}),
                                        piece(Arc{{0, 0}, R, 270, 360}),
                                        piece(Segment{{R, 0}, {0, 0}})};
  EXPECT_NEAR(signed_area(quarter), kTruePi * R * R / 4, 1e-9);
  ASSERT_TRUE(centroid(quarter, g));
  EXPECT_NEAR(g.x, 4 * R / (3 * kTruePi), 1e-9);
  EXPECT_NEAR(g.y, -4 * R / (3 * kTruePi), 1e-9);

  EXPECT_FALSE(centroid({}, g));
}

// Second moments about a horizontal line against their formulas: a rectangle (b h^3 / 12 about
// its middle, moved by the parallel axes), a disc (pi r^4 / 4), a half disc about its diameter
// (pi r^4 / 8) and a plate with a hole, either way round.
TEST(KernelSecondMoment, AgainstTheFormulas) {
  const double b = 100, h = 40, r = 7;
  const std::vector<ChainPiece> rect{piece(Segment{{0, 0}, {b, 0}}), piece(Segment{{b, 0}, {b, h}}),
                                     piece(Segment{{b, h}, {0, h}}),
                                     piece(Segment{{0, h}, {0, 0}})};
  const struct {
    std::vector<ChainPiece> chain;
    double y0, moment;
  } cases[] = {{rect, h / 2, b * h * h * h / 12},
               {rect, -5, b * h * h * h / 12 + b * h * (h / 2 + 5) * (h / 2 + 5)},
               {{piece(Arc{{3, 4}, r, 0, 360})}, 4, kTruePi * r * r * r * r / 4},
               {{piece(Arc{{3, 4}, r, 0, 360}, true)}, 4, -kTruePi * r * r * r * r / 4},
               {{piece(Arc{{0, 0}, r, 0, 180}), piece(Segment{{-r, 0}, {r, 0}})},
                0,
                kTruePi * r * r * r * r / 8},
               {{piece(Arc{{0, 0}, r, 180, 360}), piece(Segment{{r, 0}, {-r, 0}})},
                0,
                kTruePi * r * r * r * r / 8},
               {{piece(Arc{{0, 0}, 2 * r, 0, 360}), piece(Arc{{1, 3}, r, 0, 360}, true)},
                1,
                // each disc moved by its parallel axis: 4 pi r^2 * 1^2 out, pi r^2 * 2^2 in
                kTruePi * 16 * r * r * r * r / 4 + 4 * kTruePi * r * r -
                    kTruePi * r * r * r * r / 4 - 4 * kTruePi * r * r}};
  for (const auto& c : cases) {
    EXPECT_NEAR(second_moment(c.chain, c.y0), c.moment, 1e-9 * std::fabs(c.moment));
  }
}

}  // namespace
}  // namespace vn::measure_test
