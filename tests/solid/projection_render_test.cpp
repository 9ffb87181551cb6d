// The projection of 3D edges into the view regions and the two block renderers.
#include <gtest/gtest.h>

#include <random>

#include "model/stores.h"
#include "solid/projection.h"
#include "solid/solid_display.h"
#include "solid_fixture.h"

namespace vn::test::projection_render_test {
namespace {

using ProjectionTest = SolidTest;

int DrawnLines(const RecordingSurface& c) {
  int n = 0;
  for (const SurfaceCall& k : c.calls) n += k.op == "LineTo";
  return n;
}

TEST_F(ProjectionTest, StoredLinesAreTheThreeImagesOfEachEdge) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(1.5, 500);
  for (int e = 0; e < 20; ++e) {
    const double p[6] = {u(rng), u(rng), u(rng), u(rng), u(rng), u(rng)};
    const std::int32_t first = f.SenSaigo + 1;
    Block3D5000Stock(f, p[0], p[1], p[2], p[3], p[4], p[5], 0xFF, 2, 17);
    const double want[3][4] = {
        {-p[0], -p[1], -p[3], -p[4]}, {-p[0], p[2], -p[3], p[5]}, {p[2], -p[1], p[5], -p[4]}};
    ASSERT_EQ(f.SenSaigo, first + 2);
    for (int k = 0; k < 3; ++k) {
      const std::int32_t i = first + k;
      EXPECT_EQ(f.SenJoutai[i], 5017);
      EXPECT_EQ(f.SenX1[i], want[k][0]);
      EXPECT_EQ(f.SenY1[i], want[k][1]);
      EXPECT_EQ(f.SenX2[i], want[k][2]);
      EXPECT_EQ(f.SenY2[i], want[k][3]);
      EXPECT_EQ(f.SenIro[i], 0xFF);
      EXPECT_EQ(f.SenSenshu[i], 2);
      EXPECT_EQ(f.SenHyoujiList[f.SenHyoujiKazu - 2 + k], i);
    }
  }
}

TEST_F(ProjectionTest, OnlyEdgesInThePositiveOctantAreDrawn) {
  struct Case {
    double p[6];
    int drawn;  // device lines
  };
  const Case cases[] = {
      {{5, 5, 5, 1, 5, 5}, 2},  // along x: the lower-right image has no length
      {{5, 5, 5, 1, 7, 9}, 3}, {{1, 5, 5, 5, 5, 5}, 0},  // the first x must exceed 1
      {{5, 5, 0, 9, 5, 0}, 0},                           // z = 0
      {{5, 5, 2, 5, 5, 9}, 2},  // along z: the lower-left image has no length
  };
  for (const Case& c : cases) {
    SetUp();
    Block3Dprint(f, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], 0xFF, 0);
    EXPECT_EQ(DrawnLines(canvas), c.drawn) << c.p[0] << " " << c.p[2];
    EXPECT_EQ(f.SenSaigo, 0);
    Block3D5000Stock(f, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], 0xFF, 0, 1);
    EXPECT_EQ(f.SenSaigo, 3);  // stored whatever was drawn
  }
}

TEST_F(ProjectionTest, NothingIsStoredWhilePreviewing) {
  f.PreviewChu = -1;
  Block3D5000Stock(f, 5, 5, 5, 9, 9, 9, 0xFF, 0, 1);
  Ten5000Stock(f, -5, -5, 1);
  Ten3DPrint(f, 1, 1, 0xFF);
  EXPECT_EQ(f.SenSaigo, 0);
  EXPECT_EQ(f.TenSaigo, 0);
  EXPECT_TRUE(canvas.CallsOf("PSet").empty());
}

TEST_F(ProjectionTest, PreviewEdgesGoToTheSink) {
  struct Got {
    int lines = 0;
    double last[4] = {};
  } got;
  SetPreviewLineSink(
      [](void* ctx, double x1, double y1, double x2, double y2, std::int32_t) {
        auto* g = static_cast<Got*>(ctx);
        ++g->lines;
        g->last[0] = x1, g->last[1] = y1, g->last[2] = x2, g->last[3] = y2;
      },
      &got);
  f.PreviewChu = -1;
  Block3Dprint(f, 5, 6, 7, 8, 9, 10, 0xFF, 0);
  SetPreviewLineSink(nullptr, nullptr);
  EXPECT_EQ(got.lines, 3);
  EXPECT_EQ(got.last[0], 7);
  EXPECT_EQ(got.last[1], -6);
  EXPECT_EQ(DrawnLines(canvas), 0);
}

TEST_F(ProjectionTest, SketchLineIsMirroredThroughItsReferencePoint) {
  f.MitorizuKijunX = 100;
  f.MitorizuKijunY = 50;
  Sen3DStock(f, 10, 20, 30, 40, 0xFF, 0);
  ASSERT_EQ(f.SenSaigo, 1);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiNew);
  // The store orders the ends by x.
  EXPECT_EQ(f.SenX1[1], 170);
  EXPECT_EQ(f.SenY1[1], 60);
  EXPECT_EQ(f.SenX2[1], 190);
  EXPECT_EQ(f.SenY2[1], 80);
}

TEST_F(ProjectionTest, DotsOnlyStrictlyInsideTheView) {
  // The view is 300 wide about the origin: x from -150 to 150.
  Ten3DPrint(f, 10, 10, 0xFF);
  Ten3DPrint(f, 400, 10, 0xFF);
  const auto dots = canvas.CallsOf("PSet");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].draw_width, 5);
}

using RendererTest = SolidTest;

TEST_F(RendererTest, LineBlockIsDrawnAndStoredWithItsOwnColourAndStyle) {
  Block3DRecord& b = LineBlock(4, 5, 5, 5, 20, 30, 40);
  b.SenShu = 2;
  BLOCK0DRAW(f, 4);
  EXPECT_EQ(f.PenIro, b.Iro);
  EXPECT_EQ(LinesTagged(5004), 3);
  EXPECT_EQ(DrawnLines(canvas), 3);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(f.SenSenshu[i], 2);
  // The recolouring draws the same edges and stores nothing.
  canvas.ClearCalls();
  f.PenIro = 77;
  Block3DIroPrint(f, 4, 0xFF);
  EXPECT_EQ(DrawnLines(canvas), 3);
  EXPECT_EQ(f.SenSaigo, 3);
  EXPECT_EQ(f.PenIro, 77);
}

TEST_F(RendererTest, PointBlocks) {
  struct Case {
    float x, y, z;
    bool freed_by_recolour;
  };
  const Case cases[] = {{0, 0, 0, true}, {0, 0, 5, false}, {5, 6, 7, false}};
  for (const Case& c : cases) {
    SetUp();
    PointBlock(3, c.x, c.y, c.z);
    BLOCK0DRAW(f, 3);
    BLOCK0DRAW(f, 3);
    EXPECT_EQ(PointsTagged(5003), 6);  // called twice: stored twice
    EXPECT_EQ(f.SenSaigo, 0);
    Block3DIroPrint(f, 3, 0xFF);
    EXPECT_EQ(f.Block3DTable[3].Joutai, c.freed_by_recolour ? 0 : 1) << c.z;
  }
}

TEST_F(RendererTest, UnknownTypesDrawNothing) {
  for (std::uint8_t kata : {30, 4, 0}) {
    SetUp();
    LineBlock(2, 5, 5, 5, 9, 9, 9).Kata = kata;
    f.PenIro = 99;
    BLOCK0DRAW(f, 2);
    Block3DIroPrint(f, 2, 0xFF);
    EXPECT_EQ(f.SenSaigo, 0);
    EXPECT_EQ(f.TenSaigo, 0);
    EXPECT_EQ(DrawnLines(canvas), 0);
    EXPECT_EQ(f.PenIro, 99);
    EXPECT_TRUE(s.shown_messages().empty());
  }
}

TEST_F(RendererTest, BlockNumberPastTheArrayIsTrappedWithTheTag) {
  BLOCK0DRAW(f, 252);
  ASSERT_EQ(s.shown_messages().size(), 1u);
  EXPECT_NE(s.shown_messages()[0].prompt.find("BLOCK0DRAW  "), std::string::npos);
  EXPECT_EQ(s.shown_messages()[0].prompt.rfind("9", 0), 0u);
}

}  // namespace
}  // namespace vn::test::projection_render_test
