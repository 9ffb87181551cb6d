// The block insertion after a DXF read: every INSERT of the ENTITIES section becomes ordinary
// drawing entities, stored through the interactive stores (state 3, drawn at once). The
// transform of an INSERT is an affine map (scale, then rotation, then the move to the insertion
// point); a block inserted inside a block composes its own map with its parent's, so nested
// blocks of any depth are placed, and negative scale factors mirror.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/form1.h"
#include "base/runtime_error.h"
#include "files/dxf/dxf.h"
#include "geometry/dxf_spline.h"
#include "model/stores.h"
#include "platform/error_trap.h"
#include "platform/ui.h"

namespace vn {

namespace {

constexpr double kPiFull = 3.14159265358979323846;
constexpr int kMaxDepth = 64;
constexpr int kEllipseDivisions = 96;

// x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y + tx;
    oy = c * x + d * y + ty;
  }
  void vec(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y;
    oy = c * x + d * y;
  }
  double det() const { return a * d - b * c; }
};

Affine compose(const Affine& o, const Affine& i) {
  Affine r;
  r.a = o.a * i.a + o.b * i.c;
  r.b = o.a * i.b + o.b * i.d;
  r.c = o.c * i.a + o.d * i.c;
  r.d = o.c * i.b + o.d * i.d;
  r.tx = o.a * i.tx + o.b * i.ty + o.tx;
  r.ty = o.c * i.tx + o.d * i.ty + o.ty;
  return r;
}

// The map of one INSERT: block point p goes to ins + R(angle) S(xs, ys) (p - base).
Affine insert_map(double ix, double iy, double xs, double ys, double angle_deg, double bx,
                  double by) {
  const double t = angle_deg / 180 * kPiFull;
  const double cs = std::cos(t), sn = std::sin(t);
  Affine m;
  m.a = xs * cs;
  m.b = -ys * sn;
  m.c = xs * sn;
  m.d = ys * cs;
  m.tx = ix - (m.a * bx + m.b * by);
  m.ty = iy - (m.c * bx + m.d * by);
  return m;
}

// The first block of the name, letter case counting; 0 when the file defines none.
std::size_t find_block(const Form1& f, const std::string& name) {
  for (std::int32_t k = 1; k <= f.DxfBlockKazu; ++k)
    if (f.DxfBlockHyou[static_cast<std::size_t>(k)].name == name) return static_cast<std::size_t>(k);
  return 0;
}

void store_line(Form1& f, const Affine& m, double x1, double y1, double x2, double y2) {
  m.apply(x1, y1, f.PenX1, f.PenY1);
  m.apply(x2, y2, f.PenX2, f.PenY2);
  f.MugenSenFlag = 0;
  SenStock(f);
}

double degrees_of(double x, double y) { return std::atan2(y, x) * 180 / kPiFull; }

// Whether the map keeps circles circles (rotation, uniform scale, mirror).
bool similar(const Affine& m) {
  const double sx = m.a * m.a + m.c * m.c, sy = m.b * m.b + m.d * m.d;
  const double cross = m.a * m.b + m.c * m.d;
  return std::fabs(sx - sy) <= 1e-12 * (sx + sy) && std::fabs(cross) <= 1e-12 * (sx + sy);
}

// An arc under a map that stretches it into an elliptic arc: line segments through the map.
void store_stretched_arc(Form1& f, const Affine& m, double cx, double cy, double r, double a0,
                         double a1, bool full) {
  double t0 = a0 / 180 * kPiFull, t1 = a1 / 180 * kPiFull;
  if (full) t1 = t0 + 2 * kPiFull;
  while (t1 <= t0) t1 += 2 * kPiFull;
  const int n = std::max(1, static_cast<int>(std::ceil(kEllipseDivisions * (t1 - t0) / (2 * kPiFull))));
  double px, py;
  m.apply(cx + r * std::cos(t0), cy + r * std::sin(t0), px, py);
  for (int k = 1; k <= n; ++k) {
    const double t = t0 + (t1 - t0) * k / n;
    double x, y;
    m.apply(cx + r * std::cos(t), cy + r * std::sin(t), x, y);
    f.PenX1 = px;
    f.PenY1 = py;
    f.PenX2 = x;
    f.PenY2 = y;
    f.MugenSenFlag = 0;
    SenStock(f);
    px = x;
    py = y;
  }
}

// An arc (or a full circle) of the block through the map. The radius scales by the map's
// linear factor; a mirroring map reverses the arc's direction, so its ends swap. A map that
// scales x and y differently makes it elliptic: it is then stored as line segments.
void store_arc(Form1& f, const Affine& m, double cx, double cy, double r, double a0, double a1) {
  if (r <= 0) return;
  double ncx, ncy;
  m.apply(cx, cy, ncx, ncy);
  const double det = m.det();
  f.PenCX = ncx;
  f.PenCY = ncy;
  f.PenR = r * std::sqrt(std::fabs(det));
  double span = std::fmod(a1 - a0, 360.0);
  if (span < 0) span += 360;
  // An arc whose two angles are equal is no arc (the store refuses it); one whose angles are
  // a whole turn apart is a full circle.
  const bool full = std::fabs(a1 - a0) > 1e-9 && (span < 1e-9 || span > 360 - 1e-9);
  if (!similar(m)) {
    store_stretched_arc(f, m, cx, cy, r, a0, a1, full);
    return;
  }
  if (full) {
    f.PenKaishiKaku = 0;
    f.PenShuuryouKaku = 360;
    f.PenZentaiKaku = 0;
  } else {
    double sx, sy, ex, ey;
    m.vec(std::cos(a0 / 180 * kPiFull), std::sin(a0 / 180 * kPiFull), sx, sy);
    m.vec(std::cos(a1 / 180 * kPiFull), std::sin(a1 / 180 * kPiFull), ex, ey);
    double s = degrees_of(sx, sy), e = degrees_of(ex, ey);
    if (det < 0) std::swap(s, e);
    f.PenKaishiKaku = s;
    f.PenShuuryouKaku = e;
    f.PenZentaiKaku = 0;
  }
  EnStock(f);
}

// A polyline: straight segments, and the arc of every bulged one.
void store_polyline(Form1& f, const Affine& m, const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  if (n < 2) return;
  const std::size_t segs = pl.closed ? n : n - 1;
  for (std::size_t j = 0; j < segs; ++j) {
    const std::size_t k = (j + 1) % n;
    const double x1 = pl.x[j], y1 = pl.y[j], x2 = pl.x[k], y2 = pl.y[k];
    const double bulge = j < pl.bulge.size() ? pl.bulge[j] : 0;
    const double chord = std::hypot(x2 - x1, y2 - y1);
    if (std::fabs(bulge) < 1e-12 || chord < 1e-12) {
      store_line(f, m, x1, y1, x2, y2);
      continue;
    }
    // Centre at the chord's middle, off along its left normal by half the chord times
    // (1 - b^2) / (2 b); the arc runs counter-clockwise from the first end when b > 0.
    const double ux = (x2 - x1) / chord, uy = (y2 - y1) / chord;
    const double off = chord / 2 * (1 - bulge * bulge) / (2 * bulge);
    const double cx = (x1 + x2) / 2 - uy * off, cy = (y1 + y2) / 2 + ux * off;
    const double r = std::hypot(x1 - cx, y1 - cy);
    double a0 = degrees_of(x1 - cx, y1 - cy), a1 = degrees_of(x2 - cx, y2 - cy);
    if (bulge < 0) std::swap(a0, a1);
    store_arc(f, m, cx, cy, r, a0, a1);
  }
}

// An ellipse as line segments, each point taken through the map (which keeps it exact under
// any scale and mirror).
void store_ellipse(Form1& f, const Affine& m, const DxfEllipseRecord& el) {
  double t0 = el.t0, t1 = el.t1;
  while (t1 <= t0 + 1e-12) t1 += 2 * kPiFull;
  const double bx = -el.ay * el.ratio, by = el.ax * el.ratio;  // the minor axis
  auto at = [&](double t, double& x, double& y) {
    m.apply(el.cx + el.ax * std::cos(t) + bx * std::sin(t),
            el.cy + el.ay * std::cos(t) + by * std::sin(t), x, y);
  };
  const int n = std::max(1, static_cast<int>(std::ceil(kEllipseDivisions * (t1 - t0) / (2 * kPiFull))));
  double px, py;
  at(t0, px, py);
  for (int k = 1; k <= n; ++k) {
    double x, y;
    at(t0 + (t1 - t0) * k / n, x, y);
    f.PenX1 = px;
    f.PenY1 = py;
    f.PenX2 = x;
    f.PenY2 = y;
    f.MugenSenFlag = 0;
    SenStock(f);
    px = x;
    py = y;
  }
}

// A spline of the block: its control points through the map, then the B-spline over them (a
// uniform B-spline is carried exactly by an affine map of its control polygon).
void store_spline(Form1& f, const Affine& m, const DxfPointList& sp) {
  std::vector<double> xs(sp.x.size()), ys(sp.x.size());
  for (std::size_t i = 0; i < sp.x.size(); ++i) m.apply(sp.x[i], i < sp.y.size() ? sp.y[i] : 0, xs[i], ys[i]);
  DxfSplineTsukaten(f, xs, ys, true);
}

// A text: its baseline start through the map, its direction and height from the mapped
// baseline and upward vectors. The stored origin is the top-left corner.
void store_text(Form1& f, const Affine& m, const DxfBlockText& t) {
  const double a = t.angle / 180 * kPiFull;
  double x0, y0, dx, dy, ux, uy;
  m.apply(t.x, t.y, x0, y0);
  m.vec(std::cos(a), std::sin(a), dx, dy);
  m.vec(-std::sin(a), std::cos(a), ux, uy);
  const std::int32_t angle = static_cast<std::int32_t>(std::nearbyint(degrees_of(dx, dy)));
  const double height = t.height * std::hypot(ux, uy);
  const double phi = angle / 180.0 * kPiFull;
  f.MojiHabaHi = t.width;
  JMojiStock(f, angle, x0 - height * std::sin(phi), y0 + height * std::cos(phi), height, t.text);
}

void place_block(Form1& f, std::size_t bi, const Affine& m, std::vector<std::size_t>& stack) {
  const DxfBlockRecord& b = f.DxfBlockHyou[bi];
  for (const DxfBlockLine& l : b.lines) store_line(f, m, l.x1, l.y1, l.x2, l.y2);
  for (const DxfPointList& pl : b.polylines) store_polyline(f, m, pl);
  for (const DxfEllipseRecord& el : b.ellipses) store_ellipse(f, m, el);
  for (const DxfPointList& sp : b.splines) store_spline(f, m, sp);
  for (const DxfBlockArc& a : b.arcs) store_arc(f, m, a.cx, a.cy, a.r, a.a0, a.a1);
  if (!b.texts.empty()) f.PenIro = 0xFFFF00;
  for (const DxfBlockText& t : b.texts) store_text(f, m, t);
  if (stack.size() >= kMaxDepth) return;
  for (const DxfBlockInsert& in : b.inserts) {
    const std::size_t ci = find_block(f, in.name);
    if (ci == 0) continue;  // not defined: this one only is skipped
    bool cycle = false;
    for (std::size_t s : stack) cycle = cycle || s == ci;
    if (cycle) continue;  // a block inserting itself: placed once, not forever
    const DxfBlockRecord& c = f.DxfBlockHyou[ci];
    stack.push_back(ci);
    place_block(f, ci, compose(m, insert_map(in.x, in.y, in.xs, in.ys, in.angle, c.bx, c.by)),
                stack);
    stack.pop_back();
  }
}

}  // namespace

void DxfInsertHaichi(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    std::vector<std::size_t> stack;
    for (std::int32_t i = 1; i <= f.InsertKazu; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const std::size_t bi = find_block(f, f.InsertMei[k]);
      if (bi == 0) continue;  // an INSERT of a block the file does not define places nothing
      const DxfBlockRecord& b = f.DxfBlockHyou[bi];
      stack.assign(1, bi);
      place_block(f, bi,
                  insert_map(f.InsertX[k], f.InsertY[k], f.InsertXBai[k], f.InsertYBai[k],
                             f.InsertKaku[k], b.bx, b.by),
                  stack);
    }
  });
}

}  // namespace vn
