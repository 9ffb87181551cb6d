// Extents of the shared contour points: points 0..ImtoKazu - 1, since the last one repeats the
// first. A start value stays when no point goes beyond it; comparisons are strict.
#include "nest/nesting.h"
#include "state/form1.h"

namespace vn {

namespace {

template <bool kWithZ>
void contour_extents(Form1& f) {
  f.HaniXmax = -1000000;
  f.HaniXmin = 1000000;
  f.HaniYmax = -1000000;
  f.HaniYmin = 1000000;
  if (kWithZ) {
    f.HaniZmax = -1000000;
    f.HaniZmin = 1000000;
  }
  for (std::int32_t i = 0; i <= f.ImtoKazu - 1; ++i) {
    const GaikeiRecord& p = f.ImtoTen[i];
    if (p.X > f.HaniXmax) f.HaniXmax = p.X;
    if (p.Y > f.HaniYmax) f.HaniYmax = p.Y;
    if (kWithZ && p.Z > f.HaniZmax) f.HaniZmax = p.Z;
    if (p.X < f.HaniXmin) f.HaniXmin = p.X;
    if (p.Y < f.HaniYmin) f.HaniYmin = p.Y;
    if (kWithZ && p.Z < f.HaniZmin) f.HaniZmin = p.Z;
  }
}

}  // namespace

void ImtoMinMax(Form1& f) { contour_extents<false>(f); }

void ImtoMinMaxZ(Form1& f) { contour_extents<true>(f); }

}  // namespace vn
