// The dimension picks the erase command uses; the dimension part of the program owns them and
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
// Splits the dimension code in Groopkk into SunpouShurui (code / 200) and SunpouBangou
// (code mod 200).
void SunpouBangouSet(Form1& f);

}  // namespace vn
