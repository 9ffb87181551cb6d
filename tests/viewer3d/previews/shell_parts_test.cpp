// The previews of the parts on a cylindrical shell (the manhole neck, the manhole pad, the
// visor) and the shell's guide lines: their points against geometry computed here, the
// mirroring and fixed place of the pad, and the error box of a shell too narrow for the part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/preview_window.h"

namespace vn::test::shell_parts_test {
namespace {

constexpr double kTol = 1e-6;
constexpr double kTruePi = 3.14159265358979323846;

struct P {
  double x, y, z;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double len(P a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

P rim(const PreviewStore& s, int r, int i) {
  const RimRef p = PreviewRim(s, r);
  return {p.x[i], p.y[i], p.z[i]};
}

// The manhole neck: R, L, W, H, r, T.
struct Neck {
  double radius, neck, width, length, corner, t;
};
// The pad: R, H1, W1, R1, H2, W2, R2, T.
struct Pad {
  double radius, h1, w1, r1, h2, w2, r2, t;
};
// The visor: R, W, L, r, S (degrees), B, T.
struct Visor {
  double radius, width, reach, bend, slope, straight, t;
};

class ShellPart : public PreviewWindowTest {
 protected:
  void SetUp() override {
    f.Rittai3DHaba = 200;
    f.MitorizuKijunX = 30, f.MitorizuKijunY = -20, f.MitorizuKijunZ = 10;
  }
  const PreviewStore& neck(const Neck& n) {
    f.TenkaiU1 = n.radius, f.TenkaiSD = n.neck, f.TenkaiD = n.width, f.TenkaiH = n.length;
    f.TenkaiU2 = n.corner, f.TenkaiItaatu = n.t;
    return load(13);
  }
  const PreviewStore& pad(const Pad& p) {
    f.TenkaiSD = p.radius, f.TenkaiH = p.h1, f.TenkaiS1 = p.w1, f.TenkaiU1 = p.r1;
    f.TenkaiD = p.h2, f.TenkaiS2 = p.w2, f.TenkaiU2 = p.r2, f.TenkaiItaatu = p.t;
    return load(14);
  }
  const PreviewStore& visor(const Visor& v) {
    f.TenkaiSD = v.radius, f.TenkaiD = v.width, f.TenkaiH = v.reach, f.TenkaiU1 = v.bend;
    f.TenkaiS1 = v.slope, f.TenkaiS2 = v.straight, f.TenkaiItaatu = v.t;
    return load(15);
  }
  using PreviewWindowTest::sent;
  GlPoint sent(const P& p) const { return sent(p.x, p.y, p.z); }
  void expect_error_box_and_no_preview(const PreviewStore& st) {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt.rfind("5  ", 0), 0u) << s.ui.messages[0].prompt;
    EXPECT_FALSE(w->closed) << "the window opens all the same";
    EXPECT_EQ(st.BunkatuSuu, 0);
    for (int r = 1; r <= 4; ++r)
      for (int i = 0; i <= 200; ++i) EXPECT_EQ(len(rim(st, r, i)), 0) << r << " " << i;
    const std::vector<GlCall> calls = draw();
    for (const GlCall& c : calls) EXPECT_NE(c.name, "Vertex3d");
    EXPECT_EQ(calls.back().name, "SwapBuffers");
  }
};

// ---- the shell's profile arc

TEST_F(ShellPart, GuideArcLiesOnTheShellFromBandEdgeToBandEdge) {
  const struct {
    int kind;
    double radius, drop, half;  // the shell's radius, its top line's depth, the part's half width
  } cases[] = {{13, 800, 150, 200}, {13, 250, 150, 200}, {14, 900, 0, 300},
               {14, 350, 0, 300},   {15, 1000, 0, 250},  {15, 300, 0, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " R " + std::to_string(c.radius));
    const PreviewStore* st = nullptr;
    if (c.kind == TenkaiSyurui::Manhole1) st = &neck({c.radius, c.drop, 2 * c.half, 300, 20, 6});
    if (c.kind == TenkaiSyurui::Manhole2)
      st = &pad({c.radius, 500, 2 * c.half, 30, 300, 400, 20, 6});
    if (c.kind == TenkaiSyurui::Hood) st = &visor({c.radius, 2 * c.half, 150, 150, 10, 200, 6});
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    const double axis_z = -c.radius - c.drop;
    for (int i = 0; i <= 48; ++i)
      EXPECT_NEAR(std::hypot(st->TenRetsu3X[i], st->TenRetsu3Z[i] - axis_z), c.radius, kTol) << i;
    EXPECT_NEAR(st->TenRetsu3X[0], -(c.half + 50), kTol);
    EXPECT_NEAR(st->TenRetsu3X[48], c.half + 50, kTol);
    EXPECT_NEAR(st->TenRetsu3X[24], 0, kTol);
    EXPECT_NEAR(st->TenRetsu3Z[24], -c.drop, kTol);
    for (int i = 0; i < 48; ++i) EXPECT_LT(st->TenRetsu3X[i], st->TenRetsu3X[i + 1]);
    if (c.radius == c.half + 50) {
      // The whole upper half of the section.
      EXPECT_NEAR(st->TenRetsu3X[0], -c.radius, kTol);
      EXPECT_NEAR(st->TenRetsu3Z[0], axis_z, kTol);
      EXPECT_NEAR(st->TenRetsu3Z[48], axis_z, kTol);
    }
    for (int i = 49; i <= 100; ++i) EXPECT_EQ(st->TenRetsu3X[i], 0) << "not written";
  }
}

// ---- the manhole neck

TEST_F(ShellPart, NeckStandsOnTheShellWithItsOutsideTheThicknessOut) {
  const Neck cases[] = {{800, 150, 400, 300, 40, 6},
                        {800, 150, 400, 300, 0, 6},
                        {600, 100, 300, 500, 150, 9},
                        {900, 120, 300, 200, 30, 0},
                        {700, 80, 300, 120, 80, 5}};
  for (const Neck& c : cases) {
    SCOPED_TRACE("r " + std::to_string(c.corner) + " T " + std::to_string(c.t) + " H " +
                 std::to_string(c.length));
    const PreviewStore& st = neck(c);
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    ASSERT_EQ(st.BunkatuSuu, 98);
    const double hw = c.width / 2, hh = c.length / 2, r = c.corner;
    EXPECT_EQ(st.TakasaH, hh);
    EXPECT_FLOAT_EQ(st.IdouHaba, static_cast<float>(hh / 10));
    const double axis_z = -c.radius - c.neck;
    // The corner centres in plan, by the entries of each corner.
    const struct {
      int first;
      double cx, cy;
    } corners[] = {{0, hw - r, hh - r},
                   {36, -(hw - r), hh - r},
                   {49, -(hw - r), -(hh - r)},
                   {85, hw - r, -(hh - r)}};
    for (int i = 0; i <= 98; ++i) {
      const P p1 = rim(st, 1, i), p2 = rim(st, 2, i), p3 = rim(st, 3, i), p4 = rim(st, 4, i);
      EXPECT_NEAR(std::hypot(p1.x, p1.z - axis_z), c.radius, kTol) << "rim 1 on the shell " << i;
      EXPECT_EQ(p2.z, 0) << "rim 2 in the top plane";
      EXPECT_EQ(p4.z, 0) << "rim 4 in the top plane";
      EXPECT_NEAR(p2.x, p1.x, kTol);
      EXPECT_NEAR(p2.y, p1.y, kTol);
      EXPECT_NEAR(p4.x, p3.x, kTol);
      EXPECT_NEAR(p4.y, p3.y, kTol);
      EXPECT_NEAR(p3.z, p1.z, kTol) << "the outside keeps the inside's heights";
      for (const auto& k : corners)
        if (i >= k.first && i <= k.first + 12) {
          EXPECT_NEAR(std::hypot(p1.x - k.cx, p1.y - k.cy), r, kTol) << i;
          EXPECT_NEAR(std::hypot(p3.x - k.cx, p3.y - k.cy), r + c.t, kTol) << i;
          // Rim 3 moved straight out from rim 1, by T.
          EXPECT_NEAR(std::hypot(p3.x - p1.x, p3.y - p1.y), c.t, kTol) << i;
        }
    }
    // The straight edges lie on the shell, at equal shell angles, and rim 3 T beyond them.
    for (int i = 12; i <= 36; ++i) {
      const P p1 = rim(st, 1, i), p3 = rim(st, 3, i);
      EXPECT_NEAR(p1.y, hh, kTol);
      EXPECT_NEAR(p3.y, hh + c.t, kTol);
      EXPECT_NEAR(p3.x, p1.x, kTol);
      EXPECT_NEAR(std::hypot(p3.x, p3.z - axis_z), c.radius, kTol) << i;
    }
    for (int i = 61; i <= 85; ++i) {
      EXPECT_NEAR(rim(st, 1, i).y, -hh, kTol);
      EXPECT_NEAR(rim(st, 3, i).y, -hh - c.t, kTol);
    }
    for (int r4 = 1; r4 <= 4; ++r4) {
      EXPECT_EQ(rim(st, r4, 98).x, rim(st, r4, 0).x) << "entry 98 closes rim " << r4;
      EXPECT_EQ(rim(st, r4, 98).y, rim(st, r4, 0).y);
      EXPECT_EQ(rim(st, r4, 98).z, rim(st, r4, 0).z);
    }
    if (r == 0)
      for (const auto& k : corners)
        for (int j = 1; j <= 12; ++j) {
          EXPECT_NEAR(rim(st, 1, k.first + j).x, rim(st, 1, k.first).x, kTol)
              << "a repeated corner";
          EXPECT_NEAR(rim(st, 1, k.first + j).y, rim(st, 1, k.first).y, kTol);
        }
  }
}

TEST_F(ShellPart, AShellTooNarrowForThePartEndsInTheErrorBoxAndShowsNothing) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"neck: below the band", 13},  {"neck: below its straight edge", 13},
               {"pad: below the band", 14},   {"pad: below its half width", 14},
               {"visor: below the band", 15}, {"visor: below its straight part", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.ui.messages.clear();
    const std::string name = c.name;
    const bool deep = name.find("band") == std::string::npos;
    const PreviewStore* st = nullptr;
    if (c.kind == TenkaiSyurui::Manhole1) st = &neck({deep ? 100.0 : 249.0, 150, 400, 300, 40, 6});
    if (c.kind == TenkaiSyurui::Manhole2)
      st = &pad({deep ? 150.0 : 349.0, 500, 600, 30, 300, 400, 20, 6});
    if (c.kind == TenkaiSyurui::Hood) st = &visor({deep ? 90.0 : 299.0, 500, 150, 150, 10, 200, 6});
    expect_error_box_and_no_preview(*st);
  }
}

TEST_F(ShellPart, NeckDrawsItsRimStripsThenTheGuideLines) {
  const PreviewStore& st = neck({800, 150, 400, 300, 40, 6});
  const std::vector<GlCall> calls = draw();
  EXPECT_NE(calls[1].name, "Enable") << "colour tracking stays off";
  const std::vector<GlGroup> g = GlGroupsOf(calls);
  ASSERT_EQ(g.size(), 4u + 5);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g[k].vertices.size(), 2u * 99);
  const double h = 150 + 100;
  EXPECT_EQ(g[4].pattern, kDashDotLine);
  EXPECT_EQ(g[4].light0, GlLight(1, 1, 1));
  EXPECT_EQ(g[4].vertices,
            (std::vector<GlPoint>{sent(0, 156, 0), sent(0, -156, 0), sent(st.UeFuchi2X[48], 0, 0),
                                  sent(st.UeFuchi2X[0], 0, 0)}));
  EXPECT_NEAR(st.UeFuchi2X[0], 206, kTol);
  EXPECT_NEAR(st.UeFuchi2X[48], -206, kTol);
  const struct {
    double pattern;
    GlPoint light;
    size_t vertices;
    double y;  // of the first vertex
  } lines[] = {{kDashDotLine, GlLight(1, 1, 1), 96, 0},
               {kSolidLine, GlLight(0, 1, 0), 50, h},
               {kSolidLine, GlLight(0, 0.5, 1), 96, -h},
               {kSolidLine, GlLight(1, 0, 0), 96, h}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("group " + std::to_string(5 + k));
    const GlGroup& l = g[5 + k];
    EXPECT_EQ(l.mode, gl::kLines);
    EXPECT_EQ(l.pattern, lines[k].pattern);
    EXPECT_EQ(l.light0, lines[k].light);
    EXPECT_EQ(l.normal, (GlPoint{1, 1, 1}));
    ASSERT_EQ(l.vertices.size(), lines[k].vertices);
    EXPECT_EQ(l.vertices[0], sent(st.TenRetsu3X[0], lines[k].y, st.TenRetsu3Z[0]));
  }
  // The lines along the shell run through every second arc entry, from +h to -h.
  EXPECT_EQ(g[6].vertices[3], sent(st.TenRetsu3X[2], -h, st.TenRetsu3Z[2]));
  EXPECT_EQ(g[6].vertices[49], sent(st.TenRetsu3X[48], -h, st.TenRetsu3Z[48]));
}

// ---- the manhole pad

TEST_F(ShellPart, PadQuarterLiesOnTheShellWithItsOutlineAndHole) {
  const Pad cases[] = {{900, 800, 600, 60, 500, 400, 40, 9},
                       {900, 800, 600, 60, 500, 600, 40, 9},
                       {900, 800, 600, 300, 500, 400, 0, 6},
                       {700, 400, 600, 250, 300, 300, 30, 0}};
  for (const Pad& c : cases) {
    SCOPED_TRACE("W2 " + std::to_string(c.w2) + " R1 " + std::to_string(c.r1) + " R2 " +
                 std::to_string(c.r2) + " T " + std::to_string(c.t));
    const PreviewStore& st = pad(c);
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    ASSERT_EQ(st.BunkatuSuu, 200);
    EXPECT_FLOAT_EQ(st.IdouHaba, 3) << "the load step's pan step stays";
    const double h1 = c.h1 / 2, h2 = c.h2 / 2, w1 = c.w1 / 2, w2 = c.w2 / 2;
    EXPECT_NEAR(st.BunkatuKaku * 200, std::asin(w1 / c.radius), kTol);
    double last_x = -1;
    for (int j = 0; j <= 200; ++j) {
      const P p1 = rim(st, 1, j), p2 = rim(st, 2, j), p3 = rim(st, 3, j), p4 = rim(st, 4, j);
      for (const P& p : {p1, p2})
        EXPECT_NEAR(std::hypot(p.x, p.z + c.radius), c.radius, kTol) << "on the shell " << j;
      // Rims 3 and 4 lie T outside the shell along its normal.
      const double phi = std::atan2(p1.x, p1.z + c.radius);
      EXPECT_NEAR(phi, j * st.BunkatuKaku, kTol) << "at equal shell angles";
      for (const auto& [in, out] : {std::pair{p1, p3}, std::pair{p2, p4}}) {
        EXPECT_NEAR(out.x - in.x, c.t * std::sin(phi), kTol) << j;
        EXPECT_NEAR(out.z - in.z, c.t * std::cos(phi), kTol) << j;
        EXPECT_EQ(out.y, in.y);
      }
      EXPECT_EQ(p2.x, p1.x);
      EXPECT_EQ(p2.z, p1.z);
      EXPECT_GT(p1.x, last_x);
      last_x = p1.x;
      // The pad's outline and the hole's in plan.
      if (p1.x <= w1 - c.r1 + 1e-9) EXPECT_NEAR(p1.y, h1, kTol) << j;
      else EXPECT_NEAR(std::hypot(p1.x - (w1 - c.r1), p1.y - (h1 - c.r1)), c.r1, kTol) << j;
      if (p2.x <= w2 - c.r2) EXPECT_NEAR(p2.y, h2, kTol) << j;
      else if (p2.x <= w2)
        EXPECT_NEAR(std::hypot(p2.x - (w2 - c.r2), p2.y - (h2 - c.r2)), c.r2, kTol) << j;
      else EXPECT_EQ(p2.y, 0) << j;
    }
    EXPECT_NEAR(st.UeFuchiX[0], 0, kTol);
    EXPECT_NEAR(st.UeFuchiX[200], w1, kTol) << "the quarter ends on the pad's side";
    if (c.w2 == c.w1) {
      EXPECT_GT(st.ShitaFuchiY[200], 0) << "the hole never runs along y = 0";
    }
  }
}

TEST_F(ShellPart, PadIsMirroredIntoFourAndStaysPutWhenPanned) {
  const PreviewStore& st = pad({900, 800, 600, 60, 500, 400, 40, 9});
  const std::vector<GlGroup> before = GlGroupsOf(draw());
  Form4_KeyDown(f, *w, kKeyF1, 0);
  ASSERT_NE(f.MitorizuKijunX, 30) << "F1 moved the pan offset";
  const std::vector<GlGroup> g = GlGroupsOf(draw());
  ASSERT_EQ(g.size(), before.size());
  for (size_t k = 0; k < g.size(); ++k) EXPECT_EQ(g[k].vertices, before[k].vertices) << k;
  // Outer faces, inner faces, the hole's edge, the pad's edge, then the guide lines.
  ASSERT_EQ(g.size(), 4u + 4 + 2 + 5);
  const GlPoint face = GlLight(2.0 / 200, 1.0 / 200, 1.0 / 200);
  const double quarters[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("face strip " + std::to_string(k));
    const GlGroup& strip = g[k];
    const double sx = quarters[k % 4][0], sy = quarters[k % 4][1];
    const int a = k < 4 ? 3 : 1, b = k < 4 ? 4 : 2;
    EXPECT_EQ(strip.mode, gl::kQuadStrip);
    EXPECT_EQ(strip.light0, face);
    ASSERT_EQ(strip.vertices.size(), 402u);
    ASSERT_EQ(strip.normals.size(), 201u);
    for (int j = 0; j <= 200; ++j) {
      const P pa = rim(st, a, j), pb = rim(st, b, j);
      EXPECT_EQ(strip.vertices[2 * j], (GlPoint{sx * pa.x, sy * pa.y, pa.z}));
      EXPECT_EQ(strip.vertices[2 * j + 1], (GlPoint{sx * pb.x, sy * pb.y, pb.z}));
      const GlPoint n = k < 4 ? GlPoint{sx * pa.x, pa.y, pa.z} : GlPoint{-pa.x, pa.y, -pa.z};
      EXPECT_EQ(strip.normals[j], n);
    }
  }
  // Each edge strip goes once round its outline and closes: symmetric about x = 0 and y = 0.
  const struct {
    GlPoint light, normal;
  } edges[] = {{GlLight(0.1, 1, 1), {-1, -1, -1}}, {GlLight(1, 1, 0.2), {1, 1, 1}}};
  for (int k = 0; k < 2; ++k) {
    const GlGroup& e = g[8 + k];
    EXPECT_EQ(e.light0, edges[k].light);
    EXPECT_EQ(e.normal, edges[k].normal);
    ASSERT_EQ(e.vertices.size(), 4u * 402);
    for (int i = 0; i < 402; ++i) {
      const GlPoint& p = e.vertices[i];
      EXPECT_EQ(e.vertices[804 + i], (GlPoint{-p[0], -p[1], p[2]})) << i;
    }
    // The second pass is the first mirrored in y, run backwards.
    for (int j = 0; j <= 200; ++j) {
      const GlPoint& p = e.vertices[2 * j];
      EXPECT_EQ(e.vertices[402 + 2 * (200 - j)], (GlPoint{p[0], -p[1], p[2]})) << j;
    }
    EXPECT_EQ(e.vertices.back()[0], e.vertices[1][0]) << "the strip closes where it began";
  }
  // The guide lines are sent without the pan offsets too.
  EXPECT_EQ(g[10].vertices, (std::vector<GlPoint>{{0, 400, 0}, {0, -400, 0}}));
  EXPECT_EQ(g[12].vertices[0], (GlPoint{st.TenRetsu3X[0], 500, st.TenRetsu3Z[0]}));
}

// ---- the visor

TEST_F(ShellPart, VisorRunsFromTheShellToItsReachWithItsThicknessAlongTheNormal) {
  const Visor cases[] = {{1000.1, 600, 150, 180, 15, 300, 6},
                         {1000.1, 600, 150, 150, 0, 300, 6},
                         {800, 500, 200, 80, -20, 500, 9},
                         {700, 400, 100, 60, 30, 300, 0}};
  for (const Visor& c : cases) {
    SCOPED_TRACE("r " + std::to_string(c.bend) + " S " + std::to_string(c.slope) + " B " +
                 std::to_string(c.straight));
    const PreviewStore& st = visor(c);
    ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    ASSERT_EQ(st.BunkatuSuu, 96);
    const double a = static_cast<float>(c.radius);
    const double tan_s = std::tan(c.slope * kTruePi / 180);
    const double hw = c.width / 2, b = c.straight / 2;
    EXPECT_FLOAT_EQ(st.IdouHaba, static_cast<float>(hw / 10));
    // The plan curve: straight between ±b, arcs about (±b, -r) beyond.
    auto plan_y = [&](double x) {
      const double d = std::abs(x) - b;
      return d <= 0 ? 0 : std::sqrt(c.bend * c.bend - d * d) - c.bend;
    };
    for (int i = 0; i <= 96; ++i) {
      const P p1 = rim(st, 1, i), p2 = rim(st, 2, i), p3 = rim(st, 3, i), p4 = rim(st, 4, i);
      EXPECT_NEAR(std::hypot(p1.x, p1.z + a), a, kTol) << "rim 1 on the shell " << i;
      EXPECT_NEAR(p2.z, c.reach, kTol) << i;
      EXPECT_NEAR(p2.x, p1.x, kTol);
      for (const P& p : {p1, p2})
        EXPECT_NEAR(p.y, plan_y(p.x) - p.z * tan_s, kTol) << "on the visor's surface " << i;
      const P n = p3 - p1;
      EXPECT_NEAR(len(n), c.t, kTol) << i;
      const P m = p4 - p2;
      EXPECT_NEAR(m.x, n.x, kTol);
      EXPECT_NEAR(m.y, n.y, kTol);
      EXPECT_NEAR(m.z, n.z, kTol);
      // Square to the generator (along z with the slope) and to the plan curve.
      EXPECT_NEAR(n.z - n.y * tan_s, 0, kTol) << i;
    }
    EXPECT_NEAR(st.UeFuchiX[0], hw, kTol);
    EXPECT_NEAR(st.UeFuchiX[96], -hw, kTol);
    EXPECT_NEAR(st.UeFuchiX[48], 0, kTol);
    if (c.bend == (c.width - c.straight) / 2) {
      // The ends point straight down: their thickness runs along ±x.
      EXPECT_NEAR(st.UeFuchi2X[0] - st.UeFuchiX[0], c.t, kTol);
      EXPECT_NEAR(st.UeFuchi2Y[0] - st.UeFuchiY[0], 0, kTol);
      EXPECT_NEAR(st.UeFuchiX[96] - st.UeFuchi2X[96], c.t, kTol);
    }
    if (c.width == c.straight)
      for (int i = 0; i <= 24; ++i) {
        EXPECT_NEAR(st.UeFuchiX[i], hw, kTol) << "the end arcs shrink to points";
        EXPECT_NEAR(st.UeFuchiX[72 + i], -hw, kTol);
      }
  }
}

TEST_F(ShellPart, VisorShellRadiusIsHeldInSinglePrecision) {
  const PreviewStore& st = visor({1000.1, 600, 150, 180, 15, 300, 6});
  const double a = 1000.0999755859375;
  for (int i = 0; i <= 48; ++i)
    EXPECT_NEAR(std::hypot(st.TenRetsu3X[i], st.TenRetsu3Z[i] + a), a, 1e-9) << i;
  EXPECT_GT(std::abs(std::hypot(st.UeFuchiX[0], st.UeFuchiZ[0] + 1000.1) - 1000.1), 1e-6)
      << "not on the typed radius";
}

TEST_F(ShellPart, VisorEndFacesTakeLightZeroAloneThenTheGuideLines) {
  const PreviewStore& st = visor({800, 500, 200, 120, -20, 300, 9});
  w->store.PicHanHaba2 = 600;
  const std::vector<GlGroup> g = GlGroupsOf(draw());
  ASSERT_EQ(g.size(), 4u + 2 + 3);
  for (int k = 0; k < 2; ++k) {
    const int i = k == 0 ? 96 : 0;
    const GlGroup& e = g[4 + k];
    EXPECT_EQ(e.light0, GlLight(1.0 / 200, 2.0 / 200, 2.0 / 200));
    EXPECT_EQ(e.light1, GlLight(1, 0.5, 0.2)) << "light 1 keeps the rim strips' colour";
    EXPECT_EQ(e.normal, sent(rim(st, 3, i)));
    EXPECT_EQ(e.vertices, (std::vector<GlPoint>{sent(rim(st, 3, i)), sent(rim(st, 4, i)),
                                                sent(rim(st, 1, i)), sent(rim(st, 2, i))}));
  }
  EXPECT_EQ(g[6].light0, GlLight(0, 1, 0));
  ASSERT_EQ(g[6].vertices.size(), 98u);
  EXPECT_EQ(g[6].vertices[0], sent(st.TenRetsu3X[0], 600, st.TenRetsu3Z[0]));
  EXPECT_EQ(g[6].vertices[3], sent(st.TenRetsu3X[1], -600, st.TenRetsu3Z[1]));
  EXPECT_EQ(g[7].light0, GlLight(0, 0.5, 1));
  EXPECT_EQ(g[7].vertices[0][1], -600 - f.MitorizuKijunY);
  EXPECT_EQ(g[8].light0, GlLight(1, 0, 0));
  for (int k = 6; k < 9; ++k) EXPECT_EQ(g[k].pattern, kSolidLine);
}

// ---- every build over boundary inputs

TEST_F(ShellPart, NoBoundaryInputSendsANonFiniteNumber) {
  const struct {
    const char* name;
    int kind;
    double sd, d, h, u1, u2, s1, s2, t;
  } cases[] = {
      {"neck r = 0, T = 0", 13, 150, 400, 300, 800, 0, 0, 0, 0},
      {"neck r = W/2", 13, 150, 400, 300, 800, 200, 0, 0, 6},
      {"neck r > H/2", 13, 150, 400, 100, 800, 150, 0, 0, 6},
      {"pad R1 = W1/2, R2 = 0", 14, 900, 500, 800, 300, 0, 600, 400, 9},
      {"pad W2 = W1", 14, 900, 500, 800, 60, 300, 600, 600, 9},
      {"visor r = (W - B)/2", 15, 1000.1, 600, 150, 150, 0, 0, 300, 6},
      {"visor W = B", 15, 800, 500, 150, 0, 0, 10, 500, 6},
      {"visor S = 89", 15, 800, 500, 150, 100, 0, 89, 300, 6},
      {"screw P = 0, SD = 0", 19, 0, 100, 60, 0, 0, 0, 0, 0},
      {"screw D1 = 0", 19, 20, 0, 0, 50, 0, 0, 0, 0},
      {"rib A = 90, S = 90", 17, 200, 80, 0, 90, 90, 0, 0, 0},
      {"rib L = 0", 17, 200, 0, 0, 30, 45, 0, 0, 0},
      {"rib H = 0", 17, 0, 80, 0, 30, 45, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.ui.messages.clear();
    f.TenkaiSD = c.sd, f.TenkaiD = c.d, f.TenkaiH = c.h, f.TenkaiU1 = c.u1, f.TenkaiU2 = c.u2;
    f.TenkaiS1 = c.s1, f.TenkaiS2 = c.s2, f.TenkaiItaatu = c.t;
    load(c.kind);
    EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
    EXPECT_GT(w->store.BunkatuSuu, 0);
    int vertices = 0;
    for (const GlCall& call : draw()) {
      if (call.name == "Vertex3d") ++vertices;
      if (call.name != "Vertex3d" && call.name != "Normal3d" && call.name != "Lightfv") continue;
      for (double v : call.args) EXPECT_TRUE(std::isfinite(v)) << call.name;
    }
    EXPECT_GT(vertices, 0);
  }
}

}  // namespace
}  // namespace vn::test::shell_parts_test
