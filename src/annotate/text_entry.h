// The text box TextMoji: its lines, the encircled text, the colour typed for a text, and the
// erasing of the text being edited.
#pragma once

#include <cstdint>
#include <string>

#include "state/constants.h"

namespace vn {

struct Form1;
class TextBox;

// Stores the text of TextMoji inside a circle mark at the current origin, turned by `angle`
// degrees (taken to the nearest whole degree); the next origin goes below it.
void MaruMojiStock(Form1& f, double angle);
// Erases the text being edited (MojiHenshuuNo): state 0, and drawn once in the background
// colour at the origin of the third-point boxes, which wipes it from the canvas.
void MojiHenshuuKesu(Form1& f);
// Line i (from 0) of a multi-line box; "" past the last line.
std::string TextMojiGyou(const TextBox* box, int i);
// The number of lines of a multi-line box: an empty box has one.
int TextMojiGyouSu(const TextBox* box);

// The colour of the colour number typed in Texty2; a number outside 0..7 is an index error.
std::int32_t typed_text_colour(Form1& f);

}  // namespace vn
