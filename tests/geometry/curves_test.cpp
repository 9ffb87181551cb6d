// The curves through passing points: the choice of kind, the sample counts of each kind, that
// the curves pass through their points, the limits and their messages, and the arc through
// three points every curve is stored with.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/runtime_error.h"
#include "geometry/curve_test_support.h"
#include "geometry/curves.h"
#include "select/point_markers.h"
#include "geometry/spline.h"
#include "geometry/circles.h"
#include "model/line_intersections.h"
#include "platform/controls.h"

namespace vn::curves_test {
namespace {

using Pts = std::vector<std::pair<double, double>>;

class Curves : public test::CurveWindow {
 protected:
  void Kind(const std::string& k) { f.Textx->SetText(k); }
  void Draw(const std::string& kind, const Pts& pts) {
    Kind(kind);
    Mark(pts);
    TsukatenKyokusen(f);
  }
  static double Dir(const Form1& g, std::int32_t a, std::int32_t b) {
    return std::atan2(g.HokanTenY[b] - g.HokanTenY[a], g.HokanTenX[b] - g.HokanTenX[a]);
  }
  static double Wrap(double a) {
    while (a > 3.14159265358979) a -= 2 * 3.14159265358979;
    while (a < -3.14159265358979) a += 2 * 3.14159265358979;
    return a;
  }
  // How much the chord turns where a closed curve meets itself, and one sample further on.
  static double SeamTurn(const Form1& g) {
    const std::int32_t m = g.HokanTenKazu;
    return Wrap(Dir(g, 1, 2) - Dir(g, m - 1, m));
  }
  static double NextTurn(const Form1& g) { return Wrap(Dir(g, 2, 3) - Dir(g, 1, 2)); }
  Pts Many(int n) {
    Pts p;
    for (int i = 0; i < n; ++i) p.push_back({i * 1.0, std::sin(i * 0.3)});
    return p;
  }
};

TEST_F(Curves, ThreePointArcTable) {
  struct Case {
    double x2, y2;
    double a0, a1;
  } cases[] = {{10, 10, 0, 180}, {10, -10, 180, 0}};
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.BatuTenX[0] = 0;
    g.BatuTenY[0] = 0;
    g.BatuTenX[1] = c.x2;
    g.BatuTenY[1] = c.y2;
    SantenEnko(g, 20, 0);
    EXPECT_EQ(g.SantenEnkoNG, 0);
    const auto arcs = test::arcs_of(g);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].cx, 10, 1e-9);
    EXPECT_NEAR(arcs[0].cy, 0, 1e-9);
    EXPECT_NEAR(arcs[0].r, 10, 1e-9);
    EXPECT_NEAR(arcs[0].a0, c.a0, 1e-9);
    EXPECT_NEAR(std::fmod(arcs[0].a1, 360.0), c.a1, 1e-9);  // an arc ending at 0 is stored to 360
  }
}

TEST_F(Curves, ThreePointArcRefusals) {
  struct Case {
    double x1, y1, x2, y2, x3, y3;
    const char* message;
  } cases[] = {
      {0, 0, 1, 0, 2, 0, "半径が無限です"},
      {0, 0, 10, 10, 0, 0, "円弧の膨らみが0.01以下です"},  // third point on the first
  };
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.BatuTenX[0] = c.x1;
    g.BatuTenY[0] = c.y1;
    g.BatuTenX[1] = c.x2;
    g.BatuTenY[1] = c.y2;
    SantenEnko(g, c.x3, c.y3);
    EXPECT_EQ(g.SantenEnkoNG, -1) << c.message;
    EXPECT_EQ(g.Text1->Text(), c.message);
    EXPECT_TRUE(test::arcs_of(g).empty());
  }
  // Half a degree of radius 1,000 bulges by less than 0.01; of radius 2,000 by more.
  for (double r : {1000.0, 2000.0}) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    const double k = 3.14159265358979 / 180;
    g.BatuTenX[0] = r;
    g.BatuTenY[0] = 0;
    g.BatuTenX[1] = r * std::cos(0.25 * k);
    g.BatuTenY[1] = r * std::sin(0.25 * k);
    SantenEnko(g, r * std::cos(0.5 * k), r * std::sin(0.5 * k));
    EXPECT_EQ(g.SantenEnkoNG, r == 1000.0 ? -1 : 0) << r;
  }
}

TEST_F(Curves, TheKindIsTheNumberInTheBoxAndOtherValuesDrawNothing) {
  struct Case {
    const char* kind;
    bool draws;
  } cases[] = {{"2.0", true}, {"1", true}, {"7", false}, {"", false}, {"0", false}};
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.Textx->SetText(c.kind);
    for (const auto& [x, y] : Pts{{0, 0}, {10, 8}, {20, 0}}) {
      BatuTenStock(g, x, y);
      ++g.TsukatenKazu;
    }
    TsukatenKyokusen(g);
    EXPECT_EQ(!test::arcs_of(g).empty(), c.draws) << c.kind;
    int marks = 0;
    for (int k = 0; k < 3; ++k) marks += g.BatuTenFlag[k] == BatuTenFlag::InUse;
    EXPECT_EQ(marks, c.draws ? 0 : 3) << c.kind;
  }
}

TEST_F(Curves, PassingSplineThroughThreePointsHas61SamplesAnd30ArcsThroughThePoints) {
  const Pts p{{0, 0}, {10, 8}, {30, 2}};
  Draw("1", p);
  EXPECT_EQ(f.HokanTenKazu, 61);
  EXPECT_EQ(test::arcs_of(f).size() + test::lines_of(f).size(), 30u);
  EXPECT_DOUBLE_EQ(f.HokanTenX[1], 0);
  EXPECT_DOUBLE_EQ(f.HokanTenY[1], 0);
  EXPECT_NEAR(f.HokanTenX[61], 30, 1e-12);
  EXPECT_NEAR(f.HokanTenY[61], 2, 1e-12);
  // Natural ends, and the middle point at its own parameter.
  EXPECT_EQ(f.SplineZX[0], 0);
  EXPECT_EQ(f.SplineZX[2], 0);
  EXPECT_NEAR(SplineShizenChi(f.SplineT[1], f.SplineT, f.SplineX, f.SplineZX), 10, 1e-9);
  EXPECT_NEAR(SplineShizenChi(f.SplineT[1], f.SplineT, f.SplineY, f.SplineZY), 8, 1e-9);
  // The arcs join samples; between them they stay within a hair of the curve.
  for (const auto& [x, y] : p) EXPECT_LT(test::distance_to_drawing(f, x, y), 1e-4);
  EXPECT_EQ(Markers(), 0);
}

TEST_F(Curves, PassingSplineSampleCountIs20nPlus1AndTooFewPointsStayMarked) {
  Draw("1", Many(7));
  EXPECT_EQ(f.HokanTenKazu, 141);
  test::CommandWindow w2;
  Form1& g = *w2.f;
  g.Textx->SetText("1");
  BatuTenStock(g, 0, 0);
  BatuTenStock(g, 5, 5);
  g.TsukatenKazu = 2;
  TsukatenKyokusen(g);
  EXPECT_TRUE(test::arcs_of(g).empty());
  EXPECT_EQ(g.BatuTenFlag[0], BatuTenFlag::InUse);
}

TEST_F(Curves, ClosedWithinAMillionthIsPeriodicOffByTwoMillionthsIsOpen) {
  Draw("1", {{0, 0}, {20, 0}, {10, 15}, {0, 0}});
  const std::int32_t m = f.HokanTenKazu;
  ASSERT_EQ(m, 81);
  // Smooth through the seam: the chord turns there by as much as at the next sample.
  EXPECT_NEAR(SeamTurn(f), NextTurn(f), 0.01);
  EXPECT_NE(f.SplineZX[0], 0);

  test::CommandWindow w2;
  Form1& g = *w2.f;
  g.Textx->SetText("1");
  for (const auto& [x, y] : Pts{{0, 0}, {20, 0}, {10, 15}, {2e-6, 0}}) {
    BatuTenStock(g, x, y);
    ++g.TsukatenKazu;
  }
  TsukatenKyokusen(g);
  EXPECT_EQ(g.SplineZX[0], 0);  // natural end
  EXPECT_EQ(g.SplineZX[3], 0);
  EXPECT_GT(std::fabs(SeamTurn(g)), 10 * std::fabs(NextTurn(g)));  // meets itself at an angle
}

TEST_F(Curves, ARepeatedPointIsDroppedNotDividedBy) {
  Draw("1", {{0, 0}, {10, 5}, {10, 5}, {20, 0}});
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(f.HokanTenKazu, 61);
  EXPECT_LT(test::distance_to_drawing(f, 10, 5), 1e-6);
}

TEST_F(Curves, BSplineSampleCountsAndItsOpenEnds) {
  struct Case {
    int n;
    int samples;
  } cases[] = {{2, 30}, {3, 40}, {4, 50}, {5, 61}};
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.Textx->SetText("3");
    for (int i = 0; i < c.n; ++i) {
      BatuTenStock(g, i * 10.0, (i % 2) * 10.0);
      ++g.TsukatenKazu;
    }
    TsukatenKyokusen(g);
    EXPECT_EQ(g.HokanTenKazu, c.samples) << c.n;
    EXPECT_NEAR(g.HokanTenX[1], 0, 1e-12) << c.n;
    EXPECT_EQ(g.TsukatenKazu, c.n);
  }
  // Four open points: the last sample lies within 1/6000 of the last chord from the last point.
  test::CommandWindow w2;
  Form1& g = *w2.f;
  g.Textx->SetText("3");
  const Pts p{{0, 0}, {10, 10}, {20, 0}, {50, 30}};
  for (const auto& [x, y] : p) {
    BatuTenStock(g, x, y);
    ++g.TsukatenKazu;
  }
  TsukatenKyokusen(g);
  const double chord = std::hypot(30, 30);
  EXPECT_LE(std::hypot(g.HokanTenX[50] - 50, g.HokanTenY[50] - 30), chord / 6000 * (1 + 1e-9));
  EXPECT_LT(test::distance_to_drawing(g, g.HokanTenX[50], g.HokanTenY[50]),
            1e-9);  // the closing line
  EXPECT_LT(test::distance_to_drawing(g, 0, 0), 1e-9);
}

TEST_F(Curves, ClosedBSplineRunsSmoothlyRoundAndTwoSamePointsAreRefused) {
  Draw("3", {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}});
  ASSERT_GT(f.HokanTenKazu, 0);
  // A closed curve: it starts and ends at the same place, away from the corner it rounds.
  ASSERT_EQ(f.HokanTenKazu, 61);
  EXPECT_NEAR(f.HokanTenX[1], f.HokanTenX[41], 1e-9);  // one round later, s = 3
  EXPECT_NEAR(f.HokanTenY[1], f.HokanTenY[41], 1e-9);
  EXPECT_GT(std::hypot(f.HokanTenX[1], f.HokanTenY[1]), 1);

  test::CommandWindow w2;
  Form1& g = *w2.f;
  g.Textx->SetText("3");
  BatuTenStock(g, 5, 5);
  BatuTenStock(g, 5, 5);
  g.TsukatenKazu = 2;
  TsukatenKyokusen(g);
  EXPECT_EQ(g.HokanTenKazu, 0);
  EXPECT_TRUE(test::arcs_of(g).empty());
}

TEST_F(Curves, YSplineThroughFourPointsHas97SamplesAndFlatEnds) {
  const Pts p{{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  Draw("4", p);
  EXPECT_EQ(f.HokanTenKazu, 97);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f.HokanTenX[1 + 32 * i], p[static_cast<std::size_t>(i)].first, 1e-12) << i;
    EXPECT_NEAR(f.HokanTenY[1 + 32 * i], p[static_cast<std::size_t>(i)].second, 1e-12) << i;
  }
  // Zero second derivative at the ends: the first three samples' second difference is ~0
  // compared with the middle of the curve.
  auto second = [&](int k) { return f.HokanTenY[k + 1] - 2 * f.HokanTenY[k] + f.HokanTenY[k - 1]; };
  EXPECT_LT(std::fabs(second(2)), 0.1 * std::fabs(second(33)));
}

TEST_F(Curves, TheLimitsOfTheYSplineAndTheLagrangeCurve) {
  struct Case {
    const char* kind;
    int n;
    const char* message;
  } cases[] = {{"4", 3, "通過点は４個以上の事"},
               {"4", 101, "つうかてんは１００以下の事"},
               {"5", 101, "つうかてんは１００以下の事"},
               {"3", 101, nullptr},
               {"2", 101, nullptr},
               {"4", 100, nullptr}};
  for (const Case& c : cases) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.Textx->SetText(c.kind);
    for (int i = 0; i < c.n; ++i) {
      BatuTenStock(g, i * 1.0, std::sin(i * 0.3));
      ++g.TsukatenKazu;
    }
    TsukatenKyokusen(g);
    if (c.message != nullptr) {
      ASSERT_EQ(w2.ui.messages.size(), 1u) << c.kind << " " << c.n;
      EXPECT_EQ(w2.ui.messages[0].prompt, c.message);
    } else {
      EXPECT_TRUE(w2.ui.messages.empty()) << c.kind << " " << c.n;
    }
    EXPECT_EQ(g.BatuTenFlag[0], BatuTenFlag::Free) << "markers cleared " << c.kind << " " << c.n;
    EXPECT_EQ(test::arcs_of(g).empty() && test::lines_of(g).empty(), c.n != 100) << c.kind << c.n;
  }
}

TEST_F(Curves, LagrangeOfTwoPointsIsAStraightLineOf96Samples) {
  Draw("5", {{0, 0}, {10, 5}});
  EXPECT_EQ(f.HokanTenKazu, 96);
  for (std::int32_t k = 1; k <= f.HokanTenKazu; ++k)
    EXPECT_NEAR(f.HokanTenY[k], f.HokanTenX[k] / 2, 1e-9);
  EXPECT_LT(test::distance_to_drawing(f, 10, 5), 1e-9);  // the closing line reaches the end
  EXPECT_TRUE(test::arcs_of(f).empty());
}

TEST_F(Curves, LagrangeWithTwoPointsOfOneXIsRefusedAndKeepsTheMarkers) {
  const Pts sets[] = {{{0, 0}, {5, 5}, {5, 8}}, {{5, 0}, {0, 5}, {5, 8}}};
  for (const Pts& pts : sets) {
    test::CommandWindow w2;
    Form1& g = *w2.f;
    g.Textx->SetText("5");
    for (const auto& [x, y] : pts) {
      BatuTenStock(g, x, y);
      ++g.TsukatenKazu;
    }
    TsukatenKyokusen(g);
    ASSERT_EQ(w2.ui.messages.size(), 1u);
    EXPECT_EQ(w2.ui.messages[0].prompt, kLagrangeEqualX);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g.BatuTenFlag[k], BatuTenFlag::InUse) << k;
    EXPECT_TRUE(test::arcs_of(g).empty() && test::lines_of(g).empty());
  }
}

TEST_F(Curves, BezierOfThreeOpenPointsIsOneQuadraticPieceOfFiveArcs) {
  Draw("2", {{0, 0}, {5, 5}, {10, 0}});
  const auto arcs = test::arcs_of(f);
  EXPECT_EQ(arcs.size(), 5u);
  EXPECT_LT(test::distance_to_drawing(f, 0, 0), 1e-9);
  EXPECT_LT(test::distance_to_drawing(f, 10, 0), 1e-5);
  EXPECT_LT(test::distance_to_drawing(f, 5, 2.5), 1e-6);  // the middle of the parabola
  EXPECT_EQ(Markers(), 0);
}

TEST_F(Curves, BezierChainsTouchTheInnerMidpointsAndAClosedSetGoesRound) {
  Draw("2", {{0, 0}, {10, 10}, {20, 0}, {30, 10}});
  EXPECT_EQ(test::arcs_of(f).size() + test::lines_of(f).size(), 10u);  // two pieces
  EXPECT_LT(test::distance_to_drawing(f, 15, 5), 1e-6);
  EXPECT_LT(test::distance_to_drawing(f, 30, 10), 1e-5);

  test::CommandWindow w2;
  Form1& g = *w2.f;
  g.Textx->SetText("2");
  for (const auto& [x, y] : Pts{{0, 0}, {20, 0}, {20, 20}, {0, 0}}) {
    BatuTenStock(g, x, y);
    ++g.TsukatenKazu;
  }
  TsukatenKyokusen(g);
  EXPECT_EQ(test::arcs_of(g).size() + test::lines_of(g).size(), 15u);  // three pieces
  for (const auto& [x, y] : Pts{{10, 0}, {20, 10}, {10, 10}})
    EXPECT_LT(test::distance_to_drawing(g, x, y), 1e-5) << x << "," << y;
}

TEST_F(Curves, AStraightQuadraticPieceBecomesFiveLines) {
  f.NijiX0 = 0;
  f.NijiY0 = 0;
  f.NijiX1 = 5;
  f.NijiY1 = 0;
  f.NijiX2 = 10;
  f.NijiY2 = 0;
  NijiKyokusenStock(f);
  EXPECT_TRUE(test::arcs_of(f).empty());
  EXPECT_EQ(test::lines_of(f).size(), 5u);
  EXPECT_EQ(f.Text1->Text(), "半径が無限です");
}

TEST_F(Curves, In3DModeTheSplineOnlySamplesAndKeepsThePassingPoints) {
  f.RittaiMode = RittaiMode::On;
  f.Kyokusen3DTensu = 30;
  Draw("1", {{10, 0}, {20, 8}, {40, 2}});
  EXPECT_EQ(f.HokanTenKazu, 30);
  EXPECT_TRUE(test::arcs_of(f).empty());
  EXPECT_TRUE(test::lines_of(f).empty());
  EXPECT_EQ(f.BatuTenX[0], 10);
  EXPECT_EQ(f.BatuTenX[1], 20);
  EXPECT_NEAR(f.HokanTenX[30], 40, 1e-12);
  f.RittaiMode = RittaiMode::Off;
}

TEST_F(Curves, ALongStretchBetweenTwoPointsGetsMoreSamples) {
  Draw("1", {{0, 0}, {1, 0.5}, {2, 0}, {100, 0}});
  int before = 0;
  for (std::int32_t k = 1; k <= f.HokanTenKazu; ++k) before += f.HokanTenX[k] <= 2 ? 1 : 0;
  EXPECT_LT(before, 10);  // the first 2 of 100 units get few of the 81 samples
}

}  // namespace
}  // namespace vn::curves_test
