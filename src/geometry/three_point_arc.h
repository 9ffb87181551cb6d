// The arc through three points and the two line routines it is built on: the intersection of
// two lines given by angle and intercept, and the perpendicular bisector of two points. The arc
// is the arc builder of the whole program: the ellipse, the curves, the text strokes and the
// quadratic curve pieces hand it their points.
#pragma once

namespace vn {

struct Form1;

// Intersection of the lines (angle a1 degrees, intercept b1) and (a2, b2) into PenCX, PenCY;
// 10,000,000 in both when they are parallel (two verticals, or equal angles).
void KoutenKakudoSeppen(Form1& f, double a1, double b1, double a2, double b2);

// Perpendicular bisector of (x1, y1) and (x2, y2): the midpoint into PenCX, PenCY, its angle and
// intercept into NitoubunKaku, NitoubunSeppen; the four arguments become the ends of the
// bisector segment, as long as the two points are apart and centred on their midpoint.
void SuichokuNitoubunSen(Form1& f, double& x1, double& y1, double& x2, double& y2);

// Centre of the circle through marker slots 0 and 1 and (x, y) into PenCX, PenCY
// (10,000,000 in both when there is none); the points go into SakuzuX1..SakuzuY3 and the
// pen ends PenX1..PenY2 are working space.
void SantenEnChuushin(Form1& f, double x, double y);

// Stores the arc from marker slot 0 through marker slot 1 to (x, y) and clears the picks and the
// markers; or refuses it (collinear points, a radius of 1,000,000 or more, an arc flatter than
// 0.01) with its message in the prompt box and SantenEnkoNG = -1, leaving picks and markers.
// While DxfStockMode is -1 the arc goes through the DXF circle store.
void SantenEnko(Form1& f, double x, double y);

}  // namespace vn
