// What the previews of the parts that sit on a cylindrical shell share (the manhole neck, the
// manhole pad and the visor): the shell's profile arc in point row 3 and the guide lines drawn
// from it, the arc at three places along the shell axis and the lines along the shell.
#pragma once

namespace vn {

struct Form1;
struct Form4;
struct PreviewStore;

// A square root whose argument may fall below zero only by rounding, as where a point computed
// to lie on a circle's end ends an ulp beyond it: that case gives 0, a clearly negative
// argument raises error 5. `scale` is the size the argument is the square of.
double RoundedRoot(double v, double scale);

// Point row 3, entries 0..48: the shell of radius `radius`, its axis at x = 0,
// z = -radius - drop, cut square to its axis, at equal angles from x = -(half_width + 50) to
// x = half_width + 50 (entry 24 on the shell's top line). Error 5, writing nothing, when the
// shell is narrower than that band.
void ShellProfileArc(PreviewStore& s, double radius, double drop, double half_width);

// The guide lines of the shell after the part: the kind's (13, 14 or 15) centre lines and arc at
// the middle, the lines along the shell and the arcs at both ends of them.
void ShellGuideLines(Form1& f, Form4& w, int kind);

}  // namespace vn
