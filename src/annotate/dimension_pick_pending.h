// The dimension picks and erasures the erase commands use; the dimension part of the program owns them and
// has not built them yet (see PENDING.md), except the split of a dimension code.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Empties the blanked selected-dimension list, finds the dimension at (x, y) and enters its
// code into the selected-dimension list (the code is also left in Groopkk); does nothing yet.
void SunpouKrickSentak(Form1& f, double x, double y);
// The first code of the selected-dimension list, 0 when the list is empty; 0 until the list
// exists.
std::int32_t Sunpou2ListTop(const Form1& f);
// The number of decimals typed in the digits box (1..5); 1 until the box is read.
std::uint8_t SunpouKetaGet(Form1& f);
// Enters every dimension that has lines or arcs in the drawing (states 200..1999) into the
// selected-dimension list; does nothing yet.
void SunpouZenSentak(Form1& f);
// Draws the number text of dimension (SunpouShurui, SunpouBangou) in the background colour,
// at the text height MojiTakasa, pen PenIro; does nothing yet.
void suujikakusaub(Form1& f);
// Splits the dimension code in Groopkk into SunpouShurui (code / 200) and SunpouBangou
// (code mod 200).
void SunpouBangouSet(Form1& f);

}  // namespace vn
