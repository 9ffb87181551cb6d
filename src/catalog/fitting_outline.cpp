// The outline frame of a placed fitting: where along the pipe it stands, its local frame with
// the element's pipe along the x axis and the joint at the origin, and the elbow outlines. The
// points are then turned and moved onto the drawing by the end's direction.
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "catalog/fitting_outline_parts.h"
#include "catalog/pipe_route.h"
#include "catalog/piping_outlines.h"
#include "catalog/piping_palette.h"
#include "state/form1.h"

namespace vn {

namespace {

void put(Form1& f, int i, double x, double y) { OutlinePut(f, i, x, y); }

// The elbows of the elbow list, their corner at the joint; false when nothing is drawn.
bool elbow(Form1& f, const PipeEndRecord& e, std::uint8_t s) {
  if (s >= 1) return false;  // an elbow is drawn only at the joint itself
  const float h = e.A[0] / 2;
  const float r = e.R;
  const double c = std::cos(kPi / 4);
  if (f.HaikanKakudo == 90) {
    put(f, 1, -h, -r);
    put(f, 2, (r - h) * c - r, (r - h) * c - r);
    put(f, 3, -r, -h);
    put(f, 4, -r, h);
    put(f, 5, (r + h) * c - r, (r + h) * c - r);
    put(f, 6, h, -r);
    put(f, 0, -h, -r);
    return true;
  }
  if (f.HaikanKakudo == 45) {
    const double s22 = std::sin(kPi / 8), c22 = std::cos(kPi / 8);
    const float tau = static_cast<float>(r * std::tan(kPi / 8));
    put(f, 1, (r - h) * c - tau, (r - h) * c - r);
    put(f, 2, (r - h) * s22 - tau, (r - h) * c22 - r);
    put(f, 3, -tau, -h);
    put(f, 4, -tau, h);
    put(f, 5, (r + h) * s22 - tau, (r + h) * c22 - r);
    put(f, 6, (r + h) * c - tau, (r + h) * c - r);
    put(f, 0, (r - h) * c - tau, (r - h) * c - r);
    return true;
  }
  if (f.HaikanKakudo == 180) {
    float w = f.MagariKaku;
    if (w == 0 || w == 180) return false;  // no bend, or folded back on itself
    const double whole = std::fmod(RoundHalfEven(w), 360.0);
    // A turn past half a circle is the shorter turn the other way. The registry's turn stays
    // as it found it.
    if (whole > 180) w = static_cast<float>(whole - 360);
    // The outline of the turn to the left (+y) by |w|; a turn to the right is its mirror image
    // in the pipe's axis, so both legs stay on the route's two pipes.
    const double side = w < 0 ? -1 : 1;
    const float theta = static_cast<float>(RadiansDividedFirst(std::fabs(w)));
    const float tau = static_cast<float>(r * std::tan(theta / 2.0));
    const double outer = static_cast<double>(r) + h, inner = static_cast<double>(r) - h;
    auto at = [&](int i, double x, double y) { put(f, i, x, side * y); };
    at(1, outer * std::sin(theta) - tau, r - outer * std::cos(theta));
    at(2, outer * std::sin(theta / 2.0) - tau, r - outer * std::cos(theta / 2.0));
    at(3, -tau, -h);
    at(4, -tau, h);
    at(5, inner * std::sin(theta / 2.0) - tau, r - inner * std::cos(theta / 2.0));
    at(6, inner * std::sin(theta) - tau, r - inner * std::cos(theta));
    at(0, outer * std::sin(theta) - tau, r - outer * std::cos(theta));
    return true;
  }
  return false;
}

// The reducing (44) and female-male (45) 90° elbows: an L of straight walls, one leg along -x
// and the other along -y; the legs are widened or narrowed beyond the pipes so they show.
bool l_elbow(Form1& f, const PipeEndRecord& e, std::uint8_t s, bool start, std::uint8_t code) {
  if (s >= 1) return false;
  const float d1 = e.BoKei[0], d2 = e.EdaKei[0];
  float u = 0, v = 0;
  if (code == 44) {
    u = (start ? d1 : d2) / 2 + 5;
    v = (start ? d2 : d1) / 2 + 5;
  } else {
    u = start ? static_cast<float>(d1 / 2 * 1.2) : static_cast<float>(d2 / 2 * 0.8);
    v = start ? static_cast<float>(d2 / 2 * 0.8) : static_cast<float>(d1 / 2 * 1.2);
  }
  const float a = start ? e.T1[0] : e.T[0];
  const float b = start ? e.T[0] : e.T1[0];
  put(f, 1, u, -b);
  put(f, 2, -u, -b);
  put(f, 3, -u, -v);
  put(f, 4, -a, -v);
  put(f, 5, -a, v);
  put(f, 6, u, v);
  put(f, 0, u, v);
  return true;
}

}  // namespace

void OutlinePut(Form1& f, int i, double x, double y) {
  f.HaikanTen[static_cast<std::size_t>(i)] = {static_cast<float>(x), static_cast<float>(y)};
}

int OutlineClosedChain(Form1& f, std::initializer_list<OutlinePoint> points, double back) {
  int n = 0;
  for (const OutlinePoint& q : points) OutlinePut(f, ++n, q.x - back, q.y);
  const OutlinePoint& last = *(points.end() - 1);
  OutlinePut(f, 0, last.x - back, last.y);
  return n;
}

double ThreadTaper(double length) { return std::tan(Radians(5)) * length; }

int OutlineWithMiddle(const OutlineSlot& o, double h, double t1, double m, double w, double step) {
  const double p = o.p;
  return OutlineClosedChain(o.f,
                            {{-m, -w},
                             {-m, -step},
                             {-t1, -h},
                             {-t1, h},
                             {-m, step},
                             {-m, w},
                             {m, w},
                             {m, step},
                             {t1, h},
                             {t1, -h},
                             {m, -step},
                             {m, -w}},
                            p);
}

bool OutlineBuilt(std::uint8_t code) { return code >= 2 && code <= 46; }

bool HaikanPoint(Form1& f, std::int16_t element) {
  if (element < 0 || element > 255) return false;
  const auto k = static_cast<std::uint8_t>(element);
  if (k >= f.HaikanRoot.size()) return false;
  const std::uint8_t family = f.HaikanSentaku == HaikanSentaku::AtStart ? 1
                              : f.HaikanSentaku == HaikanSentaku::AtEnd  ? 2
                                                                          : 0;
  if (family == 0) return false;
  const PipeRouteRecord& route = f.HaikanRoot[k];
  const bool start = family == 1;
  const PipeEndRecord& e = start ? route.Hajime : route.Owari;
  const std::uint8_t s = start ? f.KasaneNo1 : f.KasaneNo2;
  if (s >= kPipeSlots) return false;
  // The fittings that stand in the pipe are drawn about this distance from the joint.
  const float p = HaikanBuhinKyori(f, k, family, s);
  const std::uint8_t code = f.HaikanBuhinNo;
  bool drawn = false;
  std::uint8_t n = 0;
  switch (code) {
    case 2:
      drawn = elbow(f, e, s);
      n = 6;
      break;
    case 44:
    case 45:
      drawn = l_elbow(f, e, s, start, code);
      n = 6;
      break;
    default: {
      const OutlineSlot slot{f, e, s, p, start};
      int last = FlangeValveOutline(slot, code);
      if (last < 0) last = BranchReducerOutline(slot, code);
      if (last < 0) last = CouplingCapOutline(slot, code);
      if (last < 0) return false;
      drawn = true;
      n = static_cast<std::uint8_t>(last);
      break;
    }
  }
  if (!drawn) return false;
  HaikanTenIdou(f, n, family, k);
  return true;
}

}  // namespace vn
