// How the traces find the entity that continues a chain. Each trace files the end points of
// every line and arc in an index as it begins and asks it at every step; checks and timings
// that compare that with the plain scan of both tables at every step hold a LoopStepScan while
// they trace. The program itself never holds one.
#pragma once

#include "outline/loop_hold.h"

namespace vn {

using LoopStepScan = LoopHold<struct LoopStepScanKind>;

// While held, the lines and arcs of the drawing keep their places and the tables their bounds'
// contents (a pass that only traces and changes states, such as the automatic cutting path):
// the traces check the filed end points against the tables once, not on every trace. A trace
// that finds a table bound changed still checks and files anew.
using LoopPlacesHeld = LoopHold<struct LoopPlacesHeldKind>;

// While held, no line or arc returns to the plain state but what an open trace puts back (a
// pass that takes the outlines out of the drawing one trace after another): Loopkset goes on
// looking for the next start where the last one was found, not from the first entity.
using LoopStartsOnward = LoopHold<struct LoopStartsOnwardKind>;

}  // namespace vn
