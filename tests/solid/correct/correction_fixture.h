// The correction command armed on a canvas of its own, with builders of plates, pipes and mesh
// solids drawn into the three views, and the picks of their edges and vertices as the clicks
// leave them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/view_region.h"
#include "platform/controls.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_display.h"
#include "state/kinds.h"
#include "../solid_fixture.h"

namespace vn::test {

inline Vec3 At(const Block3DPoint& p) { return {p.X, p.Y, p.Z}; }

class CorrectionTest : public SolidTest {
 protected:
  void SetUp() override { Fresh(); }
  // The window as the command's arming leaves it, with no solids: each case of a table starts
  // here.
  void Fresh() {
    SolidTest::SetUp();
    s.ui.messages.clear();
    // Copied from a named empty scratch: a temporary here makes the compiler fail on a batch
    // that also holds the kernel's own tests.
    static const SolidKernelScratch kFresh;
    SolidKernelOf(f) = kFresh;
    f.RittaiMode = RittaiMode::On;
    f.Henshu3DKind = Henshu3DKind::Modify;
    f.Textx->SetText("0.1");
    f.Texty->SetText("90");
    f.Text1->SetText("");
  }

  // Plate n through the corners (ring closed on the first), drawn; with a thickness its back
  // face is the front moved by `back`.
  Block3DRecord& Plate(int n, const std::vector<Vec3>& corners, double thickness = 0,
                       Vec3 back = {0, 0, 0}) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = thickness != 0 ? 2 : 1;
    b.Hankei = thickness;
    b.Iro = 0xFFFF;
    const int c = static_cast<int>(corners.size());
    b.ChoutenKazu = static_cast<std::int16_t>(c + 1);
    for (int i = 0; i <= c; ++i) {
      const Vec3 p = corners[static_cast<std::size_t>(i % c)];
      b.Chouten[i + 1] = {float(p.x), float(p.y), float(p.z)};
      if (thickness != 0) {
        const Vec3 q = p + back;
        b.Chouten[i + 1001] = {float(q.x), float(q.y), float(q.z)};
      }
    }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    return b;
  }
  // Part number `tag` on the given slots of both faces.
  void Tag(int n, const std::vector<int>& slots, std::uint8_t tag) {
    for (int s : slots) {
      f.Block3DTable[n].Chouten[s].Tag = tag;
      f.Block3DTable[n].Chouten[s + 1000].Tag = tag;
    }
  }

  // Pipe n about the axis (cx, cy) parallel to z from z0 to z1, radius r, `segments` quads; with
  // an inner radius its wall has the second surface from slots 301 and 1301.
  Block3DRecord& Pipe(int n, double cx, double cy, double r, double z0, double z1, int segments,
                      double inner = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = inner != 0 ? 6 : 5;
    b.Hankei = inner != 0 ? r - inner : 0;
    b.Iro = 0xFF00;
    b.TojiFlag = BlockFlag::Yes;
    b.ChoutenKazu = static_cast<std::int16_t>(segments + 1);
    for (int k = 0; k <= segments; ++k) {
      const double a = 2 * 3.14159265358979 * k / segments;
      auto ring = [&](int base, double radius) {
        const float x = float(cx + radius * std::cos(a)), y = float(cy + radius * std::sin(a));
        b.Chouten[base + k + 1] = {x, y, float(z0)};
        b.Chouten[base + k + 1001] = {x, y, float(z1)};
      };
      ring(0, r);
      if (inner != 0) ring(300, inner);
    }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    return b;
  }
  // The projection line of block n in region `r` from vertex `from` to vertex `to`; 0 when none.
  std::int32_t LineOf(int n, int from, int to, ViewRegion r) {
    const Block3DRecord& b = f.Block3DTable[n];
    const Vec2 pa = ViewProjection(r, At(b.Chouten[from])),
               pe = ViewProjection(r, At(b.Chouten[to]));
    auto same = [](double u, double v) { return std::fabs(u - v) < 1e-4; };
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      if (same(f.SenX1[i], pa.x) && same(f.SenY1[i], pa.y) && same(f.SenX2[i], pe.x) &&
          same(f.SenY2[i], pe.y))
        return i;
      if (same(f.SenX1[i], pe.x) && same(f.SenY1[i], pe.y) && same(f.SenX2[i], pa.x) &&
          same(f.SenY2[i], pa.y))
        return i;
    }
    return 0;
  }
  // Pick `slot` of the lists: block n clicked near vertex `near` of its edge near -> other in
  // the front view.
  void PickVertex(int slot, int n, int near, int other) {
    const std::int32_t line = LineOf(n, near, other, ViewRegion::UpperLeft);
    ASSERT_NE(line, 0) << "no line for " << near << "-" << other << " of " << n;
    Pick(slot, n, line);
    const Vec2 at = ViewProjection(ViewRegion::UpperLeft, At(f.Block3DTable[n].Chouten[near]));
    f.KrickX[slot] = at.x;
    f.KrickY[slot] = at.y;
  }

  // A projection line of block n from vertex `from` to vertex `to` that the edge lookup reads
  // as slot `expect`; 0 when none.
  std::int32_t EdgeOf(int n, int from, int to, int expect) {
    const Block3DRecord& b = f.Block3DTable[n];
    const Vec3 a = At(b.Chouten[from]), e = At(b.Chouten[to]);
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      for (ViewRegion r : {ViewRegion::LowerLeft, ViewRegion::UpperLeft, ViewRegion::LowerRight}) {
        const Vec2 pa = ViewProjection(r, a), pe = ViewProjection(r, e);
        auto same = [](double u, double v) { return std::fabs(u - v) < 1e-4; };
        const bool forward = same(f.SenX1[i], pa.x) && same(f.SenY1[i], pa.y) &&
                             same(f.SenX2[i], pe.x) && same(f.SenY2[i], pe.y);
        const bool reverse = same(f.SenX1[i], pe.x) && same(f.SenY1[i], pe.y) &&
                             same(f.SenX2[i], pa.x) && same(f.SenY2[i], pa.y);
        if (!forward && !reverse) continue;
        if (Sen2DtoBlockTenNo(f, i, n) == expect) return i;
      }
    }
    return 0;
  }
  // Pick `slot` of the lists: block n through its line, clicked at the line's first end.
  void Pick(int slot, int n, std::int32_t line) {
    f.Senhozon3D[slot] = static_cast<std::uint8_t>(n);
    f.KrickSen[slot] = line;
    f.KrickX[slot] = f.SenX1[line];
    f.KrickY[slot] = f.SenY1[line];
  }
  void PickEdge(int slot, int n, int from, int to, int expect) {
    const std::int32_t line = EdgeOf(n, from, to, expect);
    ASSERT_NE(line, 0) << "no line for edge " << from << "-" << to << " of " << n;
    Pick(slot, n, line);
  }

  // Pick `slot`: a line of plate n that the edge lookup reads as a corner of its first face.
  void PickFace(int slot, int n) {
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      const int v = Sen2DtoBlockTenNo(f, i, n);
      if (v < 1 || v >= 1000) continue;
      Pick(slot, n, i);
      return;
    }
    ADD_FAILURE() << "no face line of " << n;
  }

  // The block in state 3, 0 when none.
  int NewBlock() const {
    for (int n = 1; n <= kLastUserBlock; ++n)
      if (f.Block3DTable[n].Joutai == Block3DJoutai::New) return n;
    return 0;
  }
  // The solids in use among the user's blocks 1..100.
  int BlocksInUse() const {
    int n = 0;
    for (int b = 1; b <= kLastUserBlock; ++b) n += f.Block3DTable[b].Joutai != Block3DJoutai::Free;
    return n;
  }
  // Hole ring 1 (base 300) or 2 (base 1300) of holed block n, AnaTenKazu points.
  std::vector<Vec3> HoleRing(int n, int base) const {
    const Block3DRecord& b = f.Block3DTable[n];
    std::vector<Vec3> r;
    for (int i = 1; i <= b.AnaTenKazu; ++i) r.push_back(At(b.Chouten[base + i]));
    return r;
  }
  // A committed hole: the holed copy of plate `plate` new (state 3) under another number, the
  // plate hidden and selected without a hole of its own, the solid through it as it was, the
  // picks released.
  void ExpectHoleCommitted(int plate = 2, int through = 1) const {
    const int n = NewBlock();
    EXPECT_NE(n, 0);
    EXPECT_NE(n, plate);
    EXPECT_EQ(f.Block3DTable[plate].Joutai, 2);
    EXPECT_EQ(f.Block3DTable[plate].AnaFlag, 0);
    EXPECT_EQ(f.Block3DTable[through].Joutai, 1);
    EXPECT_EQ(f.Sentak3DHyoujiJoutai, HyoujiJoutai3D::Blanked);
    EXPECT_EQ(f.Shinki3DHyoujiJoutai, HyoujiJoutai3D::Shown);
    EXPECT_TRUE(ListEmpty());
  }
  bool ListEmpty() const {
    for (int i = 0; i <= 100; ++i)
      if (f.Senhozon3D[i] != 0) return false;
    return true;
  }
  // The ring 1..count - 1 of block n from `base` (0 or 1000).
  std::vector<Vec3> Ring(int n, int base = 0) const {
    const Block3DRecord& b = f.Block3DTable[n];
    std::vector<Vec3> r;
    for (int i = 1; i < b.ChoutenKazu; ++i) r.push_back(At(b.Chouten[base + i]));
    return r;
  }
};

// Each corner of the ring within `tol` of the wanted one, per coordinate.
inline void ExpectRing(const std::vector<Vec3>& got, const std::vector<Vec3>& want, Vec3 tol,
                       const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol.x) << what << " corner " << i + 1;
    EXPECT_NEAR(got[i].y, want[i].y, tol.y) << what << " corner " << i + 1;
    EXPECT_NEAR(got[i].z, want[i].z, tol.z) << what << " corner " << i + 1;
  }
}

}  // namespace vn::test
