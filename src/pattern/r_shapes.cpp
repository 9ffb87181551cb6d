// The two figures built from arcs of a given radius: the R shape (a circular segment under a
// chord, raised to a seventh of the chord when it is lower) and the strap with R stops (two
// straight legs joined by a bend, with two short marks where the outer bend meets the legs).
// Both builders write every field of every entry they make and run no reset.
#include <cmath>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "pattern/figure_entries.h"
#include "pattern/form3.h"
#include "pattern/pattern_buffers.h"
#include "pattern/plate_figures.h"
#include "state/form1.h"

namespace vn {

void RkataZukeiSakusei(PatternBuffers& d, double a, double r) {
  const double pi = kPi;
  // R < A/2 has no segment (a negative root) and R = A/2 no centre below the chord.
  const double h = Sqrt(r * r - (a / 2) * (a / 2));
  const double theta = std::atan(Divide(a / 2, h));
  d.RetuC[0] = h;
  d.SunpouB = r - h;
  d.SunpouK = theta;
  const double start = 3 * pi / 2 - theta, sweep = 2 * theta;
  if (a / 7 < r - h) {
    PatPutEntry(d, 1, {.x = a + 3, .y = 0, .idou = 1});
    PatPutEntry(d, 2, {.x = a, .y = 0, .kakou = 1});
    PatPutEntry(d, 3, {.x = 0, .y = 0});
    PatPutEntry(d, 4, {.x = a, .y = 0, .hankei = r, .kaishi = start, .kakudo = sweep});
    PatPutEntry(d, 5, {.x = 0, .y = -(r - h) - 5, .idou = 1});
    d.PatPathKazu = 5;
  } else {
    // Too low a segment: raised to t, the sides running along the radii through the arc's
    // ends up to a flat top.
    const double t = a / 7;
    const double side = std::tan(theta) * (r - t);
    const double yc = (r - h) - t;
    d.SunpouS = t;
    d.SunpouD = side;
    PatPutEntry(d, 1, {.x = a + 3, .y = yc, .idou = 1});
    PatPutEntry(d, 2, {.x = a, .y = yc, .kakou = 1});
    PatPutEntry(d, 3, {.x = a / 2 + side, .y = 0});
    PatPutEntry(d, 4, {.x = a / 2 - side, .y = 0});
    PatPutEntry(d, 5, {.x = 0, .y = yc});
    PatPutEntry(d, 6, {.x = a, .y = yc, .hankei = r, .kaishi = start, .kakudo = sweep});
    PatPutEntry(d, 7, {.x = 0, .y = -t - 5, .idou = 1});
    d.PatPathKazu = 7;
  }
  d.PatGamenHaba = 1.5 * a;
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 2;
}

void Rkata2ZukeiSakusei(PatternBuffers& d, double a, double b, double w, double k, double& s) {
  const double pi = kPi;
  s = RadiansWith(s, pi);
  const double c = std::cos(s), n = std::sin(s);
  const double x2 = a + k * n + b * c, y2 = -w * c;
  const double x3 = x2 - w * n;
  // The outer bend ends where the second leg's outer edge begins; it turns about the point k
  // above the first leg's outer edge at x = a.
  const double x11 = a + k * n, y11 = -w * c - b * n;
  std::vector<PatEntry> path;
  path.reserve(15);
  path.push_back({.x = x2 + 3, .y = y2, .idou = 1});
  path.push_back({.x = x2, .y = y2, .kakou = 1});
  path.push_back({.x = x3, .y = 0});
  double y_inner = 0;  // where the inner edge of the first leg runs
  if (w <= k) {
    // The inner edge bends too, with the radius k - w.
    const double ri = k - w;
    const double x4 = x3 - b * c, y4 = -b * n;
    y_inner = y4 - ri + ri * c;
    path.push_back({.x = x4, .y = y4});
    path.push_back({.x = a, .y = y_inner, .hankei = ri, .kaishi = 3 * pi / 2 + s, .kakudo = -s});
  } else {
    // Wider than the outer radius: the two inner edges meet in a corner. A straight strap
    // (s = 0) has none, which is refused here before anything is written.
    y_inner = -w * c - b * n - k * (1 - c) + w;
    path.push_back({.x = x3 + Divide(y_inner, std::tan(s)), .y = y_inner});
  }
  // The first leg, the R stop where the outer bend begins, the bend, the R stop where it ends
  // (5 into the strap, square to the second leg), and the second leg's outer edge.
  const double y_outer = y_inner - w;
  const PatEntry tail[] = {
      {.x = 0, .y = y_inner},
      {.x = 0, .y = y_outer},
      {.x = a, .y = y_outer},
      {.x = a, .y = y_outer + 5},
      {.x = a, .y = y_outer},
      {.x = x11, .y = y11, .hankei = k, .kaishi = 3 * pi / 2, .kakudo = s},
      {.x = x11 - 5 * n, .y = y11 + 5 * c},
      {.x = x11, .y = y11},
      {.x = x2, .y = y2},
      {.x = x2 + 5, .y = 0, .idou = 1},
  };
  for (const PatEntry& e : tail) path.push_back(e);
  for (std::size_t i = 0; i < path.size(); ++i)
    PatPutEntry(d, static_cast<long long>(i + 1), path[i]);
  d.PatPathKazu = static_cast<float>(path.size());
  d.PatGamenHaba = (w <= k ? 2 : 1.5) * (x2 + 3);
  d.PatGentenXHi = 8;
  d.PatGentenYHi = 4;
}

void mnurkata_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = 400, d.RetuR[0] = 500;
    RkataZukeiSakusei(d, d.SunpouA, d.RetuR[0]);
    PatZukeiRender(f, d);
    PatSketch(f, d, {{"R", 200, 420, 0, 0, 480, 250}, {"A", 400, 0, 0, 0, 0, 90}}, 100);
    Form3Window& w = *d.w;
    w.labels.at("lbla")->SetVisible(true);
    w.boxes.at("texta")->SetVisible(true);
    w.figure_buttons.at("cmdkkata")->SetVisible(true);
    PatShowInput(d, "lblb", "textb", "Rの長さ");
    w.boxes.at("texta")->SetFocus();
  });
}

void cmdkkata_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = PatBoxNumber(d, "texta");
    d.RetuR[0] = PatBoxNumber(d, "textb");
    if (d.SunpouA >= 2 * d.RetuR[0]) {
      d.w->boxes.at("texta")->SetFocus();
      return;
    }
    RkataZukeiSakusei(d, d.SunpouA, d.RetuR[0]);
    PatZukeiRender(f, d);
    PatOpenNcOutput(d);
  });
}

void mnurkata2_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    d.SunpouA = 300, d.SunpouB = 300, d.SunpouK = 300, d.SunpouD = 100, d.SunpouS = 45;
    Rkata2ZukeiSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK, d.SunpouS);
    PatZukeiRender(f, d);
    const double a = d.SunpouA, k = d.SunpouK, y7 = d.PatY[7];
    PatSketch(f, d,
              {{"K", a, y7 + k, kPatNoSecondPoint, 0, k, 280},
               {"A", 0, y7, a, y7, 0, 270},
               {"角度S", a + 100, -400, kPatNoSecondPoint, 0, 0, 0},
               {"D", d.PatX[2], d.PatY[2], d.PatX[3], d.PatY[3], 0, 45},
               {"B", d.PatX[11], d.PatY[11], d.PatX[2], d.PatY[2], 0, -45}},
              80);
    Form3Window& w = *d.w;
    w.labels.at("lbla")->SetVisible(true);
    w.boxes.at("texta")->SetVisible(true);
    w.figure_buttons.at("cmdrkata2")->SetVisible(true);
    PatShowInputs(d, {{"lblb", "textb", "Bの長さ"},
                      {"lbld", "textd", "Dの長さ"},
                      {"lbls", "texts", "Sの角度"},
                      {"lblk", "textk", "Kの半径"}});
    w.boxes.at("texta")->SetFocus();
  });
}

void cmdrkata2_Click(Form1& f, Form3& d) {
  PatTrapped(f, [&] {
    PatReadSizes(d, "ABDKS");
    // A strap that cannot be built ends here with the error box, the preview and the NC output
    // as they were; the renderer clears the preview only for a built one.
    Rkata2ZukeiSakusei(d, d.SunpouA, d.SunpouB, d.SunpouD, d.SunpouK, d.SunpouS);
    PatZukeiRender(f, d);
    PatOpenNcOutput(d);
  });
}

}  // namespace vn
