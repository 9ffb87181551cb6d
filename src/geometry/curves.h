// The curves through passing points (figure kind 15): the points are the temporary markers in
// slots 0..TsukatenKazu-1, the kind is the number in Textx. Every kind ends as three-point arcs
// and straight lines in the drawing.
#pragma once

namespace vn {

struct Form1;
struct Vec2;

// The curve of the kind typed in Textx: 1 spline through the points, 2 chain of quadratic
// Bezier pieces, 3 uniform cubic B-spline over the points, 4 natural spline y(x), 5 Lagrange
// polynomial y(x). Fewer than two points, or another kind, do nothing.
void TsukatenKyokusen(Form1& f);

void TsukatenSpline(Form1& f);  // kind 1: at least three points
void TsukatenBezier(Form1& f);  // kind 2: 3..100 points (a closed set at least four)
// Kind 3; also the DXF reader's entry for splines given by control points (through the DXF
// stores while DxfStockMode is -1). More than 100 points only clear the markers.
void TsukatenBSplineEnko(Form1& f);
void TsukatenYSpline(Form1& f);   // kind 4: 4..100 points
// Kind 5: at most 100 points; two points of one x are refused with kLagrangeEqualX and the
// markers kept.
void TsukatenLagrange(Form1& f);
inline constexpr const char* kLagrangeEqualX = "x座標が同じ通過点があります。";

// One quadratic Bezier piece from (NijiX0, NijiY0) with control point (NijiX1, NijiY1) to
// (NijiX2, NijiY2), stored as five three-point arcs (a line where an arc is refused).
void NijiKyokusenStock(Form1& f);
// The same piece from a with control point b to c.
void quadratic_piece(Form1& f, const Vec2& a, const Vec2& b, const Vec2& c);

}  // namespace vn
