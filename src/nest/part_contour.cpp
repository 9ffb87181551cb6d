// Outlines of parts, holes and sheet frames as the closed point lists nesting works on: traced
// loops with their arcs cut into short chords, round holes, and the preparation of a contour for
// nesting (runs of nearly straight points thinned, the polygon offset by half the gap).
#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "model/geometry.h"
#include "nest/manual_placement.h"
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

// Whether a point from..to-1 lies farther than `limit` from the edge that would replace them:
// from the run's base point (the origin of u, v) to point `to`. The middle-point test alone
// looks at the chord from the run's first point, which lets the replacing edge cut further into
// the part than a quarter cell.
bool strays_from_edge(const std::vector<double>& u, const std::vector<double>& v, std::int32_t from,
                      std::int32_t to, double limit) {
  const double ue = u[to], ve = v[to];
  const double len = std::hypot(ue, ve);
  if (len == 0) return false;
  for (std::int32_t k = from; k < to; ++k)
    if (std::fabs(ue * v[k] - ve * u[k]) > limit * len) return true;
  return false;
}

// Thins runs of nearly straight points: each run becomes one edge from its base point to its
// last point. ImtoMoto holds a full copy of ImtoTen on entry.
void thin_contour(Form1& f) {
  const std::int32_t K = f.ImtoKazu;
  const Slots<GaikeiRecord>& t = f.ImtoTen;
  std::vector<double> u(static_cast<std::size_t>(K) + 1), v(u.size());
  const double stray = f.NestCellSize / 4.0;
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
      if (stop || strays_from_edge(u, v, p, p + m, stray)) break;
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

// Every vertex moved to where its two edges meet once both are shifted by d to the right of the
// direction of travel (outwards for a counter-clockwise contour when d > 0).
void offset_contour(Form1& f, double d) {
  const std::int32_t K = f.ImtoKazu;
  const Slots<GaikeiRecord> t = f.ImtoTen;
  std::vector<GaikeiRecord> out;
  out.reserve(static_cast<std::size_t>(K) + 2);
  out.push_back(t[0]);
  for (std::int32_t k = 0; k <= K - 1; ++k) {
    const GaikeiRecord& a = t[k];
    const GaikeiRecord& b = t[k + 1];
    const double th = Atn2(b.Y - a.Y, b.X - a.X);
    const double th2 = k + 1 < K ? Atn2(t[k + 2].Y - b.Y, t[k + 2].X - b.X)
                                 : Atn2(t[1].Y - t[0].Y, t[1].X - t[0].X);
    const double phi = th2 - th;
    const double ca = std::cos(th), sa = std::sin(th);
    GaikeiRecord p = b;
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
      p.X = b.X + d * sa + s1 * ca;
      p.Y = b.Y - d * ca + s1 * sa;
      out.push_back(p);
      p.X = b.X + d * sb + s2 * cb;
      p.Y = b.Y - d * cb + s2 * sb;
      out.push_back(p);
      continue;
    }
    const double L = (b.X - a.X) * ca + (b.Y - a.Y) * sa;
    const double tt = L + d * std::tan(phi / 2);
    p.X = a.X + tt * ca + d * sa;
    p.Y = a.Y + tt * sa - d * ca;
    out.push_back(p);
  }
  out[0].X = out.back().X;
  out[0].Y = out.back().Y;
  f.ImtoKazu = static_cast<std::int32_t>(out.size()) - 1;
  f.ImtoMoto.vec() = out;
  f.ImtoTen.vec() = std::move(out);
}

}  // namespace

void ImtoLoopSet(Form1& f, std::int32_t row, std::int32_t count) {
  f.ImtoTen.Fresh(static_cast<long long>(f.ImtoKazu) + 1);
  std::int32_t j = 0;
  for (std::int32_t i = 0; i <= count - 1; ++i) {
    const LoopRecord e = loop_row(f, row)[i];
    if (e.Shurui != kLoopArc) {
      f.ImtoTen[j].X = e.HajimeX;
      f.ImtoTen[j].Y = e.HajimeY;
      ++j;
      f.ImtoTen[j].X = e.OwariX;
      f.ImtoTen[j].Y = e.OwariY;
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
    // Chords of at most 5 degrees, finer on large radii so that a chord stays short.
    float step = static_cast<float>(std::trunc(Divide(1000, r) * 6));
    if (step > 5) step = 5;
    if (step <= 0) step = 1;
    // Rounded up, so that no chord spans more than the step (a count rounded down would
    // stretch the chords of a 14 degree arc to 7 degrees each).
    std::int32_t n = std::abs(ToInt32(std::ceil((en - s) / step - 1e-9)));
    if (n < 2) n = 2;
    const double da = std::fabs(en - s) / n / 180 * kPi;
    const double s_rad = s / 180 * kPi, e_rad = en / 180 * kPi;
    f.ImtoKazu += n;
    f.ImtoTen.Redim(static_cast<long long>(f.ImtoKazu) + 10);
    const bool forward = std::fabs(e.OwariX - f.EnEX[c]) < kArcEndTolerance &&
                         std::fabs(e.OwariY - f.EnEY[c]) < kArcEndTolerance;
    for (std::int32_t k = 0; k <= n; ++k) {
      double ang;
      if (forward) ang = s_rad + k * da;
      else if (k == 0) ang = e_rad;
      else if (k == n) ang = s_rad;
      else ang = s_rad + (n - k) * da;
      f.ImtoTen[j + k].X = cx + r * std::cos(ang);
      f.ImtoTen[j + k].Y = cy + r * std::sin(ang);
    }
    j += n;
  }
  f.ImtoKazu = j;
}

void ImtoEnAnaSet(Form1& f, std::uint8_t hole) {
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
  ImtoLoopSet(f, 0, 1);
}

void ImtoSukimaSet(Form1& f) {
  f.ImtoMoto = f.ImtoTen;
  f.ImtoMoto.Redim(f.ImtoKazu);
  // A contour without an edge has nothing to thin or offset.
  if (f.ImtoKazu < 1) {
    f.ImtoTen = f.ImtoMoto;
    return;
  }
  if (f.ImtoKazu > kThinFrom) thin_contour(f);
  offset_contour(f, f.NestSukima / 2.0);
}

}  // namespace vn
