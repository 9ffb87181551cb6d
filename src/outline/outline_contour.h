// The outline contour of the whole drawing, which the main window's keys build, turn and draw.
#pragma once

namespace vn {

struct Form1;

// The outline contour of the drawing, turned by 180 degrees about its centre, turned back about
// the origin, and drawn.
void GaikeiSakusei(Form1& f);
void GaikeiHantenChuusin(Form1& f);
void GaikeiHantenGenten(Form1& f);
void GaikeiPrint(Form1& f);

}  // namespace vn
