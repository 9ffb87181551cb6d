// Side-by-side timing for the benchmarks: the sides run in turn, one after the other in every
// round and in the reverse order in the next, so that a slow spell of the machine (other builds,
// a frequency change) falls on every side alike. A ratio is taken per round; its median is the
// figure and its lowest and highest are the spread.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sched.h>

#include "cpu_time.h"

namespace vn::bench {

inline double Seconds(const std::function<void()>& run) {
  const auto t0 = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The wall seconds of a run, its processor seconds (every thread) added to `cpu`.
inline double Seconds(const std::function<void()>& run, std::vector<double>& cpu) {
  const WallAndCpu t = Timed(run);
  cpu.push_back(t.cpu);
  return t.wall;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each side returns the seconds of one run (it may time itself, as a peer in another process
// does). Returns the seconds of every side, round by round.
inline std::vector<std::vector<double>> Alternate(
    int rounds, const std::vector<std::function<double()>>& sides) {
  std::vector<std::vector<double>> t(sides.size());
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < sides.size(); ++k) {
      const std::size_t i = r % 2 ? sides.size() - 1 - k : k;
      t[i].push_back(sides[i]());
    }
  }
  return t;
}

struct Ratio {
  double median = 0, low = 0, high = 0;
};

// The ratio of two sides round by round (how many times longer `slow` took than `fast`).
inline Ratio RatioOf(const std::vector<double>& slow, const std::vector<double>& fast) {
  std::vector<double> r;
  for (std::size_t i = 0; i < slow.size() && i < fast.size(); ++i)
    if (fast[i] > 0) r.push_back(slow[i] / fast[i]);
  if (r.empty()) return {};
  return {Median(r), *std::min_element(r.begin(), r.end()), *std::max_element(r.begin(), r.end())};
}

// The median of some timings with their lowest and highest.
inline Ratio Spread(const std::vector<double>& v) {
  if (v.empty()) return {};
  return {Median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// A spread of seconds in other units (1e3: milliseconds).
inline Ratio Scaled(const Ratio& r, double by) { return {r.median * by, r.low * by, r.high * by}; }

// Puts a ratio (or a spread) into the counters as name, name_low and name_high.
inline void Report(benchmark::State& state, const std::string& name, const Ratio& r) {
  state.counters[name] = r.median;
  state.counters[name + "_low"] = r.low;
  state.counters[name + "_high"] = r.high;
}

// The machine's load when the measurement starts, for the reader of the figures.
inline void ReportLoad(benchmark::State& state) {
  std::ifstream in("/proc/loadavg");
  double one = 0;
  if (in >> one) state.counters["load_1min"] = one;
}

// The processors the run was given (taskset -c 0,1 gives two), for the reader of the figures.
inline void ReportCores(benchmark::State& state) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0)
    state.counters["cores"] = static_cast<double>(CPU_COUNT(&set));
}

// Resident memory of this process in bytes: now, and the highest since the last ResetPeak.
inline long long ResidentBytes(const char* field = "VmRSS:") {
  std::ifstream in("/proc/self/status");
  std::string key;
  long long kb = -1;
  while (in >> key) {
    if (key == field) {
      in >> kb;
      break;
    }
    std::string rest;
    std::getline(in, rest);
  }
  return kb < 0 ? -1 : kb * 1024;
}
inline long long PeakResidentBytes() { return ResidentBytes("VmHWM:"); }
inline void ResetPeak() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

}  // namespace vn::bench
