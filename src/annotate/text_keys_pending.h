// Text and dimension services the main window's keys call; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Toggles the new-dimension list by Sunpou3Hyouji; does nothing yet.
void Sunpou3Kirikae(Form1& f);
// Toggles the provisional dimension of a kind and number; does nothing yet.
void SunpouKirikae(Form1& f, std::int16_t kind, std::int32_t number);

}  // namespace vn
