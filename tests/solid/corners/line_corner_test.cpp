// The corner of two 3D line blocks in an oblique plane, checked against the corner, tangent
// points and bend circle worked out here in the plane of the lines: the sharp corner, the round
// elbow, the lobster-back centre line, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/corners/corners.h"
#include "solid/view_regions.h"
#include "../solid_fixture.h"

namespace vn::test::line_corner_test {
namespace {

constexpr double kTol = 1e-3;
constexpr double kPi = 3.14159265358979;

// The plane of the lines: origin and two unit axes, none along a coordinate axis.
const Vec3 kOrigin{20, 30, 5};
const Vec3 kU{2.0 / 3, 2.0 / 3, 1.0 / 3};
const Vec3 kV{-2.0 / 3, 1.0 / 3, 2.0 / 3};

Vec3 in_plane(double a, double b) { return kOrigin + kU * a + kV * b; }
Vec3 point(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }
double dist(Vec3 a, Vec3 b) { return std::sqrt(dot(a - b, a - b)); }

void expect_near(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
  EXPECT_NEAR(got.z, want.z, kTol) << what;
}

// Line A from the plane's origin along u for 100; line B from 10 to 120 past the corner at
// u = 150, turned by the bend angle h: the lines do not touch, so the corner is found by
// extending B.
class LineCornerTest : public SolidTest {
 protected:
  void Lines(double h_deg) {
    h = h_deg * kPi / 180;
    d = {std::cos(h), std::sin(h)};
    const Vec3 a1 = in_plane(0, 0), a2 = in_plane(100, 0);
    const Vec3 b1 = in_plane(150 + 10 * d.x, 10 * d.y), b2 = in_plane(150 + 120 * d.x, 120 * d.y);
    LineBlock(1, a1.x, a1.y, a1.z, a2.x, a2.y, a2.z);
    LineBlock(2, b1.x, b1.y, b1.z, b2.x, b2.y, b2.z);
    Pick(in_plane(50, 0), in_plane(150 + 60 * d.x, 60 * d.y));
  }
  // Clicks in the plan region (lower left, showing -x, -y) over the two points.
  void Pick(Vec3 on_a, Vec3 on_b) {
    f.Senhozon3D[0] = 1;
    f.Senhozon3D[1] = 2;
    SetPick3DTen(f, 20, {-on_a.x, -on_a.y, 0});
    SetPick3DTen(f, 21, {-on_b.x, -on_b.y, 0});
  }
  void Corner(double r, double s, double pipe_radius = 0) {
    f.Textr->SetText(std::to_string(pipe_radius));
    SenSen3DKadoSyori(f, r, s, 0x00FF00);
  }
  // The new solids in block order.
  std::vector<int> NewBlocks() const {
    std::vector<int> out;
    for (int n = 1; n <= kLastUserBlock; ++n)
      if (f.Block3DTable[n].Joutai == Block3DJoutai::New) out.push_back(n);
    return out;
  }
  std::vector<int> NewLines() const {
    std::vector<int> out;
    for (int n : NewBlocks())
      if (f.Block3DTable[n].Kata == BlockKata::Line) out.push_back(n);
    return out;
  }
  Vec3 Start(int n) const { return point(f.Block3DTable[n].Chouten[1]); }
  Vec3 End(int n) const { return point(f.Block3DTable[n].Chouten[1001]); }
  std::string Prompt() const { return f.Text1->Text(); }

  Vec3 Corner3D() const { return in_plane(150, 0); }
  Vec3 FarB() const { return in_plane(150 + 120 * d.x, 120 * d.y); }
  // The bend circle of radius r in the plane: its centre and the two tangent points.
  Vec3 BendCentre(double r) const { return in_plane(150 - r * std::tan(h / 2), r); }
  Vec3 TangentA(double r) const { return in_plane(150 - r * std::tan(h / 2), 0); }
  Vec3 TangentB(double r) const {
    const double e = r * std::tan(h / 2);
    return in_plane(150 + e * d.x, e * d.y);
  }

  double h = 0;
  Vec2 d;
};

TEST_F(LineCornerTest, SharpCornerEndsBothLinesAtTheirCrossingWhateverTheCount) {
  for (double s : {0.0, 3.0}) {
    SetUp();
    Lines(60);
    Corner(0, s);
    const std::vector<int> lines = NewLines();
    ASSERT_EQ(lines.size(), 2u) << s;
    expect_near(Start(lines[0]), in_plane(0, 0), "far end of A");
    expect_near(End(lines[0]), Corner3D(), "A at the corner");
    expect_near(Start(lines[1]), Corner3D(), "B at the corner");
    expect_near(End(lines[1]), FarB(), "far end of B");
    EXPECT_EQ(f.Block3DTable[lines[0]].Iro, 0x00FF00);
    // The picked lines are selected and blanked until the step is settled.
    EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);
    EXPECT_EQ(Prompt().rfind("曲がり角度", 0), 0u) << Prompt();
  }
}

// The bend angle in the prompt is the angle between the lines to the nearest thousandth of a
// degree: worked out in an oblique plane, a whole angle must not come out a thousandth short.
TEST_F(LineCornerTest, TheBendAngleReadsToTheNearestThousandth) {
  const struct {
    double degrees;
    const char* shown;
  } cases[] = {{30, "30"},   {45, "45"},   {60, "60"},          {90, "90"},
               {120, "120"}, {135, "135"}, {37.2468, "37.247"}, {12.3454, "12.345"}};
  for (const auto& c : cases) {
    SetUp();
    Lines(c.degrees);
    Corner(0, 0);
    EXPECT_EQ(Prompt(), std::string("曲がり角度") + c.shown + "度") << c.degrees;
  }
}

// Lines that already share an end come back as they were, from each far end to that end.
TEST_F(LineCornerTest, SharpCornerOfLinesMeetingAtACommonEndKeepsThem) {
  const Vec3 far_a = in_plane(0, 0), corner = in_plane(100, 0), far_b = in_plane(130, 40);
  LineBlock(1, far_a.x, far_a.y, far_a.z, corner.x, corner.y, corner.z);
  LineBlock(2, far_b.x, far_b.y, far_b.z, corner.x, corner.y, corner.z);
  Pick(in_plane(50, 0), in_plane(115, 20));
  Corner(0, 0);
  const std::vector<int> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  expect_near(Start(lines[0]), far_a, "far end of A");
  expect_near(End(lines[0]), corner, "common end");
  expect_near(Start(lines[1]), corner, "common end");
  expect_near(End(lines[1]), far_b, "far end of B");
}

TEST_F(LineCornerTest, RoundElbowIsTangentToBothLinesAtTheBendRadius) {
  const double r = 20;
  Lines(60);
  Corner(r, 0, 3);
  const std::vector<int> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  expect_near(Start(lines[0]), in_plane(0, 0), "far end of A");
  expect_near(End(lines[0]), TangentA(r), "A ends at its tangent point");
  expect_near(Start(lines[1]), TangentB(r), "B starts at its tangent point");
  expect_near(End(lines[1]), FarB(), "far end of B");

  int elbow = 0;
  for (int n : NewBlocks())
    if (f.Block3DTable[n].Kata == BlockKata::Elbow) elbow = n;
  ASSERT_NE(elbow, 0);
  const Block3DRecord& b = f.Block3DTable[elbow];
  EXPECT_EQ(b.ChoutenKazu, 1949);
  EXPECT_EQ(b.Hankei, r);
  expect_near(point(b.Chouten[1]), BendCentre(r), "bend centre");
  expect_near(point(b.Chouten[1999]), TangentA(r), "tangent point on A");
  expect_near(point(b.Chouten[2000]), TangentB(r), "tangent point on B");
  EXPECT_NEAR(b.Chouten[2001].X, r, kTol);
  EXPECT_NEAR(b.Chouten[2001].Y, 6, kTol);
  EXPECT_NEAR(b.Chouten[2001].Z, 60, kTol);

  // Every ring is a circle of the pipe radius about a point of the bend circle, in the plane
  // across the bend; the first and last rings stand on the tangent points.
  for (int i = 0; i < 20; ++i) {
    Vec3 c{};
    for (int p = 0; p < 96; ++p) c = c + point(b.Chouten[10 + 97 * i + p]);
    c = c * (1.0 / 96);
    EXPECT_NEAR(dist(c, BendCentre(r)), r, kTol) << "ring " << i;
    EXPECT_NEAR(dot(c - kOrigin, cross(kU, kV)), 0, kTol) << "ring " << i;
    for (int p = 0; p < 96; p += 12)
      EXPECT_NEAR(dist(point(b.Chouten[10 + 97 * i + p]), c), 3, kTol) << i << " " << p;
    expect_near(point(b.Chouten[10 + 97 * i + 96]), point(b.Chouten[10 + 97 * i]), "closed");
    if (i == 0) expect_near(c, TangentA(r), "first ring");
    if (i == 19) expect_near(c, TangentB(r), "last ring");
  }
}

TEST_F(LineCornerTest, RoundElbowWithoutPipeRadiusTakesATenthOfTheBend) {
  Lines(90);
  Corner(30, 0, 0);
  int elbows = 0;
  for (int n : NewBlocks()) {
    if (f.Block3DTable[n].Kata != BlockKata::Elbow) continue;
    ++elbows;
    EXPECT_NEAR(f.Block3DTable[n].Chouten[2001].Y, 6, kTol);
  }
  EXPECT_EQ(elbows, 1);
}

TEST_F(LineCornerTest, LobsterBackPiecesTurnEquallyOnTangentsOfTheBendCircle) {
  const double r = 20;
  for (int s : {3, 4, 7}) {
    SetUp();
    Lines(60);
    Corner(r, s);
    const std::vector<int> lines = NewLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(s)) << s;
    expect_near(Start(lines.front()), in_plane(0, 0), "far end of A");
    expect_near(End(lines.back()), FarB(), "far end of B");
    const double turn = h / (s - 1);
    const Vec3 c = BendCentre(r);
    for (int k = 0; k < s; ++k) {
      const Vec3 a = Start(lines[k]), e = End(lines[k]);
      const Vec3 dir = (e - a) * (1 / dist(e, a));
      // The piece's axis touches the bend circle.
      const Vec3 off = (c - a) - dir * dot(c - a, dir);
      EXPECT_NEAR(std::sqrt(dot(off, off)), r, kTol) << s << " piece " << k;
      if (k + 1 == s) continue;
      expect_near(Start(lines[k + 1]), e, "pieces join");
      const Vec3 e2 = End(lines[k + 1]);
      const Vec3 dir2 = (e2 - e) * (1 / dist(e2, e));
      EXPECT_NEAR(std::acos(dot(dir, dir2)), turn, 1e-4) << s << " joint " << k;
      // The joint lies on the mitre line through the bend centre that halves the turn.
      EXPECT_NEAR(dist(e, c), r / std::cos(turn / 2), kTol) << s << " joint " << k;
      EXPECT_NEAR(dot(c - e, dir), -dot(c - e, dir2), kTol) << s << " joint " << k;
    }
  }
}

TEST_F(LineCornerTest, TwoPiecesMeetAtTheCornerLikeTheSharpCorner) {
  Lines(60);
  Corner(20, 2);
  const std::vector<int> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  expect_near(End(lines[0]), Corner3D(), "A at the corner");
  expect_near(Start(lines[1]), Corner3D(), "B at the corner");
  expect_near(End(lines[1]), FarB(), "far end of B");
}

// Refusals: the prompt says why and no solid is made or changed.
struct Refusal {
  const char* name;
  double r, s;
  const char* message;
};

TEST_F(LineCornerTest, RefusalsMakeNothing) {
  const Refusal cases[] = {
      {"one piece", 20, 1, kLineCornerCountRefused},
      {"part of a piece", 20, 2.5, kLineCornerCountRefused},
      {"negative count", 20, -3, kLineCornerCountRefused},
      {"more pieces than kept", 20, 49, kLineCornerCountRefused},
      {"elbow past line A", 400, 0, "半径が大き過ぎます｡"},
      {"first mitre before line A", 400, 4, "半径が大き過ぎます｡"},
  };
  for (const Refusal& c : cases) {
    SetUp();
    Lines(60);
    Corner(c.r, c.s);
    EXPECT_EQ(Prompt(), c.message) << c.name;
    EXPECT_TRUE(NewBlocks().empty()) << c.name;
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1) << c.name;
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1) << c.name;
  }
}

TEST_F(LineCornerTest, LinesThatDoNotMeetAreRefused) {
  struct Case {
    const char* name;
    Vec3 a1, a2, b1, b2;
    const char* message;
  };
  const Case cases[] = {
      {"skew", {10, 10, 0}, {100, 10, 0}, {50, 20, 10}, {50, 90, 60}, "交点が存在しないPeke3d"},
      {"parallel", {10, 10, 0}, {100, 10, 0}, {10, 60, 0}, {100, 60, 0}, "線の角度は180度である"},
  };
  for (const Case& c : cases) {
    SetUp();
    LineBlock(1, c.a1.x, c.a1.y, c.a1.z, c.a2.x, c.a2.y, c.a2.z);
    LineBlock(2, c.b1.x, c.b1.y, c.b1.z, c.b2.x, c.b2.y, c.b2.z);
    Pick((c.a1 + c.a2) * 0.5, (c.b1 + c.b2) * 0.5);
    Corner(0, 0);
    EXPECT_EQ(Prompt(), c.message) << c.name;
    EXPECT_TRUE(NewBlocks().empty()) << c.name;
  }
}

TEST_F(LineCornerTest, NoFreeBlockStoresNothing) {
  Lines(60);
  for (int n = 3; n <= 100; ++n) PointBlock(n, 1, 1, 1);
  Corner(0, 0);
  EXPECT_EQ(Prompt(), "ブロック数が100を超えました｡");
  EXPECT_TRUE(NewBlocks().empty());
  EXPECT_EQ(f.Block3DTable[1].Joutai, 1);
}

}  // namespace
}  // namespace vn::test::line_corner_test
