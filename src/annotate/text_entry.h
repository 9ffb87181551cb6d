// The text box TextMoji and what its keys place: every line of the box as a text entity, the
// encircled text, the text on the shelf of a leader, and the erasing of the text being edited.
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

// The events of TextMoji. Each traps run-time errors and shows them in a message box.
void TextMoji_KeyDown(Form1& f, int& key, int shift);
void TextMoji_KeyPress(Form1& f, int& key);
// Connects TextMoji's key events.
void WireTextMoji(Form1& f);

}  // namespace vn
