// The display commands the canvas drives: the window zoom (ZuumMode: armed by its button, the
// frame opened and closed by two middle clicks) and the drag pan with the left button held.
// The wheel steps and the fit to the drawing are model/zoom.h, called by the file commands too.
#pragma once

namespace vn {

struct Form1;

// "ズーム": arms the window zoom (not while a band is shown or the segment command runs).
void cmdzuum_GotFocus(Form1& f);
void cmdzuum_Click(Form1& f);

// The press while the zoom is armed: the press point is the frame's first corner.
void zoom_frame_corner(Form1& f, float x, float y);
// The release of the first middle click: the frame is shown, of no size yet.
void zoom_frame_start(Form1& f);
// The release of the second middle click: the view fits the frame.
void zoom_frame_end(Form1& f, float x, float y);

// A move with the left button held drags the view.
void drag_pan(Form1& f, float x, float y);

}  // namespace vn
