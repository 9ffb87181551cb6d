/*
 * Turns a spline's group pairs into a curve and the curve into drawable pieces. The reader only
 * collects values; whether knots, points, weights and degree agree is checked when the pieces are
 * made. A piece's three points then give its arc.
 */
#include "files/dxf/dxf_spline.h"

#include <algorithm>
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "files/dxf/dxf.h"
#include "files/dxf/dxf_reader_internal.h"

namespace vn {

DxfSplineRead DxfReadSpline(const DxfEntity& e) {
  DxfSplineRead s;
  for (const DxfPair& p : e.pairs) {
    switch (p.code) {
      case 71: {
        const double d = DxfValue(p.value);
        // NaN fails both comparisons and becomes -1 like any value out of range, so the rounding
        // and cast only see 0 to 1000.
        s.curve.degree = d >= 0 && d <= 1000 ? static_cast<int>(std::lround(d)) : -1;
        s.degree_given = true;
        break;
      }
      case 74: s.fit_count = DxfWholeNumber(p.value); break;
      case 40: s.curve.knots.push_back(DxfValue(p.value)); break;
      case 41: s.curve.weights.push_back(DxfValue(p.value)); break;
      case 10: s.curve.points.push_back(Vec2{DxfValue(p.value), 0}); break;
      case 20:
        // The y belongs to the point the last group 10 opened; with no point yet it is dropped.
        if (!s.curve.points.empty()) s.curve.points.back().y = DxfValue(p.value);
        break;
      case 11: s.fit.push_back(Vec2{DxfValue(p.value), 0}); break;
      case 21:
        if (!s.fit.empty()) s.fit.back().y = DxfValue(p.value);
        break;
      default: break;  // group codes a spline does not use are skipped
    }
  }
  // Without its degree the knots tell it.
  if (!s.degree_given && s.curve.knots.size() > s.curve.points.size() + 1)
    s.curve.degree = static_cast<int>(s.curve.knots.size() - s.curve.points.size() - 1);
  // Weights that are all 1 make no rational curve: the same curve, evaluated the plain way.
  bool all_one = true;
  for (double w : s.curve.weights) all_one = all_one && w == 1;
  // A short list stays, such as three 1s for four points, so the mismatch is still there for
  // NurbsCheck.
  if (all_one && s.curve.weights.size() == s.curve.points.size()) s.curve.weights.clear();
  return s;
}

bool DxfSplinePieces(const Nurbs2& curve, std::vector<CurvePiece>& pieces) {
  // A curve refused here leaves the caller's pieces untouched.
  if (NurbsCheck(curve) != NurbsFault::None) return false;
  pieces = NurbsToPieces(curve, kDxfSplineFit, kDxfReach, kDxfSplineMostPieces);
  return !pieces.empty();
}

DxfArc DxfPieceArc(const CurvePiece& piece) {
  Vec2 c;
  if (!CircleThrough(piece.a, piece.m, piece.b, c)) return DxfArc{};
  DxfArc arc;
  arc.cx = c.x;
  arc.cy = c.y;
  arc.r = distance(c, piece.a);
  auto degrees = [&c](Vec2 p) { return DegreesWith(std::atan2(p.y - c.y, p.x - c.x), kFullPi); };
  // A left turn at m means counter-clockwise: (1,0), (0,1), (-1,0) gives cross 2 and angles 0 to
  // 180. The reverse order gives -2, and swapping the ends yields the same arc.
  const bool ccw = cross(piece.m - piece.a, piece.b - piece.m) > 0;
  arc.a0 = degrees(ccw ? piece.a : piece.b);
  arc.a1 = degrees(ccw ? piece.b : piece.a);
  return arc;
}

}  // namespace vn
