// Outlines of parts, holes and sheet frames as the closed point lists nesting works on: traced
// loops with their arcs cut into short chords, round holes, and the preparation of a contour for
// nesting (runs of nearly straight points thinned, the polygon offset by half the gap).
#include <cmath>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "nest/nesting.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

// A contour of more points than this is thinned before nesting.
constexpr std::int32_t kThinFrom = 15;
// A run ends where it has gone this far along its first edge.
constexpr double kRunLength = 500;
// How far the traced end point may lie from the arc's own end for the arc to run forward.
constexpr double kArcEndTolerance = 0.0008;
// A corner whose mitre would lie more than this many offset distances from its vertex (a contour
// that turns back, or nearly so, on itself) is cut square at the offset distance instead: the
// mitre point of a hairpin lies arbitrarily far away and would throw the raster out of range.
constexpr double kMitreLimit = 5;

Slots<LoopRecord>& loop_row(Form1& f, std::int32_t loop) {
  CheckIndex(loop, static_cast<long long>(f.LoopStore.Rows.size()) - 1);
  return f.LoopStore.Rows[static_cast<std::size_t>(loop)];
}

// Twice the signed area of the point list closed from its last point back to its first:
// positive when it runs counter-clockwise.
double loop_area(const std::vector<Vec2>& pts) {
  double a = 0;
  for (std::size_t k = 0; k < pts.size(); ++k) {
    const Vec2 p = pts[k], q = pts[(k + 1) % pts.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// How far a dropped point may lie on the wrong side of the edge that replaces it (rounding).
constexpr double kOnEdge = 1e-9;

// Whether a point from..to-1 may not be dropped for the edge that would replace them, from the
// run's base point (the origin of u, v) to point `to`: it lies farther than `limit` from that
// edge, or on its `keep` side (1 its left, -1 its right) by more than rounding. The middle-point
// test alone looks at the chord from the run's first point, which lets the replacing edge
// stray further than a quarter cell; and an edge that passed a point on the side the contour
// must keep would cut the figure (or leave the sheet) there, and the gap with it.
bool strays_from_edge(const std::vector<double>& u, const std::vector<double>& v, std::int32_t from,
                      std::int32_t to, double limit, double keep) {
  const double ue = u[to], ve = v[to];
  const double len = std::hypot(ue, ve);
  if (len == 0) return false;
  for (std::int32_t k = from; k < to; ++k) {
    const double left = (ue * v[k] - ve * u[k]) / len;
    if (std::fabs(left) > limit || keep * left < -kOnEdge) return true;
  }
  return false;
}

// Thins runs of nearly straight points: each run becomes one edge from its base point to its
// last point. A part's contour drops only points that the new edge leaves inside it (a dent,
// or a point on the line), so that it still covers the part; a sheet's only points it leaves
// outside. ImtoMoto holds a full copy of ImtoTen on entry.
void thin_contour(Form1& f, NestContourOf of) {
  const std::int32_t K = f.ImtoKazu;
  const Slots<GaikeiRecord>& t = f.ImtoTen;
  std::vector<double> u(static_cast<std::size_t>(K) + 1), v(u.size());
  const double stray = f.NestCellSize / 4.0;
  // The side of each edge the dropped points must lie on: the figure's side, which is the
  // left for a contour running counter-clockwise; the side away from it for a sheet.
  std::vector<Vec2> pts;
  for (std::int32_t k = 0; k <= K; ++k) pts.push_back({t[k].X, t[k].Y});
  const double keep = (loop_area(pts) < 0 ? -1.0 : 1.0) * (of == NestContourOf::Part ? 1.0 : -1.0);
  std::int32_t i = 0, c = 0;
  for (;;) {
    const double th = Atn2(t[i + 1].Y - t[i].Y, t[i + 1].X - t[i].X);
    const double cs = std::cos(th), sn = std::sin(th);
    for (std::int32_t k = 0; k <= K; ++k) {
      const double dx = t[k].X - t[i].X, dy = t[k].Y - t[i].Y;
      u[k] = dx * cs + dy * sn;
      v[k] = dy * cs - dx * sn;
    }
    const std::int32_t p = i + 1;
    std::int32_t m = 1;
    double a0 = 0;
    for (;;) {
      const double a = Atn2(v[p + m] - v[p], u[p + m] - u[p]);
      const std::int32_t half = m / 2;
      const bool stop = std::fabs(a) < std::fabs(a0) ||
                        (m > 1 && Sign(v[p + m - 1]) != Sign(v[p + m])) ||
                        (m > 1 && std::fabs(v[p + half] - half * v[p + m] / m) > stray) ||
                        u[p + m] > kRunLength || std::fabs(a) >= kPi / 36 || p + m >= K;
      if (stop || strays_from_edge(u, v, p, p + m, stray, keep)) break;
      ++m;
      a0 = a;
    }
    ++c;
    f.ImtoMoto[c].X = t[p + m - 1].X;
    f.ImtoMoto[c].Y = t[p + m - 1].Y;
    if (p + m >= K) break;
    i = p + m - 1;
  }
  f.ImtoMoto[c + 1].X = t[K].X;
  f.ImtoMoto[c + 1].Y = t[K].Y;
  f.ImtoKazu = c + 1;
  f.ImtoTen = f.ImtoMoto;
  ShowStatus(f.lblStatus, std::to_string(f.ImtoKazu));
}

// The edges of a contour, each shifted by d to the right of its travel.
struct OffsetEdges {
  const Slots<GaikeiRecord>& t;
  std::int32_t count;  // edges 0..count - 1, edge k from point k to point k + 1
  double d;

  double angle(std::int32_t k) const {
    return Atn2(t[k + 1].Y - t[k].Y, t[k + 1].X - t[k].X);
  }
  // Where edge k's shifted line meets edge j's, the edge that follows it on the contour: one
  // point, or two across a turn so sharp that the mitre point would lie far out (a contour that
  // turns back, or nearly so, on itself), where both run on to the line d beyond the corner.
  std::vector<GaikeiRecord> corner(std::int32_t k, std::int32_t j) const {
    const GaikeiRecord& a = t[k];
    const double th = angle(k), th2 = angle(j);
    const double phi = th2 - th;
    const double ca = std::cos(th), sa = std::sin(th);
    GaikeiRecord p = t[k + 1];
    if (j != (k + 1) % count) {
      // Edges between them have been dropped: the meeting point of the two shifted lines, or
      // the middle of their ends where they run side by side.
      const GaikeiRecord& c = t[j];
      const double cb = std::cos(th2), sb = std::sin(th2);
      const double ax = a.X + d * sa, ay = a.Y - d * ca, cx = c.X + d * sb, cy = c.Y - d * cb;
      const double cross = ca * sb - sa * cb;
      if (std::fabs(cross) < 1e-12) {
        p.X = (t[k + 1].X + d * sa + cx) / 2;
        p.Y = (t[k + 1].Y - d * ca + cy) / 2;
      } else {
        const double s = ((cx - ax) * sb - (cy - ay) * cb) / cross;
        p.X = ax + s * ca;
        p.Y = ay + s * sa;
      }
      return {p};
    }
    const GaikeiRecord& b = t[k + 1];
    if (d != 0 && std::fabs(std::cos(phi / 2)) * kMitreLimit < 1) {
      // Square corner across the turn: both offset edges run on to the line that lies d beyond
      // the vertex, across the corner's bisector.
      const double cb = std::cos(th2), sb = std::sin(th2);
      double wx = ca - cb, wy = sa - sb;
      const double wl = std::hypot(wx, wy);
      wx /= wl;
      wy /= wl;
      const double ad = std::fabs(d);
      const double s1 = (ad - d * (sa * wx - ca * wy)) / (ca * wx + sa * wy);
      const double s2 = (ad - d * (sb * wx - cb * wy)) / (cb * wx + sb * wy);
      GaikeiRecord q = b;
      p.X = b.X + d * sa + s1 * ca;
      p.Y = b.Y - d * ca + s1 * sa;
      q.X = b.X + d * sb + s2 * cb;
      q.Y = b.Y - d * cb + s2 * sb;
      return {p, q};
    }
    const double L = (b.X - a.X) * ca + (b.Y - a.Y) * sa;
    const double tt = L + d * std::tan(phi / 2);
    p.X = a.X + tt * ca + d * sa;
    p.Y = a.Y + tt * sa - d * ca;
    return {p};
  }
};

// Every vertex moved to where its two edges meet once both are shifted by d to the right of the
// direction of travel (outwards for a counter-clockwise contour when d > 0). An edge shorter than
// the shift beside a turn can come out running backwards (a bay of smaller radius than the
// shift, the first short step of an arc beside a corner): the shifted contour would cross itself
// and reach back across the gap. Such an edge is dropped and its neighbours meet directly, until
// no edge runs backwards.
void offset_contour(Form1& f, double d) {
  const std::int32_t K = f.ImtoKazu;
  const Slots<GaikeiRecord> t = f.ImtoTen;
  const OffsetEdges edges{t, K, d};
  std::vector<std::int32_t> live(static_cast<std::size_t>(K));
  for (std::int32_t k = 0; k < K; ++k) live[static_cast<std::size_t>(k)] = k;
  // One edge at a time, the one that runs back furthest: its neighbours' new corner decides
  // about them afresh.
  while (d != 0 && live.size() > 3) {
    const std::size_t n = live.size();
    std::size_t worst = n;
    double most = -kOnEdge;
    for (std::size_t i = 0; i < n; ++i) {
      const std::int32_t k = live[i];
      const GaikeiRecord from = edges.corner(live[(i + n - 1) % n], k).back();
      const GaikeiRecord to = edges.corner(k, live[(i + 1) % n]).front();
      const double th = edges.angle(k);
      const double along = (to.X - from.X) * std::cos(th) + (to.Y - from.Y) * std::sin(th);
      if (along < most) {
        most = along;
        worst = i;
      }
    }
    if (worst == n) break;
    live.erase(live.begin() + static_cast<std::ptrdiff_t>(worst));
  }
  std::vector<GaikeiRecord> out;
  out.reserve(static_cast<std::size_t>(K) + 2);
  out.push_back(t[0]);
  const std::size_t n = live.size();
  // The vertex that ends the last edge stands first as well, closing the contour.
  for (std::size_t i = 0; i < n; ++i)
    for (const GaikeiRecord& p : edges.corner(live[i], live[(i + 1) % n])) out.push_back(p);
  out[0].X = out.back().X;
  out[0].Y = out.back().Y;
  f.ImtoKazu = static_cast<std::int32_t>(out.size()) - 1;
  f.ImtoMoto.vec().assign(out.begin(), out.end());
  f.ImtoTen.vec().assign(out.begin(), out.end());
}

// How an arc of a loop is cut: about `centre`, from the angle `first` to the angle `last`
// (radians) in `count` steps of `step` radians (negative when the loop walks it clockwise).
struct ArcSteps {
  bool arc = false;
  Vec2 centre{0, 0};
  double r = 0, first = 0, last = 0, step = 0;
  std::int32_t count = 0;
};

Vec2 on_circle(Vec2 c, double r, double angle) {
  return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// The points of the arc at every step: its chords.
std::vector<Vec2> arc_chords(const ArcSteps& a) {
  std::vector<Vec2> out;
  for (std::int32_t k = 0; k <= a.count; ++k)
    out.push_back(on_circle(a.centre, a.r, k == a.count ? a.last : a.first + k * a.step));
  return out;
}

// The polygon whose edges touch the arc at every step, from the arc's start to its end: its
// corners stand halfway between the steps, r / cos(step / 2) from the centre, so the whole arc
// lies on the polygon's centre side.
std::vector<Vec2> arc_tangents(const ArcSteps& a) {
  const double corner = a.r / std::cos(a.step / 2);
  std::vector<Vec2> out = {on_circle(a.centre, a.r, a.first)};
  for (std::int32_t k = 0; k < a.count; ++k)
    out.push_back(on_circle(a.centre, corner, a.first + (k + 0.5) * a.step));
  out.push_back(on_circle(a.centre, a.r, a.last));
  return out;
}

// The elements' points one after the other, each element's first point taking the place of
// the last point of the element before it (the traced loop joins them within its tolerance).
std::vector<Vec2> joined(const std::vector<std::vector<Vec2>>& points) {
  std::vector<Vec2> out;
  for (const std::vector<Vec2>& pts : points) {
    if (!out.empty()) out.pop_back();
    out.insert(out.end(), pts.begin(), pts.end());
  }
  return out;
}

}  // namespace

void ImtoLoopSet(Form1& f, std::int32_t row, std::int32_t count, NestContourOf of) {
  f.ImtoTen.Fresh(static_cast<long long>(f.ImtoKazu) + 1);
  // Each element's points in the order the loop walks them, and for an arc how it was cut.
  std::vector<std::vector<Vec2>> points(static_cast<std::size_t>(count < 0 ? 0 : count));
  std::vector<ArcSteps> arcs(points.size());
  for (std::int32_t i = 0; i <= count - 1; ++i) {
    const LoopRecord e = loop_row(f, row)[i];
    std::vector<Vec2>& pts = points[static_cast<std::size_t>(i)];
    if (e.Shurui != kLoopArc) {
      pts = {{e.HajimeX, e.HajimeY}, {e.OwariX, e.OwariY}};
      continue;
    }
    const std::int32_t c = e.Bangou;
    const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
    double s = f.EnKaishiKaku[c], en = f.EnShuuryouKaku[c];
    s -= static_cast<double>(IntDiv(s, 360)) * 360;
    en -= static_cast<double>(IntDiv(en, 360)) * 360;
    if (s < 0) s += 360;
    if (en <= 0) en += 360;
    if (s > 359.9999) s = 0;
    if (s > en) en += 360;
    // Steps of at most 5 degrees, finer on large radii so that a step stays short.
    float step = static_cast<float>(std::trunc(Divide(1000, r) * 6));
    if (step > 5) step = 5;
    if (step <= 0) step = 1;
    // Rounded up, so that no step spans more than the step angle (a count rounded down would
    // stretch the steps of a 14 degree arc to 7 degrees each).
    std::int32_t n = std::abs(ToInt32(std::ceil((en - s) / step - 1e-9)));
    if (n < 2) n = 2;
    const double da = RadiansDividedFirst(std::fabs(en - s) / n);
    const bool forward = std::fabs(e.OwariX - f.EnEX[c]) < kArcEndTolerance &&
                         std::fabs(e.OwariY - f.EnEY[c]) < kArcEndTolerance;
    // Walked forward from the start angle, backward from the end angle.
    const double s_rad = RadiansDividedFirst(s), e_rad = RadiansDividedFirst(en);
    ArcSteps& a = arcs[static_cast<std::size_t>(i)];
    a = forward ? ArcSteps{true, {cx, cy}, r, s_rad, s_rad + n * da, da, n}
                : ArcSteps{true, {cx, cy}, r, e_rad, s_rad, -da, n};
    pts = arc_chords(a);
  }
  // Which arcs bulge out of the figure: those walked round their centre the way the whole loop
  // turns. A part's bulges and a sheet's bays take the touching polygon.
  const double turn = loop_area(joined(points));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ArcSteps& a = arcs[i];
    if (!a.arc || turn == 0) continue;
    const bool bulge = (a.step > 0) == (turn > 0);
    if (bulge == (of == NestContourOf::Part)) points[i] = arc_tangents(a);
  }
  const std::vector<Vec2> contour = joined(points);
  f.ImtoKazu = static_cast<std::int32_t>(contour.size()) - 1;
  if (f.ImtoKazu < 0) f.ImtoKazu = 0;
  f.ImtoTen.Redim(static_cast<long long>(f.ImtoKazu) + 10);
  for (std::size_t k = 0; k < contour.size(); ++k) {
    f.ImtoTen[static_cast<long long>(k)].X = contour[k].x;
    f.ImtoTen[static_cast<long long>(k)].Y = contour[k].y;
  }
}

void ImtoEnAnaSet(Form1& f, std::uint8_t hole, NestContourOf of) {
  const EnAnaRecord h = f.EnAnaList[hole];
  LoopRecord& e = loop_row(f, 0)[0];
  e.Shurui = kLoopArc;
  e.Bangou = h.Bangou;
  e.OwariX = h.X + h.Hankei;
  e.OwariY = h.Y;
  const std::int32_t c = h.Bangou;
  f.HaniXmax = f.EnCX[c] + f.EnR[c];
  f.HaniXmin = f.EnCX[c] - f.EnR[c];
  f.HaniYmax = f.EnCY[c] + f.EnR[c];
  f.HaniYmin = f.EnCY[c] - f.EnR[c];
  f.ImtoKazu = 1;
  ImtoLoopSet(f, 0, 1, of);
}

void ImtoSukimaSet(Form1& f, NestContourOf of) {
  f.ImtoMoto = f.ImtoTen;
  f.ImtoMoto.Redim(f.ImtoKazu);
  // A contour without an edge has nothing to thin or offset.
  if (f.ImtoKazu < 1) {
    f.ImtoTen = f.ImtoMoto;
    return;
  }
  if (f.ImtoKazu > kThinFrom) thin_contour(f, of);
  offset_contour(f, f.NestSukima / 2.0);
}

}  // namespace vn
