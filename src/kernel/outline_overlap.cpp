#include "kernel/outline_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vn {

namespace {

double signed_area(const std::vector<Vec2>& r) {
  double s = 0;
  const std::size_t n = r.size();
  for (std::size_t i = 0; i < n; ++i) s += cross(r[i], r[(i + 1) % n]);
  return s / 2;
}

double segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double l2 = dot(d, d);
  double t = l2 > 0 ? dot(p - a, d) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return length(p - (a + d * t));
}

// The signed distance of p from the line through a and b (of length len), positive on its left.
double line_offset(Vec2 p, Vec2 a, Vec2 b, double len) { return cross(b - a, p - a) / len; }

bool apart(const OutlineBox& box, Vec2 a, Vec2 b, double tol) {
  return std::max(a.x, b.x) < box.xmin - tol || std::min(a.x, b.x) > box.xmax + tol ||
         std::max(a.y, b.y) < box.ymin - tol || std::min(a.y, b.y) > box.ymax + tol;
}

bool opposite(double d1, double d2, double tol) {
  return (d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol);
}

// Where p lies against r, and the edge of r nearest to it (edge i runs from corner i to i + 1).
int side_and_edge(const std::vector<Vec2>& r, Vec2 p, double tol, std::size_t& nearest) {
  bool in = false;
  double best = std::numeric_limits<double>::infinity();
  const std::size_t n = r.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = r[j], b = r[i];
    const double d = segment_distance(p, a, b);
    if (d < best) {
      best = d;
      nearest = j;
    }
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  if (best <= tol) return 0;
  return in ? 1 : -1;
}

// Whether a piece of a's outline runs inside b, or along b's outline with both insides on the
// same side of it. Each edge of a is cut at the corners of b that lie on it, so that no piece
// changes side: with no proper crossing between the outlines, b's outline meets an edge of a
// inside its length only at b's corners or along a common stretch.
bool outline_enters(const std::vector<Vec2>& a, double sense_a, const std::vector<Vec2>& b,
                    double sense_b, const OutlineBox& box_b, double tol) {
  const std::size_t n = a.size();
  std::vector<double> cuts;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a0 = a[i], a1 = a[(i + 1) % n];
    const Vec2 d = a1 - a0;
    const double len = length(d);
    if (len <= tol || apart(box_b, a0, a1, tol)) continue;
    cuts.assign({0.0, 1.0});
    for (const Vec2 v : b) {
      if (segment_distance(v, a0, a1) > tol) continue;
      const double t = dot(v - a0, d) / (len * len);
      if (t > 0 && t < 1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    const Vec2 inside_a = Vec2{-d.y, d.x} * (sense_a / len);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      if ((cuts[k + 1] - cuts[k]) * len <= 2 * tol) continue;
      const Vec2 mid = a0 + d * ((cuts[k] + cuts[k + 1]) / 2);
      std::size_t e = 0;
      const int s = side_and_edge(b, mid, tol, e);
      if (s > 0) return true;
      if (s < 0) continue;
      const Vec2 b0 = b[e], b1 = b[(e + 1) % b.size()];
      const Vec2 db = b1 - b0;
      const double lb = length(db);
      if (lb == 0) continue;
      // Along b's edge only when the two run parallel; a piece that merely ends near a corner of
      // b is judged by its neighbours.
      if (std::fabs(cross(d, db)) / (len * lb) > 1e-9) continue;
      const Vec2 inside_b = Vec2{-db.y, db.x} * (sense_b / lb);
      if (dot(inside_a, inside_b) > 0) return true;
    }
  }
  return false;
}

}  // namespace

OutlineBox outline_box(const std::vector<Vec2>& outline) {
  OutlineBox box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const Vec2 p : outline) {
    box.xmin = std::min(box.xmin, p.x), box.xmax = std::max(box.xmax, p.x);
    box.ymin = std::min(box.ymin, p.y), box.ymax = std::max(box.ymax, p.y);
  }
  return box;
}

int outline_side(const std::vector<Vec2>& outline, Vec2 p, double tol) {
  if (outline.empty()) return -1;
  std::size_t e = 0;
  return side_and_edge(outline, p, tol, e);
}

bool outline_insides_meet(const std::vector<Vec2>& a, const std::vector<Vec2>& b, double tol) {
  if (a.size() < 3 || b.size() < 3) return false;
  const double area_a = signed_area(a), area_b = signed_area(b);
  if (area_a == 0 || area_b == 0) return false;
  const OutlineBox box_a = outline_box(a), box_b = outline_box(b);
  if (box_a.xmax <= box_b.xmin + tol || box_b.xmax <= box_a.xmin + tol ||
      box_a.ymax <= box_b.ymin + tol || box_b.ymax <= box_a.ymin + tol)
    return false;
  const std::size_t n = a.size(), m = b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a0 = a[i], a1 = a[(i + 1) % n];
    const double la = length(a1 - a0);
    if (la <= tol || apart(box_b, a0, a1, tol)) continue;
    const OutlineBox edge_a{std::min(a0.x, a1.x), std::min(a0.y, a1.y), std::max(a0.x, a1.x),
                            std::max(a0.y, a1.y)};
    for (std::size_t j = 0; j < m; ++j) {
      const Vec2 b0 = b[j], b1 = b[(j + 1) % m];
      if (apart(edge_a, b0, b1, tol)) continue;
      const double lb = length(b1 - b0);
      if (lb <= tol) continue;
      if (opposite(line_offset(a0, b0, b1, lb), line_offset(a1, b0, b1, lb), tol) &&
          opposite(line_offset(b0, a0, a1, la), line_offset(b1, a0, a1, la), tol))
        return true;
    }
  }
  const double sa = area_a > 0 ? 1 : -1, sb = area_b > 0 ? 1 : -1;
  return outline_enters(a, sa, b, sb, box_b, tol) || outline_enters(b, sb, a, sa, box_a, tol);
}

}  // namespace vn
