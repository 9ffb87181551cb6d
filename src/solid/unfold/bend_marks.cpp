// The bend marks on a curved-surface pattern: from each inner grid point that bends, a short
// line to the neighbour whose measure is nearly the same, so that chains of them trace the bend
// lines. One bending direction is drawn purple and solid, the other white and one-dot chained.
#include <cmath>

#include "base/color.h"
#include "select/group_stores.h"
#include "solid/unfold/curved_unfold.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kBendThreshold = 0.01;

// `largest` compares the x measures (largest bend), else the y measures (smallest bend).
void bend_mark(Form1& f, std::int32_t g, double value, double ox, double oy, bool largest,
               std::int32_t colour, std::uint8_t line_type) {
  static constexpr int kNeighbours[4] = {1, 43, 44, 45};
  const Block3DRecord& bends = f.Block3DTable[kSurfaceBends];
  double best = 100000;
  int chosen = 0;
  for (int d : kNeighbours) {
    const Block3DPoint& q = bends.Chouten[g + d];
    const double diff = std::fabs(value - (largest ? q.X : q.Y));
    if (diff < best) {
      best = diff;
      chosen = g + d;
    }
  }
  if (chosen == 0 || best > kBendThreshold) return;
  const Block3DRecord& pattern = f.Block3DTable[kSurfacePattern];
  const Block3DPoint& a = pattern.Chouten[g];
  const Block3DPoint& b = pattern.Chouten[chosen];
  f.PenIro = colour;
  f.PenSenshu = line_type;
  GroopSenStock(f, ox + a.X, oy - a.Y, ox + b.X, oy - b.Y, colour, line_type, 0, f.Groopkk);
}

}  // namespace

void OrisenMaxStock(Form1& f, std::int32_t g, double value, double ox, double oy) {
  bend_mark(f, g, value, ox, oy, true, kMagenta, 0);
}

void OrisenMinStock(Form1& f, std::int32_t g, double value, double ox, double oy) {
  bend_mark(f, g, value, ox, oy, false, kWhite, 3);
}

void KyokumenOrisenPrint(Form1& f, int n, double ox, double oy) {
  const int M = f.Block3DTable[n].KazuA, N = f.Block3DTable[n].KazuC;
  const Block3DRecord& bends = f.Block3DTable[kSurfaceBends];
  // The largest measures stop a row short of the smallest ones.
  for (int k = 2; k <= M - 1; ++k)
    for (int r = 2; r <= N - 2; ++r) {
      const int g = SurfaceSlot(r, k);
      const double v = bends.Chouten[g].X;
      if (v > kBendThreshold) OrisenMaxStock(f, g, v, ox, oy);
    }
  for (int k = 2; k <= M - 1; ++k)
    for (int r = 2; r <= N - 1; ++r) {
      const int g = SurfaceSlot(r, k);
      const double v = bends.Chouten[g].Y;
      if (v < -kBendThreshold) OrisenMinStock(f, g, v, ox, oy);
    }
}

}  // namespace vn
