// The parts of a sheet as the test builds them (Boost.Geometry polygons with their holes, round
// parts and round holes as circles), and the check that what a cutting program cuts, as the
// independent back-plot plays it, never runs into a part's material: every pierce point, every
// lead-in, lead-out and closing arc lies in the scrap, and the contours themselves on the parts'
// edges.
#pragma once

#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "nc/nc_peer_cuts.h"

namespace vn::test {

namespace sbg = boost::geometry;
using SPoint = sbg::model::d2::point_xy<double>;
using SPolygon = sbg::model::polygon<SPoint>;

// One part's material: an outline with cut-outs, or a disc; round holes of either.
struct Body {
  std::string name;
  SPolygon outline;  // empty for a disc
  Vec2 centre;
  double radius = 0;
  std::vector<std::pair<Vec2, double>> round_holes;
  double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
};

inline Body OutlineBody(const std::string& name, const std::vector<Vec2>& corners,
                        const std::vector<std::vector<Vec2>>& cut_outs = {}) {
  Body b;
  b.name = name;
  for (const Vec2& p : corners) {
    sbg::append(b.outline.outer(), SPoint(p.x, p.y));
    b.xmin = std::min(b.xmin, p.x), b.xmax = std::max(b.xmax, p.x);
    b.ymin = std::min(b.ymin, p.y), b.ymax = std::max(b.ymax, p.y);
  }
  for (const std::vector<Vec2>& c : cut_outs) {
    b.outline.inners().emplace_back();
    for (const Vec2& p : c) sbg::append(b.outline.inners().back(), SPoint(p.x, p.y));
  }
  sbg::correct(b.outline);
  return b;
}
inline Body BoxBody(const std::string& name, double x0, double y0, double x1, double y1) {
  return OutlineBody(name, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}
inline Body DiscBody(const std::string& name, Vec2 c, double r) {
  Body b;
  b.name = name;
  b.centre = c;
  b.radius = r;
  b.xmin = c.x - r, b.xmax = c.x + r, b.ymin = c.y - r, b.ymax = c.y + r;
  return b;
}

// How far inside a part's material a point must lie to count as in it: the programs' words
// have three decimals.
inline constexpr double kInMaterial = 0.005;

// Whether p lies in the part's material by more than kInMaterial.
inline bool InBody(const Body& b, Vec2 p) {
  if (p.x < b.xmin || p.x > b.xmax || p.y < b.ymin || p.y > b.ymax) return false;
  for (const auto& [c, r] : b.round_holes)
    if (distance(p, c) < r + kInMaterial) return false;
  if (b.outline.outer().empty()) return distance(p, b.centre) < b.radius - kInMaterial;
  const SPoint q(p.x, p.y);
  if (!sbg::within(q, b.outline)) return false;
  double edge = sbg::distance(q, sbg::model::linestring<SPoint>(b.outline.outer().begin(),
                                                                b.outline.outer().end()));
  for (const auto& inner : b.outline.inners())
    edge = std::min(edge, sbg::distance(q, sbg::model::linestring<SPoint>(inner.begin(),
                                                                         inner.end())));
  return edge > kInMaterial;
}

// The points of a move to test: short moves (leads, arcs by a contour's entry) every 0.05,
// long straight moves (a contour's edges) at their ends only, arcs along their circles.
inline std::vector<Vec2> MoveSamples(const Move& m) {
  if (m.arc()) return ArcPoints(m, 1440);
  const Vec2 a{m.x1, m.y1}, b{m.x2, m.y2};
  const double len = distance(a, b);
  std::vector<Vec2> out;
  const int n = len <= 25 ? std::max(1, static_cast<int>(std::ceil(len / 0.05))) : 1;
  for (int k = 0; k <= n; ++k) out.push_back(a + (static_cast<double>(k) / n) * (b - a));
  return out;
}

// Every point of every cut the back-plot plays, and every pierce point, lies off every part's
// material; returns how many cuts were checked. `what` names the program in failures.
inline int ExpectCutsInScrap(const std::vector<Move>& moves, const std::vector<Body>& bodies,
                             const std::string& what, int max_failures = 5) {
  int failures = 0, cuts = 0;
  for (const PeerCut& c : PeerCuts(moves)) {
    ++cuts;
    std::vector<Vec2> points{{c.moves.front().x1, c.moves.front().y1}};
    for (const Move& m : c.moves)
      for (const Vec2& p : MoveSamples(m)) points.push_back(p);
    for (const Vec2& p : points) {
      for (const Body& b : bodies) {
        if (!InBody(b, p)) continue;
        if (++failures <= max_failures)
          ADD_FAILURE() << what << ": the cut pierced at (" << c.moves.front().x1 << ", "
                        << c.moves.front().y1 << ") passes (" << p.x << ", " << p.y
                        << ") inside " << b.name;
        break;
      }
    }
  }
  if (failures > max_failures)
    ADD_FAILURE() << what << ": " << failures - max_failures << " more points inside parts";
  return cuts;
}

}  // namespace vn::test
