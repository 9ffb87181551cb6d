// The open box bent from one sheet: the bottom with four walls folded up square. The sizes are
// outer ones and the bends are laid out on the neutral plane at the distance k from the inner
// surface: each wall adds its neutral height H - T + k beyond the bend line, so the pattern is
// A + 2H - 4T + 4k by B + 2H - 4T + 4k, with a relief of radius T about each inner corner.
#include "develop/development.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

void line(Form1& f, double x1, double y1, double x2, double y2) {
  set_pen_line(f, x1, y1, x2, y2);
  SenStock(f);
}

}  // namespace

void BoxTenkaizu(Form1& f) {
  const double a = f.TenkaiSD, b = f.TenkaiD, h = f.TenkaiH, k = f.TenkaiU1;
  const double t = f.TenkaiItaatu;
  const double ai = a - 2 * t, bi = b - 2 * t;    // the inner bottom
  const double an = ai + 2 * k, bn = bi + 2 * k;  // the bottom on the neutral plane
  const double lx = a + 2 * h - 4 * t + 4 * k, ly = b + 2 * h - 4 * t + 4 * k;

  f.PenIro = 16711935;
  line(f, -lx / 2, 0, lx / 2, 0);
  line(f, 0, ly / 2, 0, -ly / 2);
  line(f, -an / 2, -bn / 2, an / 2, -bn / 2);
  line(f, an / 2, -bn / 2, an / 2, bn / 2);
  line(f, an / 2, bn / 2, -an / 2, bn / 2);
  line(f, -an / 2, bn / 2, -an / 2, -bn / 2);

  f.PenIro = 65535;
  for (const double side : {1.0, -1.0}) {  // the walls at +y and -y
    line(f, ai / 2, side * ly / 2, -ai / 2, side * ly / 2);
    line(f, -ai / 2, side * b / 2, -ai / 2, side * ly / 2);
    line(f, ai / 2, side * b / 2, ai / 2, side * ly / 2);
  }
  for (const double side : {-1.0, 1.0}) {  // the walls at -x and +x
    line(f, side * a / 2, bi / 2, side * lx / 2, bi / 2);
    line(f, side * lx / 2, -bi / 2, side * lx / 2, bi / 2);
    line(f, side * lx / 2, -bi / 2, side * a / 2, -bi / 2);
  }

  // Three quarters of a circle about each inner corner, from the end of one wall's side round
  // the corner on the bottom's side to the end of the other's.
  const struct {
    double cx, cy, from, to;
  } reliefs[] = {
      {-ai / 2, bi / 2, 180, 90},
      {-ai / 2, -bi / 2, 270, 180},
      {ai / 2, bi / 2, 90, 360},
      {ai / 2, -bi / 2, 0, 270},
  };
  for (const auto& r : reliefs) {
    set_pen_arc(f, r.cx, r.cy, t, r.from, r.to);
    EnStock(f);
  }
}

}  // namespace vn
