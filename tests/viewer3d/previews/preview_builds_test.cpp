// The development previews' builds against geometry the tests compute themselves: the branch on
// the main pipe, the odd-shaped transition and the pipe through a plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "develop/development.h"
#include "state/form1.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/viewer_draws.h"

namespace vn::test::preview_builds_test {
namespace {

constexpr double kTruePi = 3.14159265358979323846;
// Angles reach the builds as the dialog converts the typed degrees.
double typed(double degrees) { return degrees / 180 * 3.14159265358979; }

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
double off_axis(P p) { return std::hypot(p.x, p.z); }  // distance from the y axis

class PreviewBuild : public testing::Test {
 protected:
  void SetUp() override { f.Rittai3DHaba = 100; }
  // Runs the window's load step for the kind: the store is cleared and the build runs.
  PreviewStore& load(int kind) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    w = MakeForm4(f);
    Form4_Load(f, *w);
    return w->store;
  }
  // The branch: SD, D, A (degrees), L, e, main wall, branch wall, contact, hole.
  PreviewStore& branch(double sd, double d, double a, double l, double e, double tm, double tb,
                       int contact = 1, int hole = 1) {
    f.TenkaiSD = sd, f.TenkaiD = d, f.TenkaiU1 = typed(a), f.TenkaiU2 = l, f.TenkaiS1 = e;
    f.TenkaiS2 = tm, f.TenkaiItaatu = tb;
    f.SoukanKijun = static_cast<std::uint8_t>(contact);
    f.SoukanAnaKijun = static_cast<std::uint8_t>(hole);
    return load(3);
  }
  // Draws the loaded preview on recorded calls.
  std::vector<GlCall> draw() {
    gl_service.last->calls.clear();
    RittaiSaiga(f, *w);
    return gl_service.last->calls;
  }
  static int vertices(const std::vector<GlCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const GlCall& c) { return c.name == "Vertex3d"; }));
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

// ---- the branch on the main pipe

TEST_F(PreviewBuild, BranchContactRimLiesOnTheMainPipeItIsSetOn) {
  const struct {
    int contact;
    double e;
  } cases[] = {{1, 0}, {1, 12}, {2, 12}, {3, -8}, {4, 12}, {4, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE("contact " + std::to_string(c.contact) + " e " + std::to_string(c.e));
    const double rm = 50, tm = 6, tb = 4;
    const PreviewStore& st = branch(60, 100, 60, 150, c.e, tm, tb, c.contact);
    ASSERT_EQ(st.BunkatuSuu, 48);
    const double rc = c.contact >= 3 ? rm - tm : rm;
    for (int h = 0; h <= 48; ++h) {
      const P r1 = rim(st, 1, h), r2 = rim(st, 2, h), r3 = rim(st, 3, h), r4 = rim(st, 4, h);
      if (c.contact == 1 || c.contact == 3) {
        EXPECT_NEAR(off_axis(r3), rc, 1e-3) << "rim 3 entry " << h;
      } else {
        // The shorter edge of the generator is the one that ends on the main pipe.
        const bool inner_exact =
            len(r2 - r1) < len(r4 - r3) - 1e-9 || std::abs(off_axis(r1) - rc) < 1e-3;
        EXPECT_NEAR(off_axis(inner_exact ? r1 : r3), rc, 1e-3) << "entry " << h;
      }
      // The plate's two faces lie the wall apart, the far ends too.
      EXPECT_NEAR(len(r3 - r1), tb, 1e-9) << "entry " << h;
      EXPECT_NEAR(len(r4 - r2), tb, 1e-9) << "entry " << h;
    }
  }
}

TEST_F(PreviewBuild, BranchSquareOnTheAxisIsTheSaddleAndTheFarCircle) {
  const double rm = 50, rb = 30, l = 160;
  const PreviewStore& st = branch(2 * rb, 2 * rm, 90, l, 0, 5, 3);
  for (int h = 0; h <= 48; ++h) {
    const double phi = 2 * kTruePi * h / 48;
    const P r3 = rim(st, 3, h), r4 = rim(st, 4, h);
    EXPECT_NEAR(r3.x, -std::sqrt(rm * rm - rb * rb * std::sin(phi) * std::sin(phi)), 1e-9) << h;
    EXPECT_NEAR(r3.y, -rb * std::cos(phi), 1e-9) << h;
    EXPECT_NEAR(r3.z, rb * std::sin(phi), 1e-9) << h;
    EXPECT_NEAR(r4.x, -l, 1e-9) << h;
    EXPECT_NEAR(std::hypot(r4.y, r4.z), rb, 1e-9) << h;
  }
  // At a right angle the branch's lean adds nothing: the contact point at φ = 0 is exact.
  EXPECT_EQ(st.UeFuchi2Y[0], -rb);
  EXPECT_EQ(st.UeFuchi2X[0], -rm);
  EXPECT_EQ(st.KijunTen2X, -l);
  EXPECT_EQ(st.KijunTen2Y, 0);
}

TEST_F(PreviewBuild, BranchWithoutWallHasOneFace) {
  for (int contact = 1; contact <= 4; ++contact) {
    const PreviewStore& st = branch(60, 100, 70, 150, 10, 6, 0, contact);
    for (int h = 0; h <= 48; ++h) {
      EXPECT_EQ(len(rim(st, 3, h) - rim(st, 1, h)), 0) << contact << " entry " << h;
      EXPECT_EQ(len(rim(st, 4, h) - rim(st, 2, h)), 0) << contact << " entry " << h;
    }
  }
}

TEST_F(PreviewBuild, BranchIgnoresTheDivisionCountAndClosesItsRims) {
  std::vector<double> first;
  for (int count : {4, 24, 96}) {
    f.TenkaiBunkatu = TenkaiValue::Long(count);
    const PreviewStore& st = branch(60, 100, 60, 150, 10, 6, 4);
    EXPECT_EQ(st.BunkatuSuu, 48);
    std::vector<double> now(st.UeFuchi2X, st.UeFuchi2X + 101);
    now.insert(now.end(), st.TenRetsu2Y, st.TenRetsu2Y + 101);
    if (first.empty()) first = now;
    EXPECT_EQ(now, first) << "count " << count;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(len(rim(st, r, 48) - rim(st, r, 0)), 0) << "rim " << r;
  }
}

TEST_F(PreviewBuild, HoleOutlinesAreCutRadiallyBetweenTheMainPipesSurfaces) {
  const double rm = 50, tm = 6, rb = 30, tb = 4;
  for (int hole = 1; hole <= 4; ++hole) {
    const PreviewStore& st = branch(2 * rb, 2 * rm, 60, 150, 10, tm, tb, 1, hole);
    for (int h = 0; h <= 48; ++h) {
      const P in{st.TenRetsu1X[h], st.TenRetsu1Y[h], st.TenRetsu1Z[h]};
      const P out{st.TenRetsu2X[h], st.TenRetsu2Y[h], st.TenRetsu2Z[h]};
      EXPECT_NEAR(off_axis(in), rm - tm, 1e-9) << hole << " entry " << h;
      EXPECT_NEAR(off_axis(out), rm, 1e-9) << hole << " entry " << h;
      EXPECT_EQ(in.y, out.y);
      EXPECT_NEAR(in.x * out.z - in.z * out.x, 0, 1e-9) << "same angle about the axis";
    }
    // The exact row lies on the branch surface the option names: its z is e + r sin φ.
    const double r = hole <= 2 ? rb : rb - tb;
    const double* exact_z = hole == 1 || hole == 3 ? st.TenRetsu2Z : st.TenRetsu1Z;
    EXPECT_NEAR(exact_z[12], 10 + r, 1e-9) << hole;
  }
}

// The far end less the contact rim, generator by generator, is the branch's unrolled edge.
TEST_F(PreviewBuild, BranchRimUnrolledIsTheBranchPipesPattern) {
  const struct {
    double a, e;
    int contact;
  } cases[] = {{90, 0, 1}, {60, 15, 1}, {120, -10, 2}, {75, 8, 3}, {60, -12, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("A " + std::to_string(c.a) + " contact " + std::to_string(c.contact));
    const double sd = 60, d = 100, l = 180, tm = 6, tb = 2.5;
    const PreviewStore& st = branch(sd, d, c.a, l, c.e, tm, tb, c.contact);
    // The test's own curve.
    const double a = typed(c.a);
    const double rc = c.contact >= 3 ? d / 2 - tm : d / 2;
    auto length = [&](double r, double phi) {
      const double z = c.e + r * std::sin(phi);
      return l - r * std::cos(phi) / std::tan(a) - std::sqrt(rc * rc - z * z) / std::sin(a);
    };
    std::vector<double> preview(49);
    for (int h = 0; h <= 48; ++h) {
      const double phi = 2 * kTruePi * h / 48;
      double want = length(sd / 2, phi);
      if (c.contact == 2 || c.contact == 4) want = std::min(want, length(sd / 2 - tb, phi));
      preview[h] = len(rim(st, 4, h) - rim(st, 3, h));
      EXPECT_NEAR(preview[h], want, 1e-3) << "generator " << h;
    }
    // The branch pipe's own pattern of 48 intervals: its edge points are the arcs' ends.
    Scenario p{Scenario::TablesOnly{}};
    Form1& g = *p.f;
    g.TenkaiSD = sd, g.TenkaiD = d, g.TenkaiU1 = typed(c.a), g.TenkaiU2 = l, g.TenkaiS1 = c.e;
    g.TenkaiS2 = tm, g.TenkaiItaatu = tb, g.TenkaiBunkatu = TenkaiValue::Long(24);
    g.SoukanKijun = static_cast<std::uint8_t>(c.contact);
    SoukanTenkaizu(g);
    const double dx = kTruePi * (sd - tb) / 48;
    std::map<int, double> edge;
    // The pattern's arcs are its edge alone (its lines are the ends and the centre lines).
    for (std::int32_t k = 1; k <= g.EnSaigo; ++k) {
      if (g.EnJoutai[k] == kJoutaiErased) continue;
      edge[static_cast<int>(std::lround(g.EnSX[k] / dx))] = g.EnSY[k];
      edge[static_cast<int>(std::lround(g.EnEX[k] / dx))] = g.EnEY[k];
    }
    ASSERT_EQ(edge.size(), 25u);
    for (const auto& [i, height] : edge) EXPECT_NEAR(preview[i], height, 1e-3) << "edge " << i;
  }
}

TEST_F(PreviewBuild, BranchAlongTheMainPipeIsRefusedNamingTheAngle) {
  for (double a : {180.0, 0.0, 360.0}) {
    s.ui.messages.clear();
    const PreviewStore& st = branch(60, 100, a, 150, 0, 6, 4);
    ASSERT_EQ(s.ui.messages.size(), 1u) << a;
    EXPECT_NE(s.ui.messages[0].prompt.find("A 角度"), std::string::npos);
    EXPECT_NE(s.ui.messages[0].prompt.find(std::to_string(static_cast<int>(a)) + "度"),
              std::string::npos)
        << s.ui.messages[0].prompt;
    EXPECT_EQ(st.BunkatuSuu, 0);
    EXPECT_EQ(st.UeFuchi2Y[0], 0);
    const std::vector<GlCall> calls = draw();
    EXPECT_EQ(vertices(calls), 0) << "an empty frame";
    EXPECT_EQ(calls.back().name, "SwapBuffers");
  }
}

TEST_F(PreviewBuild, ShortestEdgeBesideTheMainPipeEndsInTheErrorBoxAndAnEmptyPreview) {
  // As wide as the main pipe: the outer edges about φ = 90° pass beside its inner surface.
  const PreviewStore& st = branch(100, 100, 90, 150, 0, 9, 4, 4);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt.rfind("5  ", 0), 0u) << s.ui.messages[0].prompt;
  EXPECT_FALSE(w->closed) << "the window opens all the same";
  EXPECT_EQ(st.BunkatuSuu, 0);
  for (int r = 1; r <= 4; ++r)
    for (int h = 0; h <= 48; ++h) EXPECT_EQ(len(rim(st, r, h)), 0) << "rim " << r << " " << h;
  EXPECT_EQ(vertices(draw()), 0);
  // The contact on the inner surface that clamps takes those generators to x = 0 instead.
  s.ui.messages.clear();
  const PreviewStore& clamped = branch(100, 100, 90, 150, 0, 9, 4, 3);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(clamped.UeFuchi2X[12], 0);
  EXPECT_GT(vertices(draw()), 0);
}

TEST_F(PreviewBuild, EveryLoadStartsFromAnEmptyStore) {
  f.TenkaiSyurui = TenkaiSyurui::BranchHole;
  f.TenkaiSD = 60, f.TenkaiD = 100, f.TenkaiU1 = typed(60), f.TenkaiU2 = 150;
  f.SoukanKijun = SoukanKijun::MainOuterBranchOuter, f.SoukanAnaKijun = 1;
  w = MakeForm4(f);
  Form4_Load(f, *w);
  ASSERT_NE(w->store.UeFuchi2X[3], 0);
  // The same window loaded again for a build that refuses keeps nothing of the first.
  f.TenkaiU1 = typed(180);
  Form4_Load(f, *w);
  EXPECT_EQ(w->store.UeFuchi2X[3], 0);
  EXPECT_EQ(w->store.TenRetsu2Y[3], 0);
  EXPECT_EQ(w->store.KakudaiRitu, 1);
}

// ---- the odd-shaped transition

struct Transition {
  double sd = 60, d = 100, h = 120;
  double u1 = 0, u2 = 0, s1 = 0, s2 = 0;  // degrees
  double t = 0;
};

class TransitionBuild : public PreviewBuild {
 protected:
  const PreviewStore& build(const Transition& c) {
    f.TenkaiSD = c.sd, f.TenkaiD = c.d, f.TenkaiH = c.h;
    f.TenkaiU1 = typed(c.u1), f.TenkaiU2 = typed(c.u2), f.TenkaiS1 = typed(c.s1);
    f.TenkaiS2 = typed(c.s2), f.TenkaiItaatu = c.t;
    return load(1);
  }
};

TEST_F(TransitionBuild, OpeningsAreEllipsesInTheirInclinedPlanes) {
  const Transition cases[] = {{},
                              {60, 100, 120, 0, 25, 0, 0, 3},
                              {60, 100, 120, 20, 10, 35, -15, 3},
                              {80, 40, 90, 45, -30, 10, 40, -2}};
  for (const Transition& c : cases) {
    SCOPED_TRACE("U1 " + std::to_string(c.u1) + " U2 " + std::to_string(c.u2));
    const PreviewStore& st = build(c);
    ASSERT_EQ(st.BunkatuSuu, 100);
    const double u1 = typed(c.u1), u2 = typed(c.u2), s1 = typed(c.s1), s2 = typed(c.s2);
    const struct {
      int rim;
      P centre, slope, normal;
      double a, b;
    } openings[] = {{1,
                     {0, c.h / 2, 0},
                     {std::cos(u2), std::sin(u2), 0},
                     {-std::sin(u2), std::cos(u2), 0},
                     c.sd / 2 / std::cos(u1),
                     c.sd / 2},
                    {2,
                     {0, -c.h / 2, 0},
                     {std::cos(s2), -std::sin(s2), 0},
                     {std::sin(s2), std::cos(s2), 0},
                     c.d / 2 / std::cos(s1),
                     c.d / 2}};
    for (const auto& o : openings) {
      for (int i = 0; i <= 100; ++i) {
        const P q = rim(st, o.rim, i) - o.centre;
        EXPECT_NEAR(dot(q, o.normal), 0, 1e-6) << "rim " << o.rim << " entry " << i;
        const double u = dot(q, o.slope) / o.a, v = q.z / o.b;
        EXPECT_NEAR(u * u + v * v, 1, 1e-6) << "rim " << o.rim << " entry " << i;
      }
      // The semi-axes themselves: entry 0 at the long one's end, entry 25 at the short one's.
      EXPECT_NEAR(dot(rim(st, o.rim, 0) - o.centre, o.slope), o.a, 1e-6);
      EXPECT_NEAR(rim(st, o.rim, 25).z, o.b, 1e-6);
      EXPECT_EQ(len(rim(st, o.rim, 100) - rim(st, o.rim, 0)), 0);
    }
  }
}

TEST_F(TransitionBuild, AllAnglesNaughtGiveAFrustum) {
  const PreviewStore& st = build({});
  for (int i = 0; i <= 100; ++i) {
    EXPECT_NEAR(off_axis(rim(st, 1, i)), 30, 1e-9);
    EXPECT_EQ(st.UeFuchiY[i], 60);
    EXPECT_NEAR(off_axis(rim(st, 2, i)), 50, 1e-9);
    EXPECT_EQ(st.ShitaFuchiY[i], -60);
  }
  EXPECT_EQ(st.KijunTen1X, 0);
  EXPECT_EQ(st.KijunTen1Y, 90);
  EXPECT_EQ(st.KijunTen2Y, -110);
}

TEST_F(TransitionBuild, ThicknessLiesAlongEachGeneratorsNormal) {
  // Upright openings: every generator lies in its meridian plane, and the offset is exactly T
  // along its normal, outwards for T > 0.
  for (double t : {4.0, -4.0, 0.0}) {
    SCOPED_TRACE("T " + std::to_string(t));
    const PreviewStore& st = build({60, 100, 120, 0, 0, 0, 0, t});
    for (int i = 0; i <= 100; ++i) {
      const P r1 = rim(st, 1, i), r2 = rim(st, 2, i), r3 = rim(st, 3, i), r4 = rim(st, 4, i);
      const P off = r3 - r1;
      EXPECT_NEAR(len(off), std::abs(t), 1e-9) << i;
      EXPECT_NEAR(dot(off, r2 - r1), 0, 1e-9) << i;
      EXPECT_NEAR(len((r4 - r2) - off), 0, 1e-12) << i;
      if (t != 0) {
        EXPECT_GT((off.x * r1.x + off.z * r1.z) * t, 0) << i;
      }
    }
  }
  // Inclined openings: each generator's offset lies in the meridian plane of its upper point,
  // square to the generator's course in radius and height.
  const PreviewStore& st = build({60, 100, 120, 20, 10, 15, -5, 4});
  for (int i = 0; i <= 100; ++i) {
    const P r1 = rim(st, 1, i), r2 = rim(st, 2, i), r3 = rim(st, 3, i), r4 = rim(st, 4, i);
    const P off = r3 - r1;
    EXPECT_NEAR(off.x * r1.z - off.z * r1.x, 0, 1e-9) << i;
    const double radial = (off.x * r1.x + off.z * r1.z) / off_axis(r1);
    EXPECT_NEAR(radial * (off_axis(r2) - off_axis(r1)) + off.y * (r2.y - r1.y), 0, 1e-9) << i;
    EXPECT_GT(radial, 0) << i;
    EXPECT_LE(len(off), 4 + 1e-12) << i;
    EXPECT_NEAR(len((r4 - r2) - off), 0, 1e-12) << i;
  }
}

TEST_F(TransitionBuild, ARightAngleOfACutIsRefusedNamingTheAngle) {
  const struct {
    double u1, s1;
    const char* box;
    const char* degrees;
  } cases[] = {{90, 0, "U1", "90度"},
               {0, 90, "S1", "90度"},
               {-90, 0, "U1", "-90度"},
               {270, 10, "U1", "270度"}};
  for (const auto& c : cases) {
    s.ui.messages.clear();
    Transition t;
    t.u1 = c.u1, t.s1 = c.s1, t.t = 3;
    const PreviewStore& st = build(t);
    ASSERT_EQ(s.ui.messages.size(), 1u) << c.box;
    const std::string& m = s.ui.messages[0].prompt;
    EXPECT_NE(m.find(c.box), std::string::npos) << m;
    EXPECT_NE(m.find(c.degrees), std::string::npos) << m;
    EXPECT_EQ(st.BunkatuSuu, 0);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(len(rim(st, r, 0)), 0) << "no ellipse 6e14 radii long";
    EXPECT_EQ(vertices(draw()), 0);
  }
  // Just off the right angle is a long ellipse, not a refusal.
  s.ui.messages.clear();
  Transition near;
  near.u1 = 89.9;
  EXPECT_EQ(build(near).BunkatuSuu, 100);
  EXPECT_TRUE(s.ui.messages.empty());
}

// ---- the pipe through a plate

class SectionBuild : public PreviewBuild {
 protected:
  const PreviewStore& build(double d, double h, double s1, double s2, double t) {
    f.TenkaiD = d, f.TenkaiH = h, f.TenkaiS1 = typed(s1), f.TenkaiS2 = typed(s2);
    f.TenkaiItaatu = t;
    return load(6);
  }
};

TEST_F(SectionBuild, FortyFiveBothWaysLeansTheAxisByItsDiagonal) {
  const PreviewStore& st = build(40, 100, 45, 45, 5);
  EXPECT_NEAR(st.KakudoA * 180 / kTruePi, 35.26439, 1e-5);
  EXPECT_NEAR(st.KakudoB * 180 / kTruePi, 45, 1e-9);
  EXPECT_EQ(st.BunkatuSuu, 80);
}

TEST_F(SectionBuild, SectionsLieOnThePipeAndOnTheirPlateFaces) {
  const struct {
    double s1, s2, t;
  } cases[] = {{45, 45, 5}, {30, 60, 8}, {70, 20, 3}, {60, -40, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.s1) + " / " + std::to_string(c.s2));
    const double r = 20, h = 100;
    const PreviewStore& st = build(2 * r, h, c.s1, c.s2, c.t);
    const double t1 = std::tan(typed(c.s1)), t2 = std::tan(typed(c.s2));
    const double a = std::atan2(t1 * t2, std::hypot(t1, t2)), b = std::atan2(t1, t2);
    // The axis through the origin, turned by B about x.
    const P dir{std::sin(a), std::cos(a) * std::cos(b), -std::cos(a) * std::sin(b)};
    auto from_axis = [&](P p) {
      const double along = dot(p, dir);
      return len(p - P{dir.x * along, dir.y * along, dir.z * along});
    };
    for (int i = 0; i <= 80; ++i) {
      EXPECT_NEAR(from_axis(rim(st, 4, i)), r, 1e-6) << i;
      EXPECT_NEAR(from_axis(rim(st, 2, i)), r, 1e-6) << i;
      EXPECT_NEAR(from_axis(rim(st, 3, i)), r, 1e-6) << i;
      EXPECT_EQ(st.ShitaFuchi2X[i], 0);
      EXPECT_EQ(st.ShitaFuchiX[i], -c.t);
      // The top circle lies square to the axis at the axis point H above the plate.
      EXPECT_NEAR(dot(rim(st, 3, i), dir), h / std::sin(a), 1e-6) << i;
    }
    for (int r2 = 2; r2 <= 4; ++r2) EXPECT_EQ(len(rim(st, r2, 80) - rim(st, r2, 0)), 0);
    // The axis runs from the top to the lower face.
    EXPECT_NEAR(from_axis({st.KijunTen1X, st.KijunTen1Y, st.KijunTen1Z}), 0, 1e-9);
    EXPECT_NEAR(from_axis({st.KijunTen2X, st.KijunTen2Y, st.KijunTen2Z}), 0, 1e-9);
    EXPECT_EQ(st.KijunTen2X, -c.t);
    // The plate outline stays square to y and z: twice the unturned hole's semi-axes.
    EXPECT_NEAR(st.TenRetsu5Y[0], 2 * r / std::sin(a), 1e-9);
    EXPECT_EQ(st.TenRetsu5Z[0], 2 * r);
    EXPECT_EQ(st.TenRetsu6X[2], -c.t);
    EXPECT_EQ(st.TenRetsu6Z[7], -2 * r);
  }
}

TEST_F(SectionBuild, NoPlateThicknessMakesBothSectionsOne) {
  const PreviewStore& st = build(40, 100, 30, 50, 0);
  for (int i = 0; i <= 80; ++i) EXPECT_EQ(len(rim(st, 2, i) - rim(st, 4, i)), 0) << i;
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(st.TenRetsu5Y[i], st.TenRetsu6Y[i]);
}

}  // namespace
}  // namespace vn::test::preview_builds_test
