// Cost of building the main-window object with all its tables (the block array of solids alone
// is 10 MB): every scenario test and every start of the program builds one.
//
// What counts is the first construction in a fresh process: memory freed by an earlier Form1 of
// the same process is already paid for, so a loop in one process hides the cost of touching new
// pages. The first-construction figures come from fresh processes of this benchmark (the time,
// the pages first touched and the growth of the resident size), medians of several; beside them
// the empty start of the program's window (no drawing of note: an empty one opened once the window
// is up), and the loop for comparison.
//   bash scripts/bench.sh form1
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "files/iow_file.h"
#include "model/colors.h"
#include "program_run.h"
#include "state/form1.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 9;
constexpr char kFirstForm1[] = "--first-form1";

long resident_kb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long minor_faults() {
  rusage use{};
  ::getrusage(RUSAGE_SELF, &use);
  return use.ru_minflt;
}

// The child's part: one Form1, measured, reported on standard error.
int first_form1() {
  const long faults_at_main = minor_faults();
  const long kb0 = resident_kb();
  const long faults0 = minor_faults();
  const auto t0 = std::chrono::steady_clock::now();
  auto f = std::make_unique<vn::Form1>();
  benchmark::DoNotOptimize(f.get());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const long faults = minor_faults() - faults0;
  const long kb = resident_kb() - kb0;
  std::fprintf(stderr, "form1 %.4f ms %ld faults %ld kB %ld before\n", ms, faults, kb,
               faults_at_main);
  return 0;
}

void BM_FirstForm1InAFreshProcess(benchmark::State& state) {
  const fs::path self = fs::canonical("/proc/self/exe");
  std::vector<double> ms, faults, kb, before;
  bool failed = false;
  for (auto _ : state) {
    for (int i = 0; i < kRounds; ++i) {
      const vn::bench::ProgramRun run = vn::bench::RunProgram(self, {kFirstForm1}, {});
      double m = 0, fl = 0, k = 0, b = 0;
      if (std::sscanf(run.err.c_str(), "form1 %lf ms %lf faults %lf kB %lf before", &m, &fl, &k,
                      &b) != 4) {
        failed = true;
        std::fprintf(stderr, "%s\n", run.err.c_str());
        continue;
      }
      ms.push_back(m), faults.push_back(fl), kb.push_back(k), before.push_back(b);
    }
  }
  if (failed || ms.empty()) return state.SkipWithError("a fresh process did not report its Form1");
  state.counters["first_ms"] = vn::bench::Median(ms);
  state.counters["first_faults"] = vn::bench::Median(faults);
  state.counters["first_touched_kB"] = vn::bench::Median(faults) * (::sysconf(_SC_PAGESIZE) / 1024);
  state.counters["first_rss_growth_kB"] = vn::bench::Median(kb);
  state.counters["faults_before_main"] = vn::bench::Median(before);
}
BENCHMARK(BM_FirstForm1InAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program's window started empty: an empty drawing is opened once the window is up, and the
// program reports its start (up to its event loop) and ends.
void BM_EmptyStartOfTheWindow(benchmark::State& state) {
  const fs::path program = vn::bench::BuiltProgram();
  if (!fs::exists(program)) return state.SkipWithError("the program is not built");
  const fs::path folder =
      fs::temp_directory_path() / ("vornel-bench-form1-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path drawing = folder / "empty.iow";
  {
    auto f = std::make_unique<vn::Form1>();
    vn::IroTableSet(*f);
    f->FileMei = drawing.string();
    vn::IowFileHozon(*f);
  }
  std::vector<double> start, shown, wall, cpu, faults, peak;
  bool failed = false;
  for (auto _ : state) {
    for (int i = 0; i < kRounds; ++i) {
      const fs::path home = folder / "home";
      std::error_code ec;
      fs::remove_all(home, ec);
      fs::create_directories(home);
      std::vector<std::pair<std::string, std::string>> env{
          {"VORNEL_OPEN_TIMING", drawing.string()}, {"VORNEL_HOME", home.string()}};
      if (!::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM", "offscreen");
      const vn::bench::ProgramRun run = vn::bench::RunProgram(program, {}, env);
      const std::size_t at = run.err.rfind("start ");
      double s = 0, open = 0, sh = 0, total = 0, entities = 0;
      if (at == std::string::npos ||
          std::sscanf(run.err.c_str() + at, "start %lf open %lf shown %lf total %lf entities %lf",
                      &s, &open, &sh, &total, &entities) != 5) {
        failed = true;
        std::fprintf(stderr, "%s\n", run.err.c_str());
        continue;
      }
      start.push_back(s * 1000), shown.push_back(total * 1000), wall.push_back(run.wall * 1000);
      cpu.push_back(run.cpu * 1000), faults.push_back(static_cast<double>(run.minor_faults));
      peak.push_back(static_cast<double>(run.peak_kb));
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (failed || start.empty()) return state.SkipWithError("the program did not report its start");
  state.counters["start_ms"] = vn::bench::Median(start);
  state.counters["shown_ms"] = vn::bench::Median(shown);
  state.counters["process_ms"] = vn::bench::Median(wall);
  state.counters["process_cpu_ms"] = vn::bench::Median(cpu);
  state.counters["process_faults"] = vn::bench::Median(faults);
  state.counters["process_peak_kB"] = vn::bench::Median(peak);
}
BENCHMARK(BM_EmptyStartOfTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// Constructions in a loop of one process, for comparison: later ones reuse the memory the earlier
// ones freed.
void BM_Form1InALoop(benchmark::State& state) {
  for (auto _ : state) {
    auto f = std::make_unique<vn::Form1>();
    benchmark::DoNotOptimize(f.get());
  }
}
BENCHMARK(BM_Form1InALoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kFirstForm1) == 0) return first_form1();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
