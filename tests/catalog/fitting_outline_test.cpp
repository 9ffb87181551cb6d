// The outline of a placed fitting: the elbow outlines in the fitting's own frame before they are
// turned onto the drawing, the refusals that leave the point buffer alone, and the outlines
// placed on a traced route (at the corner, turned with the route, turned over by the right
// button, and cutting the walls back).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "catalog/pipe_route.h"
#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "piping_harness.h"

namespace vn::test::fitting_outline_test {
namespace {

constexpr double kPi = 3.14159265358979;

struct Pt {
  double x, y;
};

// One route element whose start end is the joint at the origin, pointing along +x.
class FittingOutline : public PipingHarness {
 protected:
  PipeEndRecord& Joint(std::uint8_t code, float angle, std::uint8_t family = 1) {
    f.HaikanRoot.assign(2, PipeRouteRecord{});
    f.HaikanBuhinNo = code;
    f.HaikanKakudo = angle;
    f.HaikanSentaku = family;
    f.KasaneNo1 = 0;
    f.KasaneNo2 = 0;
    return family == 1 ? f.HaikanRoot[0].Hajime : f.HaikanRoot[0].Owari;
  }
  void Mark() {
    for (std::size_t i = 0; i < f.HaikanTen.size(); ++i)
      f.HaikanTen[i] = {static_cast<float>(1000 + i), -7};
  }
  bool Marked() const {
    for (std::size_t i = 0; i < f.HaikanTen.size(); ++i)
      if (f.HaikanTen[i].x != static_cast<float>(1000 + i) || f.HaikanTen[i].y != -7) return false;
    return true;
  }
  void ExpectPoints(const std::vector<Pt>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(f.HaikanTen[i].x, p[i].x, 1e-3) << "P" << i;
      EXPECT_NEAR(f.HaikanTen[i].y, p[i].y, 1e-3) << "P" << i;
    }
  }
};

TEST_F(FittingOutline, TheElbowsDrawTheirTablesAboutTheJoint) {
  struct Case {
    const char* name;
    float angle;
    float turn;              // the registry's turn at the joint, for the free angle
    std::vector<Pt> points;  // P0 .. P6
  };
  const double c = std::cos(kPi / 4);
  const double tau45 = 100 * std::tan(kPi / 8);
  const Case cases[] = {
      {"90",
       90,
       0,
       {{-30.25, -100},
        {-30.25, -100},
        {-50.6793, -50.6793},
        {-100, -30.25},
        {-100, 30.25},
        {-7.89934, -7.89934},
        {30.25, -100}}},
      {"45",
       45,
       0,
       {{7.89934, -50.6793},
        {7.89934, -50.6793},
        {69.75 * std::sin(kPi / 8) - tau45, 69.75 * std::cos(kPi / 8) - 100},
        {-41.4214, -30.25},
        {-41.4214, 30.25},
        {130.25 * std::sin(kPi / 8) - tau45, 130.25 * std::cos(kPi / 8) - 100},
        {50.6793, -7.89934}}},
      // The 90° elbow mirrored in the x axis: it turns towards +y.
      {"free 90",
       180,
       90,
       {{30.25, 100},
        {30.25, 100},
        {130.25 * c - 100, 100 - 130.25 * c},
        {-100, -30.25},
        {-100, 30.25},
        {69.75 * c - 100, 100 - 69.75 * c},
        {-30.25, 100}}},
      // 270 is the quarter turn the other way: the outline at 90 mirrored in the x axis, the
      // pipe's own axis, so that it still stands on this element's pipe (x < 0) and turns
      // towards -y.
      {"free 270",
       180,
       270,
       {{30.25, -100},
        {30.25, -100},
        {130.25 * c - 100, 130.25 * c - 100},
        {-100, 30.25},
        {-100, -30.25},
        {69.75 * c - 100, 69.75 * c - 100},
        {-30.25, -100}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PipeEndRecord& e = Joint(2, k.angle);
    e.A[0] = 60.5f;
    e.R = 100;
    f.MagariKaku = k.turn;
    ASSERT_TRUE(HaikanPoint(f, 0));
    ExpectPoints(k.points);
    EXPECT_EQ(f.MagariKaku, k.turn);
  }
}

TEST_F(FittingOutline, TheFreeAngleAtMinusNinetyIsTheSameAsAtTwoHundredSeventy) {
  PipeEndRecord& e = Joint(2, 180);
  e.A[0] = 60.5f;
  e.R = 100;
  f.MagariKaku = 270;
  ASSERT_TRUE(HaikanPoint(f, 0));
  const auto at270 = f.HaikanTen;
  f.MagariKaku = -90;
  ASSERT_TRUE(HaikanPoint(f, 0));
  for (int i = 0; i <= 6; ++i) {
    EXPECT_NEAR(f.HaikanTen[i].x, at270[i].x, 1e-4) << i;
    EXPECT_NEAR(f.HaikanTen[i].y, at270[i].y, 1e-4) << i;
  }
  EXPECT_EQ(f.MagariKaku, -90);
}

TEST_F(FittingOutline, TheLElbowsDrawAnLOfStraightWallsByTheirEnd) {
  struct Case {
    std::uint8_t code;
    std::uint8_t family;
    std::vector<Pt> points;
  };
  const Case cases[] = {
      {44,
       1,
       {{35.25, 22},
        {35.25, -51},
        {-35.25, -51},
        {-35.25, -22},
        {-44, -22},
        {-44, 22},
        {35.25, 22}}},
      // At the finish end the legs change places.
      {44,
       2,
       {{22, 35.25},
        {22, -44},
        {-22, -44},
        {-22, -35.25},
        {-51, -35.25},
        {-51, 35.25},
        {22, 35.25}}},
      // u = 60.5 / 2 × 1.2, v = 34 / 2 × 0.8.
      {45,
       1,
       {{36.3, 13.6},
        {36.3, -51},
        {-36.3, -51},
        {-36.3, -13.6},
        {-44, -13.6},
        {-44, 13.6},
        {36.3, 13.6}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int{k.code} << " at " << int{k.family});
    PipeEndRecord& e = Joint(k.code, 90, k.family);
    e.BoKei[0] = 60.5f;
    e.EdaKei[0] = 34;
    e.T1[0] = 44;
    e.T[0] = 51;
    ASSERT_TRUE(HaikanPoint(f, 0));
    ExpectPoints(k.points);
  }
}

TEST_F(FittingOutline, ARefusedElbowLeavesTheBufferAsItWas) {
  struct Case {
    const char* name;
    std::uint8_t code;
    float angle;
    float turn;
    std::uint8_t slot;
  };
  const Case cases[] = {
      {"free angle, no turn", 2, 180, 0, 0},
      {"free angle, folded back", 2, 180, 180, 0},
      {"elbow at slot 1", 2, 90, 0, 1},
      {"elbow at slot 3", 2, 45, 0, 3},
      {"reducing at slot 1", 44, 90, 0, 1},
      {"female-male at slot 2", 45, 90, 0, 2},
      {"elbow of no angle", 2, 60, 0, 0},
      {"branch size only", 1, 0, 0, 0},
      {"no fitting", 0, 0, 0, 0},
      {"past the last code", 47, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PipeEndRecord& e = Joint(k.code, k.angle);
    e.A[0] = 60.5f;
    e.R = 100;
    e.X = 500;  // a move onto the drawing would show
    f.MagariKaku = k.turn;
    f.KasaneNo1 = k.slot;
    f.HaikanMojiKaku = 33;
    Mark();
    EXPECT_FALSE(HaikanPoint(f, 0));
    EXPECT_TRUE(Marked());
    EXPECT_EQ(f.HaikanMojiKaku, 33);  // the final placement did not run
  }
}

TEST_F(FittingOutline, TheOutlineIsTurnedAndMovedToItsJoint) {
  PipeEndRecord& e = Joint(2, 90);
  e.A[0] = 60.5f;
  e.R = 100;
  e.X = 10;
  e.Y = 20;
  e.Muki = 90;
  f.HaikanMojiKaku = 33;
  ASSERT_TRUE(HaikanPoint(f, 0));
  // P1 (-30.25, -100) turned a quarter: (100, -30.25), then moved.
  EXPECT_NEAR(f.HaikanTen[1].x, 110, 1e-3);
  EXPECT_NEAR(f.HaikanTen[1].y, -10.25, 1e-3);
  EXPECT_EQ(f.HaikanMojiKaku, 0);
  // An element that is not in the route draws nothing.
  Mark();
  EXPECT_FALSE(HaikanPoint(f, 5));
  EXPECT_FALSE(HaikanPoint(f, -1));
  EXPECT_TRUE(Marked());
}

// ---- on a traced route, with the sizes chosen on the palette

struct Seg {
  Pt a, b;
};
struct ArcOf {
  double cx, cy, r;
};

class PlacedOutline : public PipingHarness {
 protected:
  FormHaikan& Palette() { return HaikanPalette(f); }
  void Size(int main) { Palette().ComboPipe1->SetListIndex(main); }
  void Elbow(int entry) { Palette().ComboElbo->SetListIndex(entry); }

  void Begin() {
    lines_ = f.SenKazu;
    arcs_ = f.EnKazu;
    texts_ = f.JMojiKazu;
  }
  std::vector<Seg> NewLines() const {
    std::vector<Seg> out;
    for (std::int32_t i = lines_ + 1; i <= f.SenKazu; ++i)
      if (f.SenJoutai[i] != kJoutaiErased)
        out.push_back({{f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}});
    return out;
  }
  std::vector<ArcOf> NewArcs() const {
    std::vector<ArcOf> out;
    for (std::int32_t i = arcs_ + 1; i <= f.EnKazu; ++i)
      if (f.EnJoutai[i] != kJoutaiErased) out.push_back({f.EnCX[i], f.EnCY[i], f.EnR[i]});
    return out;
  }
  std::vector<JMojiRecord> NewTexts() const {
    std::vector<JMojiRecord> out;
    for (std::int32_t i = texts_ + 1; i <= f.JMojiKazu; ++i)
      if (f.JMojiTable[i].Joutai != kJoutaiErased) out.push_back(f.JMojiTable[i]);
    return out;
  }
  static bool Near(Pt p, Pt q, double tol = 1e-3) {
    return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol;
  }
  bool HasLine(const std::vector<Seg>& lines, Pt a, Pt b, double tol = 1e-3) const {
    for (const Seg& s : lines)
      if ((Near(s.a, a, tol) && Near(s.b, b, tol)) || (Near(s.a, b, tol) && Near(s.b, a, tol)))
        return true;
    return false;
  }

  std::int32_t lines_ = 0, arcs_ = 0, texts_ = 0;
};

// A line, a left quarter turn at the origin and a line; a long-radius 90° elbow at 50A.
TEST_F(PlacedOutline, AnElbowAtACornerDrawsItsOutlineAndNameAndCutsTheWallsBack) {
  Polyline({{-300, 0}, {0, 0}, {0, 300}});
  Trace(-150, 0);
  ASSERT_EQ(f.LoopKazu, 2);
  Size(8);  // 50A, 60.5
  Elbow(1);
  ASSERT_EQ(f.HaikanBuhinNo, 2);
  const double r = 76.2, h = 60.5 / 2;
  Begin();
  Place(-10, 0);
  ASSERT_NE(f.HaikanSentaku, 0);
  const std::vector<Seg> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  // The end faces, square to each leg at the elbow's take-off.
  EXPECT_TRUE(HasLine(lines, {-r, -h}, {-r, h}));
  EXPECT_TRUE(HasLine(lines, {-h, r}, {h, r}));
  // The walls of the bend, about its centre.
  const std::vector<ArcOf> arcs = NewArcs();
  ASSERT_EQ(arcs.size(), 2u);
  std::vector<double> radii;
  for (const ArcOf& a : arcs) {
    EXPECT_NEAR(a.cx, -r, 1e-3);
    EXPECT_NEAR(a.cy, r, 1e-3);
    radii.push_back(a.r);
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_NEAR(radii[0], r - h, 1e-3);
  EXPECT_NEAR(radii[1], r + h, 1e-3);
  const std::vector<JMojiRecord> texts = NewTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, f.HaikanMei);
  EXPECT_NE(texts[0].Text.find("L90°鋼管製E"), std::string::npos);

  // The middle click's walls stop at the elbow's ends.
  Begin();
  Press(kMiddleButton, -150, 0);
  const std::vector<Seg> walls = NewLines();
  EXPECT_TRUE(HasLine(walls, {-300, -h}, {-r, -h}));
  EXPECT_TRUE(HasLine(walls, {-300, h}, {-r, h}));
  EXPECT_TRUE(HasLine(walls, {-h, r}, {-h, 300}));
  EXPECT_TRUE(HasLine(walls, {h, r}, {h, 300}));
}

// The same fittings on a route turned about a point place every outline turned the same way.
// (The free-angle elbow is left out: the way it faces depends on the end it is registered at,
// and the trace may run the turned route the other way round.)
TEST_F(PlacedOutline, TurningTheRouteTurnsEveryOutline) {
  struct Placement {
    int entry;  // of the elbow list
    Pt click;   // on the route, near the joint
  };
  // A quarter turn to the left, an eighth turn to the left and a quarter turn to the right.
  const double q = 200 / std::sqrt(2.0);
  const std::vector<Pt> route = {{-200, 0}, {0, 0}, {0, 200}, {-q, 200 + q}, {-q + q, 200 + 2 * q}};
  auto toward = [](Pt from, Pt to, double d) {
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    return Pt{from.x + (to.x - from.x) * d / l, from.y + (to.y - from.y) * d / l};
  };
  const std::vector<Placement> fittings = {
      {1, toward(route[1], route[0], 10)},
      {0, toward(route[2], route[1], 10)},
      {4, toward(route[3], route[4], 10)},
  };
  auto run = [&](double angle, Pt about) {
    Fresh();
    const double c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](Pt p) {
      return Pt{about.x + (p.x - about.x) * c - (p.y - about.y) * s,
                about.y + (p.x - about.x) * s + (p.y - about.y) * c};
    };
    std::vector<std::pair<double, double>> turned;
    for (const Pt& p : route) turned.push_back({turn(p).x, turn(p).y});
    Polyline(turned);
    const Pt first = turn(toward(route[0], route[1], 100));
    Trace(first.x, first.y);
    EXPECT_EQ(f.LoopKazu, 4);
    Size(8);
    Begin();
    for (const Placement& p : fittings) {
      Elbow(p.entry);
      const Pt at = turn(p.click);
      Place(at.x, at.y);
      EXPECT_NE(f.HaikanSentaku, 0) << p.entry;
    }
    return std::make_pair(NewLines(), NewArcs());
  };
  const auto [lines, arcs] = run(0, {0, 0});
  ASSERT_EQ(lines.size(), 6u);
  ASSERT_EQ(arcs.size(), 6u);

  std::mt19937 gen(20261216);
  std::uniform_real_distribution<double> angle(0, 2 * kPi), coord(-1000, 1000);
  for (int round = 0; round < 3; ++round) {
    const double a = angle(gen);
    const Pt about{coord(gen), coord(gen)};
    SCOPED_TRACE(testing::Message()
                 << "turned by " << a << " about " << about.x << ", " << about.y);
    const auto [tl, ta] = run(a, about);
    ASSERT_EQ(tl.size(), lines.size());
    ASSERT_EQ(ta.size(), arcs.size());
    const double c = std::cos(a), s = std::sin(a);
    auto turn = [&](Pt p) {
      return Pt{about.x + (p.x - about.x) * c - (p.y - about.y) * s,
                about.y + (p.x - about.x) * s + (p.y - about.y) * c};
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(HasLine({tl[i]}, turn(lines[i].a), turn(lines[i].b), 1e-3)) << i;
    }
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      const Pt centre = turn({arcs[i].cx, arcs[i].cy});
      EXPECT_NEAR(ta[i].cx, centre.x, 1e-3) << i;
      EXPECT_NEAR(ta[i].cy, centre.y, 1e-3) << i;
      EXPECT_NEAR(ta[i].r, arcs[i].r, 1e-3) << i;
    }
  }
}

// A free-angle elbow taken with the right button is the left button's outline turned over
// about the joint.
TEST_F(PlacedOutline, TheRightButtonTurnsTheFirstFittingAtAnEndOver) {
  auto outline = [&](int button) {
    Fresh();
    Polyline({{-200, 0}, {0, 0}, {100, 173.2050808}});
    Trace(-100, 0);
    Size(8);
    Elbow(2);
    Begin();
    Place(-10, 0, button);
    EXPECT_NE(f.HaikanSentaku, 0);
    return NewLines();
  };
  const std::vector<Seg> left = outline(kLeftButton);
  const std::vector<Seg> right = outline(kRightButton);
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(right.size(), left.size());
  for (std::size_t i = 0; i < left.size(); ++i)
    EXPECT_TRUE(HasLine({right[i]}, {-left[i].a.x, -left[i].a.y}, {-left[i].b.x, -left[i].b.y}))
        << i;
}

}  // namespace
}  // namespace vn::test::fitting_outline_test
