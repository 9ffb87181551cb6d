// The colour an entity read from a file is stored with. DXF colour 7 is the foreground colour,
// white on a dark canvas and black on a light one; a colour read as the canvas background would
// leave the entity unseen, and the command reset erases lines and circles of the background
// colour (that is how the program blanks what it erases), so an entity read from a file never
// keeps the background colour.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// The colour that stands out from the canvas: black on a white canvas, white otherwise.
std::int32_t DxfForegroundColour(const Form1& f);
// `colour` as it is stored: the foreground colour where it equals the canvas background.
std::int32_t DxfShownColour(const Form1& f, std::int32_t colour);

// The colour rules of the reader, which the open dialog's preview shares so that it shows each
// entity in the colour the open gives it. A layer's colour number (its absolute value): the
// colour, or -1 for the numbers that leave the entity's default.
std::int32_t DxfLayerNumberColour(long c);
// An entity's own colour number (group 62) on a line; on a circle or arc, where the numbers
// that name no colour keep `current`; on a point; on a text.
std::int32_t DxfLineColour(long v);
std::int32_t DxfArcColour(long v, std::int32_t current);
std::int32_t DxfPointColour(long v);
std::int32_t DxfTextColour(long v);

}  // namespace vn
