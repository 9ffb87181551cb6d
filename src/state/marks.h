// Display variables of the marked sets: 0 no decision pending, 1 shown, 2 blanked.
#pragma once

#include <cstdint>

#include "state/kinds.h"

namespace vn {

// The display of a marked set (Sen2Flag .. Moji3Flag).
namespace MarkDisplay {
enum : std::int16_t { Undecided = 0, Shown = 1, Blanked = 2 };
static_assert(Undecided == 0 && Shown == 1 && Blanked == 2);
}  // namespace MarkDisplay

struct MarkState {
  // Selected sets (state 2).
  std::int16_t Sen2Flag = 0;
  std::int16_t En2Flag = 0;
  std::int16_t Ten2Flag = 0;
  std::uint8_t Moji2Flag = 0;
  // New sets (state 3).
  std::int16_t Sen3Flag = 0;
  std::int16_t En3Flag = 0;
  std::int16_t Ten3Flag = 0;
  std::int16_t Moji3Flag = 0;
  // Group members: new or picked (3001..3199) and selected (2001..2999).
  std::int16_t Groop3000Mode = 0;
  std::uint8_t Groop2000Mode = 0;
};

}  // namespace vn
