// Writing a 20,000-line NC program through the writers' append routine, side by side with
// joining the same lines into one text in one pass (what the save does with them). The append
// looks for the first free line from its start line; it goes on from where its last search
// stopped, so the program costs about as much as the join. For reference, a search that starts
// at the start line every time is timed once.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "alternate.h"
#include "nc/nc_writers.h"
#include "state/nc_path.h"

namespace {

std::vector<std::string> program_lines() {
  std::vector<std::string> lines;
  lines.reserve(vn::kNcProgramMaxLines);
  for (long long i = 0; i < vn::kNcProgramMaxLines; ++i)
    lines.push_back("G01X" + vn::NcKeta3Set(0.125 * static_cast<double>(i)) + "Y" +
                    vn::NcKeta3Set(1000 - 0.05 * static_cast<double>(i)));
  return lines;
}

// The lines go in as a writer hands them over, each made for the program and moved in; the
// copies are made, and the program's lines freed, outside the timing, as the join's lines are
// made and kept outside its timing.
double append_all(const std::vector<std::string>& lines, std::size_t& written) {
  std::vector<std::string> made = lines;
  vn::Slots<std::string> gyou;
  const double s = vn::bench::Seconds([&] {
    gyou.Fresh(vn::kNcLineSlots);
    vn::NcProgramText t(gyou);
    for (std::size_t i = 0; i < 8; ++i) t.Set(static_cast<long long>(i), made[i]);
    for (std::size_t i = 8; i < made.size(); ++i) vn::NcGyouTsuika(t, std::move(made[i]));
    benchmark::DoNotOptimize(gyou.vec().data());
  });
  vn::NcProgramText t(gyou);
  written = static_cast<std::size_t>(t.Length());
  return s;
}

double join_all(const std::vector<std::string>& lines, std::size_t& bytes) {
  return vn::bench::Seconds([&] {
    std::string text;
    for (const std::string& l : lines) {
      text += l;
      text += "\r\n";
    }
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  });
}

// Every search from line 8, as a plain scan would do it.
double append_scanning_from_start(const std::vector<std::string>& lines) {
  return vn::bench::Seconds([&] {
    std::vector<std::string> gyou(static_cast<std::size_t>(vn::kNcLineSlots) + 1);
    for (std::size_t i = 0; i < 8; ++i) gyou[i] = lines[i];
    for (std::size_t i = 8; i < lines.size(); ++i) {
      std::size_t k = 8;
      while (k < gyou.size() && !gyou[k].empty()) ++k;
      if (k < gyou.size()) gyou[k] = lines[i];
    }
    benchmark::DoNotOptimize(gyou.data());
  });
}

void BM_NcProgramAppendAgainstJoin(benchmark::State& state) {
  const std::vector<std::string> lines = program_lines();
  vn::bench::ReportLoad(state);
  std::size_t written = 0, bytes = 0;
  std::vector<std::vector<double>> t;
  for (auto _ : state) {
    t = vn::bench::Alternate(
        15, {[&] { return append_all(lines, written); }, [&] { return join_all(lines, bytes); }});
  }
  if (written != lines.size()) state.SkipWithError("the append lost lines");
  state.counters["lines"] = static_cast<double>(written);
  state.counters["append_ms"] = 1000 * vn::bench::Median(t[0]);
  state.counters["join_ms"] = 1000 * vn::bench::Median(t[1]);
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  const double scan = append_scanning_from_start(lines);
  state.counters["scan_from_start_ms"] = 1000 * scan;
  state.counters["scan_from_start_ratio"] =
      vn::bench::Median(t[1]) > 0 ? scan / vn::bench::Median(t[1]) : 0;
}
BENCHMARK(BM_NcProgramAppendAgainstJoin)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
