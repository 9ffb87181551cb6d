// The drawing frame: an outer rectangle around the drawing with a title block and a parts list
// in its lower right corner, built as ordinary new lines and texts from the title-block data the
// table editor leaves.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;

// The menu item: the title-block entry of the table editor, then the frame around the drawing
// (or at the origin, as wide as the view, when nothing is drawn) and the view fitted to it.
void mnuWaku_Click(Form1& f);
// The frame with its lower left corner at (x0, y0), `width` wide and 0.6785 of that high.
void ZumenWakuSakusei(Form1& f, double x0, double y0, double width);
// The height that fits the trimmed text into `cells` half-width positions, at most `base`; 0 for
// an empty text. The trimmed text becomes the current text.
double WakuMojiTakasa(Form1& f, float base, const std::string& text, std::uint8_t cells);

}  // namespace vn
