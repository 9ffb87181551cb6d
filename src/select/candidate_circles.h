// The candidate circles of the constructions with several answers: up to eleven slots, of
// which only the highlighted one (SetsuEnKouhoNo) is on the canvas, red while there are
// alternatives. Shift cycles, Esc discards, and the next canvas press (or a snap button)
// stores the highlighted one.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Writes a candidate into slot n (0..10); draws nothing and leaves the counters alone.
void SetsuEnKouhoStock(Form1& f, double x, double y, double r, double colour, double start,
                       double end, std::int32_t n);
// Appends a full or partial circle in the current colour at slot SetsuEnKouhoKazu and counts
// it; false (nothing stored) when the eleven slots are full.
bool SetsuEnKouhoTsuika(Form1& f, double x, double y, double r, double start, double end);
// Zeroes every slot; count and highlighted slot 0.
void SetsuEnKouhoClear(Form1& f);
// Stores the highlighted candidate as a circle or arc in its colour (which becomes the current
// colour) and settles it at once; nothing when there are no candidates.
void SetsuEnKouhoKettei(Form1& f);
// Draws the highlighted candidate after a producer: slot SetsuEnKouhoNo with two or more, slot
// 0 with one, nothing with none.
void SetsuEnKouhoHyouji(Form1& f);

// Draws candidate circle `no`: in the current colour when it is the only one, red otherwise.
void SetsuEnKouhoPrint(Form1& f, int no);
// Draws candidate circle n in the background colour.
void SetsuEnKouhoKesu(Form1& f, int n);

}  // namespace vn
