// Progress of a long DXF read: past one second from the start of the read, its progress shows
// in the status line and window events run now and then, so that Esc can reach the program
// and stop the read.
#pragma once

#include <string>

#include "base/scoped_set.h"

namespace vn {

struct Form1;

// The clock of the progress display in seconds (DxfTokei when set, else the steady clock).
double DxfTokeiNow(Form1& f);

// One step of the read (the entity pass, the block placement) while it runs: the read counts
// as running (DxfYomikomiChu) from construction to destruction.
class DxfProgress {
 public:
  DxfProgress(Form1& f, std::string caption);
  ~DxfProgress();
  DxfProgress(const DxfProgress&) = delete;
  DxfProgress& operator=(const DxfProgress&) = delete;

  // Called once per entity with the share done (0 to 1). True when the read is to stop.
  bool Step(double done);
  // How many times a step has let the window's events run (which may change the window's state).
  unsigned EventRuns() const { return event_runs_; }

 private:
  Form1& f_;
  std::string caption_;
  unsigned calls_ = 0;
  double next_show_ = 0;
  bool shown_ = false;
  unsigned event_runs_ = 0;
  const ScopedSet<bool> running_;  // DxfYomikomiChu, put back as the step ends
};

}  // namespace vn
