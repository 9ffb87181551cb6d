#include "nc/uncut_figures.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr double kJoin = 0.0008;  // end points this close meet, as the traces take them
constexpr double kCell = 0.01;
constexpr int kArcSteps = 16;
constexpr int kCircleSteps = 72;

// Points along the arc about c of radius r from angle a0 by the signed sweep (radians), without
// its start point.
void arc_points(std::vector<Vec2>& out, Vec2 c, double r, double a0, double sweep, int steps) {
  for (int k = 1; k <= steps; ++k) {
    const double a = a0 + sweep * k / steps;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

bool box_within(const OutlineBox& inner, const OutlineBox& outer) {
  return outer.xmin - kJoin <= inner.xmin && inner.xmax <= outer.xmax + kJoin &&
         outer.ymin - kJoin <= inner.ymin && inner.ymax <= outer.ymax + kJoin;
}

// Whether every point lies inside the part or on its outline, and one strictly inside: a figure
// drawn over the outline itself is no hole.
bool lies_inside(const std::vector<Vec2>& pts, const PartOutline& part) {
  bool strictly = false;
  for (const Vec2& p : pts) {
    const int side = outline_side(part.corners, p, kJoin);
    if (side < 0) return false;
    if (side > 0) strictly = true;
  }
  return strictly;
}

// End points of one colour merged where they meet.
class Joints {
 public:
  int At(std::int32_t colour, Vec2 p) {
    const auto cx = static_cast<std::int64_t>(std::floor(p.x / kCell));
    const auto cy = static_cast<std::int64_t>(std::floor(p.y / kCell));
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto it = cells_.find(key(colour, cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (const int n : it->second)
          if (std::fabs(pos[n].x - p.x) <= kJoin && std::fabs(pos[n].y - p.y) <= kJoin) return n;
      }
    }
    const int n = static_cast<int>(pos.size());
    pos.push_back(p);
    cells_[key(colour, cx, cy)].push_back(n);
    return n;
  }
  std::vector<Vec2> pos;

 private:
  struct Key {
    std::int32_t colour;
    std::int64_t x, y;
    bool operator==(const Key& o) const { return colour == o.colour && x == o.x && y == o.y; }
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::int64_t>()(k.x * 73856093 ^ k.y * 19349663 ^ k.colour);
    }
  };
  static Key key(std::int32_t colour, std::int64_t x, std::int64_t y) { return {colour, x, y}; }
  std::unordered_map<Key, std::vector<int>, Hash> cells_;
};

int root(std::vector<int>& up, int n) {
  while (up[n] != n) n = up[n] = up[up[n]];
  return n;
}

// The closed chains of plain lines and arcs in colours the path does not trace, each as the
// points it passes.
std::vector<std::vector<Vec2>> uncut_chains(const Form1& f) {
  auto traced = [](std::int32_t c) { return c == kYellow || c == kGreen || c == kMagenta; };
  struct Edge {
    int a, b;
    bool arc;
    std::int32_t index;
  };
  Joints joints;
  std::vector<Edge> edges;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiPlain || traced(f.SenIro[i])) continue;
    const Vec2 p{f.SenX1[i], f.SenY1[i]}, q{f.SenX2[i], f.SenY2[i]};
    if (std::fabs(p.x - q.x) <= kJoin && std::fabs(p.y - q.y) <= kJoin) continue;
    edges.push_back({joints.At(f.SenIro[i], p), joints.At(f.SenIro[i], q), false, i});
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != kJoutaiPlain || traced(f.EnIro[i]) || is_full_circle_entry(f, i)) continue;
    edges.push_back({joints.At(f.EnIro[i], {f.EnSX[i], f.EnSY[i]}),
                     joints.At(f.EnIro[i], {f.EnEX[i], f.EnEY[i]}), true, i});
  }
  const int nodes = static_cast<int>(joints.pos.size());
  std::vector<int> up(static_cast<std::size_t>(nodes)), degree(up.size(), 0);
  std::iota(up.begin(), up.end(), 0);
  for (const Edge& e : edges) {
    ++degree[static_cast<std::size_t>(e.a)];
    ++degree[static_cast<std::size_t>(e.b)];
    up[static_cast<std::size_t>(root(up, e.a))] = root(up, e.b);
  }
  // A component is one closed chain when each of its end points joins exactly two elements.
  std::vector<bool> open(up.size(), false);
  for (int n = 0; n < nodes; ++n)
    if (degree[static_cast<std::size_t>(n)] != 2) open[static_cast<std::size_t>(root(up, n))] = true;
  std::unordered_map<int, std::vector<Vec2>> chains;
  for (const Edge& e : edges) {
    const int r = root(up, e.a);
    if (open[static_cast<std::size_t>(r)]) continue;
    std::vector<Vec2>& pts = chains[r];
    pts.push_back(joints.pos[static_cast<std::size_t>(e.a)]);
    if (e.arc) {
      const std::int32_t i = e.index;
      const double s = f.EnKaishiKaku[i], t = f.EnShuuryouKaku[i];
      const double span = s > t ? t + 360 - s : t - s;
      const double mid = Radians(s + span / 2);
      pts.push_back({f.EnCX[i] + f.EnR[i] * std::cos(mid), f.EnCY[i] + f.EnR[i] * std::sin(mid)});
    }
  }
  std::vector<std::vector<Vec2>> out;
  out.reserve(chains.size());
  for (auto& [r, pts] : chains) out.push_back(std::move(pts));
  return out;
}

}  // namespace

PartOutline CircleOutline(double cx, double cy, double r) {
  PartOutline part;
  part.corners.push_back({cx + r, cy});
  arc_points(part.corners, {cx, cy}, r, 0, 2 * kPi, kCircleSteps - 1);
  part.box = outline_box(part.corners);
  return part;
}

std::vector<PartOutline> StoredPartOutlines(const Form1& f, long long count) {
  std::vector<PartOutline> parts;
  for (long long s = 0; s < count && s <= f.LoopStore.Capacity(); ++s) {
    const std::int32_t n = f.LoopStore.Jouhou[s].YousoKazu;
    const Slots<LoopRecord>& row = f.LoopStore.Rows[static_cast<std::size_t>(s)];
    PartOutline part;
    for (std::int32_t k = 0; k < n; ++k) {
      const LoopRecord& e = row[k];
      part.corners.push_back({e.HajimeX, e.HajimeY});
      if (e.Shurui != kLoopArc) continue;
      const std::int32_t a = e.Bangou;
      const Vec2 c{f.EnCX[a], f.EnCY[a]};
      const double a0 = std::atan2(e.HajimeY - c.y, e.HajimeX - c.x);
      const double a1 = std::atan2(e.OwariY - c.y, e.OwariX - c.x);
      // Travelled counter-clockwise when the element ends where its arc ends.
      const bool forward =
          std::fabs(e.OwariX - f.EnEX[a]) < kJoin && std::fabs(e.OwariY - f.EnEY[a]) < kJoin;
      double sweep = a1 - a0;
      if (forward) {
        while (sweep <= 0) sweep += 2 * kPi;
      } else {
        while (sweep >= 0) sweep -= 2 * kPi;
      }
      arc_points(part.corners, c, f.EnR[a], a0, sweep, kArcSteps);
      part.corners.pop_back();  // the end is the next element's start
    }
    if (part.corners.size() < 3) continue;
    part.box = outline_box(part.corners);
    parts.push_back(std::move(part));
  }
  return parts;
}

int UncutClosedFigures(const Form1& f, const std::vector<PartOutline>& parts) {
  if (parts.empty()) return 0;
  std::vector<std::vector<Vec2>> figures = uncut_chains(f);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t c = f.EnIro[i];
    if (f.EnJoutai[i] != kJoutaiPlain || !is_full_circle_entry(f, i) || f.EnR[i] <= 0) continue;
    if (c == kCyan || c == kGreen || c == kMagenta) continue;
    std::vector<Vec2> pts{{f.EnCX[i] + f.EnR[i], f.EnCY[i]}};
    arc_points(pts, {f.EnCX[i], f.EnCY[i]}, f.EnR[i], 0, 2 * kPi, 7);
    figures.push_back(std::move(pts));
  }
  int count = 0;
  for (const std::vector<Vec2>& pts : figures) {
    const OutlineBox b = outline_box(pts);
    for (const PartOutline& part : parts) {
      if (box_within(b, part.box) && lies_inside(pts, part)) {
        ++count;
        break;
      }
    }
  }
  return count;
}

}  // namespace vn
