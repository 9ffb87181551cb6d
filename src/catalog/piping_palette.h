// The piping palette: the fittings placed along a pipe route.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Clears the fitting data of route element `element` of `count` (takes back the last fitting).
void HaikanHensukesu(Form1& f, std::uint8_t element, std::uint8_t count);
// Releases the pipe-route table and closes the piping palette.
void HaikanPaletteClose(Form1& f);

}  // namespace vn
