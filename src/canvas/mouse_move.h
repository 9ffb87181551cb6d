// A mouse move over the drawing canvas: the drag pan, the rubber bands (segment, tangent, trim
// fence, frame box) and the move previews following the cursor, and the cursor read-out.
#pragma once

namespace vn {

struct Form1;

// The canvas's MouseMove event; button is the set of held buttons (1 left, 2 right, 4 middle),
// x and y in drawing units. A run-time error ends the event with the error box of the press.
void Picmain_MouseMove(Form1& f, int button, int shift, float x, float y);

// Erases the segment band or the trim fence when one is shown (GomuMode 10); GomuMode 0 then.
void GomuSenKesu(Form1& f);
// Draws the tangent band of the segment command for the band point (px, py) with the inverting
// pen: from the tangent point on the picked circle; with Ctrl the snapped tangent (15 degree
// steps) goes into line entry 0.
void SessenGomuSen(Form1& f, double px, double py);

}  // namespace vn
