// Whether the drawing changed since it was last saved. Every change of a table, text, dimension
// or solid raises the change count; every save of the drawing records it. The close question
// compares the two, so an edit that leaves the number of entities unchanged is not lost.
#pragma once

#include <cstdint>

namespace vn {

struct DrawingChangeState {
  std::uint64_t HenkouKaisuu = 0;       // raised by every change of the drawing
  std::uint64_t HozonHenkouKaisuu = 0;  // HenkouKaisuu at the last save
  std::uint64_t HozonKaisuu = 0;        // number of saves of the drawing in this run
};

// Called by every change of the drawing.
inline void ZukeiHenkou(DrawingChangeState& s) { ++s.HenkouKaisuu; }
// Called by every completed save of the whole drawing (not by backups or exports).
inline void ZukeiHozonZumi(DrawingChangeState& s) {
  s.HozonHenkouKaisuu = s.HenkouKaisuu;
  ++s.HozonKaisuu;
}
inline bool ZukeiHenkouAri(const DrawingChangeState& s) {
  return s.HenkouKaisuu != s.HozonHenkouKaisuu;
}

}  // namespace vn
