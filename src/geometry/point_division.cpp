#include "geometry/point_division.h"

#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

double division_count(const Form1& f) {
  return BoxNumber(f.Textbun);
}

void store_point(Form1& f, double x, double y) {
  f.PenCX = x;
  f.PenCY = y;
  TenStock(f);
}

}  // namespace

void SenTenBunkatsu(Form1& f) {
  Joutai3Kakutei(f);
  const std::int32_t n = f.Senhozon[0];
  if (n > 0 && n <= f.SenSaigo && f.SenMugen[n] != 1) {
    const double parts = division_count(f);
    if (parts > 1) {
      const double x1 = f.SenX1[n], y1 = f.SenY1[n];
      const double x2 = f.SenX2[n], y2 = f.SenY2[n];
      const double len = std::hypot(x2 - x1, y2 - y1);
      if (len > 0) {
        for (double i = 0; i <= parts; i += 1) {
          const double t = (i * len / parts) / len;
          store_point(f, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
      }
    }
  }
  TextbunSet(f);
  SenhozonClear(f);
}

void EnTenBunkatsu(Form1& f) {
  Joutai3Kakutei(f);
  const std::int32_t c = f.Enhozon[0];
  if (c > 0 && c <= f.EnSaigo) {
    const double parts = division_count(f);
    if (parts > 1) {
      const double s = f.EnKaishiKaku[c];
      double e = f.EnShuuryouKaku[c];
      if (s > e) e += 360;
      // On a full circle the end is the start again: its point is stored once.
      const bool full = e - s >= 360;
      const double step = (e - s) / parts;
      for (double i = 0; i <= parts; i += 1) {
        if (full && i == parts) break;
        const double a = Radians(s + i * step);
        store_point(f, f.EnCX[c] + f.EnR[c] * std::cos(a), f.EnCY[c] + f.EnR[c] * std::sin(a));
      }
    }
  }
  TextbunSet(f);
  EnhozonClear(f);
}

}  // namespace vn
