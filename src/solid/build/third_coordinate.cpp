#include "solid/build/third_coordinate.h"

#include <cmath>

#include <vector>

#include "kernel/intersect.h"
#include "model/geometry.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr std::size_t kListSize = 10;
constexpr double kOnLine = 0.0008;
constexpr double kAgree = 0.001;
constexpr double kReach = 100000;

enum class Quadrant { UpperLeft, LowerLeft, LowerRight };

bool in_quadrant(Quadrant q, double x, double y) {
  switch (q) {
    case Quadrant::UpperLeft: return x < 0 && y > 0;
    case Quadrant::LowerLeft: return x < 0 && y < 0;
    case Quadrant::LowerRight: return x > 0 && y < 0;
  }
  return false;
}

// A line reaches into the quadrant loosely when one end has its sign of x and one end (maybe
// the other) its sign of y.
bool reaches_loosely(Quadrant q, double x1, double y1, double x2, double y2) {
  const bool left = q != Quadrant::LowerRight;
  const bool up = q == Quadrant::UpperLeft;
  const bool xs = left ? (x1 < 0 || x2 < 0) : (x1 > 0 || x2 > 0);
  const bool ys = up ? (y1 > 0 || y2 > 0) : (y1 < 0 || y2 < 0);
  return xs && ys;
}

// One view's search: its quadrant, whether lines are tested loosely, the projection line
// (vertical X = p or horizontal Y = p) and the sign a crossing must have (0: any).
struct View {
  Quadrant quadrant;
  bool loose;
  bool vertical;
  double p;
  int sign;
};

struct Candidates {
  std::vector<double> v;
  void add(double x) {
    if (v.size() < kListSize) v.push_back(x);
  }
};

bool sign_ok(int sign, double value) {
  if (sign > 0) return value > 0;
  if (sign < 0) return value < 0;
  return true;
}

// The direction of p about the centre as the lines take it: within a millionth of a degree of
// 0, 90, 180 or 270 it is that angle exactly, so a crossing at an arc's quarter end is on it.
double angle_about(Vec2 c, Vec2 p) { return SenKakudoSeppen(c.x, c.y, p.x, p.y).SenKakudo; }

bool on_arc(double s, double e, double a) {
  // An arc stored up to 360 ends where the angle 0 is.
  if (s < e) return (s <= a && a <= e) || (a == 0 && e >= 360);
  return a >= s || a <= e;
}

Candidates collect(Form1& f, const View& w, std::int32_t colour, std::uint8_t line_type) {
  Candidates out;
  const Segment projection =
      w.vertical ? Segment{{w.p, -kReach}, {w.p, kReach}} : Segment{{-kReach, w.p}, {kReach, w.p}};
  auto value_of = [&](Vec2 q) { return w.vertical ? q.y : q.x; };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiPlain || f.SenIro[i] != colour || f.SenSenshu[i] != line_type)
      continue;
    const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
    const bool inside = w.loose
                            ? reaches_loosely(w.quadrant, x1, y1, x2, y2)
                            : in_quadrant(w.quadrant, x1, y1) && in_quadrant(w.quadrant, x2, y2);
    if (!inside) continue;
    // A line lying on the projection line gives both its ends.
    const double across1 = w.vertical ? x1 : y1, across2 = w.vertical ? x2 : y2;
    if (std::fabs(across1 - across2) < kOnLine && std::fabs(across1 - w.p) < kOnLine) {
      out.add(w.vertical ? y1 : x1);
      out.add(w.vertical ? y2 : x2);
      continue;
    }
    const LineCrossing x = intersect_lines(projection, Segment{{x1, y1}, {x2, y2}});
    if (!x.meets || x.apart() || x.collinear()) continue;
    const double value = value_of(x.point);
    if (sign_ok(w.sign, value)) out.add(value);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != kJoutaiPlain || f.EnIro[i] != colour || f.EnSenshu[i] != line_type)
      continue;
    if (!in_quadrant(w.quadrant, f.EnSX[i], f.EnSY[i]) ||
        !in_quadrant(w.quadrant, f.EnEX[i], f.EnEY[i]))
      continue;
    const Circle circle{{f.EnCX[i], f.EnCY[i]}, f.EnR[i]};
    const Hits h = intersect_axis_line_circle(w.vertical, w.p, circle);
    if (h.count == 1) {
      out.add(value_of(h.p[0]));
      continue;
    }
    for (int k = 0; k < h.count; ++k)
      if (on_arc(f.EnKaishiKaku[i], f.EnShuuryouKaku[i], angle_about(circle.centre, h.p[k])))
        out.add(value_of(h.p[k]));
  }
  return out;
}

// A single value of the first view wins, then a single value of the second, then the first
// value of the first that the second confirms.
double choose(const Candidates& a, const Candidates& b) {
  if (a.v.size() == 1) return a.v[0];
  if (b.v.size() == 1) return b.v[0];
  for (double x : a.v)
    for (double y : b.v)
      if (std::fabs(x - y) < kAgree) return x;
  return 0;
}

double solve(Form1& f, const View& first, const View& second, std::int32_t colour,
             std::uint8_t line_type) {
  const Candidates a = collect(f, first, colour, line_type);
  const Candidates b = collect(f, second, colour, line_type);
  return choose(a, b);
}

}  // namespace

double ZZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type) {
  return solve(f, {Quadrant::UpperLeft, true, true, a, +1},
               {Quadrant::LowerRight, false, false, b, 0}, colour, line_type);
}

double YZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type) {
  return solve(f, {Quadrant::LowerLeft, true, true, a, -1},
               {Quadrant::LowerRight, false, true, b, 0}, colour, line_type);
}

double XZahyouKeisan(Form1& f, double a, double b, std::int32_t colour, std::uint8_t line_type) {
  return solve(f, {Quadrant::LowerLeft, true, false, a, -1},
               {Quadrant::UpperLeft, false, false, b, 0}, colour, line_type);
}

}  // namespace vn
