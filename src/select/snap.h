// Object snap: a left click on the canvas turned into an exact point of the drawing. Each search
// leaves the number of points found in TenKensakuSu and the points in TenKensakuX/Y (first in
// slot 0), and writes the kind of point found into the status line.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The snap of the kind KrickShurui: 1 intersection, 2 end point, 3 midpoint or centre,
// 4 tangent, 5 existing point, 10 automatic (intersection, else point, else end point, else
// tangent); any other kind finds nothing.
void KrickTenKensaku(Form1& f, double x, double y);

void KoutenKensaku(Form1& f, double x, double y);  // intersection near the click
void SessenKensaku(Form1& f, double x, double y);  // tangent point, by the armed command
void CyutenKensaku(Form1& f, double x, double y);  // midpoint of a line, centre of a circle
void TantenKensaku(Form1& f, double x, double y);  // nearer end of a line or arc
void TenKensaku(Form1& f, double x, double y);     // existing point (and points of solids)
void Ten3DKensaku(Form1& f, double x, double y);   // 3D point block in the view of the click

// The status line of the main window.
void LblStatusSet(Form1& f, const std::string& text);

}  // namespace vn
