// How the traces find the entity that continues a chain. Each trace files the end points of
// every line and arc in an index as it begins and asks it at every step; checks and timings
// that compare that with the plain scan of both tables at every step hold a LoopStepScan while
// they trace. The program itself never holds one.
#pragma once

namespace vn {

class LoopStepScan {
 public:
  LoopStepScan();
  ~LoopStepScan();
  LoopStepScan(const LoopStepScan&) = delete;
  LoopStepScan& operator=(const LoopStepScan&) = delete;
  // Whether a LoopStepScan is alive.
  static bool held();
};

// While held, the lines and arcs of the drawing keep their places and the tables their bounds'
// contents (a pass that only traces and changes states, such as the automatic cutting path):
// the traces check the filed end points against the tables once, not on every trace. A trace
// that finds a table bound changed still checks and files anew.
class LoopPlacesHeld {
 public:
  LoopPlacesHeld();
  ~LoopPlacesHeld();
  LoopPlacesHeld(const LoopPlacesHeld&) = delete;
  LoopPlacesHeld& operator=(const LoopPlacesHeld&) = delete;
  // 0 when none is alive, else a number of the outermost one alive, new for each.
  static unsigned long long epoch();
};

// While held, no line or arc returns to the plain state but what an open trace puts back (a
// pass that takes the outlines out of the drawing one trace after another): Loopkset goes on
// looking for the next start where the last one was found, not from the first entity.
class LoopStartsOnward {
 public:
  LoopStartsOnward();
  ~LoopStartsOnward();
  LoopStartsOnward(const LoopStartsOnward&) = delete;
  LoopStartsOnward& operator=(const LoopStartsOnward&) = delete;
};

}  // namespace vn
