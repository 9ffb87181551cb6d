// The previews of the screw flight, the rib on an inclined post and the bent contour with its
// fold lines: their points against geometry computed here, and what their draws send.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/preview_window.h"

namespace vn::test::flight_rib_contour_test {
namespace {

constexpr double kTol = 1e-6;
constexpr double kTruePi = 3.14159265358979323846;

class Preview : public PreviewWindowTest {
 protected:
  void SetUp() override {
    f.Rittai3DHaba = 100;
    f.MitorizuKijunX = 4, f.MitorizuKijunY = -6, f.MitorizuKijunZ = 9;
  }
};

// ---- the screw flight

struct Flight {
  double sd, d1, d2, p;
};

class Screw : public Preview {
 protected:
  const PreviewStore& flight(const Flight& c) {
    f.TenkaiSD = c.sd, f.TenkaiD = c.d1, f.TenkaiH = c.d2, f.TenkaiU1 = c.p;
    return load(19);
  }
};

TEST_F(Screw, HelicesLieOnTheirRadiiAndRiseByThePitchOverTheTurn) {
  const Flight cases[] = {{20, 100, 60, 80}, {20, 100, 100, 80}, {15, 90, 40, 0}, {30, 60, 90, 25}};
  for (const Flight& c : cases) {
    SCOPED_TRACE("SD " + std::to_string(c.sd) + " D1 " + std::to_string(c.d1) + " D2 " +
                 std::to_string(c.d2) + " P " + std::to_string(c.p));
    const PreviewStore& st = flight(c);
    ASSERT_EQ(st.BunkatuSuu, 100);
    EXPECT_FLOAT_EQ(st.IdouHaba, static_cast<float>(c.d1 / 10));
    const double t = c.d1 / 10;
    for (int i = 0; i <= 100; ++i) {
      const double r = c.d1 - i * (c.d1 - c.d2) / 100;
      const double h = i * c.p / 100 - c.p / 2;
      const double turn = 2 * kTruePi * i / 100;
      EXPECT_NEAR(std::hypot(st.ShitaFuchiX[i], st.ShitaFuchiZ[i]), c.sd, kTol) << i;
      EXPECT_NEAR(std::hypot(st.ShitaFuchi2X[i], st.ShitaFuchi2Z[i]), r, kTol) << i;
      // The turn runs from +x towards -z.
      EXPECT_NEAR(st.ShitaFuchi2X[i], r * std::cos(turn), kTol) << i;
      EXPECT_NEAR(st.ShitaFuchi2Z[i], -r * std::sin(turn), kTol) << i;
      EXPECT_NEAR(st.ShitaFuchiY[i], h, kTol) << i;
      EXPECT_NEAR(st.ShitaFuchi2Y[i], h, kTol) << i;
      // Rims 1 and 3 lie the thickness above rims 2 and 4.
      EXPECT_NEAR(st.UeFuchiX[i], st.ShitaFuchiX[i], kTol);
      EXPECT_NEAR(st.UeFuchiZ[i], st.ShitaFuchiZ[i], kTol);
      EXPECT_NEAR(st.UeFuchiY[i], h + t, kTol) << i;
      EXPECT_NEAR(st.UeFuchi2X[i], st.ShitaFuchi2X[i], kTol);
      EXPECT_NEAR(st.UeFuchi2Z[i], st.ShitaFuchi2Z[i], kTol);
      EXPECT_NEAR(st.UeFuchi2Y[i], h + t, kTol) << i;
      // The shaft's lower circle and the height of its upper one.
      EXPECT_NEAR(std::hypot(st.TenRetsu3X[i], st.TenRetsu3Z[i]), c.sd, kTol) << i;
      EXPECT_NEAR(st.TenRetsu3Y[i], -0.6 * c.p, kTol);
      EXPECT_NEAR(st.TenRetsu4Y[i], t + 0.6 * c.p, kTol);
    }
    EXPECT_NEAR(st.ShitaFuchiY[100] - st.ShitaFuchiY[0], c.p, kTol);
    // A whole turn closes on its start in plan.
    EXPECT_NEAR(st.ShitaFuchi2X[100], st.ShitaFuchi2X[0] - (c.d1 - c.d2), kTol);
    EXPECT_NEAR(st.ShitaFuchi2Z[100], 0, kTol);
  }
}

TEST_F(Screw, DrawsTheSixFacesThenTheShaft) {
  flight({20, 100, 60, 80});
  const std::vector<GlGroup> g = GlGroupsOf(draw());
  ASSERT_EQ(g.size(), 10u);
  const struct {
    GlPoint light, normal;
    int a, b;  // the rims of a strip over every entry; 0 for an end face
  } faces[] = {{GlLight(0, 0.5, 0.5), {1, 1, 1}, 2, 1},  {GlLight(0, 0, 0.5), {1, 1, 1}, 0, 0},
               {GlLight(0, 0.5, 0.5), {1, 1, 1}, 4, 3},  {GlLight(0, 0, 0.5), {1, 1, 1}, 0, 100},
               {GlLight(1, 0.5, 0.5), {1, -1, 0}, 4, 2}, {GlLight(1, 0.5, 0.5), {1, 1, 0}, 3, 1}};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("face " + std::to_string(k + 1));
    EXPECT_EQ(g[k].mode, gl::kQuadStrip);
    EXPECT_EQ(g[k].light0, faces[k].light);
    EXPECT_EQ(g[k].light1, faces[k].light);
    EXPECT_EQ(g[k].normal, faces[k].normal);
    if (faces[k].a == 0) {
      const int i = faces[k].b;
      EXPECT_EQ(g[k].vertices, (std::vector<GlPoint>{rim_sent(2, i), rim_sent(4, i), rim_sent(1, i),
                                                     rim_sent(3, i)}));
      continue;
    }
    ASSERT_EQ(g[k].vertices.size(), 202u);
    for (int i = 0; i <= 100; ++i) {
      EXPECT_EQ(g[k].vertices[2 * i], rim_sent(faces[k].a, i));
      EXPECT_EQ(g[k].vertices[2 * i + 1], rim_sent(faces[k].b, i));
    }
  }
  const PreviewStore& st = w->store;
  EXPECT_EQ(g[6].light0, GlLight(0, 1, 0));
  ASSERT_EQ(g[6].vertices.size(), 202u);
  EXPECT_EQ(g[6].vertices[2 * 7], sent(st.TenRetsu3X[7], -48, st.TenRetsu3Z[7]));
  EXPECT_EQ(g[6].vertices[2 * 7 + 1], sent(st.TenRetsu3X[7], 10 + 48, st.TenRetsu3Z[7]));
  const struct {
    GlPoint light;
    double y;
  } circles[] = {{GlLight(0, 0.5, 1), -48}, {GlLight(1, 0, 0), 58}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(g[7 + k].mode, gl::kLineLoop);
    EXPECT_EQ(g[7 + k].light0, circles[k].light);
    ASSERT_EQ(g[7 + k].vertices.size(), 101u);
    EXPECT_EQ(g[7 + k].vertices[30], sent(st.TenRetsu3X[30], circles[k].y, st.TenRetsu3Z[30]));
  }
  EXPECT_EQ(g[9].pattern, kDashDotLine);
  EXPECT_EQ(g[9].vertices, (std::vector<GlPoint>{sent(0, -48, 0), sent(0, 58, 0)}));
  for (int k = 6; k < 9; ++k) EXPECT_EQ(g[k].pattern, kSolidLine);
}

// ---- the rib on an inclined post

class Rib : public Preview {
 protected:
  const PreviewStore& rib(double h, double l, double s_deg, double a_deg) {
    f.TenkaiSD = h, f.TenkaiD = l, f.TenkaiU1 = s_deg, f.TenkaiU2 = a_deg;
    return load(17);
  }
};

TEST_F(Rib, StandsOnThePostAtItsAngleWithItsFacesEitherSide) {
  const struct {
    double s, a;
  } cases[] = {{30, 90}, {0, 90}, {30, 60}, {-45, 75}, {120, 45}, {90, 120}};
  const double h = 200, l = 80, t = 8;
  for (const auto& c : cases) {
    SCOPED_TRACE("S " + std::to_string(c.s) + " A " + std::to_string(c.a));
    const PreviewStore& st = rib(h, l, c.s, c.a);
    ASSERT_EQ(st.BunkatuSuu, 2);
    EXPECT_FLOAT_EQ(st.IdouHaba, 20);
    const double s = c.s * kTruePi / 180, a = c.a * kTruePi / 180;
    const double cot = std::cos(a) / std::sin(a);
    // The post's sections: ellipses with half axes L / sin A and L, the top one shifted along
    // the post's lean.
    for (int i = 0; i <= 48; ++i) {
      const double phi = 2 * kTruePi * i / 48;
      EXPECT_NEAR(st.TenRetsu3X[i], l * std::cos(phi) / std::sin(a), kTol) << i;
      EXPECT_NEAR(st.TenRetsu3Y[i], 0, kTol);
      EXPECT_NEAR(st.TenRetsu3Z[i], -l * std::sin(phi), kTol) << i;
      EXPECT_NEAR(st.TenRetsu4X[i], st.TenRetsu3X[i] + (h + 2 * t) * cot, kTol) << i;
      EXPECT_NEAR(st.TenRetsu4Y[i], h + 2 * t, kTol);
      EXPECT_NEAR(st.TenRetsu4Z[i], st.TenRetsu3Z[i], kTol);
    }
    double mx[3], my[3], mz[3];  // the middle plane's corners
    for (int i = 0; i <= 2; ++i) {
      mx[i] = (st.ShitaFuchiX[i] + st.ShitaFuchi2X[i]) / 2;
      my[i] = (st.ShitaFuchiY[i] + st.ShitaFuchi2Y[i]) / 2;
      mz[i] = (st.ShitaFuchiZ[i] + st.ShitaFuchi2Z[i]) / 2;
      // The faces lie t either side of the middle plane, across the rib's direction.
      EXPECT_NEAR(st.ShitaFuchi2X[i] - st.ShitaFuchiX[i], 2 * t * std::sin(s), kTol);
      EXPECT_NEAR(st.ShitaFuchi2Y[i] - st.ShitaFuchiY[i], 0, kTol);
      EXPECT_NEAR(st.ShitaFuchi2Z[i] - st.ShitaFuchiZ[i], -2 * t * std::cos(s), kTol);
    }
    // Corner 0 on the foot section at φ = -S, corner 1 L further out along the rib's direction,
    // corner 2 H up the post from corner 0.
    EXPECT_NEAR(mx[0], l * std::cos(s) / std::sin(a), kTol);
    EXPECT_NEAR(my[0], 0, kTol);
    EXPECT_NEAR(mz[0], l * std::sin(s), kTol);
    EXPECT_NEAR(std::pow(mx[0] * std::sin(a) / l, 2) + std::pow(mz[0] / l, 2), 1, kTol);
    EXPECT_NEAR(mx[1] - mx[0], l * std::cos(s), kTol);
    EXPECT_NEAR(mz[1] - mz[0], l * std::sin(s), kTol);
    EXPECT_NEAR(my[1], 0, kTol);
    EXPECT_NEAR(mx[2] - mx[0], h * cot, kTol);
    EXPECT_NEAR(my[2], h, kTol);
    EXPECT_NEAR(mz[2], mz[0], kTol);
    if (c.a == 90) {
      for (int i = 0; i <= 48; ++i)
        EXPECT_NEAR(std::hypot(st.TenRetsu3X[i], st.TenRetsu3Z[i]), l, kTol) << "a circle";
      EXPECT_NEAR(mx[2], mx[0], kTol) << "upright";
    }
  }
}

TEST_F(Rib, APostLyingFlatWritesNoPointAndDrawsNone) {
  for (double a : {0.0, 180.0}) {
    SCOPED_TRACE("A " + std::to_string(a));
    const PreviewStore& st = rib(200, 80, 30, a);
    EXPECT_EQ(st.BunkatuSuu, 0);
    EXPECT_FLOAT_EQ(st.IdouHaba, 20) << "the pan step is still set";
    for (int i = 0; i <= 48; ++i) {
      EXPECT_EQ(st.TenRetsu3X[i], 0);
      EXPECT_EQ(st.TenRetsu4Y[i], 0);
    }
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(st.ShitaFuchiX[i], 0);
    const std::vector<GlCall> calls = draw();
    for (const GlCall& c : calls) EXPECT_NE(c.name, "Vertex3d");
    EXPECT_EQ(calls.back().name, "SwapBuffers");
  }
}

TEST_F(Rib, DrawsItsEdgesAndSidesThenThePostAndItsAxes) {
  const PreviewStore& st = rib(200, 80, 30, 60);
  const std::vector<GlGroup> g = GlGroupsOf(draw());
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[0].mode, gl::kQuadStrip);
  EXPECT_EQ(g[0].light0, GlLight(0, 0.5, 0.5));
  EXPECT_EQ(g[0].normal, (GlPoint{1, 1, 0}));
  std::vector<GlPoint> edges;
  for (int i : {0, 1, 2, 0, 2}) edges.push_back(rim_sent(2, i)), edges.push_back(rim_sent(4, i));
  EXPECT_EQ(g[0].vertices, edges);
  EXPECT_EQ(g[1].mode, gl::kTriangles);
  EXPECT_EQ(g[1].light0, GlLight(1, 0.5, 0.5));
  EXPECT_EQ(g[1].vertices, (std::vector<GlPoint>{rim_sent(2, 0), rim_sent(2, 1), rim_sent(2, 2),
                                                 rim_sent(4, 0), rim_sent(4, 1), rim_sent(4, 2)}));
  EXPECT_EQ(g[2].light0, GlLight(0, 1, 0));
  ASSERT_EQ(g[2].vertices.size(), 98u);
  EXPECT_EQ(g[2].vertices[1], sent(st.TenRetsu4X[0], st.TenRetsu4Y[0], st.TenRetsu4Z[0]));
  EXPECT_EQ(g[3].mode, gl::kLineLoop);
  EXPECT_EQ(g[3].vertices.size(), 49u);
  EXPECT_EQ(g[4].light0, GlLight(1, 0, 0));
  EXPECT_EQ(g[4].vertices[5], sent(st.TenRetsu4X[5], 216, st.TenRetsu4Z[5]));
  EXPECT_EQ(g[5].pattern, kDashDotLine);
  const double foot_x = (st.ShitaFuchiX[1] + st.ShitaFuchi2X[1]) / 2;
  const double foot_z = (st.ShitaFuchiZ[1] + st.ShitaFuchi2Z[1]) / 2;
  EXPECT_EQ(g[5].vertices,
            (std::vector<GlPoint>{sent(0, 0, 0), sent(st.TenRetsu4X[12], 216, 0),
                                  sent(st.TenRetsu3X[24], 0, 0), sent(st.TenRetsu3X[0], 0, 0),
                                  sent(0, 0, st.TenRetsu3Z[12]), sent(0, 0, st.TenRetsu3Z[36]),
                                  sent(0, 0, 0), sent(foot_x, 0, foot_z)}));
}

// ---- the contour with its fold lines

class Contour : public Preview {
 protected:
  // A contour of the given bend-line numbers, point i at (10 i, 3 i + 1, -i); the last record
  // repeats the first, as the contour keeps it.
  void contour(const std::vector<int>& numbers, int highest) {
    const int n = static_cast<int>(numbers.size());
    f.ImtoTen.Fresh(n);
    for (int i = 0; i <= n; ++i) {
      const int k = i == n ? 0 : i;
      GaikeiRecord& p = f.ImtoTen[i];
      p.X = 10 * k, p.Y = 3 * k + 1, p.Z = -k;
      p.SenBangou = numbers[k];
    }
    f.ImtoKazu = n;
    f.GaikeiSenBangou = highest;
    f.TenkaiH = 300;
  }
  GlPoint point_sent(int i) const {
    const GaikeiRecord& p = f.ImtoTen[i];
    return sent(p.X, p.Y, p.Z);
  }
};

TEST_F(Contour, LoopVisitsThePointsInOrderAndFoldLinesJoinMirrorNumbers) {
  const struct {
    const char* name;
    std::vector<int> numbers;
    int highest;
    std::vector<std::pair<int, int>> lines;  // the points each fold line joins
  } cases[] = {
      {"odd: the middle point has none",
       {0, 1, 2, 3, 0, 4, 5, 6, 7, 0},
       7,
       {{1, 8}, {2, 7}, {3, 6}}},
      {"even", {1, 0, 2, 3, 4}, 4, {{0, 4}, {2, 3}}},
      {"numbers out of order", {0, 3, 1, 4, 2}, 4, {{1, 4}, {2, 3}}},
      {"a number twice: the first partner", {1, 4, 0, 4, 2, 3}, 4, {{0, 1}, {1, 0}}},
      {"numbers that are not there draw nothing", {1, 2, 0}, 7, {}},
      {"no numbers", {0, 0, 0}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    contour(c.numbers, c.highest);
    for (int kind : {21, 25}) {
      load(kind);
      EXPECT_FLOAT_EQ(w->store.IdouHaba, 30);
      const std::vector<GlCall> calls = draw();
      ASSERT_GE(calls.size(), 3u);
      EXPECT_EQ(calls[1].name, "Enable");
      EXPECT_EQ(calls[1].args[0], gl::kColorMaterial);
      const std::vector<GlGroup> g = GlGroupsOf(calls);
      ASSERT_EQ(g.size(), c.highest == 0 ? 1u : 2u);
      EXPECT_EQ(g[0].mode, gl::kLineLoop);
      EXPECT_EQ(g[0].light0, GlLight(1, 1, 0));
      EXPECT_EQ(g[0].pattern, kSolidLine);
      std::vector<GlPoint> loop;
      for (int i = 0; i <= f.ImtoKazu; ++i) loop.push_back(point_sent(i));
      EXPECT_EQ(g[0].vertices, loop);
      if (c.highest == 0) continue;
      EXPECT_EQ(g[1].mode, gl::kLines);
      EXPECT_EQ(g[1].light0, GlLight(1, 0, 1));
      std::vector<GlPoint> lines;
      for (const auto& [a, b] : c.lines)
        lines.push_back(point_sent(a)), lines.push_back(point_sent(b));
      EXPECT_EQ(g[1].vertices, lines);
    }
  }
}

// A number whose mirror is on no point of the contour gets no fold line: the line is not drawn
// to the model's origin, and the lines of the pairs that are there stay.
TEST_F(Contour, ANumberWithoutItsPartnerDrawsNoLineToTheOrigin) {
  contour({1, 2, 3, 0, 6, 4}, 6);  // 2 has no 5
  load(21);
  const std::vector<GlGroup> g = GlGroupsOf(draw());
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].vertices,
            (std::vector<GlPoint>{point_sent(0), point_sent(4), point_sent(2), point_sent(5)}));
  for (const GlPoint& v : g[1].vertices) EXPECT_NE(v, sent(0, 0, 0));
}

}  // namespace
}  // namespace vn::test::flight_rib_contour_test
