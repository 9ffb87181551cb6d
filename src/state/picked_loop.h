// The picked loop: a copy of a traced outline or chain that stays on the canvas while a command
// waits for more input, shown or blanked until it is ended.
#pragma once

#include <cstdint>

#include "state/loop_element.h"
#include "state/slots.h"

namespace vn {

// The display of the picked loop (LoopSentakFlag).
namespace LoopSentakFlag {
enum : std::uint8_t { None = 0, Shown = 1, Blanked = 2 };
static_assert(None == 0 && Shown == 1 && Blanked == 2);
}  // namespace LoopSentakFlag

struct PickedLoopState {
  // The kept elements 0..LoopKazu - 1 (the offset commands build their elements here too).
  Slots<LoopElement> LoopHozonList;
  // 0 no picked loop, 1 shown, 2 blanked (its members are erased when it is ended).
  std::uint8_t LoopSentakFlag = 0;
};

}  // namespace vn
