// Variables of neighbouring subsystems that the main window's key handlers read and write. Each
// moves to its own subsystem's state when that subsystem is built; until then they keep their
// start values (no nesting under way, no table editor, no 3D window).
#pragma once

#include <cstdint>

namespace vn {

struct KeyboardNeighbourState {
  // Nesting: the group of the figure being placed (a part when above 9), the raster cell of the
  // last fit, the placing angle, the part-table counts, and the stop flag of the automatic run.
  std::int16_t NestGroopBangou = 0;
  std::int16_t NestMasuX = 0, NestMasuY = 0;
  std::int32_t NestKaitenKaku = 0;
  std::int32_t NestZukeiKazu = 0;
  std::int32_t NestPartKazu = 0;
  std::int16_t NestJidouTeishi = 0;
  // Piping: a fitting is chosen on the palette.
  std::int16_t HaikanSentaku = 0;
  // The 3D window (what it shows and its size are in the development parameters): its colour
  // mode and the user's answer (-1 Y).
  std::int16_t View3DIroMode = 0;
  std::int16_t View3DKotae = 0;
};

}  // namespace vn
