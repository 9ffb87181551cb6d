// A mouse move over the drawing canvas: the drag pan, the rubber bands (segment, tangent, trim
// fence, frame box) and the move previews following the cursor, and the cursor read-out.
#pragma once

namespace vn {

struct Form1;

// The canvas's MouseMove event; button is the set of held buttons (1 left, 2 right, 4 middle),
// x and y in drawing units. A run-time error ends the event with the error box of the press.
void Picmain_MouseMove(Form1& f, int button, int shift, float x, float y);

}  // namespace vn
