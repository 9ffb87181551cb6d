// The state of the text and symbol commands that is not the current text itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vn {

struct TextSymbolState {
  std::string GazouFileMei;     // the picture or video the text command's right click shows
  // The finish symbol.
  std::uint8_t SiageKazu = 0;    // 0 wave, 1..4 number of triangles
  std::int16_t SiageTakasa = 0;  // size: the side of a triangle, the radius of the wave's arcs
  float SiageSeido = 0;          // precision written beside the symbol when above 0
  // The stroke font, codes 0..95 (SenMojiTableSet fills it).
  std::array<std::string, 96> SenMojiTable;
};

}  // namespace vn
