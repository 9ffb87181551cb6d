// Plane B-spline curves of any degree over any knot vector, rational where weights are given
// (NURBS), as exchange files define them; and their approximation by the lines and three-point
// arcs a drawing keeps.
#pragma once

#include <cstddef>
#include <vector>

#include "kernel/vec.h"

namespace vn {

struct Nurbs2 {
  int degree = 3;
  std::vector<double> knots;    // points.size() + degree + 1 of them, never decreasing
  std::vector<Vec2> points;     // the control points
  std::vector<double> weights;  // one per control point, all positive; empty: all 1
};

// What keeps a curve from being evaluated as given.
enum class NurbsFault {
  None,
  Degree,      // below 1, or not below the number of control points
  KnotCount,   // not the number of control points plus the degree plus 1
  KnotOrder,   // a knot below the one before it, or no number
  NoDomain,    // the curve's parameter range [knots[degree], knots[n]] is empty
  Weight,      // a weight of 0 or less, or no number; or not one per control point
  NotFinite,   // a control point that is no number
};
[[nodiscard]] NurbsFault NurbsCheck(const Nurbs2& c);

// The parameter range of a sound curve.
[[nodiscard]] double NurbsStart(const Nurbs2& c);
[[nodiscard]] double NurbsEnd(const Nurbs2& c);

// The point at parameter t (clamped to the range) by de Boor's algorithm, in homogeneous
// coordinates where the curve is rational. The curve must be sound (NurbsCheck).
[[nodiscard]] Vec2 NurbsPoint(const Nurbs2& c, double t);

// One piece of an approximation: the straight line from a to b, or the arc from a through m to
// b.
struct CurvePiece {
  Vec2 a, m, b;
  bool arc = false;
};

// The centre of the circle through a, m and b; false when they lie on a line.
[[nodiscard]] bool CircleThrough(Vec2 a, Vec2 m, Vec2 b, Vec2& centre);

// Lines and three-point arcs, in the curve's order, that stay within `tolerance` of the curve
// (checked at points between the ones the pieces pass through; each knot span is fitted on its
// own, so a corner at a repeated knot is kept), no arc of a radius beyond max_radius. Empty
// when the curve would take more than max_pieces, or when it is not sound.
[[nodiscard]] std::vector<CurvePiece> NurbsToPieces(const Nurbs2& c, double tolerance,
                                                    double max_radius, std::size_t max_pieces);

}  // namespace vn
