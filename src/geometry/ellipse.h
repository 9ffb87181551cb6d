// The ellipse: drawn from a centre, the two whole axis lengths, the angle of the major axis and
// a number of pieces, each piece a circular arc through three points of the outline.
#pragma once

namespace vn {

struct Form1;

// The ellipse command's press (figure kind 8): exactly one of the three flags is true for the
// button pressed. The middle button takes the centre, the left button snaps the centre and then
// the ends of the two axes, the right button draws once three points are marked.
void DaenClick(Form1& f, float x, float y, bool right, bool left, bool middle);

// Draws the ellipse the value boxes describe (Textx, Texty the centre, Textx2 and Texty2 the
// whole axes, textk the major axis's angle in degrees, Textbun the piece count) over the
// parameter range DaenKaishiKaku..DaenShuuryouKaku (radians; a range whose end is not above its
// start wraps through 0). With the ellipse command it adds the two axes as centre lines.
void DaenStock(Form1& f);

// n pieces of the ellipse about (cx, cy) with half axes a, b turned by theta (radians), over
// the parameter range t0..t1.
void DaenEnkoBunkatsu(Form1& f, double cx, double cy, double a, double b, double theta, double t0,
                      double t1, int n);

// Centre of the circle through three points into PenCX, PenCY (10,000,000 in both when there is
// none); the pen ends PenX1..PenY2 are working space.
void SantenChuushin(Form1& f, double x1, double y1, double x2, double y2, double x3, double y3);

// One arc through three points in order along a curve, stored as it is (no checks); three points
// in a line (no centre) give the straight line from the first to the third.
void SantenEnkoStock(Form1& f, double x1, double y1, double x2, double y2, double x3, double y3);

}  // namespace vn
