// The command reset: brings whatever command is armed to a clean end, settles the marked
// entities, empties the pick lists and markers, hides the value boxes, restores the prompt box
// and the canvas pens, compacts the tables (with the undo snapshot) and shows the counts.
#pragma once

#include <cstdint>

#include "base/color.h"

namespace vn {

struct Form1;

// The back colour of the 3D build buttons when no build is armed.
inline constexpr std::int32_t kBlockButtonColour = 0xC0E0FF;

// The command reset (under its error trap).
void zukeibackcolorreset(Form1& f);
// The command reset as the commands that end themselves call it.
void RunCommandReset(Form1& f);

// Lines and circles drawn in the background colour become erased (state 0).
void HaikeiSenEnKesu(Form1& f);
// The scratch values the drawing commands keep between clicks become 0.
void SakuzuScratchClear(Form1& f);

}  // namespace vn
