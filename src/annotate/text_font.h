// The rotated text output of every surface (canvas, printer, dialog previews) and the
// single-stroke font of digits, capitals and a few signs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/font_style.h"
#include "platform/surface.h"

namespace vn {

// One glyph per code 0..95: comma-separated whole numbers read in pairs as the points of one
// polyline on a 4 x 8 grid (origin lower left, y up), ended by 99; "99" alone is no glyph.
using SenMojiGlyphs = std::array<std::string, 96>;

// Fills every entry of the stroke-font table.
void SenMojiTableSet(SenMojiGlyphs& table);

// Writes the text with its cell's upper left corner at pixel (x, y) of the target, turned by
// `angle` degrees counter-clockwise about that corner, in `colour` (which becomes the target's
// fore colour). Nothing is drawn without a target or with a font of no height.
void FontTurnOut(Surface* target, const std::string& text, const std::string& font_name,
                 std::int32_t width, std::int32_t height, std::int32_t angle, std::int16_t style,
                 std::int32_t colour, std::int32_t x, std::int32_t y);

}  // namespace vn
