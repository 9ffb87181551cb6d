#include "kernel/scrap_region.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "base/numeric.h"

namespace vn {

namespace {

constexpr double kTwoPiTurn = 2 * kFullPi;

// The point of segment c-d nearest to p.
Vec2 nearest_on(Vec2 p, Vec2 c, Vec2 d) {
  const Vec2 cd = d - c;
  const double len2 = dot(cd, cd);
  if (len2 == 0) return c;
  const double t = std::clamp(dot(p - c, cd) / len2, 0.0, 1.0);
  return c + t * cd;
}

// The arc's sweep from `from` to `to`, counter-clockwise, at most one turn, and its chords no
// further than `sag` from it: false when the radius or the angles are no numbers to lay.
bool arc_layout(double r, double from, double to, double sag, double& sweep, int& pieces) {
  if (!(r > 0) || !std::isfinite(r) || !std::isfinite(from) || !std::isfinite(to)) return false;
  sweep = to - from;
  while (sweep <= 0) sweep += kTwoPiTurn;
  if (sweep > kTwoPiTurn) sweep = kTwoPiTurn;
  // A chord of half-angle h lies r(1 - cos h) inside its arc.
  const double h = sag < r ? std::acos(1 - sag / r) : kTwoPiTurn / 8;
  pieces = std::clamp(static_cast<int>(std::ceil(sweep / (2 * h))), 4, 4096);
  return true;
}

// A cell's side in steps of an item's box.
constexpr double kBoxSteps = 250;
constexpr double kUnbounded = 1e300;

// The codes of an item's box from its sides in steps from the cell's corner, widened by a step:
// 0 below and 255 above stand for the side lying beyond the cell. (The casts cut towards zero:
// the low side down, the high side, a step up, to its ceiling or one more.)
std::uint8_t low_code(double lo) { return static_cast<std::uint8_t>(std::clamp(lo, 0.0, 254.0)); }
std::uint8_t high_code(double hi) {
  return static_cast<std::uint8_t>(std::clamp(hi + 1, 0.0, 255.0));
}
// The sides the codes stand for.
struct CodeSides {
  double low[256], high[256];
  constexpr CodeSides() : low(), high() {
    for (int c = 0; c < 256; ++c) {
      low[c] = c == 0 ? -kUnbounded : c - 1.0;
      high[c] = c == 255 ? kUnbounded : c + 1.0;
    }
  }
};
constexpr CodeSides kCodeSides;
double low_of(std::uint8_t c) { return kCodeSides.low[c]; }
double high_of(std::uint8_t c) { return kCodeSides.high[c]; }

// Whether the sides [lo, hi] (in steps) may meet the item's [c0, c1]; false only when they lie
// a step apart. A side that is no number meets everything.
bool may_meet(double lo, double hi, std::uint8_t c0, std::uint8_t c1) {
  return !(hi < low_of(c0) || lo > high_of(c1));
}

// Whether the segments a-b and c-d cross or touch.
bool segments_meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2* at) {
  const Vec2 r = b - a, s = d - c;
  const double den = cross(r, s);
  if (den == 0) return false;  // parallel: the end-point distances decide
  const double t = cross(c - a, s) / den, u = cross(c - a, r) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  if (at != nullptr) *at = c + u * s;
  return true;
}

}  // namespace

double SegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2* nearest) {
  Vec2 at;
  if (segments_meet(a, b, c, d, &at)) {
    if (nearest != nullptr) *nearest = at;
    return 0;
  }
  double best = 1e300;
  auto take = [&](double dist, Vec2 q) {
    if (dist < best) {
      best = dist;
      if (nearest != nullptr) *nearest = q;
    }
  };
  for (const Vec2 p : {a, b}) {
    const Vec2 q = nearest_on(p, c, d);
    take(distance(p, q), q);
  }
  for (const Vec2 p : {c, d}) take(distance(p, nearest_on(p, a, b)), p);
  return best;
}

void ScrapRegion::AddWall(Vec2 a, Vec2 b, bool material, std::int32_t owner) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
    return;
  // A wall that starts on the bits the last one ended on shares that end.
  if (ends_.empty() || std::memcmp(&ends_.back(), &a, sizeof a) != 0) ends_.push_back(a);
  if (ends_.size() >= kMaterialBit) throw std::length_error("too many walls in a scrap region");
  walls_.push_back({static_cast<std::uint32_t>(ends_.size() - 1) | (material ? kMaterialBit : 0U),
                    owner});
  ends_.push_back(b);
  indexed_ = false;
}

int ScrapRegion::ArcChords(double r, double from, double to, double sag) {
  double sweep = 0;
  int pieces = 0;
  return arc_layout(r, from, to, sag, sweep, pieces) ? pieces : 0;
}

void ScrapRegion::Reserve(std::size_t walls, std::size_t ends) {
  walls_.reserve(walls);
  ends_.reserve(ends);
}

void ScrapRegion::Clear() {
  walls_.clear();
  ends_.clear();
  indexed_ = false;
}

void ScrapRegion::AddArc(Vec2 centre, double r, double from, double to, bool material,
                         std::int32_t owner, double sag) {
  double sweep = 0;
  int pieces = 0;
  if (!arc_layout(r, from, to, sag, sweep, pieces)) return;
  // The radius turned piece by piece (one sine and cosine for the whole arc); the last point is
  // the arc's own end.
  const double step = sweep / pieces, c = std::cos(step), s = std::sin(step);
  Vec2 v{r * std::cos(from), r * std::sin(from)};
  Vec2 prev = centre + v;
  for (int k = 1; k <= pieces; ++k) {
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
    const Vec2 next = k < pieces ? centre + v
                                 : Vec2{centre.x + r * std::cos(from + sweep),
                                        centre.y + r * std::sin(from + sweep)};
    AddWall(prev, next, material, owner);
    prev = next;
  }
}

std::int32_t ScrapRegion::column(double x) const {
  return static_cast<std::int32_t>(std::clamp(std::floor((x - x0_) / cell_), 0.0,
                                               static_cast<double>(nx_ - 1)));
}
std::int32_t ScrapRegion::row(double y) const {
  return static_cast<std::int32_t>(std::clamp(std::floor((y - y0_) / cell_), 0.0,
                                               static_cast<double>(ny_ - 1)));
}

void ScrapRegion::index() const {
  if (indexed_) return;
  indexed_ = true;
  first_.clear();
  items_.clear();
  seen_.assign(walls_.size(), 0);
  stamp_ = 0;
  if (walls_.empty()) return;
  // Every end is some wall's.
  double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
  for (const Vec2 p : ends_) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const double span = std::max({xmax - xmin, ymax - ymin, 1e-6});
  const double per_side = std::clamp(std::sqrt(static_cast<double>(walls_.size()) / 2), 1.0, 512.0);
  cell_ = span / per_side;
  x0_ = xmin;
  y0_ = ymin;
  nx_ = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil((xmax - xmin) / cell_)) + 1);
  ny_ = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil((ymax - ymin) / cell_)) + 1);
  const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
  // The boxes hold while the rounding of coordinates this far from the origin stays well
  // within a step; beyond that every box stands for the whole cell.
  const double far = std::max({std::fabs(xmin), std::fabs(xmax), std::fabs(ymin), std::fabs(ymax)});
  const bool boxed = far / cell_ < 1e9;
  steps_ = kBoxSteps / cell_;
  // The cell of every end, worked out once (most ends are two walls'): a wall's cells are the
  // box of its two ends' cells, as the cell of a coordinate never falls as it grows. A side
  // has at most 514 cells, so a column and a row share a word.
  std::vector<std::uint32_t>& at = end_cells_;
  at.resize(ends_.size());
  for (std::size_t e = 0; e < ends_.size(); ++e)
    at[e] = static_cast<std::uint32_t>(column(ends_[e].x)) |
            static_cast<std::uint32_t>(row(ends_[e].y)) << 16;
  // take(cell, column, row) for each cell of wall k.
  auto each_cell = [&](std::size_t k, auto&& take) {
    const std::size_t from = walls_[k].from & ~kMaterialBit;
    const std::uint32_t p = at[from], q = at[from + 1];
    const auto nx = static_cast<std::size_t>(nx_);
    if (p == q) {
      take((p >> 16) * nx + (p & 0xFFFFU), p & 0xFFFFU, p >> 16);
      return;
    }
    const std::uint32_t i0 = std::min(p & 0xFFFFU, q & 0xFFFFU), i1 = std::max(p & 0xFFFFU, q & 0xFFFFU);
    const std::uint32_t j0 = std::min(p >> 16, q >> 16), j1 = std::max(p >> 16, q >> 16);
    for (std::uint32_t j = j0; j <= j1; ++j)
      for (std::uint32_t i = i0; i <= i1; ++i) take(j * nx + i, i, j);
  };
  // Two passes over the walls: how many each cell holds, then the walls themselves, laid from
  // the last so that each cell's count comes down to where its walls start, in their order.
  first_.assign(cells + 1, 0);
  for (std::size_t k = 0; k < walls_.size(); ++k)
    each_cell(k, [&](std::size_t c, std::uint32_t, std::uint32_t) { ++first_[c]; });
  for (std::size_t c = 1; c <= cells; ++c) first_[c] += first_[c - 1];
  items_.assign(static_cast<std::size_t>(first_[cells]), Item{});
  for (std::size_t k = walls_.size(); k-- > 0;) {
    const Wall w = wall(k);
    const double wx0 = std::min(w.a.x, w.b.x), wx1 = std::max(w.a.x, w.b.x);
    const double wy0 = std::min(w.a.y, w.b.y), wy1 = std::max(w.a.y, w.b.y);
    each_cell(k, [&](std::size_t c, std::uint32_t i, std::uint32_t j) {
      Item& it = items_[static_cast<std::size_t>(--first_[c])];
      it.wall = static_cast<std::int32_t>(k);
      if (!boxed) {
        it.x0 = it.y0 = 0;
        it.x1 = it.y1 = 255;
        return;
      }
      const double cx = x0_ + i * cell_, cy = y0_ + j * cell_;
      it.x0 = low_code((wx0 - cx) * steps_);
      it.x1 = high_code((wx1 - cx) * steps_);
      it.y0 = low_code((wy0 - cy) * steps_);
      it.y1 = high_code((wy1 - cy) * steps_);
    });
  }
}

template <class Visit>
void ScrapRegion::each_wall_in(std::int32_t i, std::int32_t j, double x0, double x1, double y0,
                               double y1, Visit&& visit) const {
  const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) +
                        static_cast<std::size_t>(i);
  const double cx = x0_ + i * cell_, cy = y0_ + j * cell_;
  const double sx0 = (x0 - cx) * steps_, sx1 = (x1 - cx) * steps_;
  const double sy0 = (y0 - cy) * steps_, sy1 = (y1 - cy) * steps_;
  for (std::int32_t n = first_[c]; n < first_[c + 1]; ++n) {
    const Item& it = items_[static_cast<std::size_t>(n)];
    if (!may_meet(sx0, sx1, it.x0, it.x1) || !may_meet(sy0, sy1, it.y0, it.y1)) continue;
    const std::int32_t k = it.wall;
    if (seen_[static_cast<std::size_t>(k)] == stamp_) continue;
    seen_[static_cast<std::size_t>(k)] = stamp_;
    visit(wall(static_cast<std::size_t>(k)));
  }
}

bool ScrapRegion::InMaterial(Vec2 p) const {
  index();
  if (walls_.empty() || p.x < x0_ || p.y < y0_ || p.x > x0_ + nx_ * cell_ ||
      p.y > y0_ + ny_ * cell_)
    return false;
  ++stamp_;
  bool inside = false;
  const std::int32_t i = column(p.x), j = row(p.y);
  // The ray goes the shortest way out of the grid: fewest cells, fewest walls.
  const std::int32_t to_right = nx_ - 1 - i, to_left = i, up = ny_ - 1 - j, down = j;
  const std::int32_t least = std::min({to_right, to_left, up, down});
  if (least == to_right || least == to_left) {
    const int dir = least == to_right ? 1 : -1;
    // A wall that does not reach across the ray's height cannot cross it.
    for (std::int32_t c = i; c >= 0 && c < nx_; c += dir)
      each_wall_in(c, j, -kUnbounded, kUnbounded, p.y, p.y, [&](const Wall& w) {
        if (!w.material || (w.a.y > p.y) == (w.b.y > p.y)) return;
        const double x = w.a.x + (p.y - w.a.y) * (w.b.x - w.a.x) / (w.b.y - w.a.y);
        if (dir > 0 ? x > p.x : x < p.x) inside = !inside;
      });
  } else {
    const int dir = least == up ? 1 : -1;
    for (std::int32_t r = j; r >= 0 && r < ny_; r += dir)
      each_wall_in(i, r, p.x, p.x, -kUnbounded, kUnbounded, [&](const Wall& w) {
        if (!w.material || (w.a.x > p.x) == (w.b.x > p.x)) return;
        const double y = w.a.y + (p.x - w.a.x) * (w.b.y - w.a.y) / (w.b.x - w.a.x);
        if (dir > 0 ? y > p.y : y < p.y) inside = !inside;
      });
  }
  return inside;
}

bool ScrapRegion::Clear(Vec2 a, Vec2 b, double clearance, std::int32_t* hit, Vec2* at,
                        const std::vector<std::int32_t>* exempt_owners, Vec2 exempt_at,
                        double exempt_radius, double exempt_clearance) const {
  index();
  if (walls_.empty()) return true;
  ++stamp_;
  double nearest = 1e300;
  bool clear = true;
  const std::int32_t i0 = column(std::min(a.x, b.x) - clearance);
  const std::int32_t i1 = column(std::max(a.x, b.x) + clearance);
  const std::int32_t j0 = row(std::min(a.y, b.y) - clearance);
  const std::int32_t j1 = row(std::max(a.y, b.y) + clearance);
  const double own_clearance =
      exempt_clearance >= 0 ? std::min(exempt_clearance, clearance) : clearance;
  // A wall further than the clearance from the segment's box is further from the segment (and
  // every piece of it further than the exempt clearance, which is no larger).
  const double bx0 = std::min(a.x, b.x) - clearance, bx1 = std::max(a.x, b.x) + clearance;
  const double by0 = std::min(a.y, b.y) - clearance, by1 = std::max(a.y, b.y) + clearance;
  for (std::int32_t j = j0; j <= j1; ++j) {
    for (std::int32_t i = i0; i <= i1; ++i) {
      each_wall_in(i, j, bx0, bx1, by0, by1, [&](const Wall& w) {
        auto against = [&](Vec2 c, Vec2 d, double limit) {
          Vec2 q;
          const double gap = SegmentDistance(a, b, c, d, &q);
          if (gap > limit) return;
          clear = false;
          if (gap <= nearest) {
            nearest = gap;
            if (hit != nullptr) *hit = w.owner;
            if (at != nullptr) *at = q;
          }
        };
        const bool exempt = exempt_owners != nullptr &&
                            std::find(exempt_owners->begin(), exempt_owners->end(), w.owner) !=
                                exempt_owners->end();
        if (!exempt) {
          against(w.a, w.b, clearance);
          return;
        }
        // Only the wall's pieces outside the exempt circle are held against the segment.
        const Vec2 d = w.b - w.a, f = w.a - exempt_at;
        const double qa = dot(d, d), qb = 2 * dot(f, d);
        const double qc = dot(f, f) - exempt_radius * exempt_radius;
        const double disc = qb * qb - 4 * qa * qc;
        if (qa == 0 || disc <= 0) {
          if (qc > 0) against(w.a, w.b, own_clearance);
          return;
        }
        const double root = std::sqrt(disc);
        const double t0 = (-qb - root) / (2 * qa), t1 = (-qb + root) / (2 * qa);
        if (t0 > 0) against(w.a, w.a + std::min(t0, 1.0) * d, own_clearance);
        if (t1 < 1) against(w.a + std::max(t1, 0.0) * d, w.b, own_clearance);
      });
    }
  }
  return clear;
}

std::vector<std::int32_t> ScrapRegion::OwnersNear(Vec2 p, double within,
                                                  const std::vector<std::int32_t>* among) const {
  index();
  std::vector<std::int32_t> out;
  if (walls_.empty()) return out;
  ++stamp_;
  const std::int32_t i0 = column(p.x - within), i1 = column(p.x + within);
  const std::int32_t j0 = row(p.y - within), j1 = row(p.y + within);
  for (std::int32_t j = j0; j <= j1; ++j)
    for (std::int32_t i = i0; i <= i1; ++i)
      each_wall_in(i, j, p.x - within, p.x + within, p.y - within, p.y + within,
                   [&](const Wall& w) {
        if ((among != nullptr &&
             std::find(among->begin(), among->end(), w.owner) == among->end()) ||
            std::find(out.begin(), out.end(), w.owner) != out.end())
          return;
        if (distance(p, nearest_on(p, w.a, w.b)) <= within) out.push_back(w.owner);
      });
  return out;
}

}  // namespace vn
