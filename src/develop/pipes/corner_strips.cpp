#include "develop/pipes/corner_strips.h"

#include <cmath>

#include "model/geometry.h"
#include "model/stores.h"
#include "state/form1.h"

namespace vn {

double distance_3d(Vec2 bottom, Vec2 top, double h) {
  const double dx = top.x - bottom.x, dy = top.y - bottom.y;
  return std::sqrt(dx * dx + dy * dy + h * h);
}

Vec2 outer_point(Vec2 p, double rp, Vec2 q, double rq, bool left) {
  if (rp == 0) return p;
  if (rq == 0) return q;
  double x = p.x, y = p.y;
  if (!EnEnKouten(p.x, p.y, q.x, q.y, rq, rp, left ? 1 : 0, x, y)) return p;
  return {x, y};
}

void triangulate_corner(const std::vector<Vec2>& bottom, const std::vector<Vec2>& top, double h,
                        double bottom_step, double top_step, bool left, std::vector<Vec2>& B,
                        std::vector<Vec2>& T) {
  const int n = static_cast<int>(bottom.size()) - 1;
  for (int i = 0; i < n; ++i) {
    const double diagonal = distance_3d(bottom[i], top[i + 1], h);
    T[i + 1] = outer_point(B[i], diagonal, T[i], top_step, left);
    B[i + 1] =
        outer_point(B[i], bottom_step, T[i + 1], distance_3d(bottom[i + 1], top[i + 1], h), left);
  }
}

Vec2 pipe_plan_offset(double r, double start, double turn, double sin_psi, double split) {
  const double p = r * (std::sin(start + turn) - std::sin(start)) / sin_psi;
  const double q = r * (std::cos(start) - std::cos(start + turn));
  const double c = std::cos(split), s = std::sin(split);
  return {p * c + q * s, q * c - p * s};
}

Vec2 pipe_strip_offset(double r, double start, double turn, double across, double tan_psi,
                       double edge) {
  const double g = r * (std::sin(start + turn) - std::sin(start)) / tan_psi;
  return {across * std::sin(edge) + g * std::cos(edge),
          across * std::cos(edge) - g * std::sin(edge)};
}

double pipe_strip_width(double r, double step) { return std::floor(10000 * r * step) / 10000; }

void store_strip_chain(Form1& f, const std::vector<Vec2>& B, const std::vector<Vec2>& T, int n) {
  auto line = [&f](Vec2 p, Vec2 q) { stock_line(f, p.x, p.y, q.x, q.y); };
  for (int j = 0; j + 2 <= n; j += 2) {
    line(B[j], T[j]);
    line(T[j], T[j + 1]);
    line(T[j + 1], B[j + 1]);
    line(B[j + 1], B[j + 2]);
  }
  line(B[n], T[n]);
}

}  // namespace vn
