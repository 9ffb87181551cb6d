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

// How far p lies from the part's edges: its outline, its cut-outs, its round holes, a disc's
// circle. Every edge bounds the part's material, so for a point off the material this is how
// far the material is.
inline double EdgeDistance(const Body& b, Vec2 p) {
  double d = 1e300;
  for (const auto& [c, r] : b.round_holes) d = std::min(d, std::fabs(distance(p, c) - r));
  if (b.outline.outer().empty()) return std::min(d, std::fabs(distance(p, b.centre) - b.radius));
  const SPoint q(p.x, p.y);
  d = std::min(d, sbg::distance(q, sbg::model::linestring<SPoint>(b.outline.outer().begin(),
                                                                 b.outline.outer().end())));
  for (const auto& inner : b.outline.inners())
    d = std::min(d, sbg::distance(q, sbg::model::linestring<SPoint>(inner.begin(), inner.end())));
  return d;
}

// How near the cuts may come to another part's material: the half kerf the leads keep, less
// what the program's three decimals may take off.
inline constexpr double kHalfKerf = 0.1 - 0.002;

// One contour the program must cut: a part's outline, cut-out or hole, by its box; `outer` when
// the part's material lies inside it.
struct Contour {
  double xmin, ymin, xmax, ymax;
  bool outer;
};

// The cuts of the program against the parts' true material, each as the back-plot plays it:
// - every contour of `contours` is cut once, by one cut that reaches all four sides of its box
//   (the leads of an inner one inside it);
// - the kerf lies in the scrap: the cut runs an outer contour counter-clockwise on the machines
//   that compensate to its right (codes 0-4), clockwise on the others, an inner contour or a
//   hole counter-clockwise on all (compensated to its left);
// - every point of every cut, pierce, leads and arcs included, keeps the half kerf from the
//   material of every part but the one it cuts, and the pierce from that one's too.
inline void ExpectCleanCuts(const std::vector<Move>& moves, const std::vector<Body>& bodies,
                            const std::vector<Contour>& contours, int code,
                            const std::string& what) {
  const std::vector<PeerCut> cuts = PeerCuts(moves);
  EXPECT_EQ(cuts.size(), contours.size()) << what << ": one cut for each contour";
  int failures = 0;
  std::vector<int> cut_of(contours.size(), 0);
  for (const PeerCut& c : cuts) {
    const Vec2 pierce{c.moves.front().x1, c.moves.front().y1};
    std::vector<Vec2> points{pierce};
    for (const Move& m : c.moves)
      for (const Vec2& p : MoveSamples(m)) points.push_back(p);
    // The contour this cut is: an inner one whose box is the box of the cut (its leads lie
    // inside it), else the smallest outer one whose box the cut reaches on all four sides.
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const Vec2& p : points) {
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    int which = -1;
    for (std::size_t k = 0; k < contours.size() && which < 0; ++k) {
      const Contour& t = contours[k];
      if (!t.outer && std::fabs(xmin - t.xmin) < 0.002 && std::fabs(xmax - t.xmax) < 0.002 &&
          std::fabs(ymin - t.ymin) < 0.002 && std::fabs(ymax - t.ymax) < 0.002)
        which = static_cast<int>(k);
    }
    for (std::size_t k = 0; k < contours.size() && which < 0; ++k) {
      const Contour& t = contours[k];
      if (!t.outer) continue;
      bool left = false, right = false, bottom = false, top = false;
      for (const Vec2& p : points) {
        left = left || std::fabs(p.x - t.xmin) < 0.002;
        right = right || std::fabs(p.x - t.xmax) < 0.002;
        bottom = bottom || std::fabs(p.y - t.ymin) < 0.002;
        top = top || std::fabs(p.y - t.ymax) < 0.002;
      }
      if (!(left && right && bottom && top)) continue;
      // Not a contour round it: that one's box lies outside the cut's on every side.
      if (xmin < t.xmin - 0.002 && xmax > t.xmax + 0.002 && ymin < t.ymin - 0.002 &&
          ymax > t.ymax + 0.002)
        continue;
      which = static_cast<int>(k);
    }
    if (which < 0) {
      ADD_FAILURE() << what << ": the cut pierced at (" << pierce.x << ", " << pierce.y
                    << ") is no whole contour";
      continue;
    }
    ++cut_of[static_cast<std::size_t>(which)];
    const Contour& t = contours[static_cast<std::size_t>(which)];
    // The sense it runs in: the signed area of its points.
    double area = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) area += cross(points[i], points[i + 1]);
    area += cross(points.back(), points.front());
    EXPECT_EQ(area > 0, !t.outer || code <= 4)
        << what << ": the contour (" << t.xmin << ", " << t.ymin << ")-(" << t.xmax << ", "
        << t.ymax << ") runs the wrong way round, its kerf in the part";
    // The part the cut belongs to: the one whose edge its longest move runs along.
    const Move* longest = &c.moves.front();
    auto length = [](const Move& m) {
      return m.arc() ? Dist(m.x1, m.y1, m.cx, m.cy) : Dist(m.x1, m.y1, m.x2, m.y2);
    };
    for (const Move& m : c.moves)
      if (length(m) > length(*longest)) longest = &m;
    const std::vector<Vec2> along = MoveSamples(*longest);
    const Vec2 mid = along[along.size() / 2];
    const Body* own = &bodies.front();
    for (const Body& b : bodies)
      if (EdgeDistance(b, mid) < EdgeDistance(*own, mid)) own = &b;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 p = points[i];
      for (const Body& b : bodies) {
        const bool in = InBody(b, p);
        const bool near = (&b != own || i == 0) && EdgeDistance(b, p) < kHalfKerf;
        if (!in && !near) continue;
        if (++failures <= 5)
          ADD_FAILURE() << what << ": the cut pierced at (" << pierce.x << ", " << pierce.y
                        << ") passes (" << p.x << ", " << p.y << ") "
                        << (in ? "inside " : "within the half kerf of ") << b.name << ", "
                        << EdgeDistance(b, p) << " from its edge";
        break;
      }
    }
  }
  for (std::size_t k = 0; k < contours.size(); ++k)
    EXPECT_EQ(cut_of[k], 1) << what << ": the contour (" << contours[k].xmin << ", "
                            << contours[k].ymin << ")-(" << contours[k].xmax << ", "
                            << contours[k].ymax << ") is cut " << cut_of[k] << " times";
  if (failures > 5) ADD_FAILURE() << what << ": " << failures - 5 << " more points too near";
}

}  // namespace vn::test
