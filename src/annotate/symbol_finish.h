// The finish symbol: one to four triangles standing with their points on an edge, or a wave for
// an unmachined surface, with the precision written beside it; and the conversion of points of
// a turned local frame into the drawing.
#pragma once

namespace vn {

struct Form1;

// World x and y of the local point (XL, YL) of the frame with origin (xl0, yl0) turned by s
// radians.
double LxtoWx(double s, double xl0, double yl0, double XL, double YL);
double LytoWy(double s, double xl0, double yl0, double XL, double YL);

// Places the symbol on the first line of the picked-line list at the foot of the click that
// picked it, standing on the side of the line where the click was (a click on the line counts
// as the right side).
void SiageKigouSet(Form1& f);
// Stores the symbol of kind SiageKazu and size SiageTakasa in the frame (s, x0, y0), the
// precision text when SiageSeido is above 0, and empties the picked-line list.
void SiageKigouPrint(Form1& f, double s, double x0, double y0);

// The values the three boxes of the command confirm with Enter: the size (taken above 0, to
// the nearest whole number), the kind (taken from 0 to 4) and the precision. The precision
// places the symbol: at marker 0 with angle 0 when a free point was clicked, else on the picked
// line; the markers are then cleared and the focus goes back to the size box. A negative
// precision is refused and the focus stays in its box.
void SiageKigouOokisa(Form1& f, double v);
void SiageKigouSuu(Form1& f, double v);
void SiageKigouChi(Form1& f, double v);

}  // namespace vn
