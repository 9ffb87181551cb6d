// The surface display of the solids on recorded calls: which cells, triangles and lines each
// block type sends, with which light colours, and how a bad block ends the frame. The normals
// are checked on true shapes in solid_normals_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "solid_calls.h"

namespace vn::test::solid_surface_test {
namespace {

class SurfaceTest : public SolidDisplayTest {
 protected:
  static void expect_normal(const Rgb3& got, const Rgb3& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what;
  }
};

TEST_F(SurfaceTest, MeshesSendTheirCellsAsQuads) {
  const struct {
    const char* what;
    int kata;
    std::int16_t count;
    std::uint8_t rows, columns;
    int quads;
    std::vector<int> first_cell;
  } cases[] = {
      {"sphere, no count", 9, 0, 0, 0, 1800, {10, 11, 71, 72}},
      {"sphere, full count", 9, 1900, 0, 0, 1800, {10, 11, 71, 72}},
      {"elbow of one ring", 7, 202, 0, 0, 0, {}},
      {"elbow of two rings", 7, 9 + 97 * 2, 0, 0, 96, {10, 11, 107, 108}},
      {"elbow of five rings", 7, 9 + 97 * 5, 0, 0, 96 * 4, {10, 11, 107, 108}},
      {"grid of one row", 12, 0, 1, 5, 0, {}},
      {"grid of two columns", 12, 0, 2, 2, 0, {}},
      {"grid of 2 x 3", 12, 0, 2, 3, 1, {1, 2, 45, 46}},
      {"grid of 3 x 4", 12, 0, 3, 4, 4, {1, 2, 45, 46}},
  };
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, c.kata, c.count);
    r.KazuA = c.rows;
    r.KazuC = c.columns;
    const std::vector<Primitive> p = surface();
    EXPECT_EQ(quads(p), c.quads) << c.what;
    EXPECT_EQ(static_cast<int>(p.size()), c.quads) << c.what << ": one strip per cell";
    for (const Primitive& x : p) {
      ASSERT_EQ(x.mode, gl::kQuadStrip) << c.what;
      ASSERT_EQ(x.v.size(), 4u) << c.what;
    }
    if (!c.first_cell.empty()) {
      ASSERT_FALSE(p.empty()) << c.what;
      EXPECT_EQ(p[0].v, c.first_cell) << c.what;
    }
    EXPECT_EQ(swaps(), 1) << c.what;
  }
}

TEST_F(SurfaceTest, AnElbowGoesColumnByColumnAlongTheBend) {
  block(1, 7, 9 + 97 * 3);
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 96u * 2);
  EXPECT_EQ(p[1].v, (std::vector<int>{107, 108, 204, 205}));  // column 1, ring 1
  EXPECT_EQ(p[2].v, (std::vector<int>{11, 12, 108, 109}));    // column 2, ring 0
  EXPECT_EQ(p.back().v, (std::vector<int>{202, 203, 299, 300}));
}

// A square plate whose face division is the triangles 1, 2, 3 and 1, 3, 4.
void square_links(Block3DRecord& r) {
  const std::int16_t links[] = {1, 2, 3, 1, 3, 4, 0};
  for (int i = 0; i < 7; ++i) r.Chouten[i + 1].Link = links[i];
}

TEST_F(SurfaceTest, PlatesFillTheirTriangleListOrShowTheirOutlines) {
  using V = std::vector<std::vector<int>>;
  const struct {
    const char* what;
    int kata;
    std::int16_t count, hole_flag, hole_count;
    V triangles, loops;
  } cases[] = {
      {"square", 1, 4, 0, 0, {{1, 2, 3}, {1, 3, 4}}, {}},
      {"square with thickness",
       2,
       4,
       0,
       0,
       {{1, 2, 3}, {1, 3, 4}, {1001, 1002, 1003}, {1001, 1003, 1004}},
       {}},
      {"large plate", 1, 100, 0, 0, {}, {[] {
         std::vector<int> v;
         for (int j = 1; j <= 100; ++j) v.push_back(j);
         return v;
       }()}},
      {"holed plate", 1, 4, -1, 3, {}, {{1, 2, 3, 4}, {301, 302, 303}}},
      {"plate with hole flag 1", 1, 4, 1, 3, {}, {{1, 2, 3, 4}}},
  };
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, c.kata, c.count);
    square_links(r);
    r.AnaFlag = c.hole_flag;
    r.AnaTenKazu = c.hole_count;
    const std::vector<Primitive> p = surface();
    V triangles, loops;
    for (const Primitive& x : of_mode(p, gl::kTriangleStrip)) triangles.push_back(x.v);
    for (const Primitive& x : of_mode(p, gl::kLineLoop)) loops.push_back(x.v);
    EXPECT_EQ(triangles, c.triangles) << c.what;
    EXPECT_EQ(loops, c.loops) << c.what;
  }
}

TEST_F(SurfaceTest, ATriangleListFillingEveryRecordStopsAt667) {
  Block3DRecord& r = block(1, 1, 50);
  for (int i = 1; i <= kChoutenUpper; ++i)
    r.Chouten[i].Link = static_cast<std::int16_t>(i % 40 + 1);
  const std::vector<Primitive> p = surface();
  const std::vector<Primitive> t = of_mode(p, gl::kTriangleStrip);
  ASSERT_EQ(t.size(), 667u);
  // The last group is records 1999, 2000 and 2001.
  EXPECT_EQ(t.back().v, (std::vector<int>{1999 % 40 + 1, 2000 % 40 + 1, 2001 % 40 + 1}));
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(SurfaceTest, ALinkOutsideTheVertexRangeEndsTheFrameWithTheErrorBox) {
  const std::int16_t bad_links[] = {2011, -5, 32767};
  for (std::int16_t bad : bad_links) {
    clear_blocks();
    Block3DRecord& r = block(2, 2, 4);
    square_links(r);
    r.Chouten[5].Link = bad;  // the second triangle's middle corner
    block(3, 9, 1900);
    const std::vector<Primitive> p = surface();  // also checks that nothing was left open
    ASSERT_EQ(s.ui.messages.size(), 1u) << bad;
    EXPECT_EQ(s.ui.messages[0].prompt, ErrorBoxTextNoTag(9, ErrorDescription(9))) << bad;
    EXPECT_EQ(s.ui.messages[0].style, kMbOkOnly);
    EXPECT_EQ(swaps(), 0) << bad << ": the previous frame stays shown";
    // The side wall, the first triangle and the broken one, ended before the box; the sphere
    // after it is not drawn.
    ASSERT_EQ(p.size(), 3u) << bad;
    EXPECT_EQ(p[1].v, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.back().mode, gl::kTriangleStrip);
    EXPECT_EQ(p.back().v, (std::vector<int>{1}));
    ASSERT_FALSE(gl().calls.empty());
    EXPECT_EQ(gl().calls.back().name, "End");
  }
}

TEST_F(SurfaceTest, AnUncutPipeWallIsOneOpenStrip) {
  block(1, 5, 6);
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].quads(), 5);
  EXPECT_EQ(p[0].v, (std::vector<int>{1, 1001, 2, 1002, 3, 1003, 4, 1004, 5, 1005, 6, 1006}));
}

TEST_F(SurfaceTest, TheJoinTableChoosesTheCellsBetweenCutGenerators) {
  using Cells = std::vector<std::vector<int>>;
  // Each cell as the corners j + c, j + d, j + e, j + f sent for j = 1.
  const Cells whole = {{1, 1001, 2, 1002}};
  const struct {
    int a, b;
    Cells thin, thick;  // type 5, and the outer wall of type 6
  } cases[] = {
      {0, 0, whole, whole},
      {0, 1, {{1, 1001, 202, 1002}}, whole},
      {0,
       2,
       {{1, 1001, 2, 202}, {1, 1001, 1202, 1002}},
       {{1, 1001, 2, 202}, {1, 1001, 1202, 1002}}},
      {0, 3, {{1, 1001, 1202, 1002}}, {{1, 1001, 1202, 1002}}},
      {1, 0, {{1, 201, 2, 1002}}, {{1, 201, 2, 1002}}},
      {1, 1, {{1, 201, 2, 202}}, {{1, 201, 2, 202}}},
      {1, 2, {{1, 201, 2, 202}}, {{1, 201, 2, 202}}},
      {1, 3, {}, {}},
      {2,
       0,
       {{1, 201, 2, 1002}, {1201, 1001, 2, 1002}},
       {{1, 201, 2, 1002}, {1201, 1001, 2, 1002}}},
      {2, 1, {{1, 201, 2, 202}}, {{1, 201, 2, 202}}},
      {2,
       2,
       {{1, 201, 2, 202}, {1201, 1001, 1202, 1002}},
       {{1, 201, 2, 202}, {1201, 1001, 1202, 1002}}},
      {2, 3, {{1201, 1001, 1202, 1002}}, {{1201, 1001, 1202, 1002}}},
      {3, 0, {{1201, 1001, 2, 1002}}, {{1201, 1001, 2, 1002}}},
      {3, 1, {}, {}},
      {3, 2, {{1201, 1001, 1202, 1002}}, {{1201, 1001, 1202, 1002}}},
      {3, 3, {{1201, 1001, 1202, 1002}}, {{1201, 1001, 1202, 1002}}},
      {4, 0, {}, {}},
      {0, 10, {}, {}},  // a code above 3 does not read as a pair of digits
      {0, -1, {}, {}},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.a) + "," + std::to_string(c.b);
    // Type 5.
    clear_blocks();
    Block3DRecord& thin = block(1, 5, 2);
    thin.AnaFlag = BlockFlag::Yes;
    thin.Chouten[1].Code = static_cast<std::int16_t>(c.a);
    thin.Chouten[2].Code = static_cast<std::int16_t>(c.b);
    Cells got;
    for (const Primitive& x : surface()) {
      got.push_back(x.v);
      EXPECT_EQ(x.mode, gl::kQuadStrip);
    }
    EXPECT_EQ(got, c.thin) << "type 5 " << what;

    // Type 6: the outer wall by the codes of 1 and 2, the inner by those of 301 and 302, each
    // told by its light colour.
    clear_blocks();
    Block3DRecord& thick = block(1, 6, 2);
    thick.AnaFlag = BlockFlag::Yes;
    thick.Chouten[1].Code = static_cast<std::int16_t>(c.a);
    thick.Chouten[2].Code = static_cast<std::int16_t>(c.b);
    thick.Chouten[301].Code = static_cast<std::int16_t>(c.a);
    thick.Chouten[302].Code = static_cast<std::int16_t>(c.b);
    Cells outer, inner;
    for (const Primitive& x : surface()) {
      if (x.light == Rgb3{0.8f, 0.5f, 1}) outer.push_back(x.v);
      if (x.light == Rgb3{0.8f, 0.8f, 1}) inner.push_back(x.v);
    }
    EXPECT_EQ(outer, c.thick) << "type 6 outer " << what;
    Cells shifted = c.thick;
    for (auto& cell : shifted)
      for (int& v : cell) v += 300;
    EXPECT_EQ(inner, shifted) << "type 6 inner " << what;
  }
}

TEST_F(SurfaceTest, AThickPipeShadesItsRingsAndWallsFromTheBlockColour) {
  const struct {
    std::int32_t colour;
    std::int16_t cut;
    Rgb3 rings, outer, inner;
  } cases[] = {
      {0xFFFFFF, 0, {0.4f, 0.8f, 1}, {0.8f, 0.5f, 1}, {0.8f, 0.8f, 1}},
      {0xFFFFFF, -1, {0.5f, 0.8f, 1}, {0.8f, 0.5f, 1}, {0.8f, 0.8f, 1}},
      {0xFF, 0, {0.4f, 0, 0}, {0.8f, 0, 0}, {0.8f, 0, 0}},
      {0xFF, 5, {0.5f, 0, 0}, {0.8f, 0, 0}, {0.8f, 0, 0}},
  };
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, 6, 3, c.colour);
    r.AnaFlag = c.cut;
    const std::vector<Primitive> p = surface();
    ASSERT_GE(p.size(), 4u);
    // The two end rings: outer ring to inner ring at each end.
    EXPECT_EQ(p[0].v, (std::vector<int>{1, 301, 2, 302, 3, 303}));
    EXPECT_EQ(p[1].v, (std::vector<int>{1001, 1301, 1002, 1302, 1003, 1303}));
    EXPECT_EQ(p[0].light, c.rings) << std::hex << c.colour << " " << c.cut;
    EXPECT_EQ(p[1].light, c.rings);
    EXPECT_EQ(p[2].light, c.outer);
    EXPECT_EQ(p.back().light, c.inner);
    if (c.cut == 0) {
      ASSERT_EQ(p.size(), 4u);
      EXPECT_EQ(p[2].v, (std::vector<int>{1, 1001, 2, 1002, 3, 1003}));
      EXPECT_EQ(p[3].v, (std::vector<int>{301, 1301, 302, 1302, 303, 1303}));
    }
  }
}

TEST_F(SurfaceTest, APipeCentreLineIsDashDotWhenItsFlagIsSet) {
  for (int kata : {5, 6}) {
    for (std::int16_t flag : {-1, 0, 1}) {
      clear_blocks();
      Block3DRecord& r = block(1, kata, 3, 0xFF00);
      r.ChuusinFlag = flag;
      const std::vector<Primitive> lines = of_mode(surface(), gl::kLines);
      if (flag != -1) {
        EXPECT_TRUE(lines.empty()) << kata << " " << flag;
        continue;
      }
      ASSERT_EQ(lines.size(), 1u) << kata;
      EXPECT_EQ(lines[0].v, (std::vector<int>{1999, 2000}));
      EXPECT_EQ(lines[0].pattern, 0xFF18);
      EXPECT_EQ(lines[0].light, (Rgb3{0, 1, 0}));
      expect_normal(lines[0].normals[0], {1, 1, 1}, "centre line");
    }
  }
}

TEST_F(SurfaceTest, AThickPlateWalksItsSideWallOnceRound) {
  Block3DRecord& r = block(1, 2, 4);
  square_links(r);
  std::vector<Primitive> p = surface();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p[0].mode, gl::kQuadStrip);
  EXPECT_EQ(p[0].v, (std::vector<int>{1001, 1, 1002, 2, 1002, 2, 1003, 3, 1003, 3, 1004, 4, 1004, 4,
                                      1001, 1}));

  // A large one: two polygons, closed on their first vertex.
  r.ChoutenKazu = 120;
  p = surface();
  const std::vector<Primitive> polygons = of_mode(p, gl::kPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  ASSERT_EQ(polygons[0].v.size(), 121u);
  EXPECT_EQ(polygons[0].v.back(), 1);
  ASSERT_EQ(polygons[1].v.size(), 121u);
  EXPECT_EQ(polygons[1].v.front(), 1001);
  EXPECT_EQ(polygons[1].v.back(), 1001);

  // With a hole: the side wall and the hole walls, no faces; no wall closes the hole's gap.
  r.ChoutenKazu = 4;
  r.AnaFlag = BlockFlag::Yes;
  r.AnaTenKazu = 3;
  p = surface();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1].v, (std::vector<int>{301, 1301, 302, 1302}));
  EXPECT_EQ(p[2].v, (std::vector<int>{302, 1302, 303, 1303}));
  r.AnaTenKazu = 1;
  EXPECT_EQ(surface().size(), 1u) << "a hole of one vertex has no wall";
}

TEST_F(SurfaceTest, OnlyShownBlocksAreDrawnAndEachGetsItsPen) {
  const struct {
    std::uint8_t state;
    int kata;
    bool pen, drawn;
  } cases[] = {{1, 3, true, true},   {2, 3, false, false}, {3, 3, false, false},
               {0, 3, false, false}, {1, 4, true, false},  {1, 10, true, false}};
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(7, c.kata, 3, 0xFF0000);
    r.Joutai = c.state;
    r.SenShu = 1;
    const std::vector<Primitive> p = surface();
    std::size_t vertices = 0;
    for (const Primitive& x : p) vertices += x.v.size();
    EXPECT_EQ(vertices > 0, c.drawn) << int(c.state) << " " << c.kata;
    EXPECT_EQ(gl().Named("LineStipple").size(), c.pen ? 1u : 0u) << int(c.state) << " " << c.kata;
    EXPECT_EQ(swaps(), 1);
    EXPECT_EQ(gl().Named("Clear").size(), 1u);
  }
}

TEST_F(SurfaceTest, LineStylesAndColoursOfTheBlocks) {
  // A style outside 0..4 keeps the pattern of the block before; a colour outside the seven
  // gives black lights, while a plate's outline stays white.
  block(1, 3, 2, 0xFFFF00).SenShu = 2;
  block(2, 3, 2, 0xFFFF00).SenShu = 7;
  block(3, 3, 2, 0x808080).SenShu = 4;
  block(4, 1, 120, 0x808080).SenShu = 9;
  const std::vector<Primitive> p = surface();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].pattern, 0xAAAA);
  EXPECT_EQ(p[0].light, (Rgb3{0, 1, 1}));
  EXPECT_EQ(p[1].pattern, 0xAAAA);
  EXPECT_EQ(p[2].pattern, 0xFCCC);
  EXPECT_EQ(p[2].light, (Rgb3{0, 0, 0}));
  EXPECT_EQ(p[3].mode, gl::kLineLoop);
  EXPECT_EQ(p[3].pattern, 0xFFFF) << "an outline of an unknown style is solid";
  EXPECT_EQ(p[3].light, (Rgb3{1, 1, 1}));
  EXPECT_TRUE(gl().Named("Enable").size() >= 4u);
  for (const GlCall& c : gl().Named("Enable")) EXPECT_NE(c.args[0], gl::kColorMaterial);
}

TEST_F(SurfaceTest, PolylinesAndSingleLines) {
  block(1, 3, 4);
  block(2, 11, 0);
  block(3, 3, 1);
  const std::vector<Primitive> p = of_mode(surface(), gl::kLines);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].segments(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
  EXPECT_EQ(p[1].segments(), (std::vector<std::pair<int, int>>{{1, 1001}}));
  EXPECT_TRUE(p[2].v.empty()) << "a polyline of one vertex draws nothing";
}

TEST_F(SurfaceTest, TheBlockAfterACompositionBlockIsLeftToTheComposition) {
  // A sphere is tested first and drawn all the same; any other type is not drawn by its own.
  // (Blocks past the plates 0..19, which the composition draws whatever their type.)
  block(21, 30, 2).Joutai = 0;
  block(22, 9, 1900);
  EXPECT_EQ(quads(surface()), 1800);
  block(22, 3, 4);
  const std::vector<Primitive> p = surface();
  std::size_t vertices = 0;
  for (const Primitive& x : p) vertices += x.v.size();
  EXPECT_EQ(vertices, 0u);
}

TEST_F(SurfaceTest, AReferenceCoordinateOfZeroStillDrawsTheFrame) {
  // Panned onto x = 0: nothing divides by the reference point.
  f.MitorizuKijunX = 0;
  block(1, 9, 1900);
  Block3DRecord& plate = block(2, 2, 4);
  square_links(plate);
  block(3, 6, 5).AnaFlag = -1;
  for (std::int16_t display : {0, -1}) {
    const std::vector<Primitive> p = draw(display);
    EXPECT_TRUE(s.ui.messages.empty()) << display;
    EXPECT_EQ(swaps(), 1) << display;
    if (display == 0) {
      EXPECT_GE(quads(p), 1800);
    }
  }
}

}  // namespace
}  // namespace vn::test::solid_surface_test

namespace vn::test::solid_surface_test {
namespace {

// The draw of the solids is made once and kept: turning the view draws the kept arrays again,
// a changed solid, a pan (the reference point) or the other display makes them anew.
TEST_F(SurfaceTest, TheDrawIsKeptWhileTheSolidsAndTheReferencePointStay) {
  block(1, 3, 4);
  const std::vector<Primitive> first = surface();
  // Held here, so that a batch made anew cannot take its place in memory.
  std::shared_ptr<const GlBatch> held = w->kept[kSurfaceDisplay].batch;
  const GlBatch* kept = held.get();
  ASSERT_NE(kept, nullptr);
  for (int key : {kKeyLeft, kKeyUp, kKeyNumpadPlus}) {
    gl().calls.clear();
    Form4_KeyDown(f, *w, key, 0);
    EXPECT_EQ(w->kept[kSurfaceDisplay].batch.get(), kept) << key;
    EXPECT_EQ(primitives().size(), first.size()) << key;
  }
  frame();
  EXPECT_NE(w->kept[kFrameDisplay].batch, nullptr);
  surface();
  EXPECT_EQ(w->kept[kSurfaceDisplay].batch.get(), kept) << "the frame display keeps its own";

  f.Block3DTable[1].Chouten[3].X = 17;  // vertex 3 now sent as vertex 17
  std::vector<Primitive> p = surface();
  EXPECT_NE(w->kept[kSurfaceDisplay].batch.get(), kept);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].segments(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 17}, {17, 4}}));

  held = w->kept[kSurfaceDisplay].batch;
  kept = held.get();
  Form4_KeyDown(f, *w, kKeyF1, 0);
  EXPECT_NE(w->kept[kSurfaceDisplay].batch.get(), kept) << "a pan moves every vertex";
}

}  // namespace
}  // namespace vn::test::solid_surface_test
