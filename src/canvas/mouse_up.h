// The release of a mouse button on the drawing canvas: ends a drag pan, starts and ends the
// rubber bands of frames and fences drawn by two middle clicks, and hands a finished frame to
// the zoom, the fence selection, the stretch, the window selection or the canvas image copy.
#pragma once

namespace vn {

struct Form1;

// The canvas's MouseUp event; button is the released button (1 left, 2 right, 4 middle), x and
// y in drawing units. A run-time error ends the event with the error box of the press.
void Picmain_MouseUp(Form1& f, int button, int shift, float x, float y);

}  // namespace vn
