// Text and dimension services the main window's keys call; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Deletes the text being edited (MojiHenshuuNo) and blanks it on the canvas; does nothing yet.
void MojiHenshuuKesu(Form1& f);
// Stores the current text inside a circle mark at `angle`; does nothing yet.
void MaruMojiStock(Form1& f, std::int32_t angle);
// Toggles the new-dimension list by Sunpou3Hyouji; does nothing yet.
void Sunpou3Kirikae(Form1& f);
// Toggles the provisional dimension of a kind and number; does nothing yet.
void SunpouKirikae(Form1& f, std::int16_t kind, std::int32_t number);

}  // namespace vn
