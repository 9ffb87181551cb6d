// The curved-surface development: the bend measure of a grid point, the bend marks along a fold,
// the true-length pattern keeping the 3D lengths of the edges it places, the area pattern of a
// cylinder patch and its area, the dialog's choice, and a band that cannot be laid storing
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "solid/unfold/curved_dialog.h"
#include "solid/unfold/curved_unfold.h"
#include "unfold_fixture.h"

namespace vn::test::curved_unfold_test {
namespace {

using Grid = std::function<Vec3(int r, int k)>;

// Each test puts its grid in block 1 and reads the result from the block kSurfacePattern. Both
// blocks are indexed by the same SurfaceSlot numbers, so one pair of slots gives an edge's length
// in space and on the pattern.
class CurvedUnfold : public UnfoldTest {
 protected:
  // Curved surface 1 of M sections of N points, picked first.
  Block3DRecord& Surface(int M, int N, const Grid& g) {
    Block3DRecord& b = CurvedSurface(1, M, N, g);
    f.Senhozon3D[0] = 1;
    return b;
  }
  double Length3D(int a, int b) const {
    const Block3DPoint& p = f.Block3DTable[1].Chouten[a];
    const Block3DPoint& q = f.Block3DTable[1].Chouten[b];
    return std::sqrt(std::pow(double(p.X) - q.X, 2) + std::pow(double(p.Y) - q.Y, 2) +
                     std::pow(double(p.Z) - q.Z, 2));
  }
  // Takes slots, not rows and sections, and leaves Z out. It is meaningful only after Develop has
  // filled the pattern block.
  double Length2D(int a, int b) const {
    const Block3DPoint& p = f.Block3DTable[kSurfacePattern].Chouten[a];
    const Block3DPoint& q = f.Block3DTable[kSurfacePattern].Chouten[b];
    return std::hypot(double(p.X) - q.X, double(p.Y) - q.Y);
  }
  Vec2 At(int r, int k) const {
    const Block3DPoint& p = f.Block3DTable[kSurfacePattern].Chouten[SurfaceSlot(r, k)];
    return {p.X, p.Y};
  }
  // The method goes into the form first because Kyokumen3DTenkai takes it from there: 1 is by
  // area, 2 by true length and 0 no choice.
  void Develop(std::uint8_t method) {
    f.KyokumenTenkaiHouhou = method;
    Kyokumen3DTenkai(f);
  }
};

// Neighbours in a row are joined by chords of 200 sin(0.05) = 9.9958, slightly less than the arc
// of 10. The cells are flat rectangles, so the mesh unrolls without stretching.
Vec3 CylinderPoint(int r, int k) {
  const double a = 0.1 * (k - 1);
  return {100 * std::cos(a), 100 * std::sin(a), 20.0 * (r - 1)};
}
// The radius shrinks by 8 per row, from 100 to 52 at row 7, so the cells are flat trapezoids and
// this mesh also unrolls exactly.
Vec3 ConePoint(int r, int k) {
  const double a = 0.1 * (k - 1), radius = 100 - 8.0 * (r - 1);
  return {radius * std::cos(a), radius * std::sin(a), 20.0 * (r - 1)};
}
// The top is at (30, 30), that is row 4 of section 4, with z = 0; the corner (0, 0) is at -1800 /
// 400 = -4.5. It curves both ways, so no flat pattern can keep every edge length.
Vec3 DomePoint(int r, int k) {
  const double x = 10.0 * (k - 1), y = 10.0 * (r - 1);
  return {x, y, -((x - 30) * (x - 30) + (y - 30) * (y - 30)) / 400};
}

// X holds the bend towards the neighbours along r, Y the bend towards those along k. Raising the
// neighbour at r = 1 by 1 over a pitch of 10 gives X = atan(1 / 10), about 0.0997 rad, and leaves
// Y at zero.
TEST_F(CurvedUnfold, TheBendOfAPointIsTheSlopeOfItsNeighboursAboveTheLevelledPlane) {
  // Flat 3 x 3 grid about the origin, pitch 10; then point i - 1 lifted by 1.
  auto flat = [](int r, int k) { return Vec3{10.0 * (r - 2), 10.0 * (k - 2), 0}; };
  Surface(3, 3, flat);
  Kyokumen3DGrid(f, 1);
  EXPECT_NEAR(f.Block3DTable[kSurfaceBends].Chouten[SurfaceSlot(2, 2)].X, 0, 1e-6);
  EXPECT_NEAR(f.Block3DTable[kSurfaceBends].Chouten[SurfaceSlot(2, 2)].Y, 0, 1e-6);
  Surface(3, 3, [&](int r, int k) {
    Vec3 p = flat(r, k);
    if (r == 1 && k == 2) p.z = 1;  // (-10, 0, 1)
    return p;
  });
  // The bends must be computed again here, since the block still holds those of the flat grid.
  Kyokumen3DGrid(f, 1);
  EXPECT_NEAR(f.Block3DTable[kSurfaceBends].Chouten[SurfaceSlot(2, 2)].X, std::atan(0.1), 1e-4);
  EXPECT_NEAR(f.Block3DTable[kSurfaceBends].Chouten[SurfaceSlot(2, 2)].Y, 0, 1e-6);
}

TEST_F(CurvedUnfold, BendMarksTraceAFoldAndNeedInnerRowsAndSections) {
  // Sections 10 apart in x, rows 10 apart in y, folded along section 4 (x = 30) or along row
  // r0 (y = 10 (r0 - 1)): a ridge bends one way (purple, solid), a valley the other (white,
  // one-dot chain). The largest bends are looked for on rows 2 .. N - 2 only, the smallest on
  // rows 2 .. N - 1; the last inner point of a fold has no inner neighbour to join.
  struct Mark {
    // The row and section of each end. Marks are compared with the stored lines by position, so a
    // list must follow the order in which the lines are stored.
    int r1, k1, r2, k2;
  };
  // Where marks is empty, colour and line_type are never compared.
  struct Case {
    const char* what;
    int M, N;
    std::function<double(double x, double y)> z;
    std::int32_t colour;
    std::uint8_t line_type;
    std::vector<Mark> marks;
  };
  auto ridge_x = [](double x, double) { return -0.5 * std::fabs(x - 30); };
  auto valley_x = [](double x, double) { return 0.5 * std::fabs(x - 30); };
  // The sign of h makes the fold a ridge (negative) or a valley (positive). r0 and h are captured
  // by value because the returned function outlives this call.
  auto along_row = [](int r0, double h) {
    return [r0, h](double, double y) { return h * std::fabs(y - 10.0 * (r0 - 1)); };
  };
  constexpr std::int32_t kPurple = 0xFF00FF, kWhite = 0xFFFFFF;
  // The fold along section 4 joins rows 2 .. 5 of it; a fold along row r joins sections 2 .. 6.
  const std::vector<Mark> on_section = {{2, 4, 3, 4}, {3, 4, 4, 4}, {4, 4, 5, 4}};
  auto on_row = [](int r) {
    return std::vector<Mark>{{r, 2, r, 3}, {r, 3, r, 4}, {r, 4, r, 5}, {r, 5, r, 6}};
  };
  // A tilted plane has slopes but no fold, so it must give no marks: the bend is measured after
  // levelling.
  auto flat = [](double x, double y) { return 0.3 * x + 0.2 * y; };
  // With N = 6 the largest bends are sought on rows 2 to 4 and the smallest on rows 2 to 5, so a
  // fold on row 5 is marked as a valley but not as a ridge. With N = 3 the ranges are 2 to 1,
  // which is empty, and row 2 alone. Two rows or two sections leave no inner point at all.
  const Case cases[] = {
      {"flat, tilted", 7, 6, flat, kPurple, 0, {}},
      {"ridge along a section", 7, 6, ridge_x, kPurple, 0, on_section},
      {"valley along a section", 7, 6, valley_x, kWhite, 3, on_section},
      {"ridge along row N - 1", 7, 6, along_row(5, -0.5), kPurple, 0, {}},
      {"valley along row N - 1", 7, 6, along_row(5, 0.5), kWhite, 3, on_row(5)},
      {"ridge, three rows", 7, 3, ridge_x, kPurple, 0, {}},
      {"valley along the middle of three rows", 7, 3, along_row(2, 0.5), kWhite, 3, on_row(2)},
      {"valley, two rows", 7, 2, valley_x, kWhite, 3, {}},
      {"valley, two sections", 2, 6, along_row(3, 0.5), kWhite, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scan below takes every line of the pattern's group that is not yellow, so lines left
    // from an earlier case would be counted as marks.
    Fresh();
    Surface(c.M, c.N, [&](int r, int k) {
      const double x = 10.0 * (k - 1), y = 10.0 * (r - 1);
      return Vec3{x, y, c.z(x, y)};
    });
    Develop(2);
    ASSERT_EQ(f.Text1->Text(), "");
    std::vector<std::int32_t> bends;
    // Yellow is the boundary's colour; whatever else is in the group is a bend mark.
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == kGroopNewBase + 10 && f.SenIro[i] != kPatternYellow) bends.push_back(i);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same m.
    ASSERT_EQ(bends.size(), c.marks.size());
    for (std::size_t m = 0; m < bends.size(); ++m) {
      const std::int32_t i = bends[m];
      const Mark& e = c.marks[m];
      EXPECT_EQ(f.SenIro[i], c.colour);
      EXPECT_EQ(f.SenSenshu[i], c.line_type);
      EXPECT_TRUE(Joins({{f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}}, Drawn(e.r1, e.k1),
                        Drawn(e.r2, e.k2)))
          << "mark " << m;
    }
  }
}

TEST_F(CurvedUnfold, TrueLengthKeepsTheEdgesOfEveryTriangle) {
  struct Case {
    const char* what;
    Grid grid;
    bool developable;
  };
  const Case cases[] = {{"cylinder patch", CylinderPoint, true},
                        {"cone patch", ConePoint, true},
                        {"dome", DomePoint, false}};
  // d = 3, so rows 3 and 4 are the two middle rows.
  const int M = 6, N = 7, d = N / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Surface(M, N, c.grid);
    Develop(2);
    ASSERT_EQ(f.Text1->Text(), "");
    auto same = [&](int r1, int k1, int r2, int k2) {
      const int a = SurfaceSlot(r1, k1), b = SurfaceSlot(r2, k2);
      EXPECT_NEAR(Length2D(a, b), Length3D(a, b), 1e-3) << r1 << "," << k1 << "-" << r2 << "," << k2;
    };
    // On a developable mesh the two sides and one diagonal of each cell keep their length, which
    // fixes the shape of every triangle and not just the outline.
    if (c.developable) {
      for (int k = 1; k <= M; ++k)
        for (int r = 1; r <= N; ++r) {
          if (r < N) same(r, k, r + 1, k);
          if (k < M) same(r, k, r, k + 1);
          if (r < N && k < M) same(r + 1, k, r, k + 1);
        }
    } else {
      // The edges whose ends no later placement moves: the two middle rows, the edges of every
      // other row to the row nearer the middle and its last point's edges.
      for (int k = 1; k < M; ++k) {
        same(d, k, d, k + 1);
        same(d, k + 1, d + 1, k);
        same(d + 1, k, d + 1, k + 1);
      }
      for (int r = 1; r <= N; ++r) {
        if (r == d || r == d + 1) continue;
        // The neighbouring row on the side of the middle: row 5 is checked against row 4, row 2
        // against row 3.
        const int q = r > d ? r - 1 : r + 1;
        for (int k = 1; k < M; ++k) same(r, k, q, k);
        same(r, M, r, M - 1);
        same(r, M, q, M);
      }
    }
    // The pattern lies right of x = 100 and above y = 50.
    const auto lines = Lines(kGroopNewBase + 10, kPatternYellow);
    // The outline has one line per cell edge: 2 * 6 + 2 * 5 = 22. Bend marks have other colours
    // and are not counted.
    ASSERT_EQ(lines.size(), std::size_t(2 * (N - 1) + 2 * (M - 1)));
    double xmin = 1e9, ymin = 1e9;
    for (const Seg& s : lines) {
      xmin = std::fmin(xmin, std::fmin(s.a.x, s.b.x));
      ymin = std::fmin(ymin, std::fmin(s.a.y, s.b.y));
    }
    EXPECT_NEAR(xmin, 100, 1e-3);
    EXPECT_NEAR(ymin, 50, 1e-3);
  }
}

TEST_F(CurvedUnfold, ByAreaACylinderPatchBecomesTheRectangleOfItsTrueWidth) {
  const int M = 6, N = 7;
  Surface(M, N, CylinderPoint);
  Develop(1);
  ASSERT_EQ(f.Text1->Text(), "");
  // The width is the arc, 50, while the five chords add up to 49.979; the tolerance of 0.05 covers
  // that difference. The height is 120.
  const double width = 100 * 0.1 * (M - 1), height = 20.0 * (N - 1);
  for (int r = 1; r <= N; ++r) {
    double along = 0;
    for (int k = 1; k < M; ++k) along += Length2D(SurfaceSlot(r, k), SurfaceSlot(r, k + 1));
    EXPECT_NEAR(along, width, 0.05) << "row " << r;
  }
  for (int k = 1; k <= M; ++k)
    EXPECT_NEAR(Length2D(SurfaceSlot(1, k), SurfaceSlot(N, k)), height, 0.05) << "section " << k;
  // Sides of the right length could still form a slanted figure. The diagonal, hypot(50, 120) =
  // 130, shows that the corners are square.
  EXPECT_NEAR(Length2D(SurfaceSlot(1, 1), SurfaceSlot(N, M)), std::hypot(width, height), 0.05);
}

TEST_F(CurvedUnfold, ByAreaTheDevelopedAreaIsTheMeshArea) {
  const int M = 7, N = 7;
  Surface(M, N, DomePoint);
  Develop(1);
  ASSERT_EQ(f.Text1->Text(), "");
  // Half the length of the cross product of two edges, which holds for a triangle at any tilt in
  // space.
  auto tri3 = [&](int a, int b, int c) {
    const Block3DPoint &p = f.Block3DTable[1].Chouten[a], &q = f.Block3DTable[1].Chouten[b],
                       &s = f.Block3DTable[1].Chouten[c];
    const double u[3] = {double(q.X) - p.X, double(q.Y) - p.Y, double(q.Z) - p.Z};
    const double v[3] = {double(s.X) - p.X, double(s.Y) - p.Y, double(s.Z) - p.Z};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    return 0.5 * std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  };
  double mesh = 0, flat = 0;
  for (int k = 1; k < M; ++k)
    for (int r = 1; r < N; ++r) {
      const int a = SurfaceSlot(r, k), b = SurfaceSlot(r + 1, k), c = SurfaceSlot(r + 1, k + 1),
                e = SurfaceSlot(r, k + 1);
      // Either diagonal would give the same area: z is a function of x plus a function of y, so
      // each cell is a flat parallelogram.
      mesh += tri3(a, b, c) + tri3(a, c, e);
      const Vec2 p[4] = {At(r, k), At(r + 1, k), At(r + 1, k + 1), At(r, k + 1)};
      double twice = 0;
      // The shoelace sum needs the corners in order around the cell. Its sign depends on the
      // direction of travel, hence the absolute value below.
      for (int i = 0; i < 4; ++i) twice += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
      flat += std::fabs(twice) / 2;
    }
  EXPECT_NEAR(flat / mesh, 1, 0.01);
}

TEST_F(CurvedUnfold, NoMethodChosenDevelopsNothing) {
  Surface(4, 4, CylinderPoint);
  // Taken after the surface is built, so that only what Develop adds can change the counts.
  const std::int32_t lines = f.SenSaigo, points = f.TenSaigo;
  Develop(0);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.TenSaigo, points);
}

TEST_F(CurvedUnfold, ABandWhoseRungMeetsNoSegmentStoresNothing) {
  // The second band's rungs run within 0.0005 rad of its rows: no rung crosses the placed row.
  Surface(3, 3, [](int r, int k) {
    // Rows 1 and 2 form ordinary square cells. Row 3 is shifted by 1000 and raised by only 0.5, so
    // a rung from row 2 climbs 0.5 / 1000 = 0.0005 rad against the row direction.
    const double x = 10.0 * (k - 1);
    if (r == 1) return Vec3{x, -10, 0};
    if (r == 2) return Vec3{x, 0, 0};
    return Vec3{x + 1000, 0.5, 0};
  });
  const std::int32_t lines = f.SenSaigo, points = f.TenSaigo;
  Develop(1);
  EXPECT_EQ(f.Text1->Text(), "展開できません");
  // The first band can be laid by itself, so unchanged counts also show that no partial pattern is
  // stored.
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.TenSaigo, points);
}

TEST_F(CurvedUnfold, TheDialogRecordsTheLastOptionAndReturnKeepsAnEarlierChoice) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    // The form's method before the dialog opens and after it returns.
    std::uint8_t before, after;
  };
  const Case cases[] = {{"by area", {0}, 0, 1},
                        {"by area, then by true length", {0, 1}, 0, 2},
                        {"return at once after the reset", {}, 0, 0},
                        {"return at once keeps the earlier choice", {}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.KyokumenTenkaiHouhou = c.before;
    // The checks inside the handler run only if the dialog opens; without this flag a dialog that
    // never appeared would go unnoticed.
    bool shown = false;
    // The answer has to be in place before FormKyokumenShowModal, because it runs while the dialog
    // is up.
    s.ui.AnswerModal([&](Form& form) {
      shown = true;
      EXPECT_EQ(form.Caption(), "曲面展開");
      // No option is preselected, even when a method was already chosen, so in the last case the 1
      // survives without any button showing it.
      for (Control* o : form.Array("Option1"))
        EXPECT_FALSE(dynamic_cast<OptionButton*>(o)->Value());
      // Option i stands for method i + 1. With clicks {0, 1} the second press replaces the first
      // and the result is 2.
      for (int i : c.clicks)
        dynamic_cast<OptionButton*>(form.Array("Option1").at(std::size_t(i)))->Press();
      dynamic_cast<CommandButton*>(form.Find("Command1"))->Press();
    });
    FormKyokumenShowModal(f);
    EXPECT_TRUE(shown);
    EXPECT_EQ(f.KyokumenTenkaiHouhou, c.after);
  }
}

}  // namespace
}  // namespace vn::test::curved_unfold_test
