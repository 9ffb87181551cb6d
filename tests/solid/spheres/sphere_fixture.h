// Spheres for the sphere tests: the geometry of three points worked out here (circumcentre,
// normal), the mesh read back from a block, and the solid window with the keyboard wired.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/keyboard.h"
#include "kernel/vec.h"
#include "state/form1.h"
#include "../solid_fixture.h"

namespace vn::test::sphere_fixture {

inline Vec3 SlotAt3(const Block3DRecord& b, int s) {
  return {b.Chouten[s].X, b.Chouten[s].Y, b.Chouten[s].Z};
}
inline int MeshSlot(int ring, int column) { return 61 * ring + 10 + column; }

inline Vec3 Unit(Vec3 a) { return a * (1 / length(a)); }

// The circle through three points: its centre, radius and the unit normal of (p2 - p1) x
// (p3 - p1).
struct Circle3 {
  Vec3 centre, normal;
  double radius;
};
inline Circle3 CircleThrough(Vec3 p1, Vec3 p2, Vec3 p3) {
  const Vec3 u = p2 - p1, v = p3 - p1, n = cross(u, v);
  const Vec3 w = cross(v * dot(u, u) - u * dot(v, v), n) * (1 / (2 * dot(n, n)));
  return {p1 + w, Unit(n), length(w)};
}

// A point turned about the axis through a in the unit direction u by `angle` radians
// (right-handed).
inline Vec3 TurnAbout(Vec3 p, Vec3 a, Vec3 u, double angle) {
  const Vec3 d = p - a;
  const double c = std::cos(angle), s = std::sin(angle);
  return a + d * c + cross(u, d) * s + u * (dot(u, d) * (1 - c));
}

class SphereTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    WireKeyboard(f);
    f.RittaiMode = RittaiMode::On;
    f.GenzaiIro = 0xFFFF;
    s.ui.messages.clear();
  }
};

}  // namespace vn::test::sphere_fixture
