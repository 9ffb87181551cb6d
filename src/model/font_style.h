// The font a text routine makes from its width, height, angle and style number, for the canvas
// and the printer alike.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace vn {

// Height as given, width half the width argument (to the nearest whole number), escapement
// angle x 10 (the angle taken within one turn); the style's digits are flags: thousands x 100 the weight, hundreds 1 italic, tens
// not 0 underline, units 1 strike-out.
FontSpec FontTurnFont(const std::string& font_name, std::int32_t width, std::int32_t height,
                      std::int32_t angle, std::int16_t style);

}  // namespace vn
