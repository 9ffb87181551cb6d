// The flat band of a pipe or cone stored into the drawing: turned upright, placed at (100, 100),
// its outline as merged ring runs and end generatrices, the hole outlines with their centre
// lines, the marking lines along generatrices that divide the pattern into equal sections and
// the caption; a thick pipe's face B follows as a second group to the right.
#include <cmath>
#include <string>

#include "base/color.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/group_stores.h"
#include "model/geometry.h"
#include "select/groups.h"
#include "select/point_markers.h"
#include "solid/unfold/pipe_unfold.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kOrigin = 100;
// Face B stands this many widths of face A to the right of face A.
constexpr double kFaceBOffset = 1.9;
// A hole run of 96 divisions (or a multiple) gets two centre lines across it.
constexpr int kHoleDivisions = 96;
constexpr int kMostSections = 180;

struct Face {
  int ring1, ring2;
  int run1, run2;  // first slots of its two hole runs
  int count1, count2;
  double marking_threshold;
};

void line(Form1& f, int a, int b) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  GroopSenStock(f, w.Chouten[a].X, w.Chouten[a].Y, w.Chouten[b].X, w.Chouten[b].Y, f.PenIro, 0,
                0, f.Groopkk);
}

double direction(const Block3DRecord& w, int a, int b) {
  return Atn2(static_cast<double>(w.Chouten[b].Y) - w.Chouten[a].Y,
              static_cast<double>(w.Chouten[b].X) - w.Chouten[a].X);
}

// The turn from direction a to direction b, -pi < d <= pi.
double turn_between(double a, double b) {
  double d = b - a;
  const double full = 2 * kPi;
  while (d > kPi) d -= full;
  while (d <= -kPi) d += full;
  return d;
}

// The ring from slot r as lines: consecutive segments that keep their direction within 0.0001
// radian are one line; a turn either way starts a new line, and the last run always ends at the
// ring's last vertex.
void ring_runs(Form1& f, int r, int c) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  int o = r;
  for (int k = r; k <= r + c - 3; ++k) {
    const double a = direction(w, k, k + 1);
    const double b = direction(w, k + 1, k + 2);
    if (std::fabs(turn_between(a, b)) > 0.0001) {
      line(f, o, k + 1);
      o = k + 1;
    }
  }
  line(f, o, r + c - 1);
}

void hole_run(Form1& f, int n, int h, int m) {
  if (m <= 1) return;
  const bool closed = f.Block3DTable[n].Chouten[kChoutenUpper].X == 2.0f;
  CheckIndex(h + m, kChoutenUpper);
  int segments = m - 1;
  if (closed) {
    Ten3DCopy(f, kUnfoldWork, kUnfoldWork, h + m, h);
    segments = m;
  }
  f.PenIro = kGreen;
  for (int i = 1; i <= segments; ++i) line(f, h + i - 1, h + i);
  if ((m - 1) % kHoleDivisions == 0) {
    const int x = (m - 1) / kHoleDivisions;
    f.PenIro = kMagenta;
    for (int i = 0; i <= 1; ++i) line(f, h + 24 * x * i, h + 24 * x * i + 48 * x);
  }
}

void outline(Form1& f, const PipeUnfold& u, const Face& face) {
  ring_runs(f, face.ring1, u.c);
  ring_runs(f, face.ring2, u.c);
  line(f, face.ring1, face.ring2);
  line(f, face.ring1 + u.c - 1, face.ring2 + u.c - 1);
  if (f.Block3DTable[kUnfoldWork].AnaFlag != BlockFlag::Yes) return;
  hole_run(f, u.n, face.run1, face.count1);
  hole_run(f, u.n, face.run2, face.count2);
}

// The step between marked generatrices: m lines divide the strips into m + 1 equal sections
// when that divides them, else the next larger count that does (up to 180), else every one.
int marking_step(int strips, double m) {
  double z = m + 1;
  for (;;) {
    if (z > 1e6) return 1;  // more sections than any pipe has strips: none divides
    const long long zi = static_cast<long long>(RoundHalfEven(z));
    if (zi > 0 && strips % zi == 0) return static_cast<int>(strips / zi);
    z += 1;
    if (z > kMostSections) return 1;
  }
}

void marking_lines(Form1& f, const PipeUnfold& u, const Face& face) {
  const double m = BoxNumber(f.Textr);
  if (!(m > face.marking_threshold)) return;
  const int d = marking_step(u.c - 1, m);
  if (d < 1) return;
  f.PenIro = kMagenta;
  for (int k = 1 + d; k <= u.c - 1; k += d) line(f, face.ring1 + k - 1, face.ring2 + k - 1);
}

void caption(Form1& f, const std::string& text) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  store_caption(f, w.Chouten[1].X, w.Chouten[1].Y, visible_width(f) / 80, text);
}

}  // namespace

void store_pipe_pattern(Form1& f, const PipeUnfold& u) {
  Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  // Upright: generatrix 1 from vertex 1 straight down.
  const double b = kPi / 2;
  const double cb = std::cos(b), sb = std::sin(b);
  for (int v = 1; v <= 2000; ++v) {
    Block3DPoint& o = w.Chouten[v];
    const double x = o.X, y = o.Y;
    o.X = static_cast<float>(x * cb + y * sb);
    o.Y = static_cast<float>(-x * sb + y * cb);
  }
  Block3DWaku(f, kUnfoldWork);
  shift(f, {{kUnfoldWork, kChoutenUpper}}, -(f.HaniXmin - kOrigin), -(f.HaniYmin - kOrigin));
  const double width = f.HaniXmax - f.HaniXmin;

  const Block3DRecord& solid = f.Block3DTable[u.n];
  const Face a{1, 1001, 601, 801, solid.KazuA, solid.KazuC, 2};
  const Face back{301, 1301, 1601, 1801, solid.KazuB, solid.KazuD, 0};

  Groopkk2000PastPending(f);
  GroopTenStock(f, w.Chouten[1].X, w.Chouten[1].Y, f.GenzaiIro, f.Groopkk);
  f.PenIro = kYellow;
  outline(f, u, a);
  marking_lines(f, u, a);
  const double t = w.Hankei;
  caption(f, t < 0 ? "外径展開図" : t == 0 ? "展開図" : "内径展開図");
  if (t == 0) return;

  ++f.Groopkk;
  shift(f, {{kUnfoldWork, kChoutenUpper}}, kFaceBOffset * width, 0);
  GroopTenStock(f, w.Chouten[301].X, w.Chouten[301].Y, f.GenzaiIro, f.Groopkk);
  f.PenIro = kRed;
  outline(f, u, back);
  marking_lines(f, u, back);
  caption(f, t < 0 ? "内径展開図" : "外径展開図");
}

}  // namespace vn
