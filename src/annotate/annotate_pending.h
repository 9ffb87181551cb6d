// Dimension services the file commands call that are not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Ends the provisional dimension of a kind; does nothing yet.
void SunpouKariKettei(Form1& f, std::int16_t kind, std::uint8_t display_state);
// Redraws every used dimension and stores its graphics; does nothing yet.
void sunpouallhyoji(Form1& f);

}  // namespace vn
