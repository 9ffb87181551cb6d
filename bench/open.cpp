// Opening a drawing of 10^6 lines in the program itself.
// First as a user does it: the program started with a 10^6-line DXF on its command line, from
// the process's start (the fork) to the window with the drawing drawn (the canvas's first paint
// after the start, reported by the program with VORNEL_TIME_SHOWN set), beside the empty start
// (no file) measured the same way; in turn, 5 rounds, medians and spread in seconds. Run it
// under Xvfb for the display path (xvfb-run -a -s "-screen 0 1920x1080x24"; the program then
// draws through xcb, "xcb" = 1), else it runs on the offscreen platform.
// Then the open step alone: the program is started with VORNEL_OPEN_TIMING naming the file,
// opens it once started and reports, when the canvas shows it, how long the open step took and
// how long the run took from its start. Once as DXF and once in the program's own format, in
// turn, 5 rounds; the counters are the medians and the spread (in seconds), and the wall time
// and the processor time (user and system, every thread) of the whole process.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/bench.sh open
// With VORNEL_BENCH_BASELINE naming another build of the program (the one before a change), it
// takes turns with this one on the same file in both measures, and the ratio of the medians
// (baseline / this) is reported beside them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "million_lines.h"
#include "program_run.h"
#include "state/form1.h"
#include "files/dxf/dxf.h"
#include "files/iow_file.h"
#include "model/colors.h"
#include "model/tables.h"

namespace {

namespace fs = std::filesystem;

constexpr long kLines = vn::bench::kMillionLines;

fs::path folder() {
  static const fs::path p =
      fs::temp_directory_path() / ("vornel-bench-open-" + std::to_string(::getpid()));
  fs::create_directories(p);
  return p;
}

// The same drawing in both formats.
void write_drawings(const fs::path& dxf, const fs::path& iow) {
  auto f = vn::bench::MillionLineDrawing();
  f->FileMei = dxf.string();
  vn::DxfFileHozon(*f);
  f->FileMei = iow.string();
  vn::IowFileHozon(*f);
}

// The platform the program draws through: the X server when there is one.
void platform_env(std::vector<std::pair<std::string, std::string>>& env) {
  if (::getenv("DISPLAY") != nullptr) env.emplace_back("QT_QPA_PLATFORM", "xcb");
  else if (!::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM", "offscreen");
}

// Seconds from the fork to the drawn window, the program's own count since main, the entities.
// The processor time (user and system, every thread) of the whole process.
struct Shown {
  double seconds = 0, in_program = 0, entities = 0, cpu = 0;
  bool ok = false;
};

// The other build to compare with, if one is named.
const char* baseline() {
  const char* b = ::getenv("VORNEL_BENCH_BASELINE");
  return b != nullptr && *b != '\0' ? b : nullptr;
}

fs::path program(bool base) { return base ? fs::path(baseline()) : vn::bench::BuiltProgram(); }

Shown start_program(const fs::path* drawing, bool base = false) {
  Shown r;
  const fs::path home = folder() / "home";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home);
  std::vector<std::pair<std::string, std::string>> env{{"VORNEL_TIME_SHOWN", "1"},
                                                       {"VORNEL_HOME", home.string()}};
  platform_env(env);
  std::vector<std::string> args;
  if (drawing != nullptr) args.push_back(drawing->string());
  const vn::bench::ProgramRun run =
      vn::bench::RunProgram(program(base), args, env, "shown ");
  const std::size_t at = run.err.rfind("shown ");
  r.ok = run.mark_at > 0 && at != std::string::npos &&
         std::sscanf(run.err.c_str() + at, "shown %lf entities %lf", &r.in_program,
                     &r.entities) == 2;
  r.seconds = run.mark_at;
  r.cpu = run.cpu;
  if (!r.ok) std::fprintf(stderr, "%s\n", run.err.c_str());
  return r;
}

void BM_StartWithAMillionLineDxfToTheDrawnWindow(benchmark::State& state) {
  const fs::path dxf = folder() / "lines.dxf", iow = folder() / "lines.iow";
  write_drawings(dxf, iow);
  vn::bench::ReportLoad(state);
  std::vector<Shown> with_file, empty;
  bool failed = false;
  std::vector<std::vector<double>> t;
  std::vector<std::function<double()>> sides{[&] {
                                                const Shown r = start_program(&dxf);
                                                failed = failed || !r.ok || r.entities < kLines;
                                                with_file.push_back(r);
                                                return r.seconds;
                                              },
                                              [&] {
                                                const Shown r = start_program(nullptr);
                                                failed = failed || !r.ok;
                                                empty.push_back(r);
                                                return r.seconds;
                                              }};
  if (baseline())
    sides.push_back([&] {
      const Shown r = start_program(&dxf, true);
      failed = failed || !r.ok || r.entities < kLines;
      return r.seconds;
    });
  for (auto _ : state) t = vn::bench::Alternate(5, sides);
  if (failed) {
    state.SkipWithError("the program did not report its drawn window (with the whole drawing)");
  } else {
    auto put = [&](const std::string& name, const std::vector<double>& s) {
      vn::bench::Report(state, name, vn::bench::Spread(s));
    };
    put("dxf_to_drawn_s", t[0]);
    put("empty_to_drawn_s", t[1]);
    if (baseline()) {
      put("baseline_dxf_to_drawn_s", t[2]);
      state.counters["baseline_over_this"] = vn::bench::Median(t[2]) / vn::bench::Median(t[0]);
    }
    std::vector<double> inside, cpu_file, cpu_empty;
    for (const Shown& r : with_file) inside.push_back(r.in_program), cpu_file.push_back(r.cpu);
    for (const Shown& r : empty) cpu_empty.push_back(r.cpu);
    state.counters["dxf_from_main_s"] = vn::bench::Median(inside);
    state.counters["dxf_process_cpu_s"] = vn::bench::Median(cpu_file);
    state.counters["empty_process_cpu_s"] = vn::bench::Median(cpu_empty);
    state.counters["xcb"] = ::getenv("DISPLAY") != nullptr ? 1 : 0;
  }
  std::error_code ec;
  fs::remove_all(folder(), ec);
}
BENCHMARK(BM_StartWithAMillionLineDxfToTheDrawnWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

struct Run {
  double open = 0, total = 0, wall = 0, cpu = 0;  // cpu: the process's user and system seconds
  double entities = 0;
  bool ok = false;
};

Run run_program(const fs::path& drawing, bool base = false) {
  Run r;
  const fs::path home = folder() / "home";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home);
  // A program folder of its own, fresh every round: the settings, the bend table and the undo
  // files of the benchmark's runs stay out of the build folder.
  std::vector<std::pair<std::string, std::string>> env{{"VORNEL_OPEN_TIMING", drawing.string()},
                                                       {"VORNEL_HOME", home.string()}};
  platform_env(env);
  const vn::bench::ProgramRun run = vn::bench::RunProgram(program(base), {}, env);
  r.wall = run.wall;
  r.cpu = run.cpu;
  const std::string& err = run.err;
  const std::size_t at = err.rfind("start ");
  double start = 0, shown = 0;
  r.ok = at != std::string::npos &&
         std::sscanf(err.c_str() + at, "start %lf open %lf shown %lf total %lf entities %lf",
                     &start, &r.open, &shown, &r.total, &r.entities) == 5;
  if (!r.ok) std::fprintf(stderr, "%s\n", err.c_str());
  return r;
}

void BM_OpenMillionLinesInTheProgram(benchmark::State& state) {
  const fs::path dxf = folder() / "lines.dxf", iow = folder() / "lines.iow";
  write_drawings(dxf, iow);
  vn::bench::ReportLoad(state);
  std::vector<Run> dxf_runs, iow_runs, baseline_runs;
  bool failed = false;
  auto side = [&](const fs::path& p, std::vector<Run>& runs, bool base = false) {
    return [&, p, base] {
      Run r = run_program(p, base);
      failed = failed || !r.ok || r.entities < kLines;
      runs.push_back(r);
      return r.open;
    };
  };
  std::vector<std::function<double()>> sides{side(dxf, dxf_runs), side(iow, iow_runs)};
  if (baseline()) sides.push_back(side(dxf, baseline_runs, true));
  for (auto _ : state) vn::bench::Alternate(5, sides);
  if (failed) {
    state.SkipWithError("the program did not report the open of the whole drawing");
  } else {
    auto put = [&](const std::string& name, const std::vector<Run>& runs) {
      std::vector<double> open, total, wall, cpu;
      for (const Run& r : runs)
        open.push_back(r.open), total.push_back(r.total), wall.push_back(r.wall),
            cpu.push_back(r.cpu);
      vn::bench::Report(state, name + "_open_s", vn::bench::Spread(open));
      state.counters[name + "_from_start_s"] = vn::bench::Median(total);
      state.counters[name + "_process_s"] = vn::bench::Median(wall);
      state.counters[name + "_process_cpu_s"] = vn::bench::Median(cpu);
    };
    put("dxf", dxf_runs);
    put("iow", iow_runs);
    if (baseline()) {
      put("baseline_dxf", baseline_runs);
      state.counters["baseline_over_this_open"] =
          state.counters["baseline_dxf_open_s"] / state.counters["dxf_open_s"];
    }
    state.counters["dxf_MB"] = static_cast<double>(fs::file_size(dxf)) / 1e6;
    state.counters["iow_MB"] = static_cast<double>(fs::file_size(iow)) / 1e6;
  }
  std::error_code ec;
  fs::remove_all(folder(), ec);
}
BENCHMARK(BM_OpenMillionLinesInTheProgram)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
