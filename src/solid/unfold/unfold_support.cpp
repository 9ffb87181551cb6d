#include "solid/unfold/unfold_support.h"

#include <cmath>
#include <map>

#include "base/numeric.h"
#include "model/geometry.h"
#include "solid/kernel/vertex_point.h"
#include "state/form1.h"

namespace vn {

namespace {

struct Triple {
  double x[3], y[3];
  float z[3];
};

// The vertex turned with the strip: y and z both from the old values.
void turn_vertex(Block3DPoint& v, double t, float dy) {
  const double y = v.Y, z = v.Z;
  v.Y = static_cast<float>(y * std::cos(t) + z * std::sin(t) + dy);
  v.Z = static_cast<float>(-y * std::sin(t) + z * std::cos(t));
}

template <class Step>
void each_of_run(Form1& f, int count, int base, int from_link, Step&& step) {
  if (count <= 1) return;
  Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  for (int e = 1; e <= count; ++e) {
    Block3DPoint& v = w.Chouten[base + e];
    if (v.Link >= from_link) step(v);
  }
}

}  // namespace

float& arc_chord_memory(Form1& f) {
  // One memory per main window, found by its address, like the module variable it stands for.
  static std::map<const Form1*, float> memory;
  return memory[&f];
}

void reset_arc_chord_memory(Form1& f) { arc_chord_memory(f) = 0; }

float Santen3DKochouHi(Form1& f, int n, int k) {
  const Block3DRecord& b = f.Block3DTable[n];
  Triple p{};
  for (int i = 0; i < 3; ++i) {
    const Block3DPoint& v = b.Chouten[k + i];
    p.x[i] = v.X;
    p.y[i] = v.Y;
    p.z[i] = v.Z;
  }
  // P1 to the origin, P2 onto the +x axis, P3 into the xy plane on the +y side.
  const double x1 = p.x[0], y1 = p.y[0];
  const float z1 = p.z[0];
  const double a1 = Atn2(p.y[1] - y1, p.x[1] - x1);
  for (int i = 0; i < 3; ++i) {
    const double dx = p.x[i] - x1, dy = p.y[i] - y1;
    p.x[i] = dx * std::cos(a1) + dy * std::sin(a1);
    p.y[i] = -dx * std::sin(a1) + dy * std::cos(a1);
    p.z[i] = static_cast<float>(p.z[i] - z1);
  }
  const double a2 = Atn2(p.z[1], p.x[1]);
  for (int i = 0; i < 3; ++i) {
    const double x = p.x[i], z = p.z[i];
    p.x[i] = x * std::cos(a2) + z * std::sin(a2);
    p.z[i] = static_cast<float>(-x * std::sin(a2) + z * std::cos(a2));
  }
  const double a3 = Atn2(p.z[2], p.y[2]);
  for (int i = 0; i < 3; ++i) {
    const double y = p.y[i], z = p.z[i];
    p.y[i] = y * std::cos(a3) + z * std::sin(a3);
    p.z[i] = static_cast<float>(-y * std::sin(a3) + z * std::cos(a3));
  }
  const double h1 = p.x[1] / 2;
  const double h2 = std::hypot(p.x[2] - p.x[1], p.y[2] - p.y[1]) / 2;
  if (h1 == 0 || h2 == 0) return 1.0f;
  if (std::fabs(h1 - h2) / h1 > 0.01) return 1.0f;
  const double a4 = Atn2(p.y[2] - p.y[1], p.x[2] - p.x[1]);
  if (a4 == 0 || a4 > kPi / 4) return 1.0f;
  const double d = std::fabs((h1 + h2 / std::cos(a4)) / std::tan(a4));
  const float r = static_cast<float>(std::sqrt(h1 * h1 + d * d));
  float& kept = arc_chord_memory(f);
  if (kept != 0 && std::fabs(kept - a4) / a4 > 0.01) return 1.0f;
  kept = static_cast<float>(a4);
  return static_cast<float>(Atn2(h1, d) * r / h1);
}

void Ten3DCopy(Form1& f, int a, int b, int d, int s) {
  const Block3DPoint from = f.Block3DTable[b].Chouten[s];
  copy_coordinates(f.Block3DTable[a].Chouten[d], from);
}

void each_hole_point_beyond(Form1& f, int n, int k, bool face_b,
                            const std::function<void(Block3DPoint&)>& step) {
  const Block3DRecord& b = f.Block3DTable[n];
  if (face_b) {
    each_of_run(f, b.KazuB, 1600, k + kInnerOffset, step);
    each_of_run(f, b.KazuD, 1800, k + kInnerOffset, step);
  } else {
    each_of_run(f, b.KazuA, 600, k, step);
    each_of_run(f, b.KazuC, 800, k + 1, step);
  }
}

void AnaTen3DKaitenOmote(Form1& f, int n, int k, double t, float dy) {
  each_hole_point_beyond(f, n, k, false, [&](Block3DPoint& v) { turn_vertex(v, t, dy); });
}

void AnaTen3DKaitenUra(Form1& f, int n, int k, double t, float dy) {
  each_hole_point_beyond(f, n, k, true, [&](Block3DPoint& v) { turn_vertex(v, t, dy); });
}

void Block3DWaku(Form1& f, int n) {
  f.HaniXmax = -100000;
  f.HaniYmax = -100000;
  f.HaniXmin = 100000;
  f.HaniYmin = 100000;
  const Block3DRecord& b = f.Block3DTable[n];
  auto widen = [&](int v) {
    const Block3DPoint& p = b.Chouten[v];
    if (p.X > f.HaniXmax) f.HaniXmax = p.X;
    if (p.X < f.HaniXmin) f.HaniXmin = p.X;
    if (p.Y > f.HaniYmax) f.HaniYmax = p.Y;
    if (p.Y < f.HaniYmin) f.HaniYmin = p.Y;
  };
  const int c = b.ChoutenKazu;
  for (int v = 1; v <= c; ++v) widen(v);
  if (b.Kata == BlockKata::Pipe || b.Kata == BlockKata::ThickPipe) {
    for (int v = 1001; v <= 1001 + c; ++v) widen(v);
  }
}

}  // namespace vn
