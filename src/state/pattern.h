// The lines and arcs the pattern-parts dialog built, which the main window copies into the
// drawing when the dialog closes with "draw into the main drawing".
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// The kind of a pattern element (PatternElement::Shurui).
namespace PatternElementKind {
enum : std::int16_t { Arc = 0, Line = -1 };
static_assert(Arc == 0 && Line == -1);
}  // namespace PatternElementKind

struct PatternElement {
  std::int16_t Shurui = 0;  // PatternElementKind
  double X1 = 0;            // line start x, arc centre x
  double Y1 = 0;            // line start y, arc centre y
  double X2 = 0;            // line end x
  double Y2 = 0;            // line end y
  double Hankei = 0;        // arc radius
  double KaishiKaku = 0;    // arc start angle, degrees
  double ShuuryouKaku = 0;  // arc end angle, degrees
  double Iro = 0;           // colour
};

struct PatternState {
  // The candidate placements of the typed rectangle: how many there are (0 none shown) and the
  // one now chosen.
  std::uint8_t PaternKouhoKazu = 0;
  double PaternKouhoNo = 0;
  std::vector<PatternElement> PatYouso = std::vector<PatternElement>(1);  // entries 1..PatYousoKazu
  std::int32_t PatYousoKazu = 0;
};

}  // namespace vn
