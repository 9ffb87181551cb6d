// Offsets of one picked line, circle or arc through the canvas press of the offset kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "edit/chain_offsets.h"
#include "edit/edit_harness.h"
#include "kernel/shapes.h"

namespace vn::test::offsets_test {
namespace {

class Offsets : public EditHarness {
 protected:
  void Arm(int kind) { f.OffsetShurui = static_cast<std::uint8_t>(kind); }
  void Click(int button, double x, double y) {
    Press(button, static_cast<float>(x), static_cast<float>(y));
  }
  // Pick at (px, py), direction point (hx, hy), distance d, right click.
  void Run(double px, double py, double hx, double hy, const char* d) {
    Click(1, px, py);
    Click(4, hx, hy);
    by.SetText(d);
    Click(2, 0, 0);
  }
  std::vector<double> LineHeights() const {
    std::vector<double> ys;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] != kJoutaiErased && std::fabs(f.SenX1[i]) < 1e-9)
        ys.push_back(std::round(f.SenY1[i] * 1e6) / 1e6);
    return ys;
  }
};

TEST_F(Offsets, AbsoluteLineOnTheSideOfTheDirectionPoint) {
  struct Case {
    const char* d;
    double y;
  };
  for (const Case& k : {Case{"5", 5}, Case{"-5", -5}}) {
    Fresh();
    Arm(1);
    OwnLine(0, 0, 100, 0);
    Run(50, 0, 50, 10, k.d);
    SCOPED_TRACE(k.d);
    ASSERT_EQ(NewLines().size(), 1u);
    EXPECT_TRUE(HasLine(0, k.y, 100, k.y));
    EXPECT_EQ(f.SenIro[NewLineIds()[0]], f.GenzaiIro);  // the current colour, not the line's
  }
}

TEST_F(Offsets, RelativeLineRepeatsAndContinuesFromTheLastCopy) {
  Arm(2);
  OwnLine(0, 0, 100, 0);
  Click(1, 50, 0);
  Click(4, 50, 10);
  bx.SetText("3");
  by.SetText("2");
  Click(2, 0, 0);
  EXPECT_EQ(LineHeights(), (std::vector<double>{0, 2, 4, 6}));
  Click(2, 0, 0);  // a second run goes on outward from the copy left picked
  EXPECT_EQ(LineHeights(), (std::vector<double>{0, 2, 4, 6, 8, 10, 12}));
}

TEST_F(Offsets, RelativeCountsOfLinesAndCircles) {
  struct Case {
    const char* n;
    bool circle;
    std::size_t copies;
  };
  const Case cases[] = {{"2.5", false, 2}, {"3.5", false, 3}, {"2.5", true, 2},
                        {"3.5", true, 4},  {"0", false, 0},   {"0", true, 0}};
  for (const Case& k : cases) {
    Fresh();
    Arm(2);
    if (k.circle) {
      OwnCircle(0, 0, 10);
      Click(1, 0, 10);
      Click(4, 0, 40);
    } else {
      OwnLine(0, 0, 100, 0);
      Click(1, 50, 0);
      Click(4, 50, 10);
    }
    bx.SetText(k.n);
    by.SetText("1");
    Click(2, 0, 0);
    SCOPED_TRACE(std::string(k.n) + (k.circle ? " circle" : " line"));
    EXPECT_EQ(k.circle ? NewArcs().size() : NewLines().size(), k.copies);
  }
  // The circle copies grew outward from the direction point outside.
  Fresh();
  Arm(2);
  OwnCircle(0, 0, 10);
  Click(1, 0, 10);
  Click(4, 0, 40);
  bx.SetText("2");
  by.SetText("3");
  Click(2, 0, 0);
  EXPECT_TRUE(HasArc(0, 0, 13, 0, 360));
  EXPECT_TRUE(HasArc(0, 0, 16, 0, 360));
}

TEST_F(Offsets, CircleRadiusAtOrBelowZeroIsReported) {
  Arm(1);
  OwnCircle(0, 0, 10);
  ui.AnswerMsgBox(kIdOk, "半径が0以下です");
  Run(0, 10, 0, 2, "12");  // direction point inside: 10 - 12
  EXPECT_TRUE(NewArcs().empty());
  ui.VerifyAllUsed();

  Fresh();
  Arm(3);
  OwnCircle(0, 0, 10, 30, 120);
  ui.AnswerMsgBox(kIdOk, "半径が0以下です");
  Click(1, 10 * std::cos(1.0), 10 * std::sin(1.0));
  by.SetText("10");
  Click(2, 0, 0);
  ASSERT_EQ(NewArcs().size(), 1u);
  EXPECT_TRUE(HasArc(0, 0, 20, 30, 120));  // the arc keeps its angles
  ui.VerifyAllUsed();
}

TEST_F(Offsets, BothSidesOfALine) {
  Arm(3);
  OwnLine(0, 0, 100, 0);
  Click(1, 50, 0);
  by.SetText("4");
  Click(2, 0, 0);
  EXPECT_TRUE(HasLine(0, 4, 100, 4));
  EXPECT_TRUE(HasLine(0, -4, 100, -4));
}

TEST_F(Offsets, ZeroDistanceAsksForOne) {
  Arm(1);
  OwnLine(0, 0, 100, 0);
  Run(50, 0, 50, 10, "");
  EXPECT_EQ(f.Text1->Text(), "オフセット打ち込んでください");
  EXPECT_TRUE(NewLines().empty());
}

}  // namespace
}  // namespace vn::test::offsets_test

namespace vn::test::offsets_test {
namespace {

class ChainOffsets : public EditHarness {
 protected:
  void Rectangle() {
    const std::int32_t e[4] = {OwnLine(0, 0, 40, 0), OwnLine(40, 0, 40, 30), OwnLine(40, 30, 0, 30),
                               OwnLine(0, 30, 0, 0)};
    f.LoopGenzai.Redim(6);
    for (int i = 0; i < 4; ++i) f.LoopGenzai[i] = {1, e[i]};
    f.LoopKazu = 4;
    f.LoopTojiFlag = LoopTojiFlag::Closed;
  }
};

TEST_F(ChainOffsets, ClosedRectangleOutwardMeetsAtTheOuterCorners) {
  Rectangle();
  f.OffsetShurui = OffsetShurui::Absolute;
  f.OffsetHoukouX = 20;
  f.OffsetHoukouY = -10;  // below the first edge: outside
  LoopOffsetGawa(f);
  f.OffsetRyou = 5;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(-5, -5, 45, -5, 1e-9));
  EXPECT_TRUE(HasLine(45, -5, 45, 35, 1e-9));
  EXPECT_TRUE(HasLine(-5, 35, 45, 35, 1e-9));
  EXPECT_TRUE(HasLine(-5, -5, -5, 35, 1e-9));
}

TEST_F(ChainOffsets, ClosedRectangleInwardCutsTheOverlaps) {
  Rectangle();
  f.OffsetShurui = OffsetShurui::Absolute;
  f.OffsetHoukouX = 20;
  f.OffsetHoukouY = 10;
  LoopOffsetGawa(f);
  f.OffsetRyou = 5;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 4u);
  EXPECT_TRUE(HasLine(5, 5, 35, 5, 1e-9));
  EXPECT_TRUE(HasLine(35, 5, 35, 25, 1e-9));
  EXPECT_TRUE(HasLine(5, 25, 35, 25, 1e-9));
  EXPECT_TRUE(HasLine(5, 5, 5, 25, 1e-9));
}

TEST_F(ChainOffsets, RightClickOffsetsThePickedRectangleOnOneSideOrOnBoth) {
  // The absolute kind offsets the closed chain towards the direction point; the both-sides kind
  // on each side of it, the second side at the negated amount.
  const LineEnds outer[] = {{-5, -5, 45, -5}, {45, -5, 45, 35}, {-5, 35, 45, 35}, {-5, -5, -5, 35}};
  const LineEnds inner[] = {{5, 5, 35, 5}, {35, 5, 35, 25}, {5, 25, 35, 25}, {5, 5, 5, 25}};
  for (const int kind : {OffsetShurui::Absolute, OffsetShurui::BothSides}) {
    Fresh();
    Rectangle();
    f.OffsetShurui = static_cast<std::uint8_t>(kind);
    f.OffsetHoukouX = 20;
    f.OffsetHoukouY = -10;  // below the first edge: outside
    LoopOffsetGawa(f);
    by.SetText("5");
    Press(2, 0, 0);
    EXPECT_EQ(NewLines().size(), kind == OffsetShurui::Absolute ? 4u : 8u) << kind;
    for (const LineEnds& e : outer) EXPECT_TRUE(HasLine(e.x1, e.y1, e.x2, e.y2, 1e-9)) << kind;
    for (const LineEnds& e : inner)
      EXPECT_EQ(HasLine(e.x1, e.y1, e.x2, e.y2, 1e-9), kind == OffsetShurui::BothSides) << kind;
  }
}

TEST_F(ChainOffsets, OpenChainKeepsItsFreeEnds) {
  const std::int32_t a = OwnLine(0, 0, 40, 0), b = OwnLine(40, 0, 40, 30);
  f.LoopGenzai.Redim(4);
  f.LoopGenzai[0] = {1, a};
  f.LoopGenzai[1] = {1, b};
  f.LoopKazu = 2;
  f.LoopTojiFlag = LoopTojiFlag::OpenTaken;
  f.OffsetGawa = 2;  // left of the travel (0,0) -> (40,0) -> (40,30): inside the bend
  f.OffsetRyou = 2;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 2u);
  EXPECT_TRUE(HasLine(0, 2, 38, 2, 1e-9));
  EXPECT_TRUE(HasLine(38, 2, 38, 30, 1e-9));
}

TEST_F(ChainOffsets, ACornerWithoutACrossingLeavesTheNextCornerJoined) {
  // Two collinear lines, then a bend: the collinear copies do not cross and stay as they are;
  // the bend after them is still joined.
  const std::int32_t a = OwnLine(0, 0, 20, 0), b = OwnLine(20, 0, 40, 0),
                     c = OwnLine(40, 0, 40, 30);
  f.LoopGenzai.Redim(5);
  f.LoopGenzai[0] = {1, a};
  f.LoopGenzai[1] = {1, b};
  f.LoopGenzai[2] = {1, c};
  f.LoopKazu = 3;
  f.LoopTojiFlag = LoopTojiFlag::OpenTaken;
  f.OffsetGawa = 2;
  f.OffsetRyou = 2;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_EQ(NewLines().size(), 3u);
  EXPECT_TRUE(HasLine(0, 2, 20, 2, 1e-9));
  EXPECT_TRUE(HasLine(20, 2, 38, 2, 1e-9));
  EXPECT_TRUE(HasLine(38, 2, 38, 30, 1e-9));
  EXPECT_TRUE(f.SenhozonKazu == 0 && f.Senhozon[0] == 0);
}

TEST_F(ChainOffsets, ADrawingOfMoreThan32767EntitiesOffsetsWithoutAnOverflow) {
  for (int i = 0; i < 32770; ++i) OwnLine(1000, i, 1001, i);
  Rectangle();
  f.OffsetShurui = OffsetShurui::Absolute;
  f.OffsetHoukouX = 20;
  f.OffsetHoukouY = -10;
  LoopOffsetGawa(f);
  f.OffsetRyou = 5;
  ASSERT_TRUE(chain_offset_pass(f));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_GT(f.KoutenSaigoNo, 32767);
  EXPECT_TRUE(HasLine(-5, -5, 45, -5, 1e-9));
  EXPECT_TRUE(HasLine(-5, -5, -5, 35, 1e-9));
  EXPECT_EQ(f.OffsetYouso[0].Bangou, f.KoutenSaigoNo);
}

}  // namespace
}  // namespace vn::test::offsets_test

namespace vn::test::offsets_test {
namespace {

// Closed outlines of lines and arcs offset outwards: each corner of the copy is where the two
// offset carriers (a parallel line, a concentric circle) cross nearest the original corner,
// worked here from the outline itself; so every end of a copied element lies at the offset
// distance from both elements of its corner.
// One side of an outline.
struct Side {
  bool arc = false;
  Vec2 a, b;     // from a to b, counter-clockwise round the outline
  Vec2 c;        // an arc's centre
  double r = 0;  // and radius
};

class OutlineOffsets : public EditHarness {
 protected:
  std::mt19937 rng{8106};
  double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  // The crossings of the two sides' carriers moved outwards by d.
  static std::vector<Vec2> Crossings(const Side& p, const Side& q, double d) {
    auto shifted = [&](const Side& s) {
      const double l = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
      const Vec2 n{(s.b.y - s.a.y) / l * d, -(s.b.x - s.a.x) / l * d};  // right of travel
      return std::pair{Vec2{s.a.x + n.x, s.a.y + n.y}, Vec2{s.b.x - s.a.x, s.b.y - s.a.y}};
    };
    std::vector<Vec2> out;
    if (!p.arc && !q.arc) {
      const auto [o1, u1] = shifted(p);
      const auto [o2, u2] = shifted(q);
      const double den = u1.x * u2.y - u1.y * u2.x;
      const double t = ((o2.x - o1.x) * u2.y - (o2.y - o1.y) * u2.x) / den;
      out.push_back({o1.x + t * u1.x, o1.y + t * u1.y});
      return out;
    }
    if (p.arc != q.arc) {
      const Side& l = p.arc ? q : p;
      const Side& c = p.arc ? p : q;
      const auto [o, u] = shifted(l);
      const double lu = std::hypot(u.x, u.y);
      const Vec2 e{u.x / lu, u.y / lu};
      const double t0 = (c.c.x - o.x) * e.x + (c.c.y - o.y) * e.y;
      const Vec2 foot{o.x + t0 * e.x, o.y + t0 * e.y};
      const double h = std::hypot(c.c.x - foot.x, c.c.y - foot.y), R = c.r + d;
      if (h > R) return out;
      const double w = std::sqrt(R * R - h * h);
      out.push_back({foot.x + w * e.x, foot.y + w * e.y});
      out.push_back({foot.x - w * e.x, foot.y - w * e.y});
      return out;
    }
    const double R1 = p.r + d, R2 = q.r + d;
    const double D = std::hypot(q.c.x - p.c.x, q.c.y - p.c.y);
    const double x = (D * D + R1 * R1 - R2 * R2) / (2 * D), y2 = R1 * R1 - x * x;
    if (y2 < 0) return out;
    const Vec2 u{(q.c.x - p.c.x) / D, (q.c.y - p.c.y) / D};
    for (const double s : {1.0, -1.0}) {
      const double y = s * std::sqrt(y2);
      out.push_back({p.c.x + x * u.x - y * u.y, p.c.y + x * u.y + y * u.x});
    }
    return out;
  }
  static double Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  static double Off(const Side& s, Vec2 p) {
    if (s.arc) return std::fabs(Dist(p, s.c) - s.r);
    const double l = Dist(s.a, s.b);
    return std::fabs((s.b.x - s.a.x) * (s.a.y - p.y) - (s.a.x - p.x) * (s.b.y - s.a.y)) / l;
  }

  // Stores the sides, offsets the closed outline outwards by d and returns the ends of the
  // copies.
  std::vector<Vec2> Offset(const std::vector<Side>& sides, double d) {
    const std::size_t n = sides.size();
    f.LoopGenzai.Redim(static_cast<long long>(n) + 2);
    for (std::size_t i = 0; i < n; ++i) {
      const Side& s = sides[i];
      std::int32_t k = 0;
      if (s.arc) {
        const double a1 = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x) * 180 / M_PI;
        const double a2 = std::atan2(s.b.y - s.c.y, s.b.x - s.c.x) * 180 / M_PI;
        k = OwnCircle(s.c.x, s.c.y, s.r, std::fmod(a1 + 360, 360.0), std::fmod(a2 + 360, 360.0));
      } else {
        k = OwnLine(s.a.x, s.a.y, s.b.x, s.b.y);
      }
      f.LoopGenzai[static_cast<long long>(i)] = {static_cast<std::uint8_t>(s.arc ? 2 : 1), k};
    }
    f.LoopKazu = static_cast<std::int32_t>(n);
    f.LoopTojiFlag = LoopTojiFlag::Closed;
    f.OffsetShurui = OffsetShurui::Absolute;
    f.OffsetGawa = 1;  // right of the counter-clockwise travel: outwards
    f.OffsetRyou = d;
    EXPECT_TRUE(chain_offset_pass(f));
    std::vector<Vec2> ends;
    for (const LineEnds& l : NewLines()) {
      ends.push_back({l.x1, l.y1});
      ends.push_back({l.x2, l.y2});
    }
    for (const ArcData& a : NewArcs()) {
      ends.push_back(point_at({a.cx, a.cy}, a.r, a.start));
      ends.push_back(point_at({a.cx, a.cy}, a.r, a.end));
    }
    return ends;
  }
  // Each corner of the copy is an end of two copied elements, and each end is such a corner.
  void ExpectCorners(const std::vector<Side>& sides, double d, const std::vector<Vec2>& ends) {
    const std::size_t n = sides.size();
    ASSERT_EQ(ends.size(), 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      const Side &p = sides[i], &q = sides[(i + 1) % n];
      const std::vector<Vec2> x = Crossings(p, q, d);
      ASSERT_FALSE(x.empty());
      Vec2 corner = x[0];
      for (const Vec2& c : x)
        if (Dist(c, p.b) < Dist(corner, p.b)) corner = c;
      auto ends_at = [&](Vec2 c) {
        int at = 0;
        for (const Vec2& e : ends) at += Dist(e, c) < 1e-6 * std::max(1.0, Dist(c, {0, 0}));
        return at;
      };
      // Sides that meet almost smoothly have carriers crossing twice close together (they touch
      // at d = 0): either crossing is the corner then.
      const bool smooth = x.size() == 2 && Dist(x[0], x[1]) < d;
      if (smooth && ends_at(corner) != 2) corner = Dist(x[0], corner) > 0 ? x[0] : x[1];
      EXPECT_EQ(ends_at(corner), 2)
          << "corner " << i << " (" << corner.x << ", " << corner.y << ")";
      EXPECT_NEAR(Off(p, corner), d, 1e-9);
      EXPECT_NEAR(Off(q, corner), d, 1e-9);
    }
  }
};

// An arc from a to b bulging outwards (to the right of a -> b) by sagitta s: the centre lies
// inside, and the arc runs counter-clockwise about it.
Side Bulge(Vec2 a, Vec2 b, double s) {
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  const double r = (l * l / 4 + s * s) / (2 * s);
  const Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2}, left{-(b.y - a.y) / l, (b.x - a.x) / l};
  return {true, a, b, {m.x + (r - s) * left.x, m.y + (r - s) * left.y}, r};
}

TEST_F(OutlineOffsets, ThreeArcsOutwardCloseAtTheCornersNearTheirJoints) {
  // A curved triangle whose long first side is more than half a circle.
  const Vec2 A{0, 0}, B{40, 0}, C{20, 30};
  const std::vector<Side> sides = {Bulge(A, B, 30), Bulge(B, C, 4), Bulge(C, A, 4)};
  const double d = 0.4992;
  ExpectCorners(sides, d, Offset(sides, d));
}

TEST_F(OutlineOffsets, RandomOutlinesOfLinesAndArcsOutward) {
  for (int n = 0; n < 150; ++n) {
    SCOPED_TRACE(n);
    const int k = 3 + n % 3;
    std::vector<Vec2> v;
    const double ox = U(-50, 50), oy = U(-50, 50);
    for (int i = 0; i < k; ++i) {
      const double t = (i + U(0.3, 0.7)) * 2 * M_PI / k, r = U(20, 40);
      v.push_back({ox + r * std::cos(t), oy + r * std::sin(t)});
    }
    std::vector<Side> sides;
    for (int i = 0; i < k; ++i) {
      const Vec2 a = v[i], b = v[(i + 1) % k];
      const double l = std::hypot(b.x - a.x, b.y - a.y);
      if (U(0, 1) < 0.3) sides.push_back({false, a, b});
      else sides.push_back(Bulge(a, b, l * U(0.02, 0.12)));  // corners stay convex
    }
    const double d = U(0.1, 3);
    const auto ends = Offset(sides, d);
    ExpectCorners(sides, d, ends);
    // The next outline starts on an empty drawing.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = kJoutaiErased;
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = kJoutaiErased;
  }
}

}  // namespace
}  // namespace vn::test::offsets_test
