// The unfoldings on a window of their own: builders of plates, pipes and cones written straight
// into the block array, the arming's box values, and readers of what the unfolding stored: the
// lines, points and captions of a group, by colour.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/vec.h"
#include "platform/controls.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/curved_unfold.h"
#include "solid/unfold/unfold_support.h"
#include "state/kinds.h"
#include "../solid_fixture.h"

namespace vn::test {

inline constexpr double kUnfoldPi = 3.14159265358979;
inline constexpr std::int32_t kPatternYellow = 65535, kPatternRed = 255, kPatternGreen = 65280,
                              kPatternMagenta = 16711935;

struct Seg {
  Vec2 a, b;
  double length() const { return std::hypot(b.x - a.x, b.y - a.y); }
};

class UnfoldTest : public SolidTest {
 protected:
  void SetUp() override { Fresh(); }
  // The window as the arming of "3D展開" leaves it, with no solids.
  void Fresh() {
    SolidTest::SetUp();
    s.ui.messages.clear();
    reset_arc_chord_memory(f);
    f.RittaiMode = RittaiMode::On;
    f.Henshu3DKind = Henshu3DKind::Unfold;
    f.Textx->SetText("0.5");
    f.Texty->SetText("0.5");
    f.Textr->SetText("3");
    f.Text1->SetText("");
  }

  static Block3DPoint P(double x, double y, double z) {
    return {float(x), float(y), float(z)};
  }

  // Pipe or cone n about the z axis: ring 1 of radius r1 at z = 0, ring 2 of radius r2 at the
  // height `top` gives for the ring point (x, y); N strips, vertex 1 at angle 0. With a wall
  // (inner != 0) face B lies at the radii r1 + wall, r2 + wall (wall < 0: face B inside).
  Block3DRecord& Band(int n, int N, double r1, double r2,
                      const std::function<double(double, double)>& top, double wall = 0) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = wall != 0 ? 6 : 5;
    b.Hankei = wall;
    b.Iro = 0xFF00;
    b.TojiFlag = BlockFlag::Yes;
    b.ChoutenKazu = static_cast<std::int16_t>(N + 1);
    for (int k = 0; k <= N; ++k) {
      const double a = 2 * kUnfoldPi * k / N;
      const double c = std::cos(a), s = std::sin(a);
      b.Chouten[k + 1] = P(r1 * c, r1 * s, 0);
      b.Chouten[k + 1001] = P(r2 * c, r2 * s, top(r2 * c, r2 * s));
      if (wall != 0) {
        const double q1 = r1 + wall, q2 = r2 + wall;
        b.Chouten[k + 301] = P(q1 * c, q1 * s, 0);
        b.Chouten[k + 1301] = P(q2 * c, q2 * s, top(q2 * c, q2 * s));
      }
    }
    return b;
  }
  Block3DRecord& Cylinder(int n, int N, double r, double length, double wall = 0) {
    return Band(n, N, r, r, [length](double, double) { return length; }, wall);
  }

  // Plate n through the corners, the ring closed on the first; with a thickness its back face
  // is the front moved by `back`.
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
      b.Chouten[i + 1] = P(p.x, p.y, p.z);
      b.Chouten[i + 1001] = P(p.x + back.x, p.y + back.y, p.z + back.z);
    }
    return b;
  }

  // Curved surface n of M sections of N points, shown and yellow: point r of section k at g(r, k).
  Block3DRecord& CurvedSurface(int n, int M, int N, const std::function<Vec3(int r, int k)>& g) {
    Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = Block3DJoutai::Shown;
    b.Kata = BlockKata::SurfaceGrid;
    b.Iro = 0xFFFF;
    b.KazuA = static_cast<std::uint8_t>(M);
    b.KazuC = static_cast<std::uint8_t>(N);
    for (int k = 1; k <= M; ++k)
      for (int r = 1; r <= N; ++r) {
        const Vec3 p = g(r, k);
        b.Chouten[SurfaceSlot(r, k)] = P(p.x, p.y, p.z);
      }
    return b;
  }

  // Where the curved-surface pattern of the first new group draws grid point (r, k): its first
  // point is stored at grid point (1, 1).
  Vec2 Drawn(int r, int k) const {
    const Block3DPoint& first = f.Block3DTable[kSurfacePattern].Chouten[SurfaceSlot(1, 1)];
    const Block3DPoint& g = f.Block3DTable[kSurfacePattern].Chouten[SurfaceSlot(r, k)];
    const std::int32_t stored = PointsOf(kGroopNewBase + 10).at(0);
    return {f.TenX[stored] + (double(g.X) - first.X), f.TenY[stored] - (double(g.Y) - first.Y)};
  }

  // The stored lines of group member state `code` in `colour`, in store order.
  std::vector<Seg> Lines(std::int32_t code, std::int32_t colour) const {
    std::vector<Seg> r;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == code && f.SenIro[i] == colour)
        r.push_back({{f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}});
    return r;
  }
  int LinesOfState(std::int32_t code) const {
    int n = 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i) n += f.SenJoutai[i] == code;
    return n;
  }
  // The captions of state `code`.
  std::vector<const JMojiRecord*> Texts(std::int32_t code) const {
    std::vector<const JMojiRecord*> r;
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
      if (f.JMojiTable[i].Joutai == code) r.push_back(&f.JMojiTable[i]);
    return r;
  }
  std::vector<std::int32_t> PointsOf(std::int32_t code) const {
    std::vector<std::int32_t> r;
    for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
      if (f.TenJoutai[i] == code) r.push_back(i);
    return r;
  }
  bool Wiped(int n) const {
    const Block3DRecord& b = f.Block3DTable[n];
    for (int v = 0; v <= kChoutenUpper; ++v)
      if (b.Chouten[v].X != 0 || b.Chouten[v].Y != 0 || b.Chouten[v].Z != 0) return false;
    return b.ChoutenKazu == 0 && b.Kata == BlockKata::None;
  }
};

// Whether segment s joins a and b (either way round) within tol.
inline bool Joins(const Seg& s, Vec2 a, Vec2 b, double tol = 1e-3) {
  auto near = [tol](Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y) < tol; };
  return (near(s.a, a) && near(s.b, b)) || (near(s.a, b) && near(s.b, a));
}

}  // namespace vn::test
