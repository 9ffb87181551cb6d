// The frame display of the solids on recorded calls: the lines and loops of every block type,
// the pipe rules by edge code, and the pens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "solid_calls.h"
#include "viewer3d/solid_draw.h"

namespace vn::test::solid_frame_test {
namespace {

using Segments = std::vector<std::pair<int, int>>;

class FrameTest : public SolidDisplayTest {};

TEST_F(FrameTest, TheFrameIsLinesOnlyWithColourTracking) {
  block(1, 9, 1900);
  block(2, 2, 4);
  block(3, 6, 5);
  block(4, 12, 0).KazuA = 4;
  f.Block3DTable[4].KazuC = 5;
  const std::vector<Primitive> p = frame();
  ASSERT_FALSE(p.empty());
  for (const Primitive& x : p)
    EXPECT_TRUE(x.mode == gl::kLines || x.mode == gl::kLineLoop) << x.mode;
  bool tracking = false;
  for (const GlCall& c : gl().Named("Enable")) tracking |= c.args[0] == gl::kColorMaterial;
  EXPECT_TRUE(tracking);
  for (const GlCall& c : gl().Named("Color3d")) EXPECT_EQ(c.args, (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(swaps(), 1);
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(FrameTest, PenColoursAreFullAndLineStylesOutsideTheFiveAreSolid) {
  const struct {
    std::int32_t colour;
    std::uint8_t style;
    Rgb3 light;
    double pattern;
  } cases[] = {{0xFF, 0, {1, 0, 0}, 0xFFFF},       {0xFF00, 1, {0, 1, 0}, 0xF0F0},
               {0xFF0000, 2, {0, 0, 1}, 0xAAAA},   {0xFFFF, 3, {1, 1, 0}, 0xFF18},
               {0xFF00FF, 4, {1, 0, 1}, 0xFCCC},   {0xFFFF00, 5, {0, 1, 1}, 0xFFFF},
               {0xFFFFFF, 255, {1, 1, 1}, 0xFFFF}, {0x808080, 0, {1, 1, 1}, 0xFFFF},
               {0, 7, {1, 1, 1}, 0xFFFF}};
  for (const auto& c : cases) {
    clear_blocks();
    block(1, 3, 2, 0xFF).SenShu = 2;  // a pattern the next block must not inherit
    block(2, 3, 3, c.colour).SenShu = c.style;
    const std::vector<Primitive> p = frame();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].light, c.light) << std::hex << c.colour;
    EXPECT_EQ(p[1].pattern, c.pattern) << int(c.style);
    EXPECT_EQ(p[1].normals[0], (Rgb3{1, 1, 1}));
  }
}

TEST_F(FrameTest, EveryTypeDrawsItsLines) {
  const struct {
    const char* what;
    int kata;
    std::int16_t count, hole_flag, hole_count;
    std::size_t segments;
    std::vector<std::size_t> loops;  // the lengths of the closed loops
  } cases[] = {
      {"sphere", 9, 0, 0, 0, 21 * 30 + 11 * 60, {}},
      {"elbow of four rings", 7, 9 + 97 * 4, 0, 0, 96 + 96 + 16 * 3, {}},
      {"plate", 1, 5, 0, 0, 0, {5}},
      {"plate with hole", 1, 5, -1, 4, 0, {5, 4}},
      {"plate with hole flag 1", 1, 5, 1, 4, 0, {5}},
      {"thick plate", 2, 5, 0, 0, 5, {5, 5}},
      {"thick plate with hole", 2, 5, -1, 4, 5 + 4, {5, 5, 4, 4}},
      {"polyline", 3, 5, 0, 0, 4, {}},
      {"line", 11, 0, 0, 0, 1, {}},
      {"point", 10, 1, 0, 0, 0, {}},
      {"composition plate", 30, 5, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, c.kata, c.count);
    r.AnaFlag = c.hole_flag;
    r.AnaTenKazu = c.hole_count;
    const std::vector<Primitive> p = frame();
    EXPECT_EQ(segments(p).size(), c.segments) << c.what;
    std::vector<std::size_t> loops;
    for (const Primitive& x : of_mode(p, gl::kLineLoop)) loops.push_back(x.v.size());
    EXPECT_EQ(loops, c.loops) << c.what;
  }
}

TEST_F(FrameTest, LayoutsOfTheMeshesAndPlates) {
  block(1, 7, 9 + 97 * 3);
  Segments s = segments(frame());
  EXPECT_TRUE(has_segment(s, 10, 11));
  EXPECT_TRUE(has_segment(s, 105, 106));
  EXPECT_FALSE(has_segment(s, 106, 107)) << "rings are not joined to each other";
  EXPECT_TRUE(has_segment(s, 9 + 97 * 3 - 96, 9 + 97 * 3 - 95));  // the last ring
  EXPECT_TRUE(has_segment(s, 10, 107));                           // along the bend at p = 1
  EXPECT_TRUE(has_segment(s, 9 + 97 + 91, 9 + 97 * 2 + 91));      // at p = 91, rings 1 to 2
  EXPECT_FALSE(has_segment(s, 11, 108));

  clear_blocks();
  block(1, 9, 1900);
  s = segments(frame());
  EXPECT_TRUE(has_segment(s, 10, 71));    // meridian of column 0
  EXPECT_TRUE(has_segment(s, 70, 131));   // column 60
  EXPECT_FALSE(has_segment(s, 11, 72));   // column 1 has none
  EXPECT_TRUE(has_segment(s, 193, 194));  // parallel of ring 3
  EXPECT_FALSE(has_segment(s, 71, 72));   // ring 1 has none

  clear_blocks();
  Block3DRecord& r = block(1, 2, 3);
  r.AnaFlag = BlockFlag::Yes;
  r.AnaTenKazu = 2;
  const std::vector<Primitive> p = frame();
  s = segments(p);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(has_segment(s, 1000 + k, k)) << k;
  for (int k = 1; k <= 2; ++k) EXPECT_TRUE(has_segment(s, 1300 + k, 300 + k)) << k;
  const std::vector<Primitive> loops = of_mode(p, gl::kLineLoop);
  ASSERT_EQ(loops.size(), 4u);
  EXPECT_EQ(loops[1].v, (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(loops[3].v, (std::vector<int>{1301, 1302}));
}

TEST_F(FrameTest, GridsDrawEverySecondRowAndColumnAndTheLastOnes) {
  const struct {
    std::uint8_t rows, columns;
    Segments rows_drawn, columns_drawn;
  } cases[] = {
      // One row: drawn twice; each column a segment of zero length.
      {1, 5, {{1, 2}, {2, 4}, {4, 5}, {1, 2}, {2, 4}, {4, 5}}, {{1, 1}, {3, 3}, {5, 5}, {5, 5}}},
      // One column: each row a segment of zero length.
      {2, 1, {{1, 1}, {45, 45}}, {{1, 45}, {1, 45}}},
      // Three rows: each column ends with a segment of zero length at row 2.
      {3,
       4,
       {{1, 2}, {2, 4}, {89, 90}, {90, 92}, {89, 90}, {90, 92}},
       {{1, 89}, {89, 89}, {3, 91}, {91, 91}, {4, 92}, {92, 92}}},
  };
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, 12, 0);
    r.KazuA = c.rows;
    r.KazuC = c.columns;
    const std::vector<Primitive> p = of_mode(frame(), gl::kLines);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].segments(), c.rows_drawn) << int(c.rows) << " x " << int(c.columns);
    EXPECT_EQ(p[1].segments(), c.columns_drawn) << int(c.rows) << " x " << int(c.columns);
  }
}

TEST_F(FrameTest, AGridWithoutRowsEndsTheFrameWithTheErrorBox) {
  Block3DRecord& r = block(1, 12, 0);
  r.KazuA = 0;
  r.KazuC = 4;
  block(2, 3, 3);
  const std::vector<Primitive> p = frame();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, ErrorBoxTextNoTag(9, ErrorDescription(9)));
  EXPECT_EQ(swaps(), 0);
  EXPECT_EQ(p.size(), 1u) << "the blocks after it are not drawn";
}

// Pipes with holes: a pair of ring vertices 2 and 3 with the codes under test, between
// vertices whose code 2 keeps both pieces of their generators.
TEST_F(FrameTest, CutPipesKeepTheRingEdgesAndGeneratorsTheirCodesLeave) {
  const struct {
    int a, b;
    bool ring1, ring2;
    Segments generator;  // what is left of generator 2
  } cases[] = {
      {3, 3, false, true, {{1202, 1002}}},
      {1, 1, true, false, {{2, 202}}},
      {2, 2, true, true, {{2, 202}, {1202, 1002}}},
      {0, 0, true, true, {{2, 1002}}},
      {0, 3, false, true, {{2, 1002}}},
      {3, 0, false, true, {{1202, 1002}}},
      {1, 0, true, false, {{2, 202}}},
      {3, 1, true, true, {{1202, 1002}}},
      {5, 5, true, true, {}},
  };
  for (int kata : {5, 6}) {
    for (const auto& c : cases) {
      const std::string what =
          "type " + std::to_string(kata) + " " + std::to_string(c.a) + "," + std::to_string(c.b);
      clear_blocks();
      Block3DRecord& r = block(1, kata, 4);
      r.AnaFlag = BlockFlag::Yes;
      for (int shift : {0, 300}) {
        r.Chouten[shift + 1].Code = r.Chouten[shift + 4].Code = 2;
        r.Chouten[shift + 2].Code = static_cast<std::int16_t>(c.a);
        r.Chouten[shift + 3].Code = static_cast<std::int16_t>(c.b);
      }
      const Segments s = segments(frame());
      const int surfaces = kata == BlockKata::ThickPipe ? 2 : 1;
      for (int i = 0; i < surfaces; ++i) {
        const int d = 300 * i;
        EXPECT_EQ(has_segment(s, d + 2, d + 3), c.ring1) << what << " surface " << i;
        EXPECT_EQ(has_segment(s, d + 1002, d + 1003), c.ring2) << what << " surface " << i;
        EXPECT_TRUE(has_segment(s, d + 1, d + 2)) << what;
        EXPECT_TRUE(has_segment(s, d + 1001, d + 1002)) << what;
        for (auto [x, y] : c.generator) EXPECT_TRUE(has_segment(s, d + x, d + y)) << what;
        // Nothing else starts at generator 2's ends along the pipe.
        int along = 0;
        for (auto [x, y] : s) {
          const int lo = std::min(x, y), hi = std::max(x, y);
          if ((lo == d + 2 && (hi == d + 202 || hi == d + 1002)) ||
              (lo == d + 1002 && hi == d + 1202))
            ++along;
        }
        EXPECT_EQ(along, static_cast<int>(c.generator.size())) << what;
      }
      EXPECT_FALSE(has_segment(s, 4, 1004)) << what << ": the last generator is not drawn";
    }
  }
}

TEST_F(FrameTest, AnUncutPipeShowsBothRingsAndEveryGenerator) {
  block(1, 5, 4);
  const Segments s = segments(frame());
  EXPECT_EQ(s.size(), 3u + 3u + 4u);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(has_segment(s, k, 1000 + k)) << k;
  EXPECT_FALSE(has_segment(s, 4, 5));
  // Its pen is set again with the normal (-1, -1, 1) before the edges reset it.
  bool turned = false;
  for (const GlCall& c : gl().Named("Normal3d")) turned |= c.args == std::vector<double>{-1, -1, 1};
  EXPECT_TRUE(turned);
}

TEST_F(FrameTest, ThickPipesWithoutHoles) {
  for (std::int16_t closed : {0, -1, 1}) {
    clear_blocks();
    Block3DRecord& r = block(1, 6, 4);
    r.TojiFlag = closed;
    const Segments s = segments(frame());
    // The first surface's rings reach vertices n + 1 and 1001 + n, the second's stop at n.
    EXPECT_TRUE(has_segment(s, 4, 5));
    EXPECT_TRUE(has_segment(s, 1004, 1005));
    EXPECT_TRUE(has_segment(s, 303, 304));
    EXPECT_FALSE(has_segment(s, 304, 305));
    EXPECT_FALSE(has_segment(s, 1304, 1305));
    for (int k = 1; k <= 4; ++k) {
      EXPECT_TRUE(has_segment(s, k, 1000 + k));
      EXPECT_TRUE(has_segment(s, 300 + k, 1300 + k));
    }
    const bool seams = closed == 0;
    EXPECT_EQ(has_segment(s, 304, 4), seams) << closed;
    EXPECT_EQ(has_segment(s, 301, 1), seams) << closed;
    EXPECT_EQ(has_segment(s, 1304, 1004), seams) << closed;
    EXPECT_EQ(has_segment(s, 1301, 1001), seams) << closed;
    EXPECT_EQ(s.size(), 4u + 4u + 3u + 3u + 8u + (seams ? 4u : 0u)) << closed;
  }
}

TEST_F(FrameTest, AThickHoledPipeDrawsItsCentreLineTwiceAndJoinsWholeHoleOutlines) {
  const struct {
    std::uint8_t c1, c2, c3, c4;
    int joins;
  } cases[] = {{97, 97, 0, 0, 97}, {96, 96, 0, 0, 0}, {97, 96, 97, 97, 97}, {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    clear_blocks();
    Block3DRecord& r = block(1, 6, 4, 0xFF);
    r.AnaFlag = BlockFlag::Yes;
    r.ChuusinFlag = BlockFlag::Yes;
    r.SenShu = 1;
    r.KazuA = c.c1, r.KazuB = c.c2, r.KazuC = c.c3, r.KazuD = c.c4;
    const std::vector<Primitive> p = frame();
    std::vector<Primitive> centre;
    for (const Primitive& x : p)
      if (x.v == std::vector<int>{1999, 2000}) centre.push_back(x);
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_EQ(centre[0].pattern, 0xFF18);
    EXPECT_EQ(centre[0].light, (Rgb3{1, 1, 1}));
    EXPECT_EQ(centre[1].pattern, 0xF0F0);
    EXPECT_EQ(centre[1].light, (Rgb3{1, 0, 0}));
    std::vector<std::size_t> loops;
    for (const Primitive& x : of_mode(p, gl::kLineLoop)) loops.push_back(x.v.size());
    std::vector<std::size_t> want;
    for (std::uint8_t n : {c.c1, c.c3, c.c2, c.c4})
      if (n != 0) want.push_back(n);
    EXPECT_EQ(loops, want);
    const Segments s = segments(p);
    int joins = 0;
    for (int k = 1; k <= 97; ++k) joins += has_segment(s, 1600 + k, 600 + k);
    for (int k = 1; k <= 97; ++k) joins += has_segment(s, 1800 + k, 800 + k);
    EXPECT_EQ(joins, c.joins);
  }
}

TEST_F(FrameTest, OnlyShownBlocksAreDrawn) {
  for (std::uint8_t state : {0, 2, 3}) {
    clear_blocks();
    block(5, 1, 4).Joutai = state;
    EXPECT_TRUE(frame().empty()) << int(state);
    EXPECT_TRUE(gl().Named("LineStipple").empty());
    EXPECT_EQ(swaps(), 1);
  }
}

TEST_F(FrameTest, TheEdgeRoutineSetsItsPenAndAddsIn16Bits) {
  block(1, 3, 3);
  gl().calls.clear();
  BlockNitenSenDraw(f, *w, 1, 2, 1000, 0);
  const std::vector<std::string> names = gl().Names();
  EXPECT_EQ(names, (std::vector<std::string>{"Normal3d", "Color3d", "LineWidth", "Begin",
                                             "Vertex3d", "Vertex3d", "End"}));
  EXPECT_EQ(primitives()[0].v, (std::vector<int>{1002, 2}));
  try {
    BlockNitenSenDraw(f, *w, 1, 32000, 1000, 0);
    ADD_FAILURE() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrOverflow);
  }
}

TEST_F(FrameTest, TheFaceNormalIsTheUnitNormalOfThePlane) {
  const struct {
    double p[9];
    Rgb3 want;
  } cases[] = {{{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1}},
               {{0, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, -1}},
               {{0, 0, 0, 0, 0, 3, 0, 2, 0}, {-1, 0, 0}},
               // Collinear and coinciding points keep the normal before.
               {{0, 0, 0, 1, 0, 0, 2, 0, 0}, {-1, 0, 0}},
               {{5, 5, 5, 5, 5, 5, 5, 5, 5}, {-1, 0, 0}},
               {{1, 1, 1, 3, 1, 1, 1, 5, 1}, {0, 0, 1}}};
  for (const auto& c : cases) {
    const double* p = c.p;
    MenHousenSet(f, *w, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(w->store.MenHousen[i], c.want[i], 1e-15) << i;
  }
  EXPECT_TRUE(s.ui.messages.empty());
  // Too large for a finite normal: the box, and the normal before.
  MenHousenSet(f, *w, 0, 0, 0, 1e200, 0, 0, 0, 1e200, 0);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].prompt, ErrorBoxTextNoTag(6, ErrorDescription(6)));
  EXPECT_EQ(w->store.MenHousen[2], 1);
}

}  // namespace
}  // namespace vn::test::solid_frame_test
