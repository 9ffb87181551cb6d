// The canvas steps of the ellipse and of the curve through marked points, which belong to the
// construction geometry's curve commands.
#pragma once

namespace vn {

struct Form1;

// The ellipse command's press: exactly one of the three flags is true for the button pressed
// (all false for another button). The middle button takes the centre, the left button snaps the
// centre and then the ends of the two axes, the right button draws the ellipse once three
// points are marked.
void DaenClick(Form1& f, float x, float y, bool right, bool left, bool middle);
// The curve of the kind typed in Textx through the marked passing points (TsukatenKazu of them).
void TsukatenKyokusen(Form1& f);

}  // namespace vn
