// Moving, turning, mirroring and scaling the selected solids, checked against geometry computed
// here: Rodrigues' formula for the turns about a 3D line, the canvas image turned in the plane
// for the turns in a view, reflections and distances for the mirror and the scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kernel/view_region.h"
#include "platform/controls.h"
#include "model/drawing_builders.h"
#include "solid/pictorial_sketch.h"
#include "solid/projection.h"
#include "solid/solid_display.h"
#include "solid/solid_turn.h"
#include "solid/transform/solid_transforms.h"
#include "solid/solid_fixture.h"

namespace vn::test::transform_test {
namespace {

constexpr double kPiHere = 3.14159265358979323846;

Vec3 at(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }

// v turned by `degrees` about the line through p and q, counter-clockwise seen from q.
Vec3 Rodrigues(Vec3 v, Vec3 p, Vec3 q, double degrees) {
  const double t = degrees * kPiHere / 180;
  Vec3 k = q - p;
  k = k * (1 / std::sqrt(dot(k, k)));
  const Vec3 r = v - p;
  return p + r * std::cos(t) + cross(k, r) * std::sin(t) + k * (dot(k, r) * (1 - std::cos(t)));
}

void ExpectNear(Vec3 got, Vec3 want, double tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

class SolidTransform : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.RittaiMode = RittaiMode::On;
  }
  // Block n as a polyline solid through v, in state `state`.
  Block3DRecord& Chain(int n, const std::vector<Vec3>& v, std::uint8_t state = 2) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = state;
    b.Kata = BlockKata::Polyline;
    b.Iro = 0xFFFF;
    b.ChoutenKazu = static_cast<std::int16_t>(v.size());
    for (std::size_t j = 0; j < v.size(); ++j)
      b.Chouten[j + 1] = {float(v[j].x), float(v[j].y), float(v[j].z)};
    return b;
  }
  // The projection line of block n in the plan view from slot a's image to slot b's.
  std::int32_t PlanLine(int n, int a, int b) const {
    const Block3DRecord& r = f.Block3DTable[n];
    const Vec2 pa = ViewProjection(ViewRegion::LowerLeft, at(r.Chouten[a]));
    const Vec2 pb = ViewProjection(ViewRegion::LowerLeft, at(r.Chouten[b]));
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      if (f.SenX1[i] == pa.x && f.SenY1[i] == pa.y && f.SenX2[i] == pb.x && f.SenY2[i] == pb.y)
        return i;
      if (f.SenX1[i] == pb.x && f.SenY1[i] == pb.y && f.SenX2[i] == pa.x && f.SenY2[i] == pa.y)
        return i;
    }
    return 0;
  }
  // The first click of the command: line `line` of solid n, clicked near slot `near`'s image.
  void PickAxis(int n, std::int32_t line, int near) {
    const Vec2 c = ViewProjection(ViewRegion::LowerLeft, at(f.Block3DTable[n].Chouten[near]));
    f.Senhozon3D[0] = static_cast<std::uint8_t>(n);
    f.KrickSen[0] = line;
    f.KrickX[0] = c.x + 0.01;
    f.KrickY[0] = c.y - 0.01;
  }
};

// ---- turns about a 3D line

TEST_F(SolidTransform, APartsCaseTurnAboutALineSolid) {
  LineBlock(1, 10, 10, 10, 20, 10, 10);
  Chain(2, {{15, 10, 20}});
  f.Henshu3DKind = Henshu3DKind::RotateCopy;
  f.Senhozon3D[0] = 1;
  f.KaitenKaku = 90;
  Block3DKaitenJiku(f);
  ASSERT_EQ(f.Block3DTable[3].Joutai, 3);
  ExpectNear(at(f.Block3DTable[3].Chouten[1]), {15, 0, 10}, 1e-4, "quarter turn");
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);  // the copy variant keeps the source
}

TEST_F(SolidTransform, TurnsAboutEveryKindOfClickedAxisFollowRodrigues) {
  // Which slots the click names as the axis: the type's table, P first.
  enum class Axis {
    kLine,
    kPlateEdge,
    kGeneratorFirstRing,
    kGeneratorSecondRing,
    kCentre1999,
    kCentre2000
  };
  std::mt19937 rng(56);
  std::uniform_real_distribution<double> coord(5, 200), angle(-350, 350);
  for (Axis kind : {Axis::kLine, Axis::kPlateEdge, Axis::kGeneratorFirstRing,
                    Axis::kGeneratorSecondRing, Axis::kCentre1999, Axis::kCentre2000}) {
    for (int trial = 0; trial < 4; ++trial) {
      SetUp();
      auto rnd = [&] { return Vec3{coord(rng), coord(rng), coord(rng)}; };
      int p = 0, q = 0, near = 0;
      std::int32_t line = 0;
      Block3DRecord& a = f.Block3DTable[1];
      if (kind == Axis::kLine) {
        const Vec3 s = rnd(), e = rnd();
        LineBlock(1, float(s.x), float(s.y), float(s.z), float(e.x), float(e.y), float(e.z));
        p = 1, q = 1001;
      } else if (kind == Axis::kPlateEdge) {
        a.Joutai = Block3DJoutai::Shown, a.Kata = BlockKata::Plate, a.Iro = 0xFFFF,
        a.ChoutenKazu = 5;
        for (int j = 1; j <= 4; ++j) {
          const Vec3 v = rnd();
          a.Chouten[j] = {float(v.x), float(v.y), float(v.z)};
        }
        a.Chouten[5] = a.Chouten[1];
        BLOCK0DRAW(f, 1);
        p = 2, q = 3;
        line = PlanLine(1, 2, 3);
        near = 2;
      } else {
        // A pipe with plate thickness and a hole, which keeps its centre line.
        a.Joutai = Block3DJoutai::Shown, a.Kata = BlockKata::ThickPipe, a.Iro = 0xFFFF,
        a.ChoutenKazu = 6, a.ChuusinFlag = BlockFlag::Yes;
        a.AnaFlag = BlockFlag::Yes;  // a holed pipe draws its centre line
        for (int j : {1, 2, 3, 4, 5, 6, 301, 302, 303, 304, 305, 306}) {
          const Vec3 v = rnd(), w = rnd();
          a.Chouten[j] = {float(v.x), float(v.y), float(v.z)};
          a.Chouten[1000 + j] = {float(w.x), float(w.y), float(w.z)};
        }
        const Vec3 c1 = rnd(), c2 = rnd();
        a.Chouten[1999] = {float(c1.x), float(c1.y), float(c1.z)};
        a.Chouten[2000] = {float(c2.x), float(c2.y), float(c2.z)};
        BLOCK0DRAW(f, 1);
        switch (kind) {
          case Axis::kGeneratorFirstRing: p = 3, q = 1003; break;
          case Axis::kGeneratorSecondRing: p = 1003, q = 3; break;
          case Axis::kCentre1999: p = 1999, q = 2000; break;
          default: p = 2000, q = 1999; break;
        }
        line = PlanLine(1, std::min(p, q), std::max(p, q));
        near = p;
      }
      if (kind != Axis::kLine) {
        ASSERT_NE(line, 0) << int(kind);
      }
      std::vector<Vec3> pts;
      for (int j = 0; j < 5; ++j) pts.push_back(rnd());
      Chain(2, pts);
      if (kind == Axis::kLine) f.Senhozon3D[0] = 1;
      else PickAxis(1, line, near);
      const double deg = angle(rng);
      f.Henshu3DKind = Henshu3DKind::RotateMove;
      f.KaitenKaku = deg;
      Block3DKaitenJiku(f);
      // The turn moves the selected solid in place.
      const Block3DRecord& copy = f.Block3DTable[2];
      ASSERT_EQ(copy.Joutai, 3) << int(kind);
      EXPECT_EQ(f.Block3DTable[3].Joutai, 0) << int(kind);
      const Vec3 P = at(a.Chouten[p]), Q = at(a.Chouten[q]);
      for (int j = 1; j <= 5; ++j)
        ExpectNear(at(copy.Chouten[j]), Rodrigues(pts[j - 1], P, Q, deg), 1e-3,
                   "axis kind " + std::to_string(int(kind)) + " vertex " + std::to_string(j));
      EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);  // the move blanks its sources
    }
  }
}

TEST_F(SolidTransform, ATurnAboutNoLineSaysSoAndMakesNothing) {
  Chain(1, {{10, 10, 10}, {20, 20, 20}}, 1);
  Chain(2, {{15, 10, 20}});
  f.Henshu3DKind = Henshu3DKind::RotateMove;
  f.Senhozon3D[0] = 1;  // a polyline has no axis
  f.KaitenKaku = 30;
  Block3DKaitenJiku(f);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 0);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  EXPECT_EQ(s.prompt(), "2立体交点が定まりません。図形を回転さして再度クリックせよ。");
}

TEST_F(SolidTransform, InAFullArrayTheMovesWorkInPlaceAndTheCopiesAreRefusedWhole) {
  // Two selected solids and one free block: a move of any kind needs no block, a copy needs
  // two and is refused before it changes anything.
  const struct {
    std::uint8_t kind;
    bool moves;
    Vec3 want;  // where the first solid's vertex (15, 10, 20) goes
  } cases[] = {
      {Henshu3DKind::RotateMove, true, {15, 0, 10}},  // 90 degrees about the line along +x
      {Henshu3DKind::RotateCopy, false, {}},
      {Henshu3DKind::MirrorMove, true, {85, 10, 20}},  // front view, x = 50
      {Henshu3DKind::MirrorCopy, false, {}},
      {Henshu3DKind::ScaleMove, true, {20, 10, 30}},  // twice about (10, 10, 10)
      {Henshu3DKind::ScaleCopy, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SetUp();
    s.ui.messages.clear();
    LineBlock(1, 10, 10, 10, 20, 10, 10);
    Chain(2, {{15, 10, 20}});
    Chain(3, {{16, 10, 20}});
    for (int n = 4; n <= 99; ++n) Chain(n, {{5, 5, 5}}, 1);  // block 100 is the one free
    const std::int32_t mirror_line = AddLine(f, -50, 10, -50, 100);
    const std::int32_t lines = f.SenSaigo;
    const auto count = f.HenkouKaunta;
    f.Henshu3DKind = c.kind;
    f.Senhozon3D[0] = 1;
    f.KaitenKaku = 90;
    if (c.kind == Henshu3DKind::RotateMove || c.kind == Henshu3DKind::RotateCopy)
      Block3DKaitenJiku(f);
    else if (c.kind == Henshu3DKind::MirrorMove || c.kind == Henshu3DKind::MirrorCopy)
      Block3DMirror(f, mirror_line, -50, 40);
    else
      Block3DKakudai(f, 2, 10, 10, 10);
    EXPECT_EQ(f.Block3DTable[100].Joutai, 0);
    if (c.moves) {
      EXPECT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].prompt;
      ASSERT_EQ(f.Block3DTable[2].Joutai, 3);
      ASSERT_EQ(f.Block3DTable[3].Joutai, 3);
      ExpectNear(at(f.Block3DTable[2].Chouten[1]), c.want, 1e-3, "moved");
      EXPECT_GT(f.HenkouKaunta, count);
      continue;
    }
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].prompt, "立体図形の数が100を越えました");
    EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
    EXPECT_EQ(f.Block3DTable[3].Joutai, 2);
    ExpectNear(at(f.Block3DTable[2].Chouten[1]), {15, 10, 20}, 0, "untouched");
    EXPECT_EQ(f.SenSaigo, lines);
    EXPECT_EQ(f.HenkouKaunta, count);
  }
}

TEST_F(SolidTransform, TheMenuTurnWithZeroAnglesLeavesEverySolidWhereItWas) {
  Chain(1, {{10, 20, 30}, {40, 50, 60}}, 1);
  Chain(2, {{70, 20, 5}}, 1);
  f.Henshu3DKind = Henshu3DKind::SketchAxes;
  f.Textx->SetText("0");
  f.Texty->SetText("0");
  f.textk->SetText("0");
  MitorizuJiku(f);
  // Every solid turned in place.
  ASSERT_EQ(f.Block3DTable[1].Joutai, 3);
  ASSERT_EQ(f.Block3DTable[2].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 0);
  ExpectNear(at(f.Block3DTable[1].Chouten[2]), {40, 50, 60}, 1e-4, "first solid");
  ExpectNear(at(f.Block3DTable[2].Chouten[1]), {70, 20, 5}, 1e-4, "second solid");
  EXPECT_EQ(f.KaitenKaku, 0);
}

TEST_F(SolidTransform, TheMenuTurnLevelsTheAxisThenTurnsAboutIt) {
  // The centre of the extents is (40, 35, 20); textk 30 and Texty 0 give the level axis at -30
  // degrees in the plan: every point turns by +30 about the vertical, then by the Textx angle
  // about the axis, which is now +x.
  LineBlock(1, 10, 20, 10, 70, 50, 30);
  f.Henshu3DKind = Henshu3DKind::SketchAxes;
  f.Textx->SetText("90");
  f.Texty->SetText("0");
  f.textk->SetText("30");
  MitorizuJiku(f);
  const Vec3 c{40, 35, 20};
  const Block3DRecord& copy = f.Block3DTable[1];  // turned in place
  ASSERT_EQ(copy.Joutai, 3);
  const Vec3 before[] = {{10, 20, 10}, {70, 50, 30}};
  for (int j : {1, 1001}) {
    const Vec3 v = before[j == 1 ? 0 : 1] - c;
    const double t = 30 * kPiHere / 180;
    const Vec3 level{v.x * std::cos(t) - v.y * std::sin(t), v.x * std::sin(t) + v.y * std::cos(t),
                     v.z};
    const Vec3 turned{level.x, -level.z, level.y};  // +90 about +x
    ExpectNear(at(copy.Chouten[j]), c + turned, 1e-3, "vertex " + std::to_string(j));
  }
}

// ---- turns in a view region

TEST_F(SolidTransform, ATurnInAViewTurnsTheImageAndKeepsTheHiddenCoordinate) {
  // The Part's case first, then random turns in each region checked on the canvas image.
  Chain(1, {{30, 5, 20}});
  f.Henshu3DKind = Henshu3DKind::RotateCopy;
  f.KaitenKaku = 90;
  Block3DHanten(f, -20, 20);
  ExpectNear(at(f.Block3DTable[2].Chouten[1]), {20, 5, 10}, 1e-4, "upper-left case");

  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(5, 200), angle(-180, 180);
  const struct {
    ViewRegion r;
    double sx, sy;
  } regions[] = {{ViewRegion::UpperLeft, -1, 1},
                 {ViewRegion::LowerLeft, -1, -1},
                 {ViewRegion::LowerRight, 1, -1}};
  for (const auto& c : regions) {
    SetUp();
    const Vec3 v{coord(rng), coord(rng), coord(rng)};
    Chain(1, {v});
    const double cx = c.sx * coord(rng), cy = c.sy * coord(rng), deg = angle(rng);
    f.Henshu3DKind = Henshu3DKind::RotateCopy;
    f.KaitenKaku = deg;
    Block3DHanten(f, cx, cy);
    const Vec3 got = at(f.Block3DTable[2].Chouten[1]);
    const Vec2 img = ViewProjection(c.r, v), now = ViewProjection(c.r, got);
    const double t = deg * kPiHere / 180, dx = img.x - cx, dy = img.y - cy;
    EXPECT_NEAR(now.x, cx + dx * std::cos(t) - dy * std::sin(t), 1e-3) << int(c.r);
    EXPECT_NEAR(now.y, cy + dx * std::sin(t) + dy * std::cos(t), 1e-3) << int(c.r);
    EXPECT_FLOAT_EQ(float(ViewHidden(c.r, got)), float(ViewHidden(c.r, v))) << int(c.r);
  }
}

TEST_F(SolidTransform, ATurnAboutAPointOutsideTheViewsLeavesTheSolidsUnturned) {
  for (const auto& c : {Vec2{10, 10}, Vec2{0, -10}}) {
    SetUp();
    Chain(1, {{30, 5, 20}});
    f.Henshu3DKind = Henshu3DKind::RotateMove;
    f.KaitenKaku = 45;
    Block3DHanten(f, c.x, c.y);
    ASSERT_EQ(f.Block3DTable[1].Joutai, 3);
    ExpectNear(at(f.Block3DTable[1].Chouten[1]), {30, 5, 20}, 0, "centre off the views");
  }
}

// ---- mirror and scaling

TEST_F(SolidTransform, AMirrorInAViewReflectsInThePickedLine) {
  const struct {
    double x1, y1, x2, y2;  // the mirror line on the canvas
    double cx, cy;          // the click
    Vec3 want;
  } cases[] = {
      {-50, 10, -50, 100, -50, 40, {70, 10, 20}},     // front, x = -50: 3D x = 50
      {-100, -40, -10, -40, -60, -40, {30, 70, 20}},  // plan, y = -40: 3D y = 40
      {25, -100, 25, -5, 25, -50, {30, 10, 30}},      // side, x = 25: 3D z = 25
  };
  for (const auto& c : cases) {
    SetUp();
    Chain(1, {{30, 10, 20}});
    const std::int32_t line = AddLine(f, c.x1, c.y1, c.x2, c.y2);
    f.Henshu3DKind = Henshu3DKind::MirrorMove;
    Block3DMirror(f, line, c.cx, c.cy);
    ASSERT_EQ(f.Block3DTable[1].Joutai, 3);  // mirrored in place
    EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
    ExpectNear(at(f.Block3DTable[1].Chouten[1]), c.want, 1e-4, "mirror");
    EXPECT_EQ(f.Sentak3DHyoujiJoutai,
              HyoujiJoutai3D::Blanked);  // the move variant blanked the source
  }
}

TEST_F(SolidTransform, AMirrorCopyOfTwoSolidsMakesTwoNewBlocksAndLeavesTheSourcesShown) {
  Chain(1, {{30, 10, 20}});
  Chain(2, {{40, 10, 20}});
  const std::int32_t line = AddLine(f, -50, 10, -50, 100);
  f.Henshu3DKind = Henshu3DKind::MirrorCopy;
  canvas.ClearCalls();
  Block3DMirror(f, line, -50, 40);
  EXPECT_EQ(f.Block3DTable[1].Joutai, 2);
  EXPECT_EQ(f.Block3DTable[2].Joutai, 2);
  EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  EXPECT_EQ(f.Block3DTable[3].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[4].Joutai, 3);
  EXPECT_EQ(f.Block3DTable[5].Joutai, 0);
  ExpectNear(at(f.Block3DTable[4].Chouten[1]), {60, 10, 20}, 1e-4, "second copy");
}

TEST_F(SolidTransform, ScalingMultipliesEveryDistanceFromTheCentre) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> coord(1, 300);
  std::vector<Vec3> v;
  for (int j = 0; j < 6; ++j) v.push_back({coord(rng), coord(rng), coord(rng)});
  const Vec3 c{12.5, -4, 33};
  for (double k : {2.0, 0.25, 1.0}) {
    SetUp();
    Chain(1, v);
    f.Henshu3DKind = Henshu3DKind::ScaleCopy;
    Block3DKakudai(f, k, c.x, c.y, c.z);
    const Block3DRecord& copy = f.Block3DTable[2];
    ASSERT_EQ(copy.Joutai, 3);
    for (int j = 1; j <= 6; ++j) {
      const Vec3 d = at(copy.Chouten[j]) - c, d0 = v[j - 1] - c;
      EXPECT_NEAR(std::sqrt(dot(d, d)), k * std::sqrt(dot(d0, d0)), 1e-3) << k;
      EXPECT_NEAR(dot(d, d0), k * dot(d0, d0), 1e-2) << k;  // along the same ray
    }
    if (k == 1.0) {
      for (int j = 1; j <= 2000; ++j) {
        EXPECT_EQ(copy.Chouten[j].X, f.Block3DTable[1].Chouten[j].X);
        EXPECT_EQ(copy.Chouten[j].Y, f.Block3DTable[1].Chouten[j].Y);
        EXPECT_EQ(copy.Chouten[j].Z, f.Block3DTable[1].Chouten[j].Z);
      }
    }
  }
}

TEST_F(SolidTransform, AScaleFactorNotAboveZeroDoesNothing) {
  for (double k : {0.0, -2.0}) {
    SetUp();
    Chain(1, {{30, 10, 20}});
    f.Henshu3DKind = Henshu3DKind::ScaleMove;
    Block3DKakudai(f, k, 0, 0, 0);
    EXPECT_EQ(f.Block3DTable[2].Joutai, 0);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Rest);
  }
}

TEST_F(SolidTransform, TheRegionTestKeepsACentreOnlyInTheViews) {
  const struct {
    double x, y;
    std::int16_t flag;
  } cases[] = {{0, 5, -1}, {-3, -4, -1}, {2, 3, 0}};
  for (const auto& c : cases) {
    f.KaitenChuusinX = 99;
    f.KaitenChuusinY = 98;
    Ryouiki3DKrickHantei(f, c.x, c.y);
    EXPECT_EQ(f.Ryouiki3DFlag, c.flag);
    EXPECT_EQ(f.KaitenChuusinX, c.flag ? c.x : 99);
    EXPECT_EQ(f.KaitenChuusinY, c.flag ? c.y : 98);
  }
}

}  // namespace
}  // namespace vn::test::transform_test
