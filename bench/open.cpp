// Opening a drawing of 10^6 lines in the program itself, as a user waits for it, in files of
// three writers: the program's own DXF, a DXF written by ezdxf (/usr/bin/python3, release 2000
// with handles, a layer table and full-precision numbers, the same lines as the program's; it
// writes it once per machine, about a minute, and the file is kept in the temporary folder),
// and the program's own format.
// First as a user does it: the program started with the DXF on its command line, from the
// process's start (the fork) to the window with the drawing drawn (the canvas's first paint
// after the start, reported by the program with VORNEL_TIME_SHOWN set), beside the empty start
// (no file) measured the same way; in turn, 5 rounds. The counters are the medians and spread
// in seconds of the wall time to the drawn window and, beside it, of the processor time of the
// whole process (user and system, every thread), and what each file adds to the empty start in
// both (the median of the rounds' differences, with their spread). Run it under Xvfb for the
// display path (xvfb-run -a -s "-screen 0 1920x1080x24"; the program then draws through xcb,
// "xcb" = 1), else it runs on the offscreen platform.
// Then the open step alone: the program is started with VORNEL_OPEN_TIMING naming the file,
// opens it once started and reports, when the canvas shows it, how long the open step took and
// how long the run took from its start. Each of the three files in turn, 5 rounds; the counters
// are the medians and the spread (in seconds) of the open step, and of the wall time and the
// processor time (user and system, every thread) of the whole process, side by side.
// The comparisons are of the program with itself (the empty start, its own format): no other
// reader runs here (bench/dxf times the reader beside dxflib and ezdxf). The program reads a DXF
// and draws the canvas on helper threads beside the window's own, as many as the processors
// allow within its own limits; the processor time beside the wall time shows how much of the
// machine it kept busy.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/bench.sh open
// With VORNEL_BENCH_BASELINE naming another build of the program (the one before a change), it
// takes turns with this one on the program's DXF in both measures, and the ratio of the medians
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

// The same drawing in both of the program's formats.
void write_drawings(const fs::path& dxf, const fs::path& iow) {
  auto f = vn::bench::MillionLineDrawing();
  f->FileMei = dxf.string();
  vn::DxfFileHozon(*f);
  f->FileMei = iow.string();
  vn::IowFileHozon(*f);
}

// The lines of MillionLineDrawing (the same generator, number for number) written by ezdxf as
// another program writes them, each line in the colour number of its colour.
const char kEzdxfLines[] =
    "import sys, math, ezdxf\n"
    "path, n = sys.argv[1], int(sys.argv[2])\n"
    "doc = ezdxf.new('R2000')\n"
    "msp = doc.modelspace()\n"
    "aci = (7, 1, 2, 3, 4, 5)\n"
    "seed = 11\n"
    "def nxt():\n"
    "    global seed\n"
    "    seed = (seed * 1103515245 + 12345) & 0xFFFFFFFF\n"
    "    return ((seed >> 8) % 1000000) / 1000000.0\n"
    "for i in range(1, n + 1):\n"
    "    x = nxt() * 4000\n"
    "    y = nxt() * 3000\n"
    "    a = nxt() * 6.283185307179586\n"
    "    length = 1 + nxt() * 50\n"
    "    msp.add_line((x, y), (x + length * math.cos(a), y + length * math.sin(a)),\n"
    "                 dxfattribs={'color': aci[i % 6]})\n"
    "doc.saveas(path)\n";

// The ezdxf file, written once per machine and kept; renamed into place only when whole, so an
// interrupted run never leaves a short one behind. Empty when ezdxf could not write it.
fs::path ezdxf_drawing() {
  const fs::path want = fs::temp_directory_path() / "vornel_bench_ezdxf_open_lines_v1.dxf";
  if (fs::exists(want)) return want;
  const fs::path part = want.string() + ".part" + std::to_string(::getpid());
  const vn::bench::ProgramRun run = vn::bench::RunProgram(
      "/usr/bin/python3", {"-c", kEzdxfLines, part.string(), std::to_string(kLines)}, {});
  std::error_code ec;
  if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0 || !fs::exists(part)) {
    std::fprintf(stderr, "ezdxf could not write the file: %s\n", run.err.c_str());
    fs::remove(part, ec);
    return {};
  }
  fs::rename(part, want, ec);
  return ec ? fs::path() : want;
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

// Per round, `a` less `b`: what a file adds to the empty start.
std::vector<double> differences(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> d;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) d.push_back(a[i] - b[i]);
  return d;
}

void BM_StartWithAMillionLineDxfToTheDrawnWindow(benchmark::State& state) {
  const fs::path dxf = folder() / "lines.dxf", iow = folder() / "lines.iow";
  const fs::path ezdxf = ezdxf_drawing();
  if (ezdxf.empty()) {
    state.SkipWithError("ezdxf could not write its file through /usr/bin/python3");
    return;
  }
  write_drawings(dxf, iow);
  vn::bench::ReportLoad(state);
  // The wall time to the drawn window and the process's processor time, round by round.
  struct Side {
    std::string name;
    const fs::path* drawing;
    bool base;
    std::vector<double> wall, cpu, from_main;
  };
  std::vector<Side> sides_run{{"dxf", &dxf, false, {}, {}, {}},
                              {"ezdxf", &ezdxf, false, {}, {}, {}},
                              {"empty", nullptr, false, {}, {}, {}}};
  if (baseline()) sides_run.push_back({"baseline_dxf", &dxf, true, {}, {}, {}});
  bool failed = false;
  std::vector<std::function<double()>> sides;
  for (Side& each : sides_run)
    sides.push_back([&failed, side = &each] {
      const Shown r = start_program(side->drawing, side->base);
      failed = failed || !r.ok || (side->drawing != nullptr && r.entities < kLines);
      side->wall.push_back(r.seconds);
      side->cpu.push_back(r.cpu);
      side->from_main.push_back(r.in_program);
      return r.seconds;
    });
  for (auto _ : state) vn::bench::Alternate(5, sides);
  if (failed) {
    state.SkipWithError("the program did not report its drawn window (with the whole drawing)");
  } else {
    const Side& empty = sides_run[2];
    for (const Side& side : sides_run) {
      vn::bench::Report(state, side.name + "_to_drawn_s", vn::bench::Spread(side.wall));
      vn::bench::Report(state, side.name + "_process_cpu_s", vn::bench::Spread(side.cpu));
      state.counters[side.name + "_from_main_s"] = vn::bench::Median(side.from_main);
      if (&side == &empty) continue;
      vn::bench::Report(state, side.name + "_adds_s",
                        vn::bench::Spread(differences(side.wall, empty.wall)));
      vn::bench::Report(state, side.name + "_adds_cpu_s",
                        vn::bench::Spread(differences(side.cpu, empty.cpu)));
    }
    if (baseline())
      state.counters["baseline_over_this"] =
          vn::bench::Median(sides_run[3].wall) / vn::bench::Median(sides_run[0].wall);
    state.counters["ezdxf_MB"] = static_cast<double>(fs::file_size(ezdxf)) / 1e6;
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
  const fs::path ezdxf = ezdxf_drawing();
  if (ezdxf.empty()) {
    state.SkipWithError("ezdxf could not write its file through /usr/bin/python3");
    return;
  }
  write_drawings(dxf, iow);
  vn::bench::ReportLoad(state);
  std::vector<Run> dxf_runs, ezdxf_runs, iow_runs, baseline_runs;
  bool failed = false;
  auto side = [&](const fs::path& p, std::vector<Run>& runs, bool base = false) {
    return [&, p, base] {
      Run r = run_program(p, base);
      failed = failed || !r.ok || r.entities < kLines;
      runs.push_back(r);
      return r.open;
    };
  };
  std::vector<std::function<double()>> sides{side(dxf, dxf_runs), side(ezdxf, ezdxf_runs),
                                             side(iow, iow_runs)};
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
      vn::bench::Report(state, name + "_process_s", vn::bench::Spread(wall));
      vn::bench::Report(state, name + "_process_cpu_s", vn::bench::Spread(cpu));
    };
    put("dxf", dxf_runs);
    put("ezdxf", ezdxf_runs);
    put("iow", iow_runs);
    if (baseline()) {
      put("baseline_dxf", baseline_runs);
      state.counters["baseline_over_this_open"] =
          state.counters["baseline_dxf_open_s"] / state.counters["dxf_open_s"];
    }
    state.counters["dxf_MB"] = static_cast<double>(fs::file_size(dxf)) / 1e6;
    state.counters["ezdxf_MB"] = static_cast<double>(fs::file_size(ezdxf)) / 1e6;
    state.counters["iow_MB"] = static_cast<double>(fs::file_size(iow)) / 1e6;
  }
  std::error_code ec;
  fs::remove_all(folder(), ec);
}
BENCHMARK(BM_OpenMillionLinesInTheProgram)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
