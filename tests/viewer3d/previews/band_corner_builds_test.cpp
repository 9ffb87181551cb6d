// The previews of the cut cone, the pipe cut at both ends, the spiral band, the branch on a cone,
// the two rectangular transitions and the bucket, against geometry the tests compute themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state/form1.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_draws.h"

namespace vn::test::band_corner_builds_test {
namespace {

constexpr double kTruePi = 3.14159265358979323846;
// Angles reach the builds as the dialog converts the typed degrees.
double typed(double degrees) { return degrees / 180 * 3.14159265358979; }
double rad(double degrees) { return degrees / 180 * kTruePi; }

struct P {
  double x, y, z;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(P a) { return std::sqrt(dot(a, a)); }

P rim(const PreviewStore& s, int r, int i) {
  switch (r) {
    case 1: return {s.UeFuchiX[i], s.UeFuchiY[i], s.UeFuchiZ[i]};
    case 2: return {s.ShitaFuchiX[i], s.ShitaFuchiY[i], s.ShitaFuchiZ[i]};
    case 3: return {s.UeFuchi2X[i], s.UeFuchi2Y[i], s.UeFuchi2Z[i]};
    default: return {s.ShitaFuchi2X[i], s.ShitaFuchi2Y[i], s.ShitaFuchi2Z[i]};
  }
}
double off_axis(P p) { return std::hypot(p.x, p.z); }
double rim_length(const PreviewStore& s, int r) {
  double sum = 0;
  for (int i = 0; i < s.BunkatuSuu; ++i) sum += len(rim(s, r, i + 1) - rim(s, r, i));
  return sum;
}
// How much shorter than an arc of radius r over the angle a its chords over n steps are.
double chord_error(double r, double a, int n) {
  return std::abs(r * a - n * 2 * r * std::sin(a / (2 * n))) + 1e-9;
}
// Signed distance of (x, z) from the outline of a w × d rectangle with corners of radius r.
double from_rounded_rectangle(double x, double z, double w, double d, double r) {
  const double qx = std::abs(x) - (w / 2 - r), qz = std::abs(z) - (d / 2 - r);
  return std::hypot(std::max(qx, 0.0), std::max(qz, 0.0)) + std::min(std::max(qx, qz), 0.0) - r;
}

class BandBuild : public testing::Test {
 protected:
  void SetUp() override { f.Rittai3DHaba = 100; }
  PreviewStore& load(int kind) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    w = MakeForm4(f);
    Form4_Load(f, *w);
    return w->store;
  }
  PreviewStore& cone(double sd, double d, double h, double u2, double t) {
    f.TenkaiSD = sd, f.TenkaiD = d, f.TenkaiH = h, f.TenkaiU2 = typed(u2), f.TenkaiItaatu = t;
    return load(8);
  }
  PreviewStore& pipe(double d, double h, double u2, double s2, double s1, double t) {
    f.TenkaiD = d, f.TenkaiH = h, f.TenkaiU2 = typed(u2), f.TenkaiS2 = typed(s2);
    f.TenkaiS1 = typed(s1), f.TenkaiItaatu = t;
    return load(5);
  }
  PreviewStore& spiral(double r, double ds, double us, double fan, double width, double t) {
    f.TenkaiSD = r, f.TenkaiD = typed(ds), f.TenkaiU1 = typed(us), f.TenkaiU2 = typed(fan);
    f.TenkaiH = width, f.TenkaiItaatu = t;
    return load(4);
  }
  // The branch on a cone: SD, D, u, u2 (degrees as typed), H, hd, L1, T, option.
  PreviewStore& cone_branch(double sd, double d, double u, double u2, double h, double hd,
                            double l1, double t, int option) {
    f.TenkaiSD = sd, f.TenkaiD = d, f.TenkaiU1 = u, f.TenkaiU2 = u2, f.TenkaiH = h;
    f.TenkaiS1 = hd, f.TenkaiS2 = l1, f.TenkaiItaatu = t;
    f.SoukanKijun = static_cast<std::uint8_t>(option);
    return load(12);
  }
  // Kind 10: A, B, SA, SB, H, DX, DY, rp, up, T.
  PreviewStore& rectangles(double a, double b, double sa, double sb, double h, double dx, double dy,
                           double rp, double up, double t) {
    f.TenkaiSD = a, f.TenkaiD = b, f.TenkaiU1 = sa, f.TenkaiU2 = sb, f.TenkaiH = h;
    f.TenkaiS1 = dx, f.TenkaiS2 = dy, f.TenkaiPipeR = rp, f.TenkaiKei = up, f.TenkaiItaatu = t;
    return load(10);
  }
  // Kind 11: A, B, D, H, DX, DY, T.
  PreviewStore& square_to_round(double a, double b, double d, double h, double dx, double dy,
                                double t) {
    f.TenkaiSD = a, f.TenkaiD = b, f.TenkaiPipeR = d, f.TenkaiH = h;
    f.TenkaiS1 = dx, f.TenkaiS2 = dy, f.TenkaiItaatu = t;
    return load(11);
  }
  // Kind 16: A, B, AX, SA, H, SB, DY, rp, up, T.
  PreviewStore& bucket(double a, double b, double ax, double sa, double h, double sb, double dy,
                       double rp, double up, double t) {
    f.TenkaiSD = a, f.TenkaiD = b, f.TenkaiU1 = ax, f.TenkaiU2 = sa, f.TenkaiH = h;
    f.TenkaiS1 = sb, f.TenkaiS2 = dy, f.TenkaiPipeR = rp, f.TenkaiKei = up, f.TenkaiItaatu = t;
    return load(16);
  }
  std::vector<GlCall> draw() {
    gl_service.last->calls.clear();
    RittaiSaiga(f, *w);
    return gl_service.last->calls;
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

// ---- the cone cut at its base

TEST_F(BandBuild, CutConesRimsLieOnTheConeAndTheBottomOnTheCuttingPlane) {
  const struct {
    double sd, d, h, u2, t;
  } cases[] = {{60, 200, 150, 20, 3}, {40, 120, 80, 0, 0}, {100, 180, 60, 35, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE("u2 " + std::to_string(c.u2) + " h " + std::to_string(c.h));
    const PreviewStore& st = cone(c.sd, c.d, c.h, c.u2, c.t);
    ASSERT_EQ(st.BunkatuSuu, 100);
    const double big_r = c.d / 2, slope = 2 * c.h / (c.d - c.sd);
    auto cone_radius = [&](double y) { return big_r - y / slope; };
    for (int i = 0; i <= 100; ++i) {
      const P top = rim(st, 1, i), cut = rim(st, 2, i);
      EXPECT_NEAR(top.y, c.h, 1e-9);
      EXPECT_NEAR(off_axis(top), cone_radius(top.y), 1e-6) << i;
      EXPECT_NEAR(off_axis(cut), cone_radius(cut.y), 1e-6) << i;
      EXPECT_NEAR(cut.y, std::tan(rad(c.u2)) * (big_r - cut.x), 1e-6) << i;
      if (c.u2 == 0) {
        EXPECT_EQ(cut.y, 0);
      }
    }
    for (int r = 1; r <= 4; ++r) {
      const P a = rim(st, r, 0), b = rim(st, r, 100);
      EXPECT_NEAR(len(a - b), 0, 1e-9) << "rim " << r;
    }
    EXPECT_NEAR(rim_length(st, 1), kTruePi * c.sd, chord_error(c.sd / 2, 2 * kTruePi, 100));
    if (c.u2 == 0) {
      EXPECT_NEAR(rim_length(st, 2), kTruePi * c.d, chord_error(big_r, 2 * kTruePi, 100));
      for (int i = 0; i <= 100 && c.t == 0; ++i) EXPECT_EQ(len(rim(st, 4, i) - rim(st, 2, i)), 0);
    }
    EXPECT_EQ(st.IdouHaba, static_cast<float>(c.h / 10));
  }
}

TEST_F(BandBuild, AVerticalCutOfTheConeIsRefusedNamingItsBox) {
  const PreviewStore& st = cone(60, 200, 150, 90, 3);
  EXPECT_EQ(st.BunkatuSuu, 0);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_NE(s.ui.messages[0].prompt.find("u2 円錐切断角度"), std::string::npos);
  EXPECT_NE(s.ui.messages[0].prompt.find("90度"), std::string::npos);
  for (const GlCall& c : draw()) EXPECT_NE(c.name, "Vertex3d");
}

// ---- the pipe cut at both ends

TEST_F(BandBuild, CutPipesRimsLieOnTheInsideRadiusAndOnTheirPlanes) {
  const struct {
    double d, h, u2, s2, s1, t;
  } cases[] = {{100, 200, 30, 20, 0, 4},
               {100, 200, 0, 0, 0, 0},
               {80, 150, -25, 40, 90, 2},
               {60, 120, 10, 15, 135, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("s1 " + std::to_string(c.s1) + " u2 " + std::to_string(c.u2));
    const PreviewStore& st = pipe(c.d, c.h, c.u2, c.s2, c.s1, c.t);
    ASSERT_EQ(st.BunkatuSuu, 80);
    const double r = c.d / 2 - c.t, s1 = rad(c.s1);
    for (int i = 0; i <= 80; ++i) {
      const P top = rim(st, 1, i), bottom = rim(st, 2, i);
      EXPECT_NEAR(off_axis(top), r, 1e-6);
      EXPECT_NEAR(off_axis(bottom), r, 1e-6);
      EXPECT_NEAR(off_axis(rim(st, 3, i)), c.d / 2, 1e-6);
      EXPECT_NEAR(off_axis(rim(st, 4, i)), c.d / 2, 1e-6);
      EXPECT_NEAR(top.y, c.h / 2 + top.x * std::tan(rad(c.u2)), 1e-6);
      // The bottom plane rises towards the circle's point at S1, (−cos S1, sin S1) in x, z.
      EXPECT_NEAR(
          bottom.y,
          -c.h / 2 + std::tan(rad(c.s2)) * (-bottom.x * std::cos(s1) + bottom.z * std::sin(s1)),
          1e-6);
      if (c.u2 == 0 && c.s2 == 0) {
        EXPECT_EQ(top.y, c.h / 2);
        EXPECT_EQ(bottom.y, -c.h / 2);
      }
    }
    if (c.s1 == 90) {
      EXPECT_NEAR(st.KijunTen1X, 0, 1e-9);
      EXPECT_NEAR(st.KijunTen1Z, r, 1e-9) << "the highest point of the bottom lies towards +z";
      EXPECT_GT(st.KijunTen1Y, st.KijunTen2Y);
    }
    if (c.s2 == 0) {
      EXPECT_NEAR(rim_length(st, 4), kTruePi * c.d, chord_error(c.d / 2, 2 * kTruePi, 80));
    }
  }
}

// ---- the spiral band

TEST_F(BandBuild, SpiralGeneratorsRunAtTheirInterpolatedSlope) {
  const struct {
    double r, ds, us, fan, width, t;
  } cases[] = {{300, 30, 60, 270, 80, 3},
               {200, 45, 45, 360, 50, 0},
               {150, 90, 20, 180, 40, 2},
               {150, 0, 0, 90, 40, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("ds " + std::to_string(c.ds) + " us " + std::to_string(c.us));
    const PreviewStore& st = spiral(c.r, c.ds, c.us, c.fan, c.width, c.t);
    ASSERT_EQ(st.BunkatuSuu, 48);
    for (int i = 0; i <= 48; ++i) {
      const P low = rim(st, 2, i), high = rim(st, 1, i);
      EXPECT_NEAR(low.y, 0, 1e-12);
      EXPECT_NEAR(off_axis(low), c.r, 1e-6);
      const double slope = rad(c.ds) - i * (rad(c.ds) - rad(c.us)) / 48;
      const double inwards = off_axis(low) - off_axis(high);
      EXPECT_NEAR(std::atan2(high.y - low.y, inwards), slope, 1e-9) << i;
      EXPECT_NEAR(len(high - low), c.width, 1e-6);
      // One slope all along: every generator runs to the same apex on the axis.
      if (c.ds == c.us && c.ds != 0 && c.ds != 90) {
        EXPECT_NEAR(high.y + off_axis(high) * std::tan(slope), st.KijunTen1Y, 1e-6);
      }
    }
    EXPECT_NEAR(rim_length(st, 2), c.r * rad(c.fan), chord_error(c.r, rad(c.fan), 48));
    EXPECT_TRUE(std::isfinite(st.KijunTen1Y));
  }
}

// ---- the branch on a cone

TEST_F(BandBuild, ConeBranchMeetsTheConeAndEndsInItsPlane) {
  const struct {
    double sd, d, u, u2, h, hd, l1, t;
    int option;
  } cases[] = {{60, 400, 0, 30, 300, 100, 150, 4, 1},
               {60, 400, 40, 20, 300, 120, 150, 4, 1},
               {80, 500, 30, 45, 400, 80, 200, 6, 2},
               {50, 400, 0, 15, 300, 150, 100, 0, 1},
               {60, 400, 0, 30, 300, 100, 150, 5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("u " + std::to_string(c.u) + " option " + std::to_string(c.option));
    const PreviewStore& st = cone_branch(c.sd, c.d, c.u, c.u2, c.h, c.hd, c.l1, c.t, c.option);
    ASSERT_EQ(st.BunkatuSuu, 48);
    const double alpha = std::atan(2 * c.h / c.d), w = rad(c.u2);
    // Distance from the cone's surface; the apex at (EdaX, EdaY, 0).
    auto from_cone = [&](P p) {
      const double radius = std::hypot(p.x - st.EdaX, p.z);
      return std::abs(radius - (st.EdaY - p.y) / std::tan(alpha)) * std::sin(alpha);
    };
    const P axis{-std::cos(w), std::sin(w), 0};
    const P end{st.KijunTen2X, st.KijunTen2Y, st.KijunTen2Z};
    EXPECT_NEAR(len(end - P{-c.l1 * std::cos(w), c.l1 * std::sin(w), c.u}), 0, 1e-9);
    for (int i = 0; i <= 48; ++i) {
      // On the branch's side of the cone's axis, not where the generator leaves the cone.
      EXPECT_LT(rim(st, 3, i).x, st.EdaX) << i;
      if (c.option == 1) {
        EXPECT_NEAR(from_cone(rim(st, 3, i)), 0, 1e-6) << i;
      } else {
        EXPECT_NEAR(std::min(from_cone(rim(st, 3, i)), from_cone(rim(st, 1, i))), 0, 1e-6) << i;
      }
      EXPECT_NEAR(len(rim(st, 3, i) - rim(st, 1, i)), c.t, 1e-9);
      for (int r : {2, 4}) EXPECT_NEAR(dot(rim(st, r, i) - end, axis), 0, 1e-6) << i;
      if (c.u == 0)
        for (int r = 1; r <= 4; ++r) {
          const P a = rim(st, r, i), b = rim(st, r, 48 - i);
          EXPECT_NEAR(a.x, b.x, 1e-9);
          EXPECT_NEAR(a.y, b.y, 1e-9);
          EXPECT_NEAR(a.z, -b.z, 1e-9) << "rim " << r << " entry " << i;
        }
    }
    EXPECT_NEAR(rim_length(st, 4), kTruePi * c.sd, chord_error(c.sd / 2, 2 * kTruePi, 48));
  }
}

TEST_F(BandBuild, LevelOrUprightConeBranchWritesNoPoints) {
  for (double u2 : {0.0, 90.0, 180.0}) {
    const PreviewStore& st = cone_branch(60, 400, 0, u2, 300, 100, 150, 4, 1);
    EXPECT_EQ(st.BunkatuSuu, 0) << u2;
    for (const GlCall& c : draw()) EXPECT_NE(c.name, "Vertex3d") << u2;
  }
}

// ---- the rectangular transitions

TEST_F(BandBuild, RectangleTransitionsRimsAreTheirRoundedRectangles) {
  const struct {
    double a, b, sa, sb, h, dx, dy, rp, up, t;
  } cases[] = {{400, 300, 200, 150, 250, 30, 10, 40, 20, 3},
               {400, 300, 200, 150, 250, 0, 0, 0, 0, 0},
               {300, 300, 100, 100, 200, -20, 15, 30, 50, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rp " + std::to_string(c.rp) + " up " + std::to_string(c.up));
    const PreviewStore& st = rectangles(c.a, c.b, c.sa, c.sb, c.h, c.dx, c.dy, c.rp, c.up, c.t);
    ASSERT_EQ(st.BunkatuSuu, 52);
    for (int i = 0; i <= 52; ++i) {
      const P low = rim(st, 2, i), high = rim(st, 1, i);
      EXPECT_EQ(low.y, 0);
      EXPECT_EQ(high.y, c.h);
      EXPECT_NEAR(from_rounded_rectangle(low.x, low.z, c.a, c.b, c.rp), 0, 1e-9) << i;
      EXPECT_NEAR(from_rounded_rectangle(high.x - c.dx, high.z + c.dy, c.sa, c.sb, c.up), 0, 1e-9)
          << i;
    }
    if (c.rp == 0) {
      for (int k = 0; k < 4; ++k)
        for (int j = 1; j <= 12; ++j)
          EXPECT_EQ(len(rim(st, 2, 1 + 13 * k + j) - rim(st, 2, 1 + 13 * k)), 0);
    }
    for (int r : {1, 2}) EXPECT_NEAR(len(rim(st, r, 0) - rim(st, r, 52)), 0, 1e-9);
    const double bottom = 2 * (c.a + c.b) - 8 * c.rp + 2 * kTruePi * c.rp;
    const double top = 2 * (c.sa + c.sb) - 8 * c.up + 2 * kTruePi * c.up;
    EXPECT_NEAR(rim_length(st, 2), bottom, 4 * chord_error(c.rp, kTruePi / 2, 12));
    EXPECT_NEAR(rim_length(st, 1), top, 4 * chord_error(c.up, kTruePi / 2, 12));
  }
}

TEST_F(BandBuild, SquareToRoundJoinsTheRectanglesCornersToTheCircle) {
  const PreviewStore& st = square_to_round(400, 300, 200, 250, 30, 10, 4);
  ASSERT_EQ(st.BunkatuSuu, 52);
  for (int i = 0; i <= 52; ++i) {
    const P low = rim(st, 2, i), high = rim(st, 1, i);
    EXPECT_EQ(low.y, 0);
    EXPECT_EQ(std::abs(low.x), 200);
    EXPECT_EQ(std::abs(low.z), 150);
    EXPECT_EQ(high.y, 250);
    EXPECT_NEAR(std::hypot(high.x - 30, high.z + 10), 100, 1e-9) << i;
  }
  EXPECT_NEAR(rim_length(st, 1), kTruePi * 200, chord_error(100, 2 * kTruePi, 48));
  // The seams of the circle's outer rim are one point each, the bottom's corners stay apart.
  for (auto [a, b] : {std::pair{12, 13}, {25, 26}, {38, 39}, {0, 51}, {0, 52}})
    EXPECT_EQ(len(rim(st, 3, a) - rim(st, 3, b)), 0) << a << " " << b;
  EXPECT_GT(len(rim(st, 4, 12) - rim(st, 4, 13)), 300);
}

// ---- the bucket

TEST_F(BandBuild, BucketRimsCloseAndARectangularBottomHasQuarterCircleCorners) {
  const PreviewStore& st = bucket(400, 300, 400, 500, 200, 350, 20, 30, 40, 3);
  ASSERT_EQ(st.BunkatuSuu, 52);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(len(rim(st, r, 52) - rim(st, r, 0)), 0) << r;
  for (int i = 0; i <= 52; ++i) {
    const P low = rim(st, 2, i), high = rim(st, 1, i);
    EXPECT_EQ(low.y, 0);
    EXPECT_EQ(high.y, 200);
    EXPECT_NEAR(from_rounded_rectangle(low.x, low.z, 400, 300, 30), 0, 1e-9) << i;
    // The top: 500 × 350 with its front edge 20 behind the bottom's.
    EXPECT_NEAR(from_rounded_rectangle(high.x, high.z - (150 - 20 - 175), 500, 350, 40), 0, 1e-9)
        << i;
  }
  // Each corner arc sweeps a quarter circle about its centre.
  const P centre{200 - 30, 0, 150 - 30};
  EXPECT_NEAR(len(rim(st, 2, 0) - centre), 30, 1e-9);
  EXPECT_NEAR(len(rim(st, 2, 12) - centre), 30, 1e-9);
  EXPECT_NEAR(dot(rim(st, 2, 0) - centre, rim(st, 2, 12) - centre), 0, 1e-9);
  EXPECT_NEAR(rim_length(st, 2), 2 * 700 - 8 * 30 + 2 * kTruePi * 30,
              4 * chord_error(30, kTruePi / 2, 12));
}

TEST_F(BandBuild, BucketTrapezoidKeepsItsSideAngleAtTheCorners) {
  // A 400 wide front, a 200 wide back, 300 deep: the sides lean in by 100 over 300.
  const PreviewStore& st = bucket(400, 300, 200, 400, 150, 300, 0, 0, 0, 0);
  ASSERT_EQ(st.BunkatuSuu, 52);
  const P front_right = rim(st, 2, 0), back_right = rim(st, 2, 25);
  EXPECT_NEAR(front_right.x, 200, 1e-9);
  EXPECT_NEAR(front_right.z, 150, 1e-9);
  EXPECT_NEAR(back_right.x, 100, 1e-9);
  EXPECT_NEAR(back_right.z, -150, 1e-9);
  // SB = B and DY = 0: the top's back corner stands over the same side line, widened by SA − A.
  EXPECT_NEAR(rim(st, 1, 25).x, 100, 1e-9);
  EXPECT_NEAR(rim(st, 1, 25).z, -150, 1e-9);
  EXPECT_NEAR(rim_length(st, 2), 400 + 200 + 2 * std::hypot(100, 300), 1e-9);
}

TEST_F(BandBuild, BucketWithoutDepthStopsAndDrawsNoVertex) {
  for (double ax : {300.0, 400.0}) {
    const PreviewStore& st = bucket(400, 0, ax, 400, 150, 0, 0, 10, 10, 2);
    EXPECT_EQ(st.BunkatuSuu, 0);
    for (const GlCall& c : draw()) EXPECT_NE(c.name, "Vertex3d") << ax;
  }
}

// ---- boundary inputs never reach the picture as NaN or infinity

TEST_F(BandBuild, BoundaryInputsLeaveOnlyFiniteVertices) {
  const struct {
    const char* what;
    int kind;
    double sd, d, u1, u2, h, s1, s2, pipe_r, kei, t;
  } cases[] = {
      {"cone without height", 8, 60, 200, 0, 20, 0, 0, 0, 0, 0, 3},
      {"cone as a cylinder", 8, 200, 200, 0, 20, 100, 0, 0, 0, 0, 3},
      {"cone without radii", 8, 0, 0, 0, 20, 100, 0, 0, 0, 0, 0},
      {"pipe without height", 5, 0, 100, 0, typed(30), 0, 0, typed(20), 0, 0, 0},
      {"pipe with right-angle cut", 5, 0, 100, 0, typed(90), 100, 0, 0, 0, 0, 2},
      {"spiral at right angles", 4, 200, typed(90), typed(90), typed(90), 40, 0, 0, 0, 0, 2},
      {"spiral flat", 4, 200, 0, 0, typed(180), 40, 0, 0, 0, 0, 0},
      {"spiral without width", 4, 0, typed(30), typed(60), typed(90), 0, 0, 0, 0, 0, 0},
      {"cone branch flat cone", 12, 60, 400, 0, 30, 0, 0, 150, 0, 0, 4},
      {"cone branch without pipe", 12, 0, 400, 0, 30, 300, 100, 0, 0, 0, 0},
      {"cone branch steep", 12, 60, 400, 0, 89.999, 300, 10, 150, 0, 0, 4},
      {"rectangles all zero", 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"round top without height", 11, 400, 300, 0, 0, 0, 0, 0, 200, 0, 0},
      {"round top of no size", 11, 0, 0, 0, 0, 100, 0, 0, 0, 0, 5},
      {"bucket square", 16, 400, 300, 400, 400, 0, 300, 0, 0, 0, 0},
      {"bucket back wider", 16, 300, 0, 400, 400, 100, 300, 0, 10, 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.TenkaiSD = c.sd, f.TenkaiD = c.d, f.TenkaiU1 = c.u1, f.TenkaiU2 = c.u2, f.TenkaiH = c.h;
    f.TenkaiS1 = c.s1, f.TenkaiS2 = c.s2, f.TenkaiPipeR = c.pipe_r, f.TenkaiKei = c.kei;
    f.TenkaiItaatu = c.t;
    f.SoukanKijun = SoukanKijun::MainOuterBranchShortest;
    const PreviewStore& st = load(c.kind);
    for (int r = 1; r <= 4; ++r)
      for (int i = 0; i <= st.BunkatuSuu; ++i) {
        const P p = rim(st, r, i);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            << "rim " << r << " entry " << i;
      }
    for (const GlCall& call : draw())
      if (call.name == "Vertex3d") {
        for (double v : call.args) EXPECT_TRUE(std::isfinite(v)) << "a vertex sent";
      }
  }
}

// ---- the draws of the corner-arc previews

TEST_F(BandBuild, CornerPreviewsDrawTheirRimsUntrackedAndTheirCentreLines) {
  const struct {
    int kind;
    size_t centre_vertices;
  } cases[] = {{10, 10}, {11, 10}, {16, 8}};
  rectangles(400, 300, 200, 150, 250, 30, 10, 40, 20, 3);  // values every kind can take
  f.TenkaiU1 = 300, f.TenkaiS1 = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const PreviewStore& st = load(c.kind);
    const std::vector<GlCall> calls = draw();
    ASSERT_FALSE(calls.empty());
    int strips = 0, white_dash_dot = 0;
    bool tracking = false, dash_dot = false;
    for (const GlCall& call : calls) {
      if (call.name == "Enable" && call.args[0] == gl::kColorMaterial) tracking = true;
      if (call.name == "LineStipple") dash_dot = call.args[1] == 0xFF18;
      if (call.name == "Begin" && call.args[0] == gl::kQuadStrip) ++strips;
      if (call.name == "Vertex3d" && dash_dot) ++white_dash_dot;
    }
    EXPECT_FALSE(tracking);
    EXPECT_EQ(strips, 4);
    EXPECT_EQ(white_dash_dot, static_cast<int>(c.centre_vertices));
    EXPECT_EQ(calls.back().name, "SwapBuffers");
    if (c.kind != TenkaiSyurui::Bucket) {
      // The vertical axis first, through the thickness beyond both openings.
      std::vector<const GlCall*> v;
      bool on = false;
      for (const GlCall& call : calls) {
        if (call.name == "LineStipple") on = call.args[1] == 0xFF18;
        if (on && call.name == "Vertex3d") v.push_back(&call);
      }
      ASSERT_GE(v.size(), 2u);
      EXPECT_EQ(v[0]->args,
                (std::vector<double>{-f.MitorizuKijunX, st.TakasaH + st.ItaatuT - f.MitorizuKijunY,
                                     -f.MitorizuKijunZ}));
      EXPECT_EQ(v[1]->args[1], -st.ItaatuT - f.MitorizuKijunY);
    }
  }
}

}  // namespace
}  // namespace vn::test::band_corner_builds_test
