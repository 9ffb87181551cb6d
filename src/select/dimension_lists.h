// The two lists of dimension codes the multi-dimension commands keep, each with its display
// state (0 none, 1 shown, 2 blanked): the selected dimensions (picked by a click, a selection
// window or select-all) and the new dimensions (committed while the dimension scale, move and
// stretch build their results). Also the pick test: which dimension lies under a click.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Adds a code to the selected-dimension list (with the point found inside a selection frame
// and its point code); codes below 200, codes already listed and a full list are ignored.
void Sunpou2Stock(Form1& f, std::int32_t code, double x, double y, double point_code);
// Takes the first entry equal to the code out of the selected-dimension list.
void Sunpou2Nozoku(Form1& f, std::int32_t code);
// Empties the selected-dimension list (its display state is not touched).
void Sunpou2Clear(Form1& f);
// Adds kind * 200 + number to the new-dimension list.
void Sunpou3Stock(Form1& f, std::int16_t kind, std::int32_t number);
// Empties the new-dimension list.
void Sunpou3Clear(Form1& f);
// Toggles the display of the selected (new) dimensions: shown -> blanked -> shown. Every toggle
// clears the armed dimension kind.
void Sunpou2Kirikae(Form1& f);
void Sunpou3Kirikae(Form1& f);
// Ends the selected (new) dimension list: when it is blanked its dimensions are deleted.
void Sunpou2Kesu(Form1& f);
void Sunpou3Kesu(Form1& f);
// Adds every dimension that has a line or an arc in the drawing.
void SunpouZenSentak(Form1& f);
// Ends the previous selection and makes the dimension under the click the selected one.
void SunpouKrickSentak(Form1& f, double x, double y);
// Leaves the code of the dimension under the click in Groopkk, 0 when none; a line hit is also
// left in SenKouho slot 0.
void SunpouKensaku(Form1& f, double x, double y);
// The first code of the selected-dimension list, 0 when it is empty.
std::int32_t Sunpou2ListTop(const Form1& f);
// The number text a record shows when measured for a pick, with k decimals.
std::int32_t SunpouKensakuMojiSu(double value, int k);

}  // namespace vn
