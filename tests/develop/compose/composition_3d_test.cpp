// Figure composition in 3D: the development blocks of a group, the segment search, the fold of
// a joining checked against the geometry of the bent part, the picture of the blocks put into
// the drawing as the 3D window showed it, and what Esc and the block limit do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/command_window.h"
#include "develop/compose/composition.h"
#include "develop/compose/composition_3d.h"
#include "files/file_open.h"
#include "model/colors.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "outline/outline_harness.h"
#include "platform/controls.h"
#include "state/state_codes.h"
#include "support/recording_gl.h"
#include "viewer3d/form4.h"

namespace vn::test::composition_3d_test {
namespace {

constexpr double kPiD = 3.14159265358979;

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 cross(P3 a, P3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(P3 a) { return std::sqrt(dot(a, a)); }

P3 at(const Form1& f, int b, int j) {
  const Block3DPoint& p = f.Block3DTable[b].Chouten[j];
  return {p.X, p.Y, p.Z};
}
void put(Form1& f, int b, int j, P3 p) { Block3DTenSet(f, b, j, p.x, p.y, p.z); }

void expect_point(P3 got, P3 want, double tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

// ---- the blocks of a group

class GroupBlocks : public OutlineHarness {
 protected:
  void SetUp() override {
    OutlineHarness::SetUp();
    IroTableSet(f);
    f.Textx->SetText("2");
  }
};

TEST_F(GroupBlocks, ALineGivesBothFacesAndItsLookup) {
  const std::int32_t i = PlainLine(10, 20, 30, 20, kRedC);
  f.SenJoutai[i] = 12;
  ASSERT_TRUE(GroopSen3DHenkan(f, 12, 3, 0));
  expect_point(at(f, 3, 1), {-10, -20, 0}, 0, "block slot 1");
  expect_point(at(f, 3, 2), {-30, -20, 0}, 0, "block slot 2");
  expect_point(at(f, 63, 1), {-10, -20, 2}, 0, "layer slot 1");
  expect_point(at(f, 63, 2), {-30, -20, 2}, 0, "layer slot 2");
  expect_point(at(f, 23, 1), {10, 20, double(i)}, 0, "lookup slot 1");
  expect_point(at(f, 23, 2), {30, 20, double(i)}, 0, "lookup slot 2");
  EXPECT_EQ(f.Block3DTable[3].Chouten[1].Tag, 1);
  EXPECT_EQ(f.Block3DTable[3].Chouten[1].Code, 0);
  EXPECT_EQ(f.Block3DTable[3].Hankei, 2);
  EXPECT_EQ(f.GouseiItaatu, 2.0f);
  for (const int b : {3, 23, 63}) {
    EXPECT_EQ(f.Block3DTable[b].ChoutenKazu, 2) << b;
    EXPECT_EQ(f.Block3DTable[b].Joutai, 1) << b;
    EXPECT_EQ(f.Block3DTable[b].Kata, 30) << b;
  }
}

TEST_F(GroupBlocks, ArcsBecomeChordsOnePerEightDegrees) {
  struct Case {
    double s, e;
    int segments;
  };
  const Case cases[] = {{0, 90, 11}, {10, 17.9, 1}, {30, 42, 1}, {350, 10, 2}, {0, 360, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    Empty();
    const std::int32_t k = PlainArc(5, 5, 10, c.s, c.e, kGreenC);
    const double stored_end = f.EnShuuryouKaku[k];
    ASSERT_TRUE(GroopSen3DHenkan(f, 1, 0, 0));
    const Block3DRecord& b = f.Block3DTable[0];
    ASSERT_EQ(b.ChoutenKazu, c.segments + 1);
    EXPECT_EQ(b.Chouten[1].Code, c.segments);
    const double span = c.e > c.s ? c.e - c.s : c.e + 360 - c.s;
    for (int j = 1; j <= c.segments + 1; ++j) {
      const double a = (c.s + (j - 1) * span / c.segments) * kPiD / 180;
      expect_point(at(f, 0, j), {-(5 + 10 * std::cos(a)), -(5 + 10 * std::sin(a)), 0}, 1e-4,
                   "chord end " + std::to_string(j));
      EXPECT_NEAR(at(f, 60, j).z, 2, 0) << j;
      EXPECT_EQ(b.Chouten[j].Tag, 3) << j;
    }
    // The drawing's arc keeps its angles.
    EXPECT_EQ(f.EnShuuryouKaku[k], stored_end);
  }
}

TEST_F(GroupBlocks, LinesComeFirstThenArcsAndOtherStatesStayOut) {
  PlainArc(0, 0, 5, 0, 90, kRedC);
  PlainLine(0, 0, 10, 0, kYellowC);
  const std::int32_t other = PlainLine(0, 5, 10, 5, kYellowC);
  f.SenJoutai[other] = kJoutaiNew;
  PlainLine(1, 1, 2, 2, 0x123456);  // not a palette colour
  ASSERT_TRUE(GroopSen3DHenkan(f, 1, 0, 0));
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.ChoutenKazu, 2 + 2 + 12);
  EXPECT_EQ(b.Chouten[1].Tag, 2);  // yellow
  EXPECT_EQ(b.Chouten[3].Tag, 0);
  EXPECT_EQ(b.Chouten[5].Code, 11);
  EXPECT_EQ(b.Chouten[5].Tag, 1);
  expect_point(at(f, 0, 5), {-5, 0, 0}, 1e-6, "arc start");
}

TEST_F(GroupBlocks, AnEmptyGroupLeavesEmptyBlocksOfTheirType) {
  ASSERT_TRUE(GroopSen3DHenkan(f, 44, 5, 0));
  for (const int b : {5, 25, 65}) {
    EXPECT_EQ(f.Block3DTable[b].ChoutenKazu, 0);
    EXPECT_EQ(f.Block3DTable[b].Joutai, 0);
    EXPECT_EQ(f.Block3DTable[b].Kata, 30);
  }
}

TEST_F(GroupBlocks, AGroupOfTooManyPointsIsRefusedAndChangesNoBlock) {
  for (int i = 0; i < 998; ++i) PlainLine(i, 0, i, 10);
  PlainArc(0, 0, 5, 0, 20);  // 3 more points: 1999
  f.Block3DTable[2].ChoutenKazu = 7;
  f.Block3DTable[2].Chouten[1].X = 9;
  EXPECT_FALSE(GroopSen3DHenkan(f, 1, 2, 0));
  EXPECT_EQ(f.Text1->Text(), "図形の点が多すぎて３Ｄにできない（1998点まで）． ");
  EXPECT_EQ(f.Block3DTable[2].ChoutenKazu, 7);
  EXPECT_EQ(f.Block3DTable[2].Chouten[1].X, 9);
  EXPECT_EQ(f.Block3DTable[22].Kata, 0);
  // Exactly as many as the blocks hold is taken.
  f.EnJoutai[f.EnSaigo] = kJoutaiErased;
  PlainLine(0, 20, 5, 20);
  EXPECT_TRUE(GroopSen3DHenkan(f, 1, 2, 0));
  EXPECT_EQ(f.Block3DTable[2].ChoutenKazu, 1998);
}

TEST_F(GroupBlocks, PaletteNumbersOfColours) {
  const struct {
    double colour;
    int number;
  } cases[] = {{0, 0},        {0x0000FF, 1}, {0x00FFFF, 2}, {0x00FF00, 3}, {0xFFFF00, 4},
               {0xFF0000, 5}, {0xFF00FF, 6}, {0xFFFFFF, 7}, {0x99AAFF, 0}, {255.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(IroBangou(f, c.colour), c.number) << c.colour;
}

// ---- the segment search

class SegmentSearch : public OutlineHarness {
 protected:
  // Block b holding segments as pairs; the lookup has the drawing points with line numbers.
  void Block(int b, const std::vector<std::pair<P3, P3>>& segments,
             const std::vector<std::int32_t>& lines) {
    int v = 0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
      for (const P3& p : {segments[s].first, segments[s].second}) {
        ++v;
        put(f, b, v, p);
        put(f, b + 20, v, {-p.x, -p.y, double(lines[s])});
      }
    }
    f.Block3DTable[b].ChoutenKazu = static_cast<std::int16_t>(v);
  }
  const Segment3D& Found() { return composition_3d_buffers().Tenkai3DSenBuf; }
};

TEST_F(SegmentSearch, FindsTheSegmentFromEitherEndWithAThirdPoint) {
  Block(4, {{{-10, -20, 0}, {-30, -20, 0}}, {{-30, -20, 0}, {-30, -40, 0}}}, {7, 8});
  struct Case {
    double x, y;
    std::int16_t result;
    bool reversed;
  };
  const Case cases[] = {{10, 20, 4, false},
                        {30.09, 19.91, 4, true},
                        {30.1, 20, 200, false},
                        {10, 20.1, 200, false},
                        {20, 20, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(Tenkai3DSenKensaku(f, 7, c.x, c.y), c.result);
    if (c.result == 200) continue;
    const Segment3D& s = Found();
    EXPECT_EQ(s.x[0], c.reversed ? -30 : -10);
    EXPECT_EQ(s.x[1], c.reversed ? -10 : -30);
    EXPECT_EQ(s.y[2], -40);  // the first vertex off both ends
  }
}

TEST_F(SegmentSearch, TheFirstBlockWithThePairDecidesAndEmptyBlocksArePassed) {
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 200);  // nothing anywhere
  Block(6, {{{-10, -20, 0}, {-30, -20, 0}}, {{0, 0, 0}, {0, 5, 0}}}, {7, 9});
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 6);
  Block(2, {{{-50, -50, 0}, {-60, -50, 0}}, {{0, 0, 0}, {1, 0, 0}}}, {7, 9});
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 200);  // block 2's pair does not match the point
  f.Block3DTable[2].ChoutenKazu = 0;
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 6);
}

TEST_F(SegmentSearch, ASegmentWithoutAThirdVertexIsNotFound) {
  Block(0, {{{-10, -20, 0}, {-30, -20, 0}}}, {7});
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 200);
  // A vertex within 0.1 of an end in every coordinate is no third point either.
  Block(0, {{{-10, -20, 0}, {-30, -20, 0}}, {{-10.05, -19.95, 0.05}, {-30, -20.05, 0}}}, {7, 8});
  EXPECT_EQ(Tenkai3DSenKensaku(f, 7, 10, 20), 200);
}

// ---- the two block turns

class BlockTurns : public OutlineHarness {};

TEST_F(BlockTurns, TheFoldTurnsBothFacesByTheBendAngleOnTheFiguresSide) {
  struct Case {
    double theta_deg, phi_deg, side, t;
    P3 in, out;
  };
  const Case cases[] = {
      {0, 0, 1, 0, {3, 10, 1}, {3, -10, -1}},    {0, 0, -1, 0, {3, -10, 1}, {3, -10, 1}},
      {0, 90, -1, 0, {0, -10, 0}, {0, 0, -10}},  {0, 90, 1, 0, {0, 10, 0}, {0, 0, 10}},
      {0, -90, -1, 2, {0, -10, 0}, {0, -2, 12}}, {0, -90, -1, 2, {0, 0, 0}, {0, -2, 2}},
      {90, 0, -1, 0, {10, 0, 0}, {0, -10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi_deg);
    f.Block3DTable[8].ChoutenKazu = 1;
    put(f, 8, 0, c.in);
    put(f, 8, 1, c.in);
    put(f, 68, 1, c.in);
    put(f, 8, 2, c.in);  // beyond the count: not turned
    Segment3D& m = composition_3d_buffers().IdouSen3D;
    // The third point on the given side of the edge in the edge's own frame.
    const double th = c.theta_deg * kPiD / 180;
    m.x[2] = -std::sin(th) * c.side;
    m.y[2] = std::cos(th) * c.side;
    Block3DKaitenZ(f, 8, th, c.phi_deg * kPiD / 180, 0, 0, 0, c.t);
    for (const auto& [b, j] : {std::pair{8, 0}, std::pair{8, 1}, std::pair{68, 1}})
      expect_point(at(f, b, j), c.out, 1e-5, std::to_string(b) + ":" + std::to_string(j));
    expect_point(at(f, 8, 2), c.in, 0, "beyond the count");
  }
}

TEST_F(BlockTurns, TheCarryUndoesTheBaseFrameAndMovesEveryVertex) {
  // Without angles every vertex 0..2000 of both faces moves by the shift.
  put(f, 9, 2000, {1, 2, 3});
  put(f, 69, 0, {4, 5, 6});
  TenkaiBlockKaiten(f, 9, 0, 0, 0, 10, 20, 30);
  expect_point(at(f, 9, 2000), {11, 22, 33}, 0, "last slot");
  expect_point(at(f, 69, 0), {14, 25, 36}, 0, "slot 0 of the layer");
  // A point carried into a frame by the turns and back comes back.
  const double g = 0.7, d = -0.4, e = 2.1;
  const P3 origin{5, -3, 2}, p{12.5, 7.25, -4};
  P3 q = p - origin;
  q = {q.x * std::cos(g) + q.y * std::sin(g), -q.x * std::sin(g) + q.y * std::cos(g), q.z};
  q = {q.x * std::cos(d) + q.z * std::sin(d), q.y, -q.x * std::sin(d) + q.z * std::cos(d)};
  q = {q.x, q.y * std::cos(e) + q.z * std::sin(e), -q.y * std::sin(e) + q.z * std::cos(e)};
  put(f, 9, 5, q);
  TenkaiBlockKaiten(f, 9, g, d, e, origin.x, origin.y, origin.z);
  expect_point(at(f, 9, 5), p, 1e-5, "round trip");
}

// ---- joinings on the main window

class Joining : public ::testing::Test {
 protected:
  void SetUp() override { Fresh("90"); }
  // The composition armed afresh on a drawing of the base with a red line inside it and the
  // moving figure.
  void Fresh(const char* angle) {
    w.click(f.mnuGOUSEIGo);
    HairetsuShokika(f);
    f.SenKazu = f.EnKazu = f.TenKazu = f.JMojiKazu = 0;
    f.SenSaigo = f.EnSaigo = f.TenSaigo = f.MojiKazu = 0;
    f.KrickShurui = KrickShurui::EndPoint;
    Values("2", "0.3", angle);
    base_ = Rect(0, 0, 100, 50);
    inner_ = Line(20, 20, 40, 20, kRedC);  // inside the base: part of its block
    moving_ = Rect(-130, -100, -30, -70);
    ZentaiHyouji(f);
  }
  void Values(const char* t, const char* d, const char* angle) {
    f.Textx->SetText(t);
    f.Texty->SetText(d);
    f.Textr->SetText(angle);
  }
  std::int32_t Line(double x1, double y1, double x2, double y2, std::int32_t colour = kYellowC) {
    SenStockPub(f, x1, y1, x2, y2, colour, 0);
    f.SenJoutai[f.StockNo] = kJoutaiPlain;
    return f.StockNo;
  }
  std::int32_t Rect(double x0, double y0, double x1, double y1) {
    const std::int32_t first = Line(x0, y0, x1, y0);
    Line(x1, y0, x1, y1);
    Line(x1, y1, x0, y1);
    Line(x0, y1, x0, y0);
    return first;
  }
  // The base chosen on its bottom edge near the corner (100, 0), or near (0, 0), then the
  // moving figure's bottom edge near (-130, -100).
  void Join(bool at_origin = false) {
    if (at_origin) w.click(0.5, 0.05);
    else w.click(99.5, 0.05);
    w.click(-129.5, -99.95);
  }
  // The slot of block b whose lookup pair belongs to drawing line `line`; 0 if none.
  int PairOf(int b, std::int32_t line) const {
    for (int j = 1; j < f.Block3DTable[b].ChoutenKazu; j += 2)
      if (f.Block3DTable[b + 20].Chouten[j].Z == line) return j;
    return 0;
  }

  CommandWindow w;
  Form1& f = *w.f;
  std::int32_t base_ = 0, inner_ = 0, moving_ = 0;
};

TEST_F(Joining, TheFirstClickMakesTheBaseBlockOfItsOutlineAndWhatLiesInside) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  const Block3DRecord& b = f.Block3DTable[0];
  ASSERT_EQ(b.ChoutenKazu, 10);
  EXPECT_EQ(b.Hankei, 2);
  EXPECT_NE(PairOf(0, inner_), 0);
  EXPECT_EQ(b.Chouten[PairOf(0, inner_)].Tag, 1);
  EXPECT_EQ(PairOf(0, moving_), 0);  // the moving figure lies outside
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenJoutai[i], kJoutaiPlain) << i;
}

TEST_F(Joining, AFigureTooLargeForABlockIsRefusedAsBase) {
  for (int i = 0; i < 1000; ++i) Line(10 + 0.05 * i, 10, 10 + 0.05 * i, 11, kRedC);
  w.click(99.5, 0.05);
  EXPECT_EQ(w.prompt(), "図形の点が多すぎて３Ｄにできない（1998点まで）． ");
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.Block3DTable[0].ChoutenKazu, 0);
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
}

// The fold checked against the bent part: the moving block's joined edge on the base's edge
// (for a negative angle its thickness face's edge on the base's thickness face's edge), every
// edge as long as in the drawing, the plate as thick as typed, and the moving plane standing at
// the bend angle to the base plane, on the far side of the edge.
TEST_F(Joining, TheMovingBlockIsFoldedOntoTheBaseEdgeByTheBendAngle) {
  struct Case {
    const char* angle;
    bool at_origin;
  };
  const Case cases[] = {{"90", false}, {"37", false},  {"0", false}, {"90", true},
                        {"-90", true}, {"-90", false}, {"-37", true}};
  double up_side[2] = {0, 0};  // the sign of the fold's height for +90 and -90 at the origin
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.angle) + (c.at_origin ? " at (0, 0)" : " at (100, 0)"));
    Fresh(c.angle);
    Join(c.at_origin);
    ASSERT_EQ(f.GouseiBlockKazu, 1);
    const double theta = std::atof(c.angle) * kPiD / 180;
    const std::int32_t h = f.Senhozon[1];
    const int bj = PairOf(0, base_), mj = PairOf(1, h);
    ASSERT_NE(bj, 0);
    ASSERT_NE(mj, 0);
    // The joined edges: for a negative angle the fold turns about the thickness face's edge.
    const int face = theta < 0 ? 60 : 0;
    const P3 b0 = at(f, face, bj), b1 = at(f, face, bj + 1);
    const P3 m0 = at(f, 1 + face, mj), m1 = at(f, 1 + face, mj + 1);
    const bool same = norm(m0 - b0) < norm(m0 - b1);
    expect_point(m0, same ? b0 : b1, 1e-3, "edge end 1");
    expect_point(m1, same ? b1 : b0, 1e-3, "edge end 2");

    for (const int b : {0, 1}) {
      const int n = f.Block3DTable[b].ChoutenKazu;
      for (int j = 1; j < n; j += 2) {
        const P3 l0 = at(f, b + 20, j), l1 = at(f, b + 20, j + 1);
        const double drawn = std::hypot(l1.x - l0.x, l1.y - l0.y);
        EXPECT_NEAR(norm(at(f, b, j + 1) - at(f, b, j)), drawn, 1e-3) << b << ":" << j;
        EXPECT_NEAR(norm(at(f, b + 60, j + 1) - at(f, b + 60, j)), drawn, 1e-3) << b << ":" << j;
        EXPECT_NEAR(norm(at(f, b + 60, j) - at(f, b, j)), 2, 1e-3) << b << ":" << j;
      }
    }

    // Each moving vertex seen from the edge line: its height over the base plane and its
    // distance beyond the edge, away from the base, stand at the bend angle.
    const P3 axis = b1 - b0;
    const P3 ex{axis.x / norm(axis), axis.y / norm(axis), axis.z / norm(axis)};
    const P3 inward = cross({0, 0, 1}, ex);  // in the base plane, across the edge
    const P3 base_inner = at(f, 0, PairOf(0, inner_));
    const double base_side = dot(base_inner - b0, inward) > 0 ? 1 : -1;
    double height_sign = 0;
    for (int j = 1; j <= f.Block3DTable[1].ChoutenKazu; ++j) {
      const P3 r = at(f, 1 + face, j) - b0;
      const double across = -base_side * dot(r, inward), up = r.z;
      const double dist = std::hypot(across, up);
      if (dist < 1e-3) continue;
      EXPECT_NEAR(std::atan2(std::fabs(up), across), std::fabs(theta), 1e-3) << j;
      if (std::fabs(up) > 1e-3) {
        if (height_sign == 0) height_sign = up > 0 ? 1 : -1;
        EXPECT_EQ(up > 0 ? 1 : -1, height_sign) << j;
      }
    }
    if (c.at_origin && std::fabs(std::fabs(theta) - kPiD / 2) < 1e-9)
      up_side[theta > 0 ? 0 : 1] = height_sign;
  }
  // Folding the other way up puts the moving figure on the other side of the base plane.
  EXPECT_EQ(up_side[0], -up_side[1]);
  EXPECT_NE(up_side[0], 0);
}

// The placed copy chosen as the next base: its edge is found in its own block, and the next
// copy is folded onto that edge where the first fold left it.
TEST_F(Joining, APlacedCopyIsTheBaseOfTheNextJoining) {
  Join();
  ASSERT_EQ(f.GouseiBlockKazu, 1);
  const double d = 2.0 * static_cast<double>(0.3f);  // the strip: |2 D tan 45|
  std::int32_t k = 0;                                // the copy's edge opposite its joined one
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiNew && std::fabs(f.SenY1[i] + 30 + d) < 1e-6 &&
        std::fabs(f.SenY2[i] + 30 + d) < 1e-6)
      k = i;
  ASSERT_NE(k, 0);
  ASSERT_NE(PairOf(1, k), 0);
  w.click(99.5, -30 - d + 0.05);
  ASSERT_EQ(f.GouseiSen[0], k);
  EXPECT_EQ(w.prompt(), "次に移動図形の線を左クリックせよ");
  const int kj = PairOf(1, k);
  const P3 e0 = at(f, 1, kj), e1 = at(f, 1, kj + 1);
  w.click(-129.5, -99.95);
  ASSERT_EQ(f.GouseiBlockKazu, 2);
  const int mj = PairOf(2, f.Senhozon[1]);
  ASSERT_NE(mj, 0);
  const P3 m0 = at(f, 2, mj), m1 = at(f, 2, mj + 1);
  const bool same = norm(m0 - e0) < norm(m0 - e1);
  expect_point(m0, same ? e0 : e1, 1e-3, "edge end 1");
  expect_point(m1, same ? e1 : e0, 1e-3, "edge end 2");
  // Two folds of 90 degrees the same way make a channel: the second copy lies parallel to the
  // base at the wall's height, back over the base, and every plate's other face lies outside.
  ASSERT_NEAR(std::fabs(e0.z), 30, 1e-3);
  const double down = e0.z > 0 ? 1 : -1;
  for (int j = 1; j <= f.Block3DTable[2].ChoutenKazu; ++j) {
    EXPECT_NEAR(at(f, 2, j).z, e0.z, 1e-3) << j;
    EXPECT_NEAR(at(f, 62, j).z, e0.z + 2 * down, 1e-3) << j;
    EXPECT_LE(at(f, 2, j).y, 1e-3) << j;  // the base spans y -50 .. 0 in its block
    EXPECT_GE(at(f, 2, j).y, -50) << j;
  }
  for (int j = 1; j <= f.Block3DTable[0].ChoutenKazu; ++j)
    EXPECT_NEAR(at(f, 60, j).z, -2 * down, 1e-3) << j;
}

TEST_F(Joining, EscTakesBackTheLastBlockAndTheNextJoiningBuildsItAgain) {
  Join();
  ASSERT_EQ(f.GouseiBlockKazu, 1);
  ASSERT_GT(f.Block3DTable[1].ChoutenKazu, 0);
  w.key(kKeyEscape);
  EXPECT_EQ(f.GouseiBlockKazu, 0);
  EXPECT_EQ(f.Block3DTable[1].ChoutenKazu, 0);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 0);
  EXPECT_GT(f.Block3DTable[0].ChoutenKazu, 0);  // the base keeps its block
  Join();
  EXPECT_EQ(f.GouseiBlockKazu, 1);
  EXPECT_GT(f.Block3DTable[1].ChoutenKazu, 0);
}

TEST_F(Joining, A20thJoiningIsRefusedAndChangesNothing) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  f.GouseiBlockKazu = 19;
  const std::int32_t lines = f.SenSaigo;
  w.click(-129.5, -99.95);
  EXPECT_EQ(w.prompt(), "３Ｄで合成できるのは19回までである． ");
  EXPECT_EQ(f.GouseiBlockKazu, 19);
  EXPECT_EQ(f.SenSaigo, lines);
  EXPECT_EQ(f.NestGroopBangou, 0);
  EXPECT_EQ(f.Block3DTable[20].Chouten[1].Z, base_);  // block 0's lookup is intact
  EXPECT_EQ(f.GouseiSen[0], base_);
  // Without a thickness nothing is folded, and the joining goes on in the drawing.
  f.Textx->SetText("0");
  w.click(-129.5, -99.95);
  EXPECT_GT(f.SenSaigo, lines);
}

TEST_F(Joining, ABaseWhoseBlockLostTheEdgeIsDroppedAtTheSecondClick) {
  w.click(99.5, 0.05);
  ASSERT_EQ(f.GouseiSen[0], base_);
  f.Block3DTable[20].Chouten[1].X = 55;  // the base edge's lookup no longer meets P
  f.Block3DTable[20].Chouten[2].X = 55;
  w.click(-129.5, -99.95);
  EXPECT_EQ(w.prompt(), "基準図の３Dが検索できない． ");
  EXPECT_EQ(f.GouseiSen[0], 0);
  EXPECT_EQ(f.GouseiBlockKazu, 0);
  EXPECT_GT(f.NestGroopBangou, 9);  // the placed copy stays a group
}

// The 3D window turned by keys and drags, closed with Y, then a middle click: the drawing gets
// the plates as the window showed them, at the click.
TEST_F(Joining, TheMiddleClickDrawsTheBlocksAsTheWindowShowedThem) {
  Values("2", "0.3", "60");
  Join();
  ASSERT_EQ(f.GouseiBlockKazu, 1);
  RecordingGlService gl;
  double shown[2][3] = {};
  std::mt19937 random(70);
  w.ui.AnswerModal([&](Form& form) {
    Control* pic = form.Find("Picture1");
    for (int i = 0; i < 60; ++i) {
      const int what = static_cast<int>(random() % 5);
      if (what < 4) {
        const int keys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
        form.DispatchKeyDown(keys[what], 0);
      } else {
        const float dx = static_cast<float>(random() % 21) - 10;
        const float dy = static_cast<float>(random() % 21) - 10;
        pic->MouseDown(kLeftButton, 0, 0, 0);
        pic->MouseMove(kLeftButton, 0, dx, dy);
        pic->MouseUp(kLeftButton, 0, dx, dy);
      }
    }
    // The matrix sent last: the camera's scale times the turn in its first two rows.
    const std::vector<GlCall> sent = gl.last->Named("LoadMatrixd");
    ASSERT_FALSE(sent.empty());
    const std::vector<double>& m = sent.back().args;  // column-major
    for (int row = 0; row < 2; ++row) {
      const double scale =
          std::sqrt(m[row] * m[row] + m[4 + row] * m[4 + row] + m[8 + row] * m[8 + row]);
      for (int col = 0; col < 3; ++col) shown[row][col] = m[4 * col + row] / scale;
    }
    form.DispatchKeyDown(kKeyYes, 0);
  });
  w.key(kKeyF10);
  ASSERT_EQ(f.View3DKotae, -1);
  const std::int32_t before = f.SenSaigo;
  w.click(10, 20, kMiddleButton);
  // The click's place as the canvas press turned its pixel back into the drawing.
  const double x0 = f.Block3DTable[0].Chouten[2002].X, y0 = f.Block3DTable[0].Chouten[2002].Y;
  EXPECT_NEAR(x0, f.HaniXmax + 10, 0.5);
  EXPECT_NEAR(y0, f.HaniYmax + 20, 0.5);

  struct Want {
    double x1, y1, x2, y2;
    std::int32_t colour;
  };
  std::vector<Want> want;
  const auto seen = [&](P3 p) {
    return std::pair<double, double>{
        x0 - (shown[0][0] * p.x + shown[0][1] * p.y + shown[0][2] * p.z),
        y0 - (shown[1][0] * p.x + shown[1][1] * p.y + shown[1][2] * p.z)};
  };
  for (const int b : {0, 1}) {
    for (int j = 1; j < f.Block3DTable[b].ChoutenKazu; j += 2) {
      const std::int32_t colour = f.IroTable[f.Block3DTable[b].Chouten[j].Tag];
      const auto a0 = seen(at(f, b, j)), a1 = seen(at(f, b, j + 1));
      const auto c0 = seen(at(f, b + 60, j)), c1 = seen(at(f, b + 60, j + 1));
      for (const auto& [p, q] :
           {std::pair{a0, a1}, std::pair{c0, c1}, std::pair{a1, c1}, std::pair{a0, c0}})
        want.push_back({p.first, p.second, q.first, q.second, colour});
    }
  }
  ASSERT_EQ(f.SenSaigo - before, static_cast<std::int32_t>(want.size()));
  int colours = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const std::int32_t i = before + 1 + static_cast<std::int32_t>(k);
    const Want& e = want[k];
    const bool forward = std::fabs(f.SenX1[i] - e.x1) < 1e-3 && std::fabs(f.SenY1[i] - e.y1) < 1e-3;
    EXPECT_NEAR(f.SenX1[i], forward ? e.x1 : e.x2, 1e-3) << k;
    EXPECT_NEAR(f.SenY1[i], forward ? e.y1 : e.y2, 1e-3) << k;
    EXPECT_NEAR(f.SenX2[i], forward ? e.x2 : e.x1, 1e-3) << k;
    EXPECT_NEAR(f.SenY2[i], forward ? e.y2 : e.y1, 1e-3) << k;
    EXPECT_EQ(f.SenIro[i], e.colour) << k;
    EXPECT_EQ(f.SenJoutai[i], kJoutaiNew) << k;
    colours += e.colour == kRedC;
  }
  EXPECT_EQ(colours, 4);  // the red line inside the base
  // The development blocks themselves are not changed by the picture.
  EXPECT_EQ(f.Block3DTable[1].ChoutenKazu, f.Block3DTable[21].ChoutenKazu);
}

TEST_F(Joining, ThePictureOfAnArcDrawsItsChordsAndTheirJoinsOnce) {
  IroTableSet(f);
  f.Block3DTable[0].Hankei = 2;
  f.Block3DTable[0].ChoutenKazu = 4;
  for (int j = 1; j <= 4; ++j) {
    put(f, 0, j, {double(j), 0, 0});
    put(f, 60, j, {double(j), 0, 2});
    f.Block3DTable[0].Chouten[j].Tag = 5;
  }
  f.Block3DTable[0].Chouten[1].Code = 3;
  f.Block3DTable[0].Chouten[2002] = {100, 200, 0};
  f.Block3DTable[0].Chouten[2001] = {90, 0, 0};
  const std::int32_t before = f.SenSaigo;
  Tenkai3DSenOut(f);
  ASSERT_EQ(f.SenSaigo - before, 9);
  // About x by 90 degrees: (x, 0, 2) is seen at (x, -2), placed at (100 - x, 202).
  for (std::int32_t i = before + 1; i <= f.SenSaigo; ++i) EXPECT_EQ(f.SenIro[i], 0xFF0000);
  const std::int32_t first = before + 1;
  EXPECT_NEAR(std::fabs(f.SenX2[first] - f.SenX1[first]), 1, 1e-5);
  EXPECT_NEAR(std::min(f.SenY1[first + 1], f.SenY2[first + 1]), 200, 1e-5);
  EXPECT_NEAR(std::max(f.SenY1[first + 1], f.SenY2[first + 1]), 202, 1e-5);
  EXPECT_NEAR(f.SenY1[first + 2], 202, 1e-5);
  EXPECT_NEAR(f.SenY2[first + 2], 202, 1e-5);
}

}  // namespace
}  // namespace vn::test::composition_3d_test
