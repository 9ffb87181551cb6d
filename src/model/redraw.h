// The redraws of the canvas: the full redraw from the tables, the clear-and-redraw entries and
// the persistent redraw from the visible-index lists.
#pragma once

namespace vn {

struct Form1;

// Draws every entity of the four tables in the colour its state and the mark sets call for,
// with the overlay layers, and rebuilds the visible-index lists. Does not clear the canvas.
// A failing statement is skipped; the redraw always runs to its end.
void ZukeiZenPrint(Form1& f);
// Clears the canvas (the persistent image too), runs the full redraw with the persistent image
// off, and draws the print frame.
void SaigaCls(Form1& f);
// The public entry the other windows call: SaigaCls.
void SaigaSub(Form1& f);
// Clears the canvas with the persistent image on and repaints from the visible-index lists,
// with the same overlay layers; leaves the persistent image off.
void SaigaZen(Form1& f);
// The canvas's repaint event.
void Picmain_Paint(Form1& f);

}  // namespace vn
