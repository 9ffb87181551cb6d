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

}  // namespace vn
