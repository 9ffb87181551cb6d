// SPLINE entities of a DXF file: the curve the file defines (its degree, knots, control points
// and weights) evaluated as it is, and drawn as the lines and arcs the drawing keeps.
#pragma once

#include <string>
#include <vector>

#include "files/dxf/dxf_ocs.h"
#include "kernel/nurbs.h"
#include "state/dxf.h"

namespace vn {

struct DxfEntity;

// How far the lines and arcs of a spline may lie from its curve. The fit is checked at points
// between those the pieces pass through, so it aims at less.
inline constexpr double kDxfSplineTolerance = 0.01;
inline constexpr double kDxfSplineFit = 0.004;
// The most pieces one spline is drawn in.
inline constexpr std::size_t kDxfSplineMostPieces = 200000;

struct DxfSplineRead {
  Nurbs2 curve;  // degree (71), knots (40), control points (10, 20), weights (41)
  std::vector<Vec2> fit;  // fit points (11, 21)
  long fit_count = 0;     // group 74 as a whole number
  bool degree_given = false;  // without group 71 the knots tell the degree
};
DxfSplineRead DxfReadSpline(const DxfEntity& e);

// The pieces of the curve given by control points, within kDxfSplineTolerance of it; false when
// the curve is not one the file can mean (a knot vector that does not fit its points and
// degree, a weight of 0, ...) or takes more than kDxfSplineMostPieces.
bool DxfSplinePieces(const Nurbs2& curve, std::vector<CurvePiece>& pieces);

// The arc of a piece, counter-clockwise from its start to its end as the stores take it.
DxfArc DxfPieceArc(const CurvePiece& piece);

}  // namespace vn
