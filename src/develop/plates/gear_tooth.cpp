// The teeth of one gear. A flank is the involute of the base circle, sampled at equal steps of
// the pressure angle; the root below it is the path of the rack tool's tip corner as the tool
// rolls on the pitch circle. Everything is worked out for one tooth centred on the +x axis and
// then turned into place for every tooth.
#include "develop/plates/gear_tooth.h"

#include <cmath>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "geometry/circles.h"
#include "kernel/shapes.h"
#include "kernel/transform.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/surface.h"
#include "state/colours.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr std::int32_t kReference = 16777215;  // white
constexpr int kFirstSteps = 20;
// The sample count doubles while the last involute step is longer than a third of the module;
// this bound only keeps a degenerate gear from doubling for ever.
constexpr int kMostSteps = 1 << 14;

Vec2 turned(Vec2 p, double degrees) { return rotated(p, Vec2{0, 0}, degrees); }

// The lines through the segments a1-a2 and b1-b2 meet at a point that lies on both segments (an
// end point counts); parallel segments never meet.
bool segments_meet(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& at) {
  const Vec2 da = a2 - a1, db = b2 - b1;
  const double den = cross(da, db);
  if (den == 0) return false;
  const Vec2 p = a1 + da * (cross(b1 - a1, db) / den);
  auto on = [&p](Vec2 e1, Vec2 e2) {
    const double len2 = dot(e2 - e1, e2 - e1);
    return dot(p - e1, p - e1) <= len2 && dot(p - e2, p - e2) <= len2;
  };
  if (!on(a1, a2) || !on(b1, b2)) return false;
  at = p;
  return true;
}

struct Involute {
  std::vector<Vec2> p;
  std::vector<double> phi;
};

Involute involute_samples(int n, double rb, double aa) {
  Involute v;
  v.p.resize(n + 1);
  v.phi.resize(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double phi = i * aa / n;
    const double rho = rb / std::cos(phi);
    const double theta = std::tan(phi) - phi;
    v.phi[i] = phi;
    v.p[i] = {rho * std::cos(theta), rho * std::sin(theta)};
  }
  return v;
}

}  // namespace

GearTooth HagataTooth(int z, double m, double ra, double r, double rb, double x, double aw) {
  GearTooth g;
  // Involute samples from the base circle to the tip circle.
  const double aa = ArcCos(rb / ra);
  int n = kFirstSteps;
  Involute inv = involute_samples(n, rb, aa);
  while (3 * length(inv.p[n] - inv.p[n - 1]) > m && n < kMostSteps) {
    n *= 2;
    inv = involute_samples(n, rb, aa);
  }
  g.steps = n;

  // Placed so that the flank crosses the working pitch circle at -90/z degrees: the lower flank
  // of a tooth that takes half the angular pitch there.
  const double awr = Radians(aw);
  const double delta = Degrees(std::tan(awr) - awr);
  std::vector<Vec2>& p = inv.p;
  for (Vec2& q : p) q = turned(q, -(90.0 / z + delta));

  // The tool's tip corner: its tip line lies dx outside its pitch line, its corner dy (half the
  // tip width, plus 0.01) off the middle of the tool tooth.
  const double tan20 = std::tan(Radians(20));
  const double dx = m * x - 1.25 * m;
  const double dy = kPi * m / 4 - 1.25 * m * tan20 + 0.01;
  std::vector<Vec2> t(n + 1);
  for (int i = 0; i <= n; ++i) {
    const double ti = std::tan(inv.phi[i]);
    const double theta = ti - inv.phi[i];
    const double k = r / std::cos(inv.phi[i]);
    const Vec2 q{k * std::cos(theta), -k * std::sin(theta)};
    t[i] = q + turned(Vec2{dx, dy}, -Degrees(ti));
  }
  t[0] = {r + m * x - 1.25 * m, dy};
  g.tool_tip_start = t[0];

  std::vector<Vec2> flank;
  if (t[0].x < p[0].x) {
    // The tool's corner cuts the root below the involute: a fillet, and an undercut on small
    // gears. Its path belongs to the space below the tooth.
    g.tool_tip_inside = true;
    for (Vec2& q : t) q = turned(q, -180.0 / z);
    if (t[n].y > p[0].y) {
      const float gamma = static_cast<float>(Atn2(t[n].y - t[n - 1].y, t[n].x - t[n - 1].x));
      t[n] = t[n] + Vec2{std::cos(gamma), std::sin(gamma)} * m;
    }
    int kk = 0, jj = 1;
    Vec2 s;
    bool found = false;
    for (int k = 0; k < n && !found; ++k) {
      for (int j = 0; j < n; ++j) {
        if (segments_meet(p[k], p[k + 1], t[n - j], t[n - j - 1], s)) {
          kk = k;
          jj = n - j;
          found = true;
          break;
        }
      }
    }
    int last = jj + n - kk - 1;
    if (last % 2 == 1) {
      t[jj] = s;
      ++jj;
      ++last;
    }
    flank.assign(t.begin(), t.begin() + jj);
    flank.insert(flank.end(), p.begin() + kk + 1, p.end());
  } else {
    // The tool's tip line cuts the involute: the flank starts where it crosses x = T0.x.
    const double root = t[0].x;
    int kk = -1;
    Vec2 s = p[n];
    for (int k = 0; k < n; ++k) {
      const double u = p[k].x - root, v = p[k + 1].x - root;
      if (u * v > 0 || p[k].x == p[k + 1].x) continue;
      s = p[k] + (p[k + 1] - p[k]) * (u / (p[k].x - p[k + 1].x));
      kk = k;
      break;
    }
    if (kk < 0) kk = n - 1;  // no crossing: only the tip sample is left of the flank
    flank.push_back(s);
    if ((n - kk) % 2 == 1) flank.push_back((s + p[kk + 1]) * 0.5);
    flank.insert(flank.end(), p.begin() + kk + 1, p.end());
  }

  const int last = static_cast<int>(flank.size()) - 1;
  g.flank_last = last;
  g.outline.resize(2 * last + 3);
  for (int q = 0; q <= last; ++q) {
    g.outline[q] = flank[q];
    g.outline[2 * last + 2 - q] = {flank[q].x, -flank[q].y};
  }
  g.outline[last + 1] = {ra, 0};
  return g;
}

void HagataPrint(Form1& f, std::int32_t colour, double b, double c, std::int16_t z, double m,
                 double ra, double r, double rb, double x, double rw, double aw) {
  const int style = f.picmain ? f.picmain->DrawStyle() : kDrawStyleSolid;
  const double br = Radians(b);
  f.PenIro = kCyusenIro;
  f.PenSenshu = 3;
  stock_line(f, c - ra * std::cos(br), -ra * std::sin(br), c + ra * std::cos(br),
             ra * std::sin(br));
  f.PenIro = kCyusenIro;
  stock_line(f, c - ra * std::sin(br), ra * std::cos(br), c + ra * std::sin(br),
             -ra * std::cos(br));
  auto circle = [&f, c](double radius, std::uint8_t line_type) {
    f.PenIro = kReference;
    f.PenSenshu = line_type;
    set_pen_arc(f, c, 0, radius, 0, 360);
    EnStock(f);
  };
  circle(r, 3);
  if (x != 0) circle(rw, 3);
  circle(rb, 2);

  const GearTooth g = HagataTooth(z, m, ra, r, rb, x, aw);
  const int last = 2 * g.flank_last + 2;
  auto place = [&](Vec2 q, int j) { return turned(q, b + j * 360.0 / z) + Vec2{c, 0}; };
  auto pen = [&] {
    f.PenIro = colour;
    f.PenSenshu = 0;
  };
  pen();
  if (g.tool_tip_inside) {
    // A chord across the bottom of each tooth space.
    const Vec2 t0 = g.tool_tip_start, t1{t0.x, -t0.y};
    for (int j = 0; j < z; ++j) {
      const double turn = b + 180.0 / z + j * 360.0 / z;
      const Vec2 a = turned(t0, turn) + Vec2{c, 0}, e = turned(t1, turn) + Vec2{c, 0};
      stock_line(f, a.x, a.y, e.x, e.y);
    }
  }
  std::vector<Vec2> o(g.outline.size());
  for (int j = 0; j < z; ++j) {
    for (size_t q = 0; q < o.size(); ++q) o[q] = place(g.outline[q], j);
    Vec2 a = o[0];
    for (int q = 1; q <= last - 1; q += 2) {
      pen();
      f.BatuTenX[0] = a.x;
      f.BatuTenY[0] = a.y;
      f.BatuTenX[1] = o[q].x;
      f.BatuTenY[1] = o[q].y;
      SantenEnko(f, o[q + 1].x, o[q + 1].y);
      // A refused arc leaves its chord, so that the outline has no gap.
      if (f.SantenEnkoNG == StoredFlag::On) stock_line(f, a.x, a.y, o[q + 1].x, o[q + 1].y);
      a = o[q + 1];
    }
  }
  if (!g.tool_tip_inside) {
    pen();
    for (int j = 0; j < z; ++j) {
      const Vec2 a = place(g.outline[last], j), e = place(g.outline[0], (j + 1) % z);
      stock_line(f, a.x, a.y, e.x, e.y);
    }
  }
  if (f.picmain) f.picmain->SetDrawStyle(style);
}

}  // namespace vn
