// The development previews' draws on recorded OpenGL calls: the rim strips, the centre lines and
// each kind's own groups, read back as groups of vertices with the state they were sent in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/gl11.h"
#include "state/form1.h"
#include "support/gl_groups.h"
#include "support/recording_gl.h"
#include "support/scenario.h"
#include "viewer3d/form4.h"
#include "viewer3d/previews/preview_paint.h"
#include "viewer3d/viewer_draws.h"

namespace vn::test::preview_draws_test {
namespace {

using V3 = GlPoint;
using Group = GlGroup;

std::vector<Group> groups_of(const std::vector<GlCall>& calls) { return GlGroupsOf(calls); }

V3 light_of(double r, double g, double b) { return GlLight(r, g, b); }

class PreviewDraw : public testing::Test {
 protected:
  void SetUp() override {
    f.Rittai3DHaba = 50;
    f.MitorizuKijunX = 1;
    f.MitorizuKijunY = 2;
    f.MitorizuKijunZ = 3;
  }
  // Opens the window for the kind and fills its store with N entries of distinct points.
  PreviewStore& open(int kind, int n = 8) {
    f.TenkaiSyurui = static_cast<std::uint8_t>(kind);
    w = MakeForm4(f);
    Form4_Load(f, *w);
    PreviewStore& st = w->store;
    st.BunkatuSuu = static_cast<std::uint8_t>(n);
    for (int i = 0; i <= 100; ++i) {
      double* rims[4][3] = {{st.UeFuchiX, st.UeFuchiY, st.UeFuchiZ},
                            {st.ShitaFuchiX, st.ShitaFuchiY, st.ShitaFuchiZ},
                            {st.UeFuchi2X, st.UeFuchi2Y, st.UeFuchi2Z},
                            {st.ShitaFuchi2X, st.ShitaFuchi2Y, st.ShitaFuchi2Z}};
      for (int r = 0; r < 4; ++r) {
        rims[r][0][i] = 10 * (r + 1) + i;
        rims[r][1][i] = 100 * (r + 1) + i;
        rims[r][2][i] = r + 0.5 * i;
      }
      double* rows[4][3] = {{st.TenRetsu1X, st.TenRetsu1Y, st.TenRetsu1Z},
                            {st.TenRetsu2X, st.TenRetsu2Y, st.TenRetsu2Z},
                            {st.TenRetsu3X, st.TenRetsu3Y, st.TenRetsu3Z},
                            {st.TenRetsu4X, st.TenRetsu4Y, st.TenRetsu4Z}};
      for (int r = 0; r < 4; ++r) {
        rows[r][0][i] = -10 * (r + 1) - i;
        rows[r][1][i] = -100 * (r + 1) - i;
        rows[r][2][i] = -r - 0.25 * i;
      }
    }
    for (int i = 0; i <= 8; ++i) {
      st.TenRetsu5X[i] = 0, st.TenRetsu5Y[i] = 7 * i, st.TenRetsu5Z[i] = 9 - i;
      st.TenRetsu6X[i] = -2, st.TenRetsu6Y[i] = 7 * i, st.TenRetsu6Z[i] = 9 - i;
    }
    st.TakasaH = 80, st.ItaatuT = 2, st.HankeiB = 15, st.EdaX = 5, st.EdaY = 60;
    st.KijunTen1X = 11, st.KijunTen1Y = 12, st.KijunTen1Z = 13;
    st.KijunTen2X = 21, st.KijunTen2Y = 22, st.KijunTen2Z = 23;
    return st;
  }
  std::vector<GlCall> draw() {
    gl_service.last->calls.clear();
    RittaiSaiga(f, *w);
    return gl_service.last->calls;
  }
  std::vector<Group> paint_rims() {
    gl_service.last->calls.clear();
    FuchiMenDraw(f, *w);
    return groups_of(gl_service.last->calls);
  }
  // A stored point as the draws send it.
  V3 sent(double x, double y, double z) const {
    return {x - f.MitorizuKijunX, y - f.MitorizuKijunY, z - f.MitorizuKijunZ};
  }
  V3 rim_point(int r, int i) const {
    const RimRef p = PreviewRim(w->store, r);
    return sent(p.x[i], p.y[i], p.z[i]);
  }

  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
  RecordingGlService gl_service;
  std::unique_ptr<Form4> w;
};

TEST_F(PreviewDraw, RimStripsPairTheRimsInTheirOrderWithTheirLightsAndNormals) {
  for (int n : {3, 0}) {
    SCOPED_TRACE("N " + std::to_string(n));
    open(2, n).KakudaiRitu = 4;
    const std::vector<Group> g = paint_rims();
    ASSERT_EQ(g.size(), 4u);
    const struct {
      int a, b;
      V3 light, colour;
    } strips[] = {{1, 3, light_of(0, 0.5, 1), {1, 0.2, 0}},
                  {2, 4, light_of(0.5, 1, 0.5), {0, 0.2, 1}},
                  {3, 4, light_of(2 * 4.0 / 50, 4.0 / 50, 4.0 / 50), {0.5, 0.3, 0.3}},
                  {1, 2, light_of(1, 0.5, 0.2), {0.3, 0.3, 0.5}}};
    const V3 normals[] = {{1, 1, 0}, {0, -1, 0}, {}, {1, 1, 1}};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("strip " + std::to_string(k + 1));
      EXPECT_EQ(g[k].mode, gl::kQuadStrip);
      EXPECT_EQ(g[k].light0, strips[k].light);
      EXPECT_EQ(g[k].light1, strips[k].light);
      EXPECT_EQ(g[k].colour, strips[k].colour);
      ASSERT_EQ(g[k].vertices.size(), 2u * (n + 1));
      for (int i = 0; i <= n; ++i) {
        EXPECT_EQ(g[k].vertices[2 * i], rim_point(strips[k].a, i)) << "pair " << i;
        EXPECT_EQ(g[k].vertices[2 * i + 1], rim_point(strips[k].b, i)) << "pair " << i;
      }
      if (k == 2) {
        // The offset face's normal is each pair's own rim-3 point as drawn.
        ASSERT_EQ(g[k].normals.size(), static_cast<size_t>(n + 1));
        for (int i = 0; i <= n; ++i) EXPECT_EQ(g[k].normals[i], rim_point(3, i));
      } else {
        EXPECT_EQ(g[k].normal, normals[k]);
      }
    }
  }
}

TEST_F(PreviewDraw, WithoutAViewSizeOnlyTheLinesAreSent) {
  open(1);
  f.Rittai3DHaba = 0;
  EXPECT_TRUE(paint_rims().empty());
  const std::vector<Group> g = groups_of(draw());
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].mode, gl::kLines);
  EXPECT_EQ(g[0].vertices.size(), 14u);
}

// What every kind's draw sends: the frame, the rim strips (or its own faces), its centre lines.
TEST_F(PreviewDraw, EachKindDrawsItsFacesAndItsWhiteDashDotLines) {
  const struct {
    int kind;
    int quad_strips;
    size_t centre_vertices;  // dash-dot vertices
  } cases[] = {{1, 4, 14}, {3, 4, 10}, {4, 6, 2}, {5, 4, 16}, {6, 1, 10}, {8, 4, 10}, {12, 4, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    open(c.kind);
    const std::vector<GlCall> calls = draw();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "Clear");
    EXPECT_EQ(calls[1].name, "Enable");
    EXPECT_EQ(calls[1].args[0], gl::kColorMaterial);
    EXPECT_EQ(calls.back().name, "SwapBuffers");
    int strips = 0;
    size_t centre = 0;
    for (const Group& g : groups_of(calls)) {
      if (g.mode == gl::kQuadStrip) ++strips;
      if (g.mode == gl::kLines || g.mode == gl::kLineStrip || g.mode == gl::kLineLoop) {
        EXPECT_TRUE(g.pattern == kSolidLine || g.pattern == kDashDotLine) << g.pattern;
      }
      if (g.pattern == kDashDotLine && g.mode == gl::kLines) {
        centre += g.vertices.size();
        EXPECT_EQ(g.light0, light_of(1, 1, 1));
        EXPECT_EQ(g.light1, light_of(1, 1, 1));
      }
    }
    EXPECT_EQ(strips, c.quad_strips);
    EXPECT_EQ(centre, c.centre_vertices);
    // Line width 1 and stippling on before the lines.
    bool width = false, stipple = false;
    for (const GlCall& call : calls) {
      if (call.name == "LineWidth") width = call.args[0] == 1;
      if (call.name == "Enable" && call.args[0] == gl::kLineStipple) stipple = true;
    }
    EXPECT_TRUE(width && stipple);
  }
}

TEST_F(PreviewDraw, TransitionCentreLinesRunThroughTheRimsAndTheAxes) {
  const PreviewStore& st = open(1, 100);
  std::vector<Group> g = groups_of(draw());
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[3].colour, (V3{0.3, 0.3, 0.5})) << "the lines keep the rim strips' colour";
  const std::vector<V3>& v = g[4].vertices;
  const std::vector<V3> want = {sent(0, 80, 0),
                                sent(0, -80, 0),
                                sent(st.UeFuchi2X[0], st.UeFuchi2Y[0], 0),
                                sent(st.UeFuchi2X[50], st.UeFuchi2Y[50], 0),
                                sent(st.ShitaFuchi2X[0], st.ShitaFuchi2Y[0], 0),
                                sent(st.ShitaFuchi2X[50], st.ShitaFuchi2Y[50], 0),
                                sent(0, st.UeFuchi2Y[25], st.UeFuchi2Z[25]),
                                sent(0, st.UeFuchi2Y[75], st.UeFuchi2Z[75]),
                                sent(0, st.ShitaFuchi2Y[25], st.ShitaFuchi2Z[25]),
                                sent(0, st.ShitaFuchi2Y[75], st.ShitaFuchi2Z[75]),
                                sent(0, 40, 0),
                                sent(11, 12, 0),
                                sent(0, -40, 0),
                                sent(21, 22, 0)};
  EXPECT_EQ(v, want);
}

TEST_F(PreviewDraw, SpiralEndFacesAreLitApart) {
  open(4, 8);
  const std::vector<Group> g = groups_of(draw());
  ASSERT_EQ(g.size(), 7u);
  const Group& start = g[4];
  const Group& end = g[5];
  EXPECT_EQ(start.light0, light_of(1, 0.2, 0));
  EXPECT_EQ(start.light1, light_of(1, 0.2, 0));
  EXPECT_EQ(start.normal, (V3{1, 1, 1}));
  EXPECT_EQ(start.vertices,
            (std::vector<V3>{rim_point(3, 0), rim_point(4, 0), rim_point(1, 0), rim_point(2, 0)}));
  EXPECT_EQ(end.light0, light_of(1, 0.8, 0));
  EXPECT_EQ(end.light1, light_of(1, 0.2, 0)) << "light 1 keeps the start face's colour";
  EXPECT_EQ(end.normal, (V3{-1, 1, 1}));
  EXPECT_EQ(end.vertices,
            (std::vector<V3>{rim_point(3, 8), rim_point(4, 8), rim_point(1, 8), rim_point(2, 8)}));
  EXPECT_EQ(end.colour, (V3{0.3, 0.3, 0.5}));
  EXPECT_EQ(g[6].vertices, (std::vector<V3>{sent(0, 0, 0), sent(0, 12, 0)}));
}

TEST_F(PreviewDraw, BranchDrawsTheMainPipeFromEveryOtherPointOfItsHalfCircles) {
  f.TenkaiSD = 30;
  const PreviewStore& st = open(3, 48);
  const std::vector<Group> g = groups_of(draw());
  ASSERT_EQ(g.size(), 4u + 1 + 6 + 2 + 1);
  EXPECT_EQ(g[4].colour, (V3{1, 0.2, 0}));
  EXPECT_EQ(g.back().colour, (V3{1, 0.2, 0})) << "kept for every later group";
  const double y0 = st.TenRetsu2Y[0] - 15, y1 = st.TenRetsu2Y[24] + 15;
  const struct {
    int group;
    const double *x, *z;
    V3 light;
  } pipes[] = {{5, st.TenRetsu3X, st.TenRetsu3Z, light_of(0, 1, 0)},
               {8, st.TenRetsu4X, st.TenRetsu4Z, light_of(1, 0, 1)}};
  for (const auto& p : pipes) {
    const Group& lines = g[p.group];
    EXPECT_EQ(lines.light0, p.light);
    ASSERT_EQ(lines.vertices.size(), 50u);
    for (int k = 0; k <= 24; ++k) {
      EXPECT_EQ(lines.vertices[2 * k], sent(p.x[2 * k], y0, p.z[2 * k]));
      EXPECT_EQ(lines.vertices[2 * k + 1], sent(p.x[2 * k], y1, p.z[2 * k]));
    }
    EXPECT_EQ(g[p.group + 1].mode, gl::kLineStrip);
    EXPECT_EQ(g[p.group + 1].light0, light_of(0, 0.5, 1));
    EXPECT_EQ(g[p.group + 1].vertices.size(), 25u);
    EXPECT_EQ(g[p.group + 2].light0, light_of(1, 0, 0));
    EXPECT_EQ(g[p.group + 2].vertices.back(), sent(p.x[48], y1, p.z[48]));
  }
}

TEST_F(PreviewDraw, SectionDrawsTheBoxClosedAndALineAcrossBothOutlines) {
  const PreviewStore& st = open(6, 80);
  const std::vector<Group> g = groups_of(draw());
  // The wall, the axis lines, the two outlines and their edges, both sections each with its
  // line across, the cut edge and the plate's centre lines.
  ASSERT_EQ(g.size(), 11u);
  EXPECT_EQ(g[0].mode, gl::kQuadStrip);
  EXPECT_EQ(g[0].light0, light_of(5.0 / 50, 2.0 / 50, 2.0 / 50));
  EXPECT_EQ(g[0].colour, (V3{-1, -1, -1})) << "no colour of its own";
  for (int k : {2, 3}) {
    EXPECT_EQ(g[k].mode, gl::kLineLoop);
    EXPECT_EQ(g[k].vertices.size(), 4u);
  }
  // Every line group, the cutting box's two outlines among them, is lit from one side.
  for (std::size_t k = 1; k < g.size(); ++k) EXPECT_EQ(g[k].normal, (V3{-1, 1, 1})) << k;
  const V3 across_b[] = {sent(-2, 22, st.ShitaFuchiZ[20]), sent(-2, 22, st.ShitaFuchiZ[60])};
  const V3 across_d[] = {sent(0, 0, st.ShitaFuchi2Z[20]), sent(0, 0, st.ShitaFuchi2Z[60])};
  EXPECT_EQ(g[6].vertices, std::vector<V3>(across_b, across_b + 2));
  EXPECT_EQ(g[6].light0, light_of(0, 1, 1));
  EXPECT_EQ(g[8].vertices, std::vector<V3>(across_d, across_d + 2));
  EXPECT_EQ(g[8].light0, light_of(1, 0, 0));
  EXPECT_EQ(g[8].pattern, kSolidLine);
  EXPECT_EQ(g[10].pattern, kDashDotLine);
  EXPECT_EQ(g[10].vertices.size(), 4u);
}

TEST_F(PreviewDraw, ConeBranchDrawsTheConeFromItsApex) {
  const PreviewStore& st = open(12, 48);
  const std::vector<Group> g = groups_of(draw());
  ASSERT_EQ(g.size(), 7u);
  const Group& generators = g[4];
  EXPECT_EQ(generators.light0, light_of(0, 1, 0));
  ASSERT_EQ(generators.vertices.size(), 98u);
  EXPECT_EQ(generators.vertices[0], sent(5, 60, 0));
  EXPECT_EQ(generators.vertices[1], sent(5 + st.TenRetsu3X[0], -20, st.TenRetsu3Z[0]));
  EXPECT_EQ(g[5].vertices.size(), 25u);
  const std::vector<V3>& c = g[6].vertices;
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[0], sent(11, 12, 23));
  EXPECT_EQ(c[12], sent(5 - 15, -20, 0)) << "the base radius from the edge to the centre";
  EXPECT_EQ(c[14], sent(5, -20, 15));
  EXPECT_EQ(c[15], sent(5, -20, -15));
}

TEST_F(PreviewDraw, ARefusedOrMissingBuildShowsTheEmptyFrame) {
  for (int kind : {1, 3, 4, 5, 6, 8, 12}) {
    open(kind).BunkatuSuu = 0;
    const std::vector<GlCall> calls = draw();
    for (const GlCall& c : calls) EXPECT_NE(c.name, "Vertex3d") << "kind " << kind;
    EXPECT_EQ(calls.back().name, "SwapBuffers");
  }
}

}  // namespace
}  // namespace vn::test::preview_draws_test
