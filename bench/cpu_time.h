// Processor time beside wall time for the benchmarks: what a side cost the machine (every
// thread of this process, user and system) next to what the user waited for.
#pragma once

#include <time.h>

#include <chrono>
#include <functional>

namespace vn::bench {

// Seconds of processor time this process has used so far, every thread counted.
inline double ProcessCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct WallAndCpu {
  double wall = 0, cpu = 0;
};

// The wall time and this process's processor time of one run.
inline WallAndCpu Timed(const std::function<void()>& run) {
  const double c0 = ProcessCpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  run();
  WallAndCpu r;
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.cpu = ProcessCpuSeconds() - c0;
  return r;
}

}  // namespace vn::bench
