// The outlines of the one-size fittings that join two pipes in line or close a pipe's end. The
// in-line ones stand in the pipe about (-p, 0); the half coupling, the half-length fitting and the
// caps stand at the joint on the -x side, whatever their slot.
#include "catalog/fitting_outline_parts.h"
#include "state/form1.h"

namespace vn {

namespace {

int in_line(const OutlineSlot& o, double h, double t1) {
  const double p = o.p;
  return OutlineClosedChain(o.f, {{-t1, -h}, {-t1, h}, {t1, h}, {t1, -h}}, p);
}

int at_end(const OutlineSlot& o, double h, double t1) {
  return OutlineClosedChain(o.f, {{0, -h}, {-t1, -h}, {-t1, h}, {0, h}});
}

// The dome is a half circle through P2, P1 and P5 with its apex at the end point; P0 and P6 are
// not part of the outline.
int plate_cap(const OutlineSlot& o, double h, double t1) {
  Form1& f = o.f;
  OutlinePut(f, 1, 0, 0);
  OutlinePut(f, 2, -h, -h);
  OutlinePut(f, 3, -t1, -h);
  OutlinePut(f, 4, -t1, h);
  OutlinePut(f, 5, -h, h);
  return 6;
}

}  // namespace

int CouplingCapOutline(const OutlineSlot& o, std::uint8_t code) {
  const double h = static_cast<double>(o.e.A[o.s]) / 2;
  const double t1 = o.e.T1[o.s], t2 = o.e.T2[o.s], t = o.e.T[o.s];
  const double hexagon = static_cast<double>(o.e.B[o.s]) / 2 / 0.8;
  switch (code) {
    case 8: return OutlineWithMiddle(o, h, t1, t2, static_cast<double>(o.e.B[o.s]) / 2, h);
    case 9:
    case 35: return in_line(o, h, t1);
    case 10:
    case 36:
    case 38: return at_end(o, h, t1);
    case 37: return plate_cap(o, h, t1);
    case 11: return OutlineWithMiddle(o, h, t1, t, hexagon, h);
    case 12: {
      // The threads taper over the length t1.
      return OutlineWithMiddle(o, h, t1, t, hexagon, h + ThreadTaper(t1));
    }
    default: return -1;
  }
}

}  // namespace vn
