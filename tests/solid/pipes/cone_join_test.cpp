// The cone from a section to a 3D point: its rings, and with a plate thickness the offset
// surface checked against the side faces it is offset from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/pipes/cone_join.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "../solid_fixture.h"
#include "ring_points.h"

namespace vn::test::cone_join_test {
namespace {

constexpr double kTol = 1e-3;

class ConeJoinTest : public SolidTest {
 protected:
  // Block 1: the section through `pts`, closed by repeating its first point; block 2: the apex.
  void Section(const std::vector<Vec3>& pts, bool closed, Vec3 apex) {
    Block3DRecord& b = f.Block3DTable[1];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::Polyline;
    b.Iro = 0xFF;
    b.Hankei = 7;
    b.TojiFlag = closed ? -1 : 0;
    int n = 0;
    for (const Vec3& p : pts) {
      ++n;
      b.Chouten[n] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
      b.Chouten[n].Tag = static_cast<std::uint8_t>(n);
    }
    if (closed) {
      ++n;
      b.Chouten[n] = b.Chouten[1];
    }
    b.ChoutenKazu = static_cast<std::int16_t>(n);
    PointBlock(2, static_cast<float>(apex.x), static_cast<float>(apex.y),
               static_cast<float>(apex.z));
    f.Senhozon3D[0] = 1;
    f.Ten3DKensakuBlock = 2;
  }
  const Block3DRecord& Made() const { return f.Block3DTable[3]; }
};

const std::vector<Vec3> kSquare{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};

TEST_F(ConeJoinTest, WithoutThicknessTheApexRingIsThePoint) {
  Section(kSquare, true, {50, 50, 80});
  f.GenzaiIro = 0xFF00FF;
  f.Texty->SetText("0");
  PipeKeiTenRenketsu(f);
  const Block3DRecord& b = Made();
  ASSERT_EQ(b.Kata, 5);
  EXPECT_EQ(b.Joutai, Block3DJoutai::New);
  EXPECT_EQ(b.ChoutenKazu, 5);
  EXPECT_EQ(b.TojiFlag, BlockFlag::Yes);
  EXPECT_EQ(b.Hankei, 7);  // the section's own value
  EXPECT_EQ(b.Iro, 0xFF00FF);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(distance(P(b, i), P(f.Block3DTable[1], i)), 0);
    EXPECT_EQ(distance(P(b, 1000 + i), Vec3{50, 50, 80}), 0);
    EXPECT_EQ(distance(P(b, 300 + i), Vec3{}), 0);
    EXPECT_EQ(distance(P(b, 1300 + i), Vec3{}), 0);
  }
  EXPECT_EQ(distance(P(b, 2000), Vec3{50, 50, 80}), 0);
  // Both partners are replaced by the cone.
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);
  EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);
  EXPECT_EQ(s.status(), "");
}

TEST_F(ConeJoinTest, OffsetSurfaceLiesAtTheThicknessFromEverySideFace) {
  const struct Case {
    const char* name;
    std::vector<Vec3> section;
    bool closed;
    Vec3 apex;
  } cases[] = {
      {"closed square", kSquare, true, {50, 50, 80}},
      {"open square", kSquare, false, {50, 50, 80}},
      {"closed square, apex aside", kSquare, true, {130, -20, 60}},
      {"closed square, apex below", kSquare, true, {40, 70, -90}},
      {"open square, apex aside", kSquare, false, {-30, 140, 45}},
      {"two sides", {{0, 0, 0}, {100, 0, 0}, {100, 80, 10}}, false, {20, 30, 70}},
      {"closed pentagon",
       {{0, 0, 0}, {80, -10, 5}, {120, 50, 0}, {60, 110, -10}, {-20, 60, 0}},
       true,
       {70, 30, 120}},
  };
  for (const Case& c : cases) {
    SetUp();
    Section(c.section, c.closed, c.apex);
    f.Texty->SetText("-3");
    PipeKeiTenRenketsu(f);
    const Block3DRecord& b = Made();
    ASSERT_EQ(b.Kata, 6) << c.name;
    EXPECT_EQ(b.Hankei, 3) << c.name;
    EXPECT_EQ(f.Texty->Text(), "3") << c.name;
    const int m = b.ChoutenKazu;
    Vec3 middle{};
    for (const Vec3& p : c.section) middle = middle + p * (1.0 / c.section.size());
    for (int i = 1; i <= m - 1; ++i) {
      const Vec3 v = P(b, i);
      const Vec3 n = unit(cross(P(b, i + 1) - v, c.apex - v));
      // The plate lies on the side away from the inside of the cone.
      const double out = dot(middle - v, n) > 0 ? -1 : 1;
      for (int slot : {300 + i, 301 + i, 1300 + i, 1301 + i})
        EXPECT_NEAR(out * dot(P(b, slot) - v, n), 3, kTol)
            << c.name << " face " << i << " slot " << slot;
    }
    for (int i = 1; i <= m; ++i) {
      EXPECT_LT(distance(P(b, 1300 + i), P(b, 300 + i) + (c.apex - P(b, i))), kTol) << c.name;
      EXPECT_EQ(b.Chouten[300 + i].Tag, b.Chouten[i].Tag) << c.name;
      EXPECT_EQ(b.Chouten[1300 + i].Tag, b.Chouten[i].Tag) << c.name;
    }
    if (c.closed) {
      EXPECT_LT(distance(P(b, 300 + m), P(b, 301)), kTol) << c.name;
    } else {
      // The open ends stand square off their faces at the section's end vertices.
      const Vec3 n1 = unit(cross(P(b, 2) - P(b, 1), c.apex - P(b, 1)));
      EXPECT_LT(length(cross(P(b, 301) - P(b, 1), n1)), kTol) << c.name;
      EXPECT_NEAR(distance(P(b, 301), P(b, 1)), 3, kTol) << c.name;
      const Vec3 nl = unit(cross(P(b, m) - P(b, m - 1), c.apex - P(b, m - 1)));
      EXPECT_LT(length(cross(P(b, 300 + m) - P(b, m), nl)), kTol) << c.name;
      EXPECT_NEAR(distance(P(b, 300 + m), P(b, m)), 3, kTol) << c.name;
    }
  }
}

TEST_F(ConeJoinTest, RefusalsChangeNothing) {
  const struct Case {
    const char* name;
    int vertices;
    const char* thickness;
    bool blocks_full;
    const char* message;
  } cases[] = {
      {"too many vertices for a plate", 256, "2", false,
       "板厚を付けるパイプ形は頂点が255個までとせよ"},
      {"no free block", 5, "0", true, "ブロックの数が１００を越えました。"},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<Vec3> ring;
    for (int i = 0; i < c.vertices - 1; ++i) {
      const double a = 2 * 3.14159265358979 * i / (c.vertices - 1);
      ring.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a), 0});
    }
    Section(ring, true, {50, 50, 100});
    if (c.blocks_full)
      for (int n = 3; n <= 100; ++n) PointBlock(n, 5, 5, 5);
    f.Texty->SetText(c.thickness);
    PipeKeiTenRenketsu(f);
    EXPECT_EQ(s.prompt(), c.message) << c.name;
    EXPECT_EQ(f.Block3DTable[1].Joutai, 1) << c.name;
    EXPECT_EQ(f.Block3DTable[2].Joutai, 1) << c.name;
    if (!c.blocks_full) {
      EXPECT_EQ(Made().Joutai, 0) << c.name;
    }
  }
  // Without thickness the long section is joined.
  SetUp();
  std::vector<Vec3> ring;
  for (int i = 0; i < 299; ++i) ring.push_back({1.0 * i, 0.5 * i * (i % 2), 0});
  Section(ring, false, {50, 50, 100});
  f.Texty->SetText("0");
  PipeKeiTenRenketsu(f);
  EXPECT_EQ(Made().Kata, BlockKata::Pipe);
  EXPECT_EQ(Made().ChoutenKazu, 299);
}

TEST_F(ConeJoinTest, JoinCommandTakesThePointAndThenTheSection) {
  f.RittaiMode = RittaiMode::On;
  f.KrickShurui = KrickShurui::Point;
  f.Henshu3DKind = Henshu3DKind::Join;
  Section({{10, 10, 10}, {60, 10, 10}, {60, 60, 10}, {10, 60, 10}}, true, {35, 35, 70});
  f.Senhozon3D[0] = 0;
  f.Ten3DKensakuBlock = 0;
  for (int n = 1; n <= 2; ++n) BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  f.Texty->SetText("2");
  s.click(-35, -35);  // the point, in the view of x and y
  EXPECT_EQ(Made().Joutai, 0);
  s.click(-30, -10);  // an edge of the section there
  ASSERT_EQ(Made().Kata, 6);
  EXPECT_EQ(Made().Joutai, 3);
  EXPECT_EQ(f.Ten3DKensakuBlock, 0);
}

}  // namespace
}  // namespace vn::test::cone_join_test
