// The layout units of the program's forms: positions in twips and font sizes in points, turned
// into pixels at 96 dpi.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace vn {

// 1/1440 inch to pixels (15 twips a pixel).
inline int TwipsToPixels(int twips) { return twips / 15; }

// Points to pixels, to the nearest pixel.
inline int PointsToPixels(double pt) { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }

// A form's font of `pt` points.
inline FontSpec PointFont(std::string_view name, double pt, int weight = 400) {
  FontSpec s;
  s.name = std::string(name);
  s.height = PointsToPixels(pt);
  s.weight = weight;
  return s;
}

}  // namespace vn
