// The outlines of the tees and crosses and of the fittings that join two pipe sizes. They stand
// in the pipe about (-p, 0), the joint side towards +x, except the tee and the reducing socket at
// a start end, which stand at the joint.
#include "catalog/fitting_outline_parts.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "state/form1.h"

namespace vn {

namespace {

int reducer(const OutlineSlot& o) {
  const double a = static_cast<double>(o.e.A[o.s]) / 2, b = static_cast<double>(o.e.B[o.s]) / 2;
  const double t1 = o.e.T1[o.s], p = o.p;
  return OutlineClosedChain(o.f, {{-t1, -a}, {t1, -b}, {t1, b}, {-t1, a}}, p);
}

// The tee of the two-size list at the joint, or the equal tee in the pipe (p = 0 at the joint).
int tee(const OutlineSlot& o, double p, double run, double branch, double t2) {
  const double a = run / 2, b = branch / 2;
  const double t1 = o.e.T1[o.s];
  return OutlineClosedChain(
      o.f, {{-t1, -a}, {-t1, a}, {-b, a}, {-b, t2}, {b, t2}, {b, a}, {t1, a}, {t1, -a}}, p);
}

// A cross is a body with a taller middle: the run, of half height a and half length t1, crossed
// over -a to a by the branch, of half height t1.
int cross(const OutlineSlot& o) {
  const double a = static_cast<double>(o.e.A[o.s]) / 2;
  const double t1 = o.e.T1[o.s];
  return OutlineWithMiddle(o, a, t1, a, t1, a);
}

// A body of half height `near` from t1 - p to -p on the joint side, and of half height `far`
// from `far_from` - p (a taper when it differs from -p) to `far_to` - p on the other side.
int stepped(const OutlineSlot& o, double near, double far, double far_from, double far_to) {
  const double t1 = o.e.T1[o.s], p = o.p;
  return OutlineClosedChain(o.f,
                            {{t1, -near},
                             {0, -near},
                             {far_from, -far},
                             {far_to, -far},
                             {far_to, far},
                             {far_from, far},
                             {0, near},
                             {t1, near}},
                            p);
}

int reducing_nipple(const OutlineSlot& o) {
  const double a = static_cast<double>(o.e.A[o.s]) / 2, b = static_cast<double>(o.e.B[o.s]) / 2;
  const double t1 = o.e.T1[o.s], t = o.e.T[o.s], p = o.p;
  const double k =
      o.f.FormHaikanWindow ? static_cast<double>(o.f.FormHaikanWindow->HaikanHosun) / 2 : 0;
  const double r = static_cast<double>(SteelSection.ZaiR) / 2;
  // The threads taper at 5 degrees over the length t1 on both sides.
  const double sigma = ThreadTaper(t1);
  return OutlineClosedChain(o.f,
                            {{-k, -r},
                             {-k, -a - sigma},
                             {-t, -a},
                             {-t, a},
                             {-k, a + sigma},
                             {-k, r},
                             {k, r},
                             {k, b + sigma},
                             {t1, b},
                             {t1, -b},
                             {k, -b - sigma},
                             {k, -r}},
                            p);
}

int reducing_socket(const OutlineSlot& o) {
  const double c1 = static_cast<double>(o.e.BoKei[o.s]) / 2 * 1.2;
  const double d2 = static_cast<double>(o.e.EdaKei[o.s]) / 2 * 1.2;
  const double t1 = o.e.T1[o.s], t = o.e.T[o.s];
  if (o.start)
    return OutlineClosedChain(
        o.f, {{t1, -d2}, {0, -d2}, {0, -c1}, {-t, -c1}, {-t, c1}, {0, c1}, {0, d2}, {t1, d2}});
  // At a finish end the main part takes the length T, as it does at a start end.
  return OutlineClosedChain(
      o.f, {{t, -c1}, {0, -c1}, {0, -d2}, {-t1, -d2}, {-t1, d2}, {0, d2}, {0, c1}, {t, c1}}, o.p);
}

}  // namespace

int BranchReducerOutline(const OutlineSlot& o, std::uint8_t code) {
  const float a = o.e.A[o.s];
  const double t1 = o.e.T1[o.s], t2 = o.e.T2[o.s];
  switch (code) {
    case 3: return reducer(o);
    case 4: return tee(o, 0, a, o.e.B[o.s], t2);
    case 6: return tee(o, o.p, a, a, t1);
    case 7: return cross(o);
    case 13:
    case 40:
    case 41:
      return stepped(o, static_cast<double>(a) / 2, static_cast<double>(SteelSection.ZaiB) / 2, -t2,
                     -t1);
    case 42:
    case 43:
      return stepped(o, static_cast<double>(SteelSection.ZaiA) / 2 + 5,
                     static_cast<double>(SteelSection.ZaiB) / 2, 0, -o.e.T[o.s]);
    case 34:
      return stepped(o, static_cast<double>(a) / 2, static_cast<double>(o.e.B[o.s]) / 2, 0, -t1);
    case 33: return reducing_nipple(o);
    case 46: return reducing_socket(o);
    default: return -1;
  }
}

}  // namespace vn
