#include "solid/corners/plane_corner.h"

#include <cmath>

#include "base/numeric.h"

namespace vn {

bool PlaneCornerFind(const PlaneCornerLines& in, PlaneCornerEnds& out) {
  const double x3 = in.b1.x, y3 = in.b1.y, x4 = in.b2.x, y4 = in.b2.y;
  if (std::fabs(y3) == std::fabs(y4)) return false;

  const double xc = x4 - y4 * (x4 - x3) / (y4 - y3);
  out.corner = {xc, 0};
  // The end of A on the side of the pick remains.
  out.far_a = (std::fabs(xc) > 0 && xc > in.pick_a_x) ? in.a1 : in.a2;

  // Both ends of B on one side of A: the farther one; B crossing A: the end on the pick's side.
  const double y6 = in.pick_b_y;
  bool first;
  if (y3 > y4) {
    if (y4 > 0) first = true;
    else if (y3 <= 0) first = false;
    else first = y6 >= 0;
  } else {
    if (y3 > 0) first = false;
    else if (y4 <= 0) first = true;
    else first = y6 < 0;
  }
  out.far_b = first ? in.b1 : in.b2;
  return true;
}

bool BendIsStraight(double h) { return std::fabs(h) < 0.0001 || std::fabs(kPi - h) < 0.0001; }

std::string BendAngleText(double h) {
  // To the nearest thousandth: a right angle computed a hair short must read 90, not 89.999.
  return "曲がり角度" + ThousandthsText(Degrees(h)) + "度";
}

bool LobsterPolyline(double xc, double r, double h, int pieces, double e, Vec2 far_b,
                     std::vector<Vec2>& q) {
  const int s = pieces;
  const double m = h / (2.0 * s - 2);
  const double z = (r - e) * std::tan(m);
  q.assign(static_cast<std::size_t>(s) + 1, Vec2{});
  q[0] = {0, e};
  q[1] = {xc - r * std::tan(h / 2) + z, e};
  for (int k = 2; k <= s - 1; ++k) {
    const double a = 2 * m * (k - 1);
    q[k] = q[k - 1] + 2 * z * Vec2{std::cos(a), std::sin(a)};
  }
  q[s] = far_b + e * Vec2{-std::sin(h), std::cos(h)};
  return q[1].x >= 0;
}

bool WholeCount(double d) { return d >= 0 && d == std::floor(d); }

}  // namespace vn
