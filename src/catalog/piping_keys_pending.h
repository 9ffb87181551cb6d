// Piping-palette services the Esc key calls; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Clears the fitting data of route element `element` of `count` (takes back the last fitting);
// does nothing yet.
void HaikanHensukesu(Form1& f, std::uint8_t element, std::uint8_t count);

}  // namespace vn
