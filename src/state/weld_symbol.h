// The buffers through which the welding-symbol and rail dialogs hand their figure to the main
// window: lines, arcs and texts in preview pixels relative to the dialog's reference origin,
// y downwards; and the further values the welding-symbol dialog hands over with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct WelRecord {
  double x = 0, y = 0;    // line start; arc centre; upper left corner of a text
  double x2 = 0, y2 = 0;  // line end
  double r = 0;           // arc radius
  double kaishi = 0;      // arc start angle, degrees, counter-clockwise on the screen
  double shuuryou = 0;    // arc end angle
  std::string text;
};

struct WeldSymbolBuffers {
  // Each list holds its elements in entries 0..count-1 and a zeroed spare at index count.
  std::vector<WelRecord> WelSen{1}, WelEn{1}, WelMoji{1};
  std::int32_t WelSenKazu = 0, WelEnKazu = 0, WelMojiKazu = 0;
  std::string WelComent, WelComentU, WelComentD;  // tail, above and below the reference line
  double WelHaba = 0;     // reference origin to symbol origin, preview pixels
  double WelTakasaU = 0;  // right-hand extents of the symbol above and below the line
  double WelTakasaD = 0;
  std::int32_t WelMaruU = 0, WelMaruD = 0;  // heights of the depth circles; 0 none
  double WelMaruUX = 0, WelMaruUY = 0, WelMaruDX = 0, WelMaruDY = 0;
  double WelGentenX = 0, WelGentenY = 0;  // the welding dialog's reference origin, pixels
};

}  // namespace vn
