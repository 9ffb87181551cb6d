// A pipe's clicked end fitted to a sphere, an elbow or a curved surface: the new end on the
// surface computed here, the question asked once for the run, and a surface behind the pipe's
// far end leaving the end where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "correction_fixture.h"
#include "mesh_solids.h"
#include "solid/correct/corrections.h"
#include "solid/solid_shape_edits.h"

namespace vn::test::pipe_mesh_test {
namespace {

constexpr const char* kQuestion = "パイプの近いほうに修正は[Y]";
constexpr int kSegments = 16;

class PipeMesh : public CorrectionTest {
 protected:
  // Pipe 1 about (cx, cy) along z from z0 to z1, clicked near ring B; the mesh is block 2.
  Block3DRecord First(double cx, double cy, double r, double z0, double z1, double inner = 0) {
    Pipe(1, cx, cy, r, z0, z1, kSegments, inner);
    PickVertex(0, 1, 1001, 1);
    f.Senhozon3D[1] = 2;
    return f.Block3DTable[1];
  }
  const Block3DRecord& Made() {
    const int b = NewBlock();
    EXPECT_NE(b, 0);
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_EQ(Shusei3DBangou(f), b);
    EXPECT_EQ(s.prompt(), "修正しました");
    EXPECT_TRUE(ListEmpty());
    return f.Block3DTable[b];
  }
  int Asked() const {
    int n = 0;
    for (const auto& m : s.shown_messages()) n += m.prompt == kQuestion;
    return n;
  }
};

double Dist(Vec3 a, Vec3 b) { return length(a - b); }

TEST_F(PipeMesh, APipeThroughASphereAsksOnceAndTakesTheEnteringOrTheLeavingPoint) {
  struct Case {
    const char* what;
    int answer;
    double inner;
    double side;  // -1: entering, below the centre; +1: leaving
  };
  const Case cases[] = {
      {"Yes: entering", kIdYes, 0, -1},
      {"No: leaving", kIdNo, 0, +1},
      {"both walls of a thick pipe with one answer", kIdYes, 0.6, -1},
  };
  const Vec3 c{40, 40, 35};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    MeshSphere(f, 2, c, 3.5);
    const Block3DRecord before = First(40.3, 40.2, 1, 10, 60, k.inner);
    s.answer(k.answer, kQuestion);
    Kouten3DBunki(f);
    const Block3DRecord& made = Made();
    EXPECT_EQ(Asked(), 1);
    std::vector<int> rows = {0};
    if (k.inner != 0) rows.push_back(300);
    for (int row : rows) {
      for (int i = 1; i <= kSegments + 1; ++i) {
        const Vec3 p = At(made.Chouten[row + 1000 + i]);
        EXPECT_NEAR(p.x, before.Chouten[row + 1000 + i].X, 1e-3) << row + i;
        EXPECT_NEAR(p.y, before.Chouten[row + 1000 + i].Y, 1e-3) << row + i;
        EXPECT_NEAR(Dist(p, c), 3.5, 0.01) << row + i;
        EXPECT_EQ(p.z > c.z, k.side > 0) << row + i;
        EXPECT_EQ(At(made.Chouten[row + i]), At(before.Chouten[row + i]));
      }
    }
  }
}

// The highest z of the faceted mesh sphere n at (x, y): every quad of its bands split into two
// triangles (a pole quad is one), each tested in plan; -1e300 when none lies over the point.
double FacetedTop(const Block3DRecord& b, double x, double y) {
  double top = -1e300;
  auto tri = [&](Vec3 a, Vec3 p, Vec3 q) {
    const double d = (p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y);
    if (std::fabs(d) < 1e-12) return;
    const double u = ((x - a.x) * (q.y - a.y) - (q.x - a.x) * (y - a.y)) / d;
    const double v = ((p.x - a.x) * (y - a.y) - (x - a.x) * (p.y - a.y)) / d;
    if (u < -1e-12 || v < -1e-12 || u + v > 1 + 1e-12) return;
    top = std::max(top, a.z + u * (p.z - a.z) + v * (q.z - a.z));
  };
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 60; ++j) {
      const int s = 10 + 61 * i + j;
      const Vec3 A = At(b.Chouten[s]), B = At(b.Chouten[s + 1]), C = At(b.Chouten[s + 62]),
                 D = At(b.Chouten[s + 61]);
      tri(A, B, C);
      tri(A, C, D);
    }
  return top;
}

TEST_F(PipeMesh, AnEndFittedOverTheSpherePoleLandsOnTheNearWallAtEveryGenerator) {
  // The pipe's 24 generators all meet the pole triangles, whose first two corners are the
  // pole itself; the generators at 0 and 180 degrees run down the triangles' shared edges.
  const Vec3 c{150, 150, 140};
  MeshSphere(f, 2, c, 60);
  const Block3DRecord before = Pipe(1, 150, 150, 5, 300, 230, 24);
  PickVertex(0, 1, 1001, 1);
  f.Senhozon3D[1] = 2;
  s.answer(kIdYes, kQuestion);
  Kouten3DBunki(f);
  const Block3DRecord& made = Made();
  const Block3DRecord& sphere = f.Block3DTable[2];
  for (int i = 1; i <= 25; ++i) {
    const Vec3 p = At(made.Chouten[1000 + i]);
    EXPECT_EQ(p.x, before.Chouten[1000 + i].X) << i;
    EXPECT_EQ(p.y, before.Chouten[1000 + i].Y) << i;
    // On the faceted surface to the 32-bit resolution the vertex is stored in (1.5e-5 at z 200).
    EXPECT_NEAR(p.z, FacetedTop(sphere, p.x, p.y), 2e-5) << i;
    EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i])) << i;
  }
}

TEST_F(PipeMesh, APipeEndingShortOfAnElbowIsLengthenedOntoItsTube) {
  // The elbow about the z axis through (40, 40, 30), bend radius 20, tube radius 4, from 30 to
  // 60 degrees; the pipe stands below the tube's centre at 45 degrees.
  const Vec3 o{40, 40, 30};
  MeshElbow(f, 2, o, 20, 4, 30, 60);
  const double a = 45 * kMeshPi / 180;
  const Block3DRecord before = First(o.x + 20 * std::cos(a), o.y + 20 * std::sin(a), 1.5, 1, 10);
  s.answer(kIdYes, kQuestion);
  Kouten3DBunki(f);
  const Block3DRecord& made = Made();
  for (int i = 1; i <= kSegments + 1; ++i) {
    const Vec3 p = At(made.Chouten[1000 + i]);
    EXPECT_NEAR(p.x, before.Chouten[1000 + i].X, 1e-3) << i;
    const double rho = std::hypot(p.x - o.x, p.y - o.y);
    EXPECT_NEAR(std::hypot(rho - 20, p.z - o.z), 4, 0.01) << i;
    EXPECT_LT(p.z, o.z) << i;
  }
}

TEST_F(PipeMesh, ASurfaceBehindTheFarEndLeavesTheEndAndAsksNothing) {
  MeshSphere(f, 2, {40, 40, 4}, 3.5);
  const Block3DRecord before = First(40.3, 40.2, 1, 10, 60);
  Kouten3DBunki(f);
  const Block3DRecord& made = Made();
  EXPECT_EQ(Asked(), 0);
  for (int i = 1; i <= 2000; ++i) EXPECT_EQ(At(made.Chouten[i]), At(before.Chouten[i])) << i;
}

TEST_F(PipeMesh, OfMoreThanTenCrossingsTheTenNearestTheFarEndAreKept) {
  // A grid folded thirteen times up z: fold j runs from z = 10j to 10j + 10, its x from 30 to
  // 50 or back, across y 30..50. Each generator meets every fold once.
  struct Case {
    int answer;
    double low, high;  // the fold the end lands on
  };
  for (const Case& c : {Case{kIdYes, 10, 20}, Case{kIdNo, 100, 110}}) {
    SCOPED_TRACE(c.answer == kIdYes ? "Yes" : "No");
    Fresh();
    MeshGrid(f, 2, 2, 14, [](int i, int j) {
      return Vec3{j % 2 == 1 ? 30.0 : 50.0, 30.0 + 20 * i, 10.0 * j};
    });
    First(40, 40, 1, 1, 5);
    s.answer(c.answer, kQuestion);
    Kouten3DBunki(f);
    const Block3DRecord& made = Made();
    for (int i = 1; i <= kSegments + 1; ++i) {
      EXPECT_GT(made.Chouten[1000 + i].Z, c.low) << i;
      EXPECT_LT(made.Chouten[1000 + i].Z, c.high) << i;
    }
  }
}

}  // namespace
}  // namespace vn::test::pipe_mesh_test
