// 3D points from the view regions: the vertex behind a click on a solid's projection, the ends
// of a projection line, points from two clicks in two views and from typed values, and the
// vertices under a click.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kernel/view_region.h"
#include "platform/controls.h"
#include "solid/projection.h"
#include "solid/view_regions.h"
#include "solid_fixture.h"

namespace vn::test::view_regions_test {
namespace {

using ViewRegionTest = SolidTest;

// A closed chain of vertices as block n, each edge j -> j + 1 stored as its three projections.
void ChainBlock(Form1& f, int n, const std::vector<Vec3>& v, std::int32_t colour = 0xFFFF) {
  Block3DRecord& b = f.Block3DTable[n];
  b.Joutai = Block3DJoutai::Shown;
  b.Kata = BlockKata::Plate;
  b.Iro = colour;
  b.ChoutenKazu = static_cast<std::int16_t>(v.size());
  for (std::size_t j = 0; j < v.size(); ++j)
    b.Chouten[j + 1] = {static_cast<float>(v[j].x), static_cast<float>(v[j].y),
                        static_cast<float>(v[j].z)};
  for (std::size_t j = 0; j < v.size(); ++j) {
    const Block3DPoint& a = b.Chouten[j + 1];
    const Block3DPoint& e = b.Chouten[(j + 1) % v.size() + 1];
    Block3D5000Stock(f, a.X, a.Y, a.Z, e.X, e.Y, e.Z, colour, 0, static_cast<std::uint8_t>(n));
  }
}

// The line of block n's projection whose first end is `at`.
std::int32_t LineStartingAt(const Form1& f, int n, Vec2 at) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kBlockCodeBase + n && f.SenX1[i] == at.x && f.SenY1[i] == at.y) return i;
  return 0;
}

void Click(Form1& f, std::uint8_t k, std::int32_t line, int block, double x, double y) {
  f.KrickSen[k] = line;
  f.Senhozon3D[k] = static_cast<std::uint8_t>(block);
  f.KrickX[k] = x;
  f.KrickY[k] = y;
}

TEST(ViewRegionMatching, CoordinatesMatchInRoundedThousandths) {
  const struct {
    double a, b;
    bool same;
  } cases[] = {
      {2.0004, 2.0006, false}, {2.0001, 1.9996, true},   {3.0006, 3.0014, true},
      {2.0014, 2.0016, false}, {-1.0004, -0.9996, true}, {10, 10.0004, true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameThousandth(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(ViewRegionTest, EveryProjectedVertexOfRandomSolidsGivesBackItsVertex) {
  std::mt19937 rng(52);
  std::uniform_real_distribution<double> coord(1.5, 300);
  for (int trial = 0; trial < 5; ++trial) {
    SetUp();
    const int blocks = 2;
    std::vector<std::vector<Vec3>> solids;
    for (int n = 1; n <= blocks; ++n) {
      std::vector<Vec3> v(6 + trial);
      for (Vec3& p : v) p = {coord(rng), coord(rng), coord(rng)};
      solids.push_back(v);
      ChainBlock(f, n, v, 0xFFFF + n);
    }
    for (int n = 1; n <= blocks; ++n) {
      const Block3DRecord& b = f.Block3DTable[n];
      for (int j = 1; j <= b.ChoutenKazu; ++j) {
        const Vec3 p{b.Chouten[j].X, b.Chouten[j].Y, b.Chouten[j].Z};
        for (ViewRegion r :
             {ViewRegion::UpperLeft, ViewRegion::LowerLeft, ViewRegion::LowerRight}) {
          const Vec2 at = ViewProjection(r, p);
          const std::int32_t line = LineStartingAt(f, n, at);
          ASSERT_NE(line, 0);
          // A click a little off the vertex, nearer it than the line's other end.
          Click(f, 0, line, n, at.x + 0.3, at.y - 0.2);
          EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), j) << "solid " << n << " vertex " << j;
          EXPECT_EQ(f.Ryouiki3DX, p.x);
          EXPECT_EQ(f.Ryouiki3DY, p.y);
          EXPECT_EQ(f.Ryouiki3DZ, p.z);
        }
      }
    }
  }
}

TEST_F(ViewRegionTest, AVertexWithAZeroCoordinateIsPickedInTheViewsItShowsIn) {
  // Triangles whose first vertex has x, y or z 0: that vertex lies on an axis in two views and
  // shows in the third only; the other vertices show in all three.
  const std::vector<std::vector<Vec3>> solids = {
      {{40, 30, 0}, {20, 50, 10}, {30, 10, 25}},
      {{40, 0, 20}, {20, 50, 10}, {30, 10, 25}},
      {{0, 30, 20}, {20, 50, 10}, {30, 10, 25}},
  };
  for (const auto& v : solids) {
    SetUp();
    ChainBlock(f, 1, v);
    for (int j = 1; j <= 3; ++j) {
      const Vec3 p = v[static_cast<std::size_t>(j - 1)];
      int shown = 0;
      for (ViewRegion r : {ViewRegion::UpperLeft, ViewRegion::LowerLeft, ViewRegion::LowerRight}) {
        const Vec2 at = ViewProjection(r, p);
        if (ViewRegionOf(at.x, at.y) != r) continue;
        ++shown;
        // Every projection line with an end at the vertex's image, clicked beside that end.
        for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
          const bool first = f.SenX1[i] == at.x && f.SenY1[i] == at.y;
          const bool second = f.SenX2[i] == at.x && f.SenY2[i] == at.y;
          if (!first && !second) continue;
          SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z << " line " << i);
          Click(f, 0, i, 1, at.x + 0.01, at.y - 0.01);
          EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), j);
          EXPECT_EQ(f.Ryouiki3DX, p.x);
          EXPECT_EQ(f.Ryouiki3DY, p.y);
          EXPECT_EQ(f.Ryouiki3DZ, p.z);
        }
      }
      EXPECT_EQ(shown, j == 1 ? 1 : 3);
    }
  }
}

// The same vertices clicked in the views whose edge they lie on: the click is on the line
// beside that end, inside the view, and the end is the vertex.
TEST_F(ViewRegionTest, AVertexOnTheEdgeOfAViewIsPickedByAClickBesideIt) {
  const std::vector<std::vector<Vec3>> solids = {
      {{40, 30, 0}, {20, 50, 10}, {30, 10, 25}},
      {{40, 0, 20}, {20, 50, 10}, {30, 10, 25}},
      {{0, 30, 20}, {20, 50, 10}, {30, 10, 25}},
  };
  for (const auto& v : solids) {
    SetUp();
    ChainBlock(f, 1, v);
    const Vec3 p = v[0];
    int edges = 0;
    for (ViewRegion r : {ViewRegion::UpperLeft, ViewRegion::LowerLeft, ViewRegion::LowerRight}) {
      const Vec2 at = ViewProjection(r, p);
      if (ViewRegionOf(at.x, at.y) == r) continue;  // shows inside: the other test's
      for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
        const bool first = f.SenX1[i] == at.x && f.SenY1[i] == at.y;
        const bool second = f.SenX2[i] == at.x && f.SenY2[i] == at.y;
        if (!first && !second) continue;
        const Vec2 other = first ? Vec2{f.SenX2[i], f.SenY2[i]} : Vec2{f.SenX1[i], f.SenY1[i]};
        if (ViewRegionOf(other.x, other.y) != r) continue;  // a line of another view
        ++edges;
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z << " line " << i);
        // A tenth of the way along the line from the end.
        Click(f, 0, i, 1, at.x + 0.1 * (other.x - at.x), at.y + 0.1 * (other.y - at.y));
        ASSERT_EQ(ViewRegionOf(f.KrickX[0], f.KrickY[0]), r);
        EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 1);
        EXPECT_EQ(f.Ryouiki3DX, p.x);
        EXPECT_EQ(f.Ryouiki3DY, p.y);
        EXPECT_EQ(f.Ryouiki3DZ, p.z);
      }
    }
    EXPECT_EQ(edges, 4);  // two views, two edges at the vertex in each
  }
}

TEST_F(ViewRegionTest, TheThirdViewIsMatchedInThousandthsOnly) {
  // Vertex 1 of the solid at (2.0001, 20, 30); the lower-right view's end carries 1.9996 for
  // its y and 29.9996 for its z, which still match; 2.0006 for x in the lower left does not.
  Block3DRecord& b = f.Block3DTable[1];
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.Chouten[1] = {2.0001f, 20, 30};
  const std::int32_t lower_left = AddLine(f, -2.0001, -20, -40, -40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, -2.0001, 30, -40, 40, kBlockCodeBase + 1, 0xFFFF);  // upper left: x and z
  AddLine(f, 29.9996, -19.9996, 40, -40, kBlockCodeBase + 1, 0xFFFF);
  Click(f, 0, lower_left, 1, -2, -20);
  EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 1);
  EXPECT_NEAR(f.Ryouiki3DZ, 29.9996, 1e-12);

  SetUp();
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.Chouten[1] = {2.0004f, 20, 30};
  const std::int32_t off = AddLine(f, -2.0004, -20, -40, -40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, -2.0006, 30, -40, 40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, 30, -20, 40, -40, kBlockCodeBase + 1, 0xFFFF);
  Click(f, 0, off, 1, -2, -20);
  f.Text1->SetText("");
  EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 0);
  EXPECT_EQ(f.Ryouiki3DKouhoKazu, 0);
  EXPECT_EQ(f.Text1->Text(), "");  // no candidate at all: the caller says what it wants
}

TEST_F(ViewRegionTest, AxisAndUpperRightClicksMapToNothingAndSayNothing) {
  ChainBlock(f, 1, {{10, 20, 30}, {40, 20, 30}, {40, 50, 60}});
  const struct { double x1, y1; } ends[] = {{0, -20}, {-10, 0}, {0, 0}, {10, 20}};
  for (const auto& e : ends) {
    const std::int32_t line =
        AddLine(f, e.x1, e.y1, e.x1 - 50, e.y1 - 50, kBlockCodeBase + 1, 0xFFFF);
    Click(f, 0, line, 1, e.x1, e.y1);
    f.Text1->SetText("");
    EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 0) << e.x1 << " " << e.y1;
    EXPECT_EQ(f.Ryouiki3DKouhoKazu, 0);
    EXPECT_EQ(f.Text1->Text(), "");
  }
}

TEST_F(ViewRegionTest, CandidatesThatAreNoVertexOfTheClickedSolidSaySo) {
  // Block 2 has the point the views show; block 1, clicked, has not.
  ChainBlock(f, 2, {{10, 20, 30}, {40, 20, 30}, {40, 50, 60}});
  f.Block3DTable[1].Joutai = Block3DJoutai::Shown;
  f.Block3DTable[1].Chouten[1] = {11, 20, 30};
  const std::int32_t line = LineStartingAt(f, 2, {-10, -20});
  Click(f, 0, line, 1, -10, -20);
  EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 0);
  EXPECT_EQ(f.Text1->Text(), "1の立体点がありません");
}

TEST_F(ViewRegionTest, TwoVerticesAboveEachOtherGiveTwoCandidatesAndTheFirstFoundWins) {
  // (10, 20, 30) and (10, 20, 70) share their lower-left point. The edge from the upper one is
  // stored first, so its z is the first candidate; the block holds it in slot 4.
  Block3DRecord& b = f.Block3DTable[1];
  b.Joutai = Block3DJoutai::Shown;
  b.Iro = 0xFFFF;
  b.Chouten[2] = {10, 20, 30};
  b.Chouten[4] = {10, 20, 70};
  Block3D5000Stock(f, 10, 20, 70, 50, 60, 90, 0xFFFF, 0, 1);
  Block3D5000Stock(f, 10, 20, 30, 50, 60, 80, 0xFFFF, 0, 1);
  const std::int32_t line = LineStartingAt(f, 1, {-10, -20});
  Click(f, 0, line, 1, -10, -20);
  EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 4);
  EXPECT_EQ(f.Ryouiki3DKouhoJiku, 3);
  ASSERT_EQ(f.Ryouiki3DKouhoKazu, 2);
  EXPECT_EQ(f.Ryouiki3DKouhoZ[0], 70);
  EXPECT_EQ(f.Ryouiki3DKouhoZ[1], 30);
  // Without the upper vertex in the block the second candidate is the vertex.
  b.Chouten[4] = {};
  EXPECT_EQ(Krick2Dto3DPointNoPP(f, 0), 2);
}

TEST_F(ViewRegionTest, PairsAreFirstEndWithFirstEndAndTheFirstViewIsASolidsLine) {
  // The lower-left and upper-left views of (10, 20, 30) as first ends; the lower-right one only
  // as the second end of a line: no candidate. A plain 2D line with the right first end is one.
  AddLine(f, -10, -20, -40, -40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, -10, 30, -40, 40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, 70, -70, 30, -20, kBlockCodeBase + 1, 0xFFFF);
  Ryouiki3DTenKensaku(f, -10, -20, 1);
  EXPECT_EQ(f.Ryouiki3DKouhoKazu, 0);
  EXPECT_EQ(f.Ryouiki3DX, 10);
  EXPECT_EQ(f.Ryouiki3DY, 20);
  EXPECT_EQ(f.Ryouiki3DZ, 0);
  AddLine(f, 30, -20, 90, -90, 1, 0xFF);
  Ryouiki3DTenKensaku(f, -10, -20, 1);
  EXPECT_EQ(f.Ryouiki3DKouhoKazu, 1);
  EXPECT_EQ(f.Ryouiki3DZ, 30);
  // A first view from a plain line is not taken.
  SetUp();
  AddLine(f, -10, -20, -40, -40, kBlockCodeBase + 1, 0xFFFF);
  AddLine(f, -10, 30, -40, 40, 1, 0xFFFF);
  AddLine(f, 30, -20, 90, -90, kBlockCodeBase + 1, 0xFFFF);
  Ryouiki3DTenKensaku(f, -10, -20, 1);
  EXPECT_EQ(f.Ryouiki3DKouhoKazu, 0);
}

TEST_F(ViewRegionTest, BothEndsOfAProjectionLineAsThreeDPoints) {
  ChainBlock(f, 1, {{10, 20, 30}, {40, 50, 60}});
  const std::int32_t line = LineStartingAt(f, 1, {60, -50});  // lower right, from (40, 50, 60)
  Heimenten_RitaiTen(f, line);
  EXPECT_EQ((Vec3{f.HeimenRitaiX1, f.HeimenRitaiY1, f.HeimenRitaiZ1}), (Vec3{40, 50, 60}));
  EXPECT_EQ((Vec3{f.HeimenRitaiX2, f.HeimenRitaiY2, f.HeimenRitaiZ2}), (Vec3{10, 20, 30}));
  // A second end that maps to nothing leaves the first set and the second at 0.
  f.SenX2[line] = 0;
  Heimenten_RitaiTen(f, line);
  EXPECT_EQ((Vec3{f.HeimenRitaiX1, f.HeimenRitaiY1, f.HeimenRitaiZ1}), (Vec3{40, 50, 60}));
  EXPECT_EQ((Vec3{f.HeimenRitaiX2, f.HeimenRitaiY2, f.HeimenRitaiZ2}), (Vec3{0, 0, 0}));
}

TEST_F(ViewRegionTest, TwoClicksInTwoViewsMakeOnePointBlock) {
  const struct {
    double x1, y1, x2, y2;
    bool made;
  } cases[] = {
      {-10, 30, -10.0005, -20, true},    // upper left, then lower left
      {-10, 30, -10.001, -20, false},    // x differs by a thousandth
      {-10, -20, 30, -20.0007, true},    // lower left, then lower right
      {-10, -20, -10.0001, -25, false},  // both in the lower left
      {30, -20, -10, 30.0002, true},     // lower right, then upper left
      {30, -20, -10, -20.0003, true},    // lower right, then lower left
      {-10, 30, 30.0007, -20, true},     // upper left, then lower right
      {10, 30, -10, -20, false},         // the first in no region
      {-10, 0, -10, -20, false},         // the first on an axis
  };
  for (const auto& c : cases) {
    SetUp();
    f.GenzaiIro = 0xFF00FF;
    f.BatuTenFlag[0] = f.BatuTenFlag[1] = BatuTenFlag::InUse;
    f.BatuTenX[0] = c.x1, f.BatuTenY[0] = c.y1;
    f.BatuTenX[1] = c.x2, f.BatuTenY[1] = c.y2;
    Ten3DKrickPrint(f);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    const Block3DRecord& b = f.Block3DTable[0];
    if (!c.made) {
      EXPECT_EQ(f.Ten3DKrickFlag, 0);
      EXPECT_EQ(b.Joutai, Block3DJoutai::Free);
      EXPECT_EQ(f.BatuTenFlag[0], 1.0);  // the dispatcher clears the markers
      continue;
    }
    EXPECT_EQ(f.Ten3DKrickFlag, -1);
    EXPECT_EQ(b.Kata, BlockKata::Point);
    EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
    EXPECT_EQ(b.Iro, 0xFF00FF);
    EXPECT_NEAR(b.Chouten[1].X, 10, 1e-3);
    EXPECT_NEAR(b.Chouten[1].Y, 20, 1e-3);
    EXPECT_NEAR(b.Chouten[1].Z, 30, 1e-3);
    EXPECT_EQ(PointsTagged(kBlockCodeBase), 3);  // its projection, tagged as the work block's
    EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
    EXPECT_EQ(f.BatuTenFlag[1], BatuTenFlag::Free);
  }
}

// Marker 0's point after a pair of clicks that makes no block: the first click's two coordinates
// over what the marker held, the coordinate its view drops left as it was; nothing at all from
// a first click in no view.
TEST_F(ViewRegionTest, TwoClicksThatMakeNoBlockKeepTheFirstClicksCoordinates) {
  const struct {
    double x1, y1, x2, y2;
    Vec3 kept;
  } cases[] = {
      {-10, -20, -10.001, 30, {10, 20, 9}},  // lower left, then an upper left off in x
      {-10, 30, -12, 35, {10, 8, 30}},       // both in the upper left
      {30, -20, 10, 30, {7, 20, 30}},        // lower right, then no view
      {-10, 30, 30.002, -20, {10, 8, 30}},   // upper left, then a lower right off in z
      {10, 30, -10, -20, {7, 8, 9}},         // the first in no view
  };
  for (const auto& c : cases) {
    SetUp();
    SetPick3DTen(f, 0, {7, 8, 9});
    f.BatuTenX[0] = c.x1, f.BatuTenY[0] = c.y1;
    f.BatuTenX[1] = c.x2, f.BatuTenY[1] = c.y2;
    Ten3DKrickPrint(f);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    EXPECT_EQ(f.Ten3DKrickFlag, Ten3DKrickFlag::None);
    EXPECT_EQ(Pick3DTenAt(f, 0), c.kept);
  }
}

TEST_F(ViewRegionTest, TypedCoordinatesMakeAPointBlockInTheCurrentColour) {
  f.GenzaiIro = 0x00FF00;
  f.Texty->SetText("10");
  f.Textr->SetText("20");
  f.Textx2->SetText("30");
  Ten3DTextPrint(f);
  const Block3DRecord& b = f.Block3DTable[0];
  EXPECT_EQ(b.Kata, BlockKata::Point);
  EXPECT_EQ(b.ChoutenKazu, 1);
  EXPECT_EQ(b.Joutai, Block3DJoutai::Shown);
  EXPECT_EQ(b.Iro, 0x00FF00);
  EXPECT_EQ((Vec3{b.Chouten[1].X, b.Chouten[1].Y, b.Chouten[1].Z}), (Vec3{10, 20, 30}));
  EXPECT_EQ(PointsTagged(kBlockCodeBase), 3);
}

TEST_F(ViewRegionTest, VerticesUnderAClickTakeTheShownCoordinatesFromTheClick) {
  Block3DRecord& b = f.Block3DTable[3];
  b.Joutai = Block3DJoutai::Shown;
  b.Chouten[7] = {10, 20, 30.0003f};
  b.Chouten[9] = {15, 20, 30};
  Ryouiki3DChouten(f, 30, -20, 3);
  EXPECT_EQ(Pick3DTenAt(f, 0), (Vec3{10, 20, 30}));
  f.Pick3DTenKazu = 0;
  Ryouiki3DChoutenZen(f, 30, -20, 3);
  ASSERT_EQ(f.Pick3DTenKazu, 2);
  EXPECT_EQ(Pick3DTenAt(f, 0), (Vec3{10, 20, 30}));
  EXPECT_EQ(Pick3DTenAt(f, 1), (Vec3{15, 20, 30}));
  // On an axis nothing: the single pick gives the origin, the collection adds nothing.
  Ryouiki3DChouten(f, 0, -20, 3);
  EXPECT_EQ(Pick3DTenAt(f, 0), (Vec3{0, 0, 0}));
  Ryouiki3DChoutenZen(f, 30, 0, 3);
  EXPECT_EQ(f.Pick3DTenKazu, 2);
  // The upper-left view shows x and z: y comes from the vertex.
  Ryouiki3DChouten(f, -15, 30, 3);
  EXPECT_EQ(Pick3DTenAt(f, 0), (Vec3{15, 20, 30}));
}

TEST_F(ViewRegionTest, OneClickCollectsAtMost101Vertices) {
  Block3DRecord& b = f.Block3DTable[1];
  b.Joutai = Block3DJoutai::Shown;
  for (int j = 1; j <= 150; ++j) b.Chouten[j] = {10, 20, static_cast<float>(j)};
  f.Pick3DTenKazu = 0;
  Ryouiki3DChoutenZen(f, -10, -20, 1);
  EXPECT_EQ(f.Pick3DTenKazu, 101);
  EXPECT_EQ(Pick3DTenAt(f, 100), (Vec3{10, 20, 101}));
}

}  // namespace
}  // namespace vn::test::view_regions_test
