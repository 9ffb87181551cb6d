// The outlines of the pipe fittings, built in the piping point buffer HaikanTen.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Builds the outline of the fitting just registered on route element `element` in HaikanTen,
// turned and moved to its joint; false when no outline was built.
bool HaikanPoint(Form1& f, std::int16_t element);
// True for the fitting codes whose outline HaikanPoint builds (a refused one draws nothing).
bool OutlineBuilt(std::uint8_t code);

}  // namespace vn
