// One turn of a screw flight, the helicoidal blade wound round a shaft, without allowance for
// the plate thickness. With one outer diameter over the turn the flight develops exactly into a
// sector of an annulus whose arcs are as long as the inner and outer helices; an outer diameter
// shrinking from D1 to D2 is laid out by triangles in 200 steps of the turn.
#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "develop/arc_chain.h"
#include "develop/development.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr int kSteps = 200;

void sector(Form1& f, double sd, double d1, double p) {
  const double inner = std::sqrt(p * p + (kPi * sd) * (kPi * sd));
  const double outer = std::sqrt(p * p + (kPi * d1) * (kPi * d1));
  const double w = (d1 - sd) / 2;
  if (!(outer > inner)) return;  // no flight: the check keeps d1 above sd
  const double di = 2 * inner * w / (outer - inner);
  const double theta = 360 * inner / (kPi * di);
  const double dout = di + 2 * w;
  set_pen_arc(f, 0, 0, di / 2, 0, theta);
  EnStock(f);
  set_pen_arc(f, 0, 0, dout / 2, 0, theta);
  EnStock(f);
  const double c = std::cos(RadiansDividedFirst(theta)), s = std::sin(RadiansDividedFirst(theta));
  set_pen_line(f, di / 2 * c, di / 2 * s, dout / 2 * c, dout / 2 * s);
  SenStock(f);
  set_pen_line(f, di / 2, 0, dout / 2, 0);
  SenStock(f);
}

// The point where the circle of radius r1 about c1 meets the one of radius r2 about c2, on the
// right of the direction c1 -> c2; where the circles give none the last point found stays.
Vec2 meet_right(Form1& f, Vec2 c1, double r1, Vec2 c2, double r2) {
  EnEnKouten(f, c1.x, c1.y, c2.x, c2.y, r2, r1, 0);
  return {f.EnEnKoutenX, f.EnEnKoutenY};
}

void tapered(Form1& f, double sd, double d1, double d2, double p) {
  const double b = 2 * kPi / kSteps, d = p / kSteps, alpha = (kPi - b) / 2;
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  const double inner_chord = b * sd / 2;
  std::vector<double> rad(kSteps + 1), width(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    rad[i] = d1 / 2 - i * (d1 - d2) / (2.0 * kSteps);
    width[i] = rad[i] - sd / 2;
  }
  const double step = std::sqrt(d * d + inner_chord * inner_chord);
  std::vector<Vec2> in(kSteps + 1), out(kSteps + 1);
  out[0] = {0, 0};
  in[0] = {-width[0], 0};
  for (int i = 0; i < kSteps; ++i) {
    const double fall = width[i] - width[i + 1];
    const double run = b * rad[i] - fall * ca;
    const double edge = std::sqrt(d * d + run * run + (fall * sa) * (fall * sa));
    const double across = width[i] + ca * inner_chord;
    const double diagonal =
        std::sqrt((sa * inner_chord) * (sa * inner_chord) + across * across + d * d);
    in[i + 1] = meet_right(f, out[i], diagonal, in[i], step);
    out[i + 1] = meet_right(f, out[i], edge, in[i + 1], width[i + 1]);
  }
  StoreArcChain(f, in);
  StoreArcChain(f, out);
  set_pen_line(f, in[0], out[0]);
  SenStock(f);
  set_pen_line(f, in[kSteps], out[kSteps]);
  SenStock(f);
}

}  // namespace

void ScrewTenkaizu(Form1& f) {
  const double sd = f.TenkaiSD, d1 = f.TenkaiD, d2 = f.TenkaiH, p = f.TenkaiU1;
  f.PenIro = 65535;
  if (d1 == d2) sector(f, sd, d1, p);
  else tapered(f, sd, d1, d2, p);
}

}  // namespace vn
