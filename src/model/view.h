// The view: applying it to the canvas, the start view and the end of the window zoom.
#pragma once

#include <cstdint>

#include "state/view.h"

namespace vn {

struct Form1;

// Sets the canvas's user coordinate system from the view: upper-left corner
// (GamenCX - GamenHaba/2, GamenCY + GamenHi*GamenHaba/2), lower-right corner
// (GamenCX + GamenHaba/2, GamenCY - GamenHi*GamenHaba/2); x to the right, y upward.
void ApplyView(Form1& f);

// The start view, in the two steps the start-up takes around the layout of the controls:
// first ShokiHaba 300 and the canvas scaled to a view 300 wide about the origin, with GamenCX,
// GamenCY 0 and GamenHaba 300; after the layout GamenHaba 1.2 times that (360), GamenTakasa
// GamenHi times it, and the view applied. GamenHi and PixelHaba are set before.
void StartViewFirstScale(Form1& f);
void StartViewFinal(Form1& f);
// Both steps for a canvas of the given width in pixels and screen aspect (height / width).
void StartView(Form1& f, int canvas_width_px, float gamen_hi);

// The canvas's draw style (0 without a canvas): the line type a new solid block takes.
std::uint8_t CanvasDrawStyle(const Form1& f);

// Ends the window-zoom mode: ZuumMode 0, both zoom buttons back to light pink.
void ZuumReset(Form1& f);

}  // namespace vn
