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

}  // namespace vn
