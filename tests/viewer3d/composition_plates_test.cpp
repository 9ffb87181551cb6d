// The plates of a figure composition on recorded calls: which lines and side faces each item of
// a plate's outline sends, in which colour and with which normal.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "solid_calls.h"

namespace vn::test::composition_plates_test {
namespace {

class PlatesTest : public SolidDisplayTest {
 protected:
  void SetUp() override {
    SolidDisplayTest::SetUp();
    f.TenkaiSyurui = TenkaiSyurui::Composition;
    clear_blocks();
    block(0, 30, 0).Joutai = 0;  // a composition block
    block(1, 30, 0);             // and the shown block after it
  }
  // Plate z with `count` vertices; its other face's vertex v is sent as number v + 100, at
  // the height 5 so that the side faces have a normal.
  Block3DRecord& plate(int z, std::int16_t count, std::int16_t thickness = 5) {
    Block3DRecord& r = block(z, 30, count);
    r.Joutai = Block3DJoutai::Free;
    Block3DRecord& layer = block(z + 60, 30, count);
    layer.Joutai = Block3DJoutai::Free;
    for (int v = 0; v <= kChoutenUpper; ++v) {
      layer.Chouten[v].X = static_cast<float>(v + 100);
      layer.Chouten[v].Y = r.Chouten[v].Y;
      layer.Chouten[v].Z = r.Chouten[v].Z + thickness;
    }
    return r;
  }
  static std::vector<int> vertices(const Primitive& p) { return p.v; }
  // Where the fixture's block puts vertex v.
  static Rgb3 position(int v) { return {double(v), double(2 * v % 7 + 1), double(3 * v % 11 + 1)}; }
};

TEST_F(PlatesTest, AStraightEdgeShowsBothFacesTheTwoThicknessEdgesAndOneSideFace) {
  Block3DRecord& r = plate(0, 2);
  r.Chouten[1].Tag = 1;
  r.Chouten[1].Code = 0;
  // Vertex 2 is not read for its colour: the item starts at vertex 1.
  r.Chouten[2].Tag = 3;
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].mode, gl::kLines);
  EXPECT_EQ(vertices(p[0]), (std::vector<int>{1, 2}));
  EXPECT_EQ(vertices(p[1]), (std::vector<int>{101, 102}));
  EXPECT_EQ(vertices(p[2]), (std::vector<int>{1, 101}));
  EXPECT_EQ(vertices(p[3]), (std::vector<int>{2, 102}));
  EXPECT_EQ(p[4].mode, gl::kPolygon);
  EXPECT_EQ(vertices(p[4]), (std::vector<int>{1, 101, 102, 2}));
  for (const Primitive& x : p) {
    EXPECT_EQ(x.light, (Rgb3{1, 0, 0}));
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i].normals[0], (Rgb3{1, 1, 1})) << i;
  // The side face's normal: (P3 - P2) x (P1 - P2) of vertex 1, its partner and the partner of
  // vertex 2, as a unit vector.
  const Rgb3 p1 = position(1), p2{101, p1[1], p1[2] + 5},
             p3{102, position(2)[1], position(2)[2] + 5};
  const Rgb3 u{p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]},
      v{p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
  Rgb3 n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[4].normals[0][i], n[i] / len, 1e-6) << i;
}

TEST_F(PlatesTest, AnArcShowsTwoPolylinesAndOneSideFacePerChord) {
  Block3DRecord& r = plate(3, 4);
  r.Chouten[1].Code = 3;
  r.Chouten[1].Tag = 4;
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].mode, gl::kLineStrip);
  EXPECT_EQ(vertices(p[0]), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(vertices(p[1]), (std::vector<int>{101, 102, 103, 104}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p[2 + k].mode, gl::kQuadStrip);
    EXPECT_EQ(vertices(p[2 + k]), (std::vector<int>{1 + k, 2 + k, 101 + k, 102 + k}));
  }
  EXPECT_EQ(p[0].light, (Rgb3{0, 1, 1}));
}

TEST_F(PlatesTest, ItemsFollowEachOtherAcrossSkippedVerticesAndPlates) {
  // Vertex 1 skipped, 2-3 an edge, 4-6 an arc of two chords; plate 5 an edge; tag 0 is white.
  Block3DRecord& r = plate(0, 6);
  r.Chouten[1].Code = -1;
  r.Chouten[2].Code = 0;
  r.Chouten[2].Tag = 2;
  r.Chouten[4].Code = 2;
  r.Chouten[4].Tag = 0;
  Block3DRecord& q = plate(5, 2);
  q.Chouten[1].Tag = 6;
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 5u + 4u + 5u);
  EXPECT_EQ(vertices(p[0]), (std::vector<int>{2, 3}));
  EXPECT_EQ(p[0].light, (Rgb3{1, 1, 0}));
  EXPECT_EQ(vertices(p[5]), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(p[5].light, (Rgb3{1, 1, 1}));
  EXPECT_EQ(vertices(p[9]), (std::vector<int>{1, 2}));
  EXPECT_EQ(p[9].light, (Rgb3{1, 0, 1}));
}

TEST_F(PlatesTest, WithoutThicknessASideFaceKeepsTheNormalBefore) {
  Block3DRecord& r = plate(0, 4, 0);
  for (int v = 1; v <= 4; ++v) f.Block3DTable[60].Chouten[v] = r.Chouten[v];
  r.Chouten[1].Code = 0;
  r.Chouten[3].Code = 0;
  w->store.MenHousen[0] = 0.6;
  w->store.MenHousen[1] = 0;
  w->store.MenHousen[2] = 0.8;
  const std::vector<Primitive> p = surface();
  const std::vector<Primitive> faces = of_mode(p, gl::kPolygon);
  ASSERT_EQ(faces.size(), 2u);
  // As OpenGL takes it, in single precision.
  for (const Primitive& x : faces) EXPECT_EQ(x.normals[0], (Rgb3{0.6f, 0, 0.8f}));
}

TEST_F(PlatesTest, AnArcRunningPastTheLastSlotEndsTheFrameWithTheErrorBox) {
  Block3DRecord& r = plate(0, 2);
  r.Chouten[1].Code = 2020;
  surface();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, ErrorBoxTextNoTag(9, ErrorDescription(9)));
}

}  // namespace
}  // namespace vn::test::composition_plates_test
