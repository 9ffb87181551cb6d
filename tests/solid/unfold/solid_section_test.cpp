// The section of the solids by a flat plate: the plate alone draws only its outline from
// (50, 50), a pipe's section keeps its true edge lengths when laid flat, a single crossing is one
// purple point, selected and new solids and a plate with thickness are left alone, a plate of so
// many corners that the crossings cover some of them still lays them in its own frame, and the
// marks of a section carry every crossing in the cut solid's colour.
#include <gtest/gtest.h>

#include <cmath>

#include "select/groups.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_cutting.h"
#include "solid/solid_display.h"
#include "solid/unfold/solid_section.h"
#include "unfold_fixture.h"

namespace vn::test::solid_section_test {
namespace {

constexpr std::int32_t kFirstGroup = kGroopNewBase + 10;
constexpr std::int32_t kPlateColour = 0xFFFF, kCutColour = 0xFF00;

class SolidSection : public UnfoldTest {
 protected:
  // The cutting face: the square 0..100 in x and y at z = 0.
  void Face(double thickness = 0) {
    Plate(1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, thickness,
          {0, 0, -thickness});
  }
  // A triangle standing in the plane y = 50 whose one edge, x = 90, passes through the face;
  // its slanted edge meets the face's plane at x = 120, outside it.
  Block3DRecord& Poker(int n) {
    Block3DRecord& b = Plate(n, {{90, 50, -10}, {90, 50, 10}, {150, 50, -10}});
    b.Iro = kCutColour;
    return b;
  }
  void Cut() {
    f.Senhozon3D[0] = 1;
    Danmen3DSakusei(f);
  }
};

TEST_F(SolidSection, APlateAloneDrawsItsOutlineLaidFlatFromFiftyFifty) {
  // A quadrilateral askew in space: its flat outline keeps every side.
  const std::vector<Vec3> c = {{10, 20, 30}, {110, 40, 10}, {120, 120, 60}, {0, 90, 80}};
  Plate(1, c);
  Cut();
  const auto sides = Lines(kFirstGroup, kPlateColour);
  ASSERT_EQ(sides.size(), 4u);
  double xmin = 1e9, ymin = 1e9;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(sides[i].length(), length(c[(i + 1) % 4] - c[i]), 1e-3) << i;
    xmin = std::fmin(xmin, std::fmin(sides[i].a.x, sides[i].b.x));
    ymin = std::fmin(ymin, std::fmin(sides[i].a.y, sides[i].b.y));
  }
  EXPECT_NEAR(xmin, 50, 1e-3);
  EXPECT_NEAR(ymin, 50, 1e-3);
  EXPECT_EQ(LinesOfState(kFirstGroup), 4);
  EXPECT_TRUE(PointsOf(kFirstGroup).empty());
  EXPECT_EQ(f.Block3DTable[1].Chouten[2].X, 110);  // the plate itself stays
}

TEST_F(SolidSection, APipesSectionLaidFlatKeepsItsEdgeLengths) {
  // A tilted face through a cylinder of radius 20 about the z axis: z = 40 + 0.5 x.
  Plate(1, {{-60, -60, 10}, {60, -60, 70}, {60, 60, 70}, {-60, 60, 10}});
  const int N = 24;
  Cylinder(2, N, 20, 100);
  Cut();
  // The crossings worked out here: each generatrix (x, y) meets the face at z = 40 + 0.5 x.
  std::vector<Vec3> q;
  for (int i = 0; i < N; ++i) {
    const double a = 2 * kUnfoldPi * i / N;
    const double x = 20 * std::cos(a), y = 20 * std::sin(a);
    q.push_back({x, y, 40 + 0.5 * x});
  }
  const auto section = Lines(kFirstGroup, kCutColour);
  ASSERT_EQ(section.size(), static_cast<std::size_t>(N));
  for (int i = 0; i < N; ++i)
    EXPECT_NEAR(section[i].length(), length(q[(i + 1) % N] - q[i]), 1e-3) << i;
  // Laid flat in the face's own frame: the section's middle lies over the face's middle.
  double sx = 0, sy = 0;
  for (const Seg& s : section) sx += s.a.x + s.b.x, sy += s.a.y + s.b.y;
  const auto outline = Lines(kFirstGroup, kPlateColour);
  ASSERT_EQ(outline.size(), 4u);
  double ox = 0, oy = 0;
  for (const Seg& s : outline) ox += s.a.x + s.b.x, oy += s.a.y + s.b.y;
  EXPECT_NEAR(sx / (2 * N), ox / 8, 1e-2);
  EXPECT_NEAR(sy / (2 * N), oy / 8, 1e-2);
}

TEST_F(SolidSection, OneCrossingIsOnePurplePointInTheFlatFrame) {
  Face();
  Poker(2);
  Cut();
  EXPECT_TRUE(Lines(kFirstGroup, kCutColour).empty());
  const auto points = PointsOf(kFirstGroup);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(f.TenIro[points[0]], kPatternMagenta);
  EXPECT_NEAR(f.TenX[points[0]], 140, 1e-3);
  EXPECT_NEAR(f.TenY[points[0]], 100, 1e-3);
  EXPECT_EQ(Lines(kFirstGroup, kPlateColour).size(), 4u);
}

TEST_F(SolidSection, OnlyShownSolidsAreCutAndAThickPlateCutsNothing) {
  struct Case {
    const char* what;
    std::uint8_t state;
    double thickness;
    int lines, points;
  };
  const Case cases[] = {
      {"shown", 1, 0, 4, 1},
      {"selected", 2, 0, 4, 0},
      {"new", 3, 0, 4, 0},
      {"thick face", 1, 6, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Fresh();
    Face(k.thickness);
    Poker(2).Joutai = k.state;
    Cut();
    EXPECT_EQ(LinesOfState(kFirstGroup), k.lines);
    EXPECT_EQ(static_cast<int>(PointsOf(kFirstGroup).size()), k.points);
  }
}

TEST_F(SolidSection, APlateOfManyCornersLaysTheCrossingsInItsOwnFrame) {
  // An L of 92 corners (its bottom side in 87 pieces): corners 1 and 2 run up x = 40, the last
  // corner (100, 40) lies right of that line, the upright arm left of it.
  std::vector<Vec3> c = {{40, 40, 0}, {40, 100, 0}, {0, 100, 0}, {0, 0, 0}};
  for (int i = 1; i <= 87; ++i) c.push_back({100.0 * i / 87, 0, 0});
  c.push_back({100, 40, 0});
  ASSERT_EQ(c.size(), 92u);
  Plate(1, c);
  // A flat surface whose three upright edges pierce the arm at (10, 70), (20, 70), (30, 70): its
  // crossings take slots 91, 92 and 93 of the work block, over corners 91 and 92 of the copy.
  CurvedSurface(2, 3, 2, [](int r, int k) {
    return Vec3{10.0 * k, 70, r == 1 ? -10.0 : 10.0};
  }).Iro = kCutColour;
  Cut();
  const auto sides = Lines(kFirstGroup, kPlateColour);
  ASSERT_EQ(sides.size(), 92u);
  std::vector<std::int32_t> points;
  for (std::int32_t i : PointsOf(kFirstGroup))
    if (f.TenIro[i] == kCutColour) points.push_back(i);
  ASSERT_EQ(points.size(), 3u);
  // Corner i + 1 is where side i - 1 (or the last) meets side i, whichever way they were stored.
  auto corner = [&](std::size_t i) {
    const Seg& a = sides[(i + sides.size() - 1) % sides.size()];
    const Seg& b = sides[i];
    return distance(a.a, b.a) < 1e-6 || distance(a.a, b.b) < 1e-6 ? a.a : a.b;
  };
  for (std::size_t p = 0; p < 3; ++p) {
    const Vec2 at{f.TenX[points[p]], f.TenY[points[p]]};
    const Vec3 crossing{10.0 * double(p + 1), 70, 0};
    for (std::size_t i : {0u, 1u, 2u, 91u})
      EXPECT_NEAR(distance(at, corner(i)), length(crossing - c[i]), 1e-3)
          << "crossing " << p << ", corner " << i + 1;
  }
}

TEST_F(SolidSection, TheMarksOfASectionCarryEveryCrossingInTheCutSolidsColour) {
  // A plate crossing the face along a line: its two crossing edges give two marks.
  Face();
  Block3DRecord& b = Plate(2, {{20, 50, -10}, {80, 50, -10}, {80, 50, 10}, {20, 50, 10}});
  b.Iro = kCutColour;
  SolidKernelOf(f).Men3DTenKazu = 4;
  for (int i = 1; i <= 4; ++i) {
    const Block3DPoint& p = f.Block3DTable[1].Chouten[i];
    SolidKernelOf(f).Men3DTen[i] = {p.X, p.Y, p.Z};
  }
  Block3DMenKouten(f, 1, 2);
  const auto marks = section_marks(f, 2);
  ASSERT_EQ(marks.size(), 2u);
  for (const SectionMark& m : marks) EXPECT_EQ(m.colour, kCutColour);
  Groopkk2000(f);
  DanmenTenStock(f, 2);
  const auto points = PointsOf(kFirstGroup);
  ASSERT_EQ(points.size(), 2u);
  double xs = f.TenX[points[0]] + f.TenX[points[1]];
  EXPECT_NEAR(xs, 100, 1e-3);  // x = 80 and x = 20, the face not moved
  EXPECT_EQ(f.TenIro[points[0]], kCutColour);
}

TEST_F(SolidSection, AClickOfTheSectionOnAPlatesEdgeCutsAndReleasesThePicks) {
  // A face standing in the plane y = 40: its side x = 80 stands upright at -80 in the
  // upper-left view (-x, z). A pipe along x passes through it.
  Plate(1, {{20, 40, 10}, {80, 40, 10}, {80, 40, 60}, {20, 40, 60}});
  Block3DRecord& pipe = Cylinder(2, 24, 10, 100);
  for (int k = 1; k <= 25; ++k)
    for (int off : {0, 1000}) {
      Block3DPoint& p = pipe.Chouten[k + off];
      p = P(p.X + 50, p.Z - 20, p.Y + 35);  // the axis along y from -20 to 80, at x 50, z 35
    }
  BLOCK0DRAW(f, 1);
  BLOCK0DRAW(f, 2);
  f.Henshu3DKind = Henshu3DKind::Section;
  f.KrickShurui = KrickShurui::Point;
  s.click(-80, 30);
  EXPECT_EQ(Lines(kFirstGroup, kPlateColour).size(), 4u);
  const auto ring = Lines(kFirstGroup, kCutColour);
  ASSERT_EQ(ring.size(), 24u);
  for (const Seg& e : ring) EXPECT_NEAR(e.length(), 20 * std::sin(kUnfoldPi / 24), 1e-3);
  EXPECT_EQ(s.status(), "");
  EXPECT_EQ(f.Senhozon3D[0], 0);
}

}  // namespace
}  // namespace vn::test::solid_section_test
