// The shapes of a block placed by the block insertion (files/dxf/dxf_insert.cpp): each line, arc,
// polyline, ellipse and spline of a block through the map of one copy, into a sink. A sink is
// where the lines and arcs go: StoreSink (dxf_insert_shapes.cpp) puts each through its store on
// the main thread, RowSink (dxf_insert_rows.cpp) works out the rows the stores would keep, on any
// thread. Both see the very same values, as both take them from here.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_ocs.h"
#include "files/dxf/dxf_spline.h"
#include "state/dxf.h"

namespace vn {
struct Form1;
}

namespace vn::dxf_insert {

inline constexpr int kEllipseDivisions = 96;

using Affine = DxfAffine;

// Lines and arcs go into the tables without being drawn one by one: the caller's redraw after
// the placement draws them all at once.
template <class Sink>
void store_line(Sink& sink, const Affine& m, double x1, double y1, double x2, double y2) {
  double ax, ay, bx, by;
  m.apply(x1, y1, ax, ay);
  m.apply(x2, y2, bx, by);
  sink.line(ax, ay, bx, by);
}

// What a block's arc is whatever map places it: whether it is a full circle, and the directions
// of its ends (DxfEndsOf), worked out once for all its copies.
struct BlockArcTurn {
  bool full = false;
  DxfArcEnds ends{};
};

// An arc (or a full circle) of the block through the map. The radius scales by the map's
// linear factor; a mirroring map reverses the arc's direction, so its ends swap. A map that
// scales x and y differently makes it elliptic: it is then stored as line segments. An arc that
// comes out too large for the circle table is its chord when the two can hardly be told apart;
// otherwise it is refused (false). `similar` is DxfSimilar(m), the same for every arc of a copy;
// `turn`, when given, is the arc's BlockArcTurn.
template <class Sink>
bool store_arc(Sink& sink, const Affine& m, bool similar, double cx, double cy, double r,
               double a0, double a1, const BlockArcTurn* turn = nullptr) {
  if (!(r > 0)) return false;
  DxfArc arc{cx, cy, r, a0, a1, turn != nullptr ? turn->full : DxfArcIsFull(a0, a1)};
  if (!similar) {
    const std::vector<double> p = DxfArcPoints(m, arc);
    for (std::size_t k = 2; k + 1 < p.size(); k += 2) sink.line(p[k - 2], p[k - 1], p[k], p[k + 1]);
    return true;
  }
  const DxfArc out = turn != nullptr ? DxfMapArc(m, arc, turn->ends) : DxfMapArc(m, arc);
  if (!(out.r <= kDxfReach)) {
    double sweep = out.full ? 360 : std::fmod(out.a1 - out.a0, 360.0);
    if (sweep <= 0) sweep += 360;
    const double half = sweep * kFullPi / 360;
    if (!(half < kFullPi / 2 && out.r * (1 - std::cos(half)) < kDxfStraightArc)) return false;
    const double s = RadiansWith(out.a0, kFullPi), e = RadiansWith(out.a1, kFullPi);
    sink.line(out.cx + out.r * std::cos(s), out.cy + out.r * std::sin(s),
              out.cx + out.r * std::cos(e), out.cy + out.r * std::sin(e));
    return true;
  }
  sink.arc(out);
  return true;
}

inline std::size_t polyline_segments(const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  if (n < 2) return 0;
  return pl.closed ? n : n - 1;
}

// A polyline: straight segments, and the arc of every bulged one. A bulged segment whose arc
// departs from its chord by less than kDxfStraightArc and is too large for the circle table is
// that chord, between the very vertices. False when a segment was refused.
template <class Sink>
bool store_polyline(Sink& sink, const Affine& m, const DxfPointList& pl) {
  const std::size_t n = pl.x.size();
  const std::size_t segs = polyline_segments(pl);
  const double scale = std::sqrt(std::fabs(m.det()));
  const bool similar = DxfSimilar(m);
  bool whole = true;
  for (std::size_t j = 0; j < segs; ++j) {
    const std::size_t k = (j + 1) % n;
    const double x1 = pl.x[j], y1 = pl.y[j], x2 = pl.x[k], y2 = pl.y[k];
    const double bulge = j < pl.bulge.size() ? pl.bulge[j] : 0;
    DxfArc arc;
    if (!DxfBulgeArc(x1, y1, x2, y2, bulge, arc) ||
        (similar && arc.r * scale > kDxfReach &&
         std::fabs(bulge) * std::hypot(x2 - x1, y2 - y1) / 2 * scale < kDxfStraightArc)) {
      store_line(sink, m, x1, y1, x2, y2);
      continue;
    }
    whole = store_arc(sink, m, similar, arc.cx, arc.cy, arc.r, arc.a0, arc.a1) && whole;
  }
  return whole;
}

// The pieces an ellipse is drawn in.
inline int ellipse_pieces(const DxfEllipseRecord& el, double& t0, double& t1) {
  t0 = el.t0;
  t1 = el.t1;
  while (t1 <= t0 + 1e-12) t1 += 2 * kFullPi;
  return std::max(1, static_cast<int>(std::ceil(kEllipseDivisions * (t1 - t0) / (2 * kFullPi))));
}

// An ellipse as line segments, each point taken through the map (which keeps it exact under
// any scale and mirror).
template <class Sink>
void store_ellipse(Sink& sink, const Affine& m, const DxfEllipseRecord& el) {
  double t0, t1;
  const int n = ellipse_pieces(el, t0, t1);
  const double bx = -el.ay * el.ratio, by = el.ax * el.ratio;  // the minor axis
  auto at = [&](double t, double& x, double& y) {
    m.apply(el.cx + el.ax * std::cos(t) + bx * std::sin(t),
            el.cy + el.ay * std::cos(t) + by * std::sin(t), x, y);
  };
  double px, py;
  at(t0, px, py);
  for (int k = 1; k <= n; ++k) {
    double x, y;
    at(t0 + (t1 - t0) * k / n, x, y);
    sink.line(px, py, x, y);
    px = x;
    py = y;
  }
}

// A spline of the block: its control points through the map (an affine map of the control
// points, weights kept, is the map of the curve), then the curve as lines and arcs. False when
// it would take more pieces than one spline may.
template <class Sink>
bool store_spline(Sink& sink, const Affine& m, const Nurbs2& sp) {
  Nurbs2 curve = sp;
  for (Vec2& p : curve.points) m.apply(p.x, p.y, p.x, p.y);
  std::vector<CurvePiece> pieces;
  if (!DxfSplinePieces(curve, pieces)) return false;
  for (const CurvePiece& piece : pieces) {
    if (piece.arc) sink.arc(DxfPieceArc(piece));
    else sink.line(piece.a.x, piece.a.y, piece.b.x, piece.b.y);
  }
  return true;
}

using KindCounts = std::vector<std::pair<std::string, int>>;

void refuse_into(KindCounts& refused, std::string_view kind, DxfStored why);

// The kinds of a block's own entities, in the order they are placed.
enum OwnKind : int { kLines, kPolylines, kEllipses, kSplines, kArcs, kTexts, kAllKinds };

// How much of a block's own entities one copy places: every kind before `kind` whole, the first
// `n` of `kind`, nothing after it (the limit of one file was reached there).
struct Cut {
  int kind = kAllKinds;
  std::size_t n = 0;
  std::size_t of(int k, std::size_t size) const {
    return k < kind ? size : k == kind ? std::min(n, size) : 0;
  }
};

// The block's own lines, polylines, ellipses and arcs of one copy through the map, as far as
// the cut lets them, into the sink; what the drawing cannot hold goes into `refused`. Splines
// and texts are not placed here (they go through the interactive stores).
template <class Sink>
void place_shapes(Sink& sink, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                  KindCounts& refused) {
  for (std::size_t j = 0, n = cut.of(kLines, b.lines.size()); j < n; ++j) {
    const DxfBlockLine& l = b.lines[j];
    store_line(sink, m, l.x1, l.y1, l.x2, l.y2);
  }
  for (std::size_t j = 0, n = cut.of(kPolylines, b.polylines.size()); j < n; ++j)
    if (!store_polyline(sink, m, b.polylines[j]))
      refuse_into(refused, "POLYLINE", DxfStored::OutOfReach);
  for (std::size_t j = 0, n = cut.of(kEllipses, b.ellipses.size()); j < n; ++j)
    store_ellipse(sink, m, b.ellipses[j]);
}

// `turns`: the BlockArcTurn of each of the block's arcs, or none.
template <class Sink>
void place_arcs(Sink& sink, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                KindCounts& refused, const std::vector<BlockArcTurn>* turns = nullptr) {
  const bool similar = DxfSimilar(m);
  for (std::size_t j = 0, n = cut.of(kArcs, b.arcs.size()); j < n; ++j) {
    const DxfBlockArc& a = b.arcs[j];
    if (!store_arc(sink, m, similar, a.cx, a.cy, a.r, a.a0, a.a1, turns ? &(*turns)[j] : nullptr))
      refuse_into(refused, DxfArcIsFull(a.a0, a.a1) ? "CIRCLE" : "ARC",
                  a.r > 0 ? DxfStored::OutOfReach : DxfStored::BadValue);
  }
}

// One copy of a block, through its stores on the main thread, in the order the kinds are placed.
void place_copy_here(Form1& f, const DxfBlockRecord& b, const Affine& m, const Cut& cut,
                     KindCounts& refused);

}  // namespace vn::dxf_insert
