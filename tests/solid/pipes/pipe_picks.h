// Pipes placed anywhere in space, drawn into the three views, and the picks of their edges as
// the clicks of the 3D commands leave them in the pick lists.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/vec.h"
#include "kernel/view_region.h"
#include "platform/controls.h"
#include "solid/solid_display.h"
#include "../solid_fixture.h"
#include "ring_points.h"

namespace vn::test {

// A rigid placement: the columns of a rotation, then a shift.
struct Placement {
  Vec3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1};
  Vec3 shift{};
  // The turn by `angle` about the unit `axis`, then the shift.
  static Placement Turn(Vec3 axis, double angle, Vec3 shift) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](Vec3 v) {
      return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
    };
    return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1}), shift};
  }
  Vec3 turn(Vec3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
  Vec3 operator()(Vec3 v) const { return turn(v) + shift; }
  Vec3 local(Vec3 w) const {
    const Vec3 d = w - shift;
    return {dot(c0, d), dot(c1, d), dot(c2, d)};
  }
  // This placement carried on by `outer`.
  Placement then(const Placement& outer) const {
    return {outer.turn(c0), outer.turn(c1), outer.turn(c2), outer(shift)};
  }
};

class PipePickTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    f.Text1->SetText("");
  }
  // Pipe n in the placement's frame: axis along z from z0 to z1, radius r, `segments`
  // divisions; with an inner radius the second surface from slots 301 and 1301. Drawn.
  Block3DRecord& Pipe(int n, const Placement& at, double r, double z0, double z1, int segments,
                      double inner = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = inner != 0 ? 6 : 5;
    b.Hankei = inner != 0 ? r - inner : 0;
    b.Iro = 0xFF00;
    b.TojiFlag = BlockFlag::Yes;
    b.ChoutenKazu = static_cast<std::int16_t>(segments + 1);
    auto put = [&](int slot, Vec3 p) { b.Chouten[slot] = {float(p.x), float(p.y), float(p.z)}; };
    for (int k = 0; k <= segments; ++k) {
      const double a = (2 * 3.14159265358979) * (k % segments) / segments;
      put(k + 1, at({r * std::cos(a), r * std::sin(a), z0}));
      put(k + 1001, at({r * std::cos(a), r * std::sin(a), z1}));
      if (inner != 0) {
        put(k + 301, at({inner * std::cos(a), inner * std::sin(a), z0}));
        put(k + 1301, at({inner * std::cos(a), inner * std::sin(a), z1}));
      }
    }
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    return b;
  }
  // Pick list entry `slot`: block n clicked at vertex `near` on its projection edge to `other`
  // in the upper left view.
  void Pick(int slot, int n, int near, int other) {
    const Block3DRecord& b = f.Block3DTable[n];
    const Vec2 pa = ViewProjection(ViewRegion::UpperLeft, P(b, near));
    const Vec2 pe = ViewProjection(ViewRegion::UpperLeft, P(b, other));
    auto same = [](Vec2 u, double x, double y) {
      return std::fabs(u.x - x) < 1e-4 && std::fabs(u.y - y) < 1e-4;
    };
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
      if (f.SenJoutai[i] != kBlockCodeBase + n) continue;
      if ((same(pa, f.SenX1[i], f.SenY1[i]) && same(pe, f.SenX2[i], f.SenY2[i])) ||
          (same(pe, f.SenX1[i], f.SenY1[i]) && same(pa, f.SenX2[i], f.SenY2[i]))) {
        f.Senhozon3D[slot] = static_cast<std::uint8_t>(n);
        f.KrickSen[slot] = i;
        f.KrickX[slot] = pa.x;
        f.KrickY[slot] = pa.y;
        return;
      }
    }
    ADD_FAILURE() << "no edge " << near << "-" << other << " of " << n;
  }
  const Block3DRecord& B(int n) const { return f.Block3DTable[n]; }
  // The new solids (state 3) in block order.
  std::vector<int> Made() const {
    std::vector<int> r;
    for (int n = 1; n <= kLastUserBlock; ++n)
      if (f.Block3DTable[n].Joutai == Block3DJoutai::New) r.push_back(n);
    return r;
  }
};

}  // namespace vn::test
