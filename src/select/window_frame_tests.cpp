#include "select/window_frame_tests.h"

#include <cmath>

#include "base/angle_orders.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/geometry.h"

namespace vn {

namespace {

// Is the angle a (degrees) on the arc running counter-clockwise from s to e?
bool on_sweep(double a, double s, double e) {
  double sweep = e - s;
  if (sweep <= 0) sweep += 360;
  if (sweep >= 360 - 1e-9) return true;
  double d = std::fmod(a - s, 360.0);
  if (d < 0) d += 360;
  const double eps = 1e-9;
  return d <= sweep + eps || d >= 360 - eps;
}

bool inside_closed(const WakuRect& w, double x, double y) {
  return x >= w.left && x <= w.right && y >= w.bottom && y <= w.top;
}

}  // namespace

bool SenWakuKoutenHantei(const WakuRect& w, double x1, double y1, double x2, double y2,
                         bool mugen) {
  x1 = Round15(x1);
  y1 = Round15(y1);
  x2 = Round15(x2);
  y2 = Round15(y2);
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0 && dy == 0) return inside_closed(w, x1, y1);
  // Direction to a micro-degree in [0, 180), so that nearly axis-parallel lines count as such.
  double deg = DegreesByDegreeOf(std::atan2(dy, dx), kPi);
  if (deg < 0) deg += 360;
  double reduced = std::fmod(RoundHalfEven(deg * 1e6), 180e6) / 1e6;
  if (reduced < 0) reduced += 180;
  if (reduced == 90) {  // vertical
    if (x1 < w.left || x1 > w.right) return false;
    if (mugen) return true;
    if (y1 < w.bottom && y2 < w.bottom) return false;
    if (y1 > w.top && y2 > w.top) return false;
    return true;
  }
  if (reduced == 0) {  // horizontal
    const double y = y1;
    if (!(w.bottom < y && y < w.top)) return false;
    if (mugen) return true;
    if (x1 > w.right && x2 > w.right) return false;
    if (x1 < w.left && x2 < w.left) return false;
    return true;
  }
  const double m = dy / dx;
  const double seppen = Round15(y1 - m * x1);
  const double yl = Round15(seppen + m * w.left);
  const double yr = Round15(seppen + m * w.right);
  if (yl > w.top && yr > w.top) return false;
  if (yl < w.bottom && yr < w.bottom) return false;
  if (!mugen) {
    if (x1 < w.left && x2 < w.left) return false;
    if (x1 > w.right && x2 > w.right) return false;
    if (y1 > w.top && y2 > w.top) return false;
    if (y1 < w.bottom && y2 < w.bottom) return false;
  }
  return true;
}

bool EnWakuKoutenHantei(const WakuRect& w, double cx, double cy, double r, double start_deg,
                        double end_deg) {
  if (!(r > 0)) return false;
  cx = Round15(cx);
  cy = Round15(cy);
  r = Round15(r);
  // The arc's ends inside (or on) the window: the arc meets it.
  const double sx = cx + r * std::cos(RadiansByDegreeOf(start_deg, kPi)),
               sy = cy + r * std::sin(RadiansByDegreeOf(start_deg, kPi));
  const double ex = cx + r * std::cos(RadiansByDegreeOf(end_deg, kPi)),
               ey = cy + r * std::sin(RadiansByDegreeOf(end_deg, kPi));
  const bool full = end_deg - start_deg >= 360 - 1e-9;
  if (inside_closed(w, sx, sy) || inside_closed(w, ex, ey)) return true;
  // Otherwise the arc meets the window exactly when it reaches one of the four sides: a curve
  // with no end inside can only enter the window through its frame.
  struct Side {
    bool vertical;
    double at, lo, hi;
  };
  const Side sides[4] = {{true, w.left, w.bottom, w.top},
                         {true, w.right, w.bottom, w.top},
                         {false, w.top, w.left, w.right},
                         {false, w.bottom, w.left, w.right}};
  for (const Side& s : sides) {
    const double off = s.vertical ? s.at - cx : s.at - cy;
    const double d = r * r - off * off;
    if (d < 0) continue;
    const double root = std::sqrt(d);
    for (const double sign : {1.0, -1.0}) {
      const double along = (s.vertical ? cy : cx) + sign * root;
      if (along < s.lo || along > s.hi) continue;
      const double px = s.vertical ? s.at : along;
      const double py = s.vertical ? along : s.at;
      double a = DegreesByDegreeOf(std::atan2(py - cy, px - cx), kPi);
      if (a < 0) a += 360;
      if (full || on_sweep(a, start_deg, end_deg)) return true;
    }
  }
  return false;
}

void SenWakuKoutenHantei(Form1& f, double& x1, double& y1, double& x2, double& y2) {
  f.WakuKoutenFlag = WakuKoutenFlag::Misses;
  SenKakudoSeppen(f, x1, y1, x2, y2);
  f.SenKakudo = std::fmod(RoundHalfEven(1000000 * f.SenKakudo), 180000000.0) / 1000000;
  f.SenSeppen = Round15(f.SenSeppen);
  x1 = Round15(x1), y1 = Round15(y1), x2 = Round15(x2), y2 = Round15(y2);
  const double left = f.GamenHidari, right = f.GamenMigi, top = f.GamenUe, bottom = f.GamenShita;
  bool yes = false;
  if (f.SenKakudo == 90) {
    f.PenY1 = top;
    f.PenY2 = bottom;
    yes = !(x1 < left || x1 > right) && !((y1 < bottom && y2 < bottom) || (y1 > top && y2 > top));
  } else if (f.SenKakudo == 0) {
    const double y = f.SenSeppen;
    if (bottom < y && y < top) {
      f.PenX1 = left;
      f.PenX2 = right;
      f.PenY1 = f.PenY2 = y1;
      yes = !((x1 > right && x2 > right) || (x1 < left && x2 < left));
    }
  } else {
    const double m = Divide(y2 - y1, x2 - x1);
    const double yl = Round15(f.SenSeppen + m * left);
    const double yr = Round15(f.SenSeppen + m * right);
    yes = !((yl > top && yr > top) || (yl < bottom && yr < bottom));
    if (yes && f.MugenSenFlag == MugenSenFlag::Ordinary)
      yes = !((x1 < left && x2 < left) || (x1 > right && x2 > right) || (y1 > top && y2 > top) ||
              (y1 < bottom && y2 < bottom));
  }
  if (yes) f.WakuKoutenFlag = WakuKoutenFlag::Meets;
}

}  // namespace vn
