// Variables of neighbouring subsystems that the redraws, the extents, the zoom commands and the
// colour change read. Each moves to its own subsystem's state when that subsystem is built; until
// then they keep their start values (nothing on the canvas, no box focused).
#pragma once

#include <cstdint>

#include "state/slots.h"

namespace vn {

struct LoopElement {
  std::uint8_t Shurui = 0;  // 1 line, 2 arc
  std::int32_t Bangou = 0;  // index in its table
  // Where the traversal leaves the element (end) and enters it (start), and its line type.
  double OwariX = 0, OwariY = 0;
  double HajimeX = 0, HajimeY = 0;
  std::uint8_t Senshu = 0;
};
// One element of a traced outline or chain, in traversal order.
using LoopRecord = LoopElement;

struct DisplayNeighbourState {
  // Value boxes: the number (1..10) of the box that had the focus, 0 none.
  float TextFocusNo = 0;
  // Candidate placements of the typed rectangle.
  std::uint8_t PaternKouhoKazu = 0;
  double PaternKouhoNo = 0;
  // The move-rotate preview: centre and displacement.
  double KaitenChuusinX = 0, KaitenChuusinY = 0;
  double IdouDX = 0, IdouDY = 0;
  // Window selection: 線含 (5 on) and the frame test's answer.
  std::int16_t FukumMode = 0;
  std::int16_t WakuKoutenFlag = 0;
  // Centre of the extents of a group.
  double DaisyouChuusinX = 0, DaisyouChuusinY = 0;
  // The current traced outline.
  Slots<LoopElement> LoopGenzai;
  std::int32_t LoopKazu = 0;
  std::uint8_t LoopTojiFlag = 0;  // 1 when the traced chain closes
  // One-sheet development: the bend allowance read from Texty3.
  double KyokushinRyou = 0;
};

}  // namespace vn
