// The text under a click, with the text's angle taken into account, loaded for editing or
// turned into strokes; and the colour number of the current text.
#pragma once

namespace vn {

struct Form1;

// Picks the first plain or grouped text whose box (byte length x height x 0.5 x width ratio
// long, one height below its origin, in the text's own axes) holds the click. In the text
// command it loads the text into the boxes for editing; in the text-outline command it turns
// it into strokes. After a miss the current-text variables hold the last text examined.
void MojiKrick(Form1& f, double x, double y);
// Shows the current text colour MojiIro as its colour number in Texty2 and colours Lbly2;
// a colour outside the seven leaves both alone.
void MojiIroHyouji(Form1& f);

}  // namespace vn
