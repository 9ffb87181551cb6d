// A setting of the chain traces held for a scope: while any hold of a kind is alive, the traces
// (and the passes built on them) go their other way. Holds of one kind nest; each outermost hold
// gets a number of its own (epoch), so that what a trace kept under one hold is never taken for
// what it kept under an earlier one.
#pragma once

namespace vn {

template <class Kind>
class LoopHold {
 public:
  LoopHold() {
    if (held_++ == 0) epoch_ = ++epochs_;
  }
  ~LoopHold() {
    if (--held_ == 0) epoch_ = 0;
  }
  LoopHold(const LoopHold&) = delete;
  LoopHold& operator=(const LoopHold&) = delete;

  // Whether a hold of this kind is alive.
  static bool held() { return held_ > 0; }
  // 0 when none is alive, else the number of the outermost one alive, new for each.
  static unsigned long long epoch() { return epoch_; }

 private:
  static inline int held_ = 0;
  static inline unsigned long long epoch_ = 0, epochs_ = 0;
};

}  // namespace vn
