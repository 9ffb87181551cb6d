// What a shop waits for between pressing Enter on the automatic cutting path of a nested sheet
// and having its NC program on disk, in the program's own window: a main window as the program
// starts it, on Qt surfaces (the offscreen platform; the canvas as the window lays it out on a
// 1920 x 1080 screen, 1705 x 925 pixels), with the sheet drawn on the canvas (bench/nc_sheet.h:
// rounded plates of ten holes each), the automatic mode armed by its button. Timed: Enter in
// the lead-in box (the path of every plate, drawn on the canvas part by part as it grows), then
// Enter in the program-number box, the save dialog answered with a file name, and the
// program's text written to that file. Sheets of 100, 200, 250 and 400 plates (about 48
// program lines a plate: 400 is near the 20,000 lines an NC program may have), each writing its
// whole program (the run fails otherwise); the sizes in turn, 5 rounds. Per size the medians
// and spread of the wall time and, beside them, of the processor time (ms_N, cpu_ms_N), the
// save's share of the wall time (save_ms_N), the path's elements, the program's lines and the
// canvas's lit pixels afterwards, and the growth from each size to the next one of twice its
// plates. Beside them, in the same rounds, the sheets of 100 and 400 plates with every state
// written into the tables as the passes go (LoopStatesWritten: a pass over the whole tables per
// part, as before the states were tracked), as ms_written_N, and how many times longer those
// take; and the same two sheets in a window whose canvas draws nothing (ms_undrawn_N), to show
// what the drawing costs of the wait ("drawn_against_undrawn_N"). The comparison is of the
// program with itself across sizes, state keeping and drawing, with no outside peer: the path
// and the writer run on the window's thread, the canvas draws its lines in bands on up to four
// threads (the processor time beside the wall time shows what took part).
//
// Then: writing a 20,000-line NC program through the writers' append routine, side by side with
// joining the same lines into one text in one pass (what the save does with them), both on one
// thread. The append looks for the first free line from its start line; it goes on from where
// its last search stopped, so the program costs about as much as the join. For reference, a
// search that starts at the start line every time is timed once.
//   bash scripts/bench.sh nc
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alternate.h"
#include "window_ui.h"
#include "app/command_buttons.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "base/runtime_error.h"
#include "cpu_time.h"
#include "model/zoom.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/nc_writers.h"
#include "nc_sheet.h"
#include "outline/loop_states.h"
#include "platform/controls.h"
#include "shell/qt_surface.h"
#include "platform/surface.h"
#include "shell/qt_ui.h"
#include "qt_images.h"
#include "state/form1.h"
#include "state/nc_path.h"

namespace {

namespace fs = std::filesystem;

// The most plates whose program stays within the lines one program may have.
constexpr int kPlatesInOneProgram = 400;

fs::path folder() {
  static const fs::path p = vn::bench::MakeProgramFolder("nc");
  return p;
}

using BenchUi = vn::bench::ShopUi;

BenchUi& ui() {
  static BenchUi* u = new BenchUi;
  return *u;
}

// A main window as the program starts it, in its own program folder, with the sheet drawn on
// the canvas (zoomed to the whole drawing, as after an open) and the automatic path armed by
// its button, the boxes typed as in a shop's run.
std::unique_ptr<vn::Form1> sheet_window(int parts, bool drawn) {
  folder();
  // Without a maker the picture boxes get surfaces that keep their state and draw nothing.
  if (!drawn) vn::SetSurfaceMaker(nullptr);
  auto f = std::make_unique<vn::Form1>();
  f->ui = &ui();
  f->form.ClientResized(1920, 1000);
  vn::WireMainForm(*f);
  vn::Form_Load(*f);
  if (!drawn) vn::SetSurfaceMaker([] { return std::make_unique<vn::qt::QtSurface>(); });
  vn::bench::NestedSheet(*f, parts);
  vn::Events::Run([&] { vn::cmdall_Click(*f); });
  vn::Events::Drain();
  f->NcKishu = vn::NcKishu::Mitsubishi;
  vn::Events::Run([&] { vn::NcButton_GotFocus(*f, vn::NcMode::Automatic); });
  vn::Events::Drain();
  f->Textx->SetText("1");
  f->Texty->SetText("3");
  f->Textr->SetText("1000");
  f->TextMoji->SetText("");
  f->NcTeisoku = "400";
  f->NcChuusoku = "900";
  f->NcKousoku = "1500";
  f->NcDUchi = "10";
  f->NcDSoto = "13";
  f->NcPunchStop = "0";
  return f;
}

// Enter pressed in a box that has the focus, as the window hands the key over.
void enter_in(vn::Form1& f, vn::TextBox* box) {
  vn::Events::Run([&] { f.form.SetFocus(*box); });
  vn::Events::Drain();
  const int left = f.form.DispatchKeyDown(vn::kKeyReturn, 0);
  vn::Events::Drain();
  if (left != 0) f.form.DispatchKeyPress(vn::kKeyReturn);
  vn::Events::Drain();
  f.form.DispatchKeyUp(vn::kKeyReturn, 0);
  vn::Events::Drain();
}

struct SheetRun {
  vn::bench::WallAndCpu time, save;  // the whole, and the save (the second Enter) within it
  long long path = 0;
  std::size_t program_lines = 0;  // the lines of the file written
  int messages = 0;
  long lit = -1;  // the canvas's lit pixels afterwards, -1 when it is no Qt surface
};

std::size_t lines_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

SheetRun path_and_program(int parts, bool written = false, bool drawn = true) {
  std::unique_ptr<vn::Form1> f = sheet_window(parts, drawn);
  const fs::path nc = folder() / ("sheet" + std::to_string(parts) + ".NC");
  std::error_code ec;
  fs::remove(nc, ec);
  ui().save_as = nc.string();
  const int messages_before = ui().messages;
  SheetRun r;
  std::unique_ptr<vn::LoopStatesWritten> plain;
  if (written) plain = std::make_unique<vn::LoopStatesWritten>();
  r.time = vn::bench::Timed([&] {
    enter_in(*f, f->Texty);
    r.save = vn::bench::Timed([&] { enter_in(*f, f->Textr); });
  });
  r.path = static_cast<long long>(f->NcPathKazu);
  r.program_lines = fs::exists(nc) ? lines_of(nc) : 0;
  r.messages = ui().messages - messages_before;
  if (const auto* canvas = dynamic_cast<const vn::qt::QtSurface*>(f->picmain))
    r.lit = vn::bench::LitPixels(canvas->screen());
  fs::remove(nc, ec);
  return r;
}

void put_spread(benchmark::State& state, const std::string& name, std::vector<double> v) {
  for (double& x : v) x *= 1000;
  vn::bench::Report(state, name, vn::bench::Spread(v));
}

void BM_NcPathAndProgramOfNestedSheets(benchmark::State& state) {
  // VN_NC_SIZES="400" measures those sizes only (for a profile).
  const std::vector<int> standard_sizes = {100, 200, 250, 400};
  std::vector<int> sizes = standard_sizes;
  if (const char* only = std::getenv("VN_NC_SIZES")) {
    sizes.clear();
    for (char* p = const_cast<char*>(only); *p != 0;) {
      const long v = std::strtol(p, &p, 10);
      if (v > 0) sizes.push_back(static_cast<int>(v));
      while (*p == ' ' || *p == ',') ++p;
    }
  }
  vn::bench::ReportLoad(state);
  std::vector<std::function<double()>> sides;
  std::vector<std::vector<SheetRun>> runs(sizes.size() + 4);
  for (std::size_t k = 0; k < sizes.size(); ++k)
    sides.push_back([&, k] {
      runs[k].push_back(path_and_program(sizes[k]));
      return runs[k].back().time.wall;
    });
  // The same sheets with every state written, and on a canvas that draws nothing, when the
  // sizes are the standard ones.
  const bool standard = sizes == standard_sizes;
  const int written_sizes[2] = {100, 400};
  if (standard) {
    for (std::size_t k = 0; k < 2; ++k)
      sides.push_back([&, k] {
        runs[sizes.size() + k].push_back(path_and_program(written_sizes[k], true));
        return runs[sizes.size() + k].back().time.wall;
      });
    for (std::size_t k = 0; k < 2; ++k)
      sides.push_back([&, k] {
        runs[sizes.size() + 2 + k].push_back(path_and_program(written_sizes[k], false, false));
        return runs[sizes.size() + 2 + k].back().time.wall;
      });
  }
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(5, sides);
  auto cpu_of = [&](std::size_t k) {
    std::vector<double> c;
    for (const SheetRun& r : runs[k]) c.push_back(r.time.cpu);
    return c;
  };
  auto save_of = [&](std::size_t k) {
    std::vector<double> c;
    for (const SheetRun& r : runs[k]) c.push_back(r.save.wall);
    return c;
  };
  // The path alone: the first Enter, the path of every plate drawn as it grows.
  auto path_of = [&](std::size_t k) {
    std::vector<double> c;
    for (const SheetRun& r : runs[k]) c.push_back(r.time.wall - r.save.wall);
    return c;
  };
  std::string fault;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const std::string n = std::to_string(sizes[k]);
    const SheetRun& last = runs[k].back();
    put_spread(state, "ms_" + n, t[k]);
    put_spread(state, "cpu_ms_" + n, cpu_of(k));
    put_spread(state, "save_ms_" + n, save_of(k));
    put_spread(state, "path_ms_" + n, path_of(k));
    state.counters["path_" + n] = static_cast<double>(last.path);
    state.counters["lines_" + n] = static_cast<double>(last.program_lines);
    // Every plate is cut: its outline and its holes, each entered from a rapid move; and the
    // whole program is on disk.
    if (last.path < (8LL + vn::bench::kPlateHoles) * sizes[k])
      fault = "a sheet's path is short of its parts";
    // A sheet of more plates than one program holds is timed for its path alone: the save
    // refuses it with a message, as it should.
    const bool one_program = sizes[k] <= kPlatesInOneProgram;
    if (one_program && last.program_lines < static_cast<std::size_t>(last.path))
      fault = "the program of the sheet of " + n + " plates was not written whole";
    if (one_program && last.messages != 0)
      fault = "the window showed a message: " + ui().last_message;
    if (!one_program && last.messages != 1)
      fault = "the sheet of " + n + " plates was not refused as too long for one program";
    if (last.lit <= 0) fault = "the canvas shows nothing of the sheet";
    state.counters["canvas_lit_" + n] = static_cast<double>(last.lit);
  }
  if (standard) {
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string n = std::to_string(written_sizes[k]);
      const std::size_t plain = sizes.size() + k, tracked = k == 0 ? 0 : 3;
      put_spread(state, "ms_written_" + n, t[plain]);
      put_spread(state, "cpu_ms_written_" + n, cpu_of(plain));
      vn::bench::Report(state, "written_against_tracked_" + n,
                        vn::bench::RatioOf(t[plain], t[tracked]));
      if (runs[plain].back().path != runs[tracked].back().path ||
          runs[plain].back().program_lines != runs[tracked].back().program_lines)
        fault = "the sheet's path or program differs with every state written";
      const std::size_t undrawn = sizes.size() + 2 + k;
      put_spread(state, "ms_undrawn_" + n, t[undrawn]);
      put_spread(state, "cpu_ms_undrawn_" + n, cpu_of(undrawn));
      vn::bench::Report(state, "drawn_against_undrawn_" + n,
                        vn::bench::RatioOf(t[tracked], t[undrawn]));
      if (runs[undrawn].back().program_lines != runs[tracked].back().program_lines)
        fault = "the sheet's program differs on a canvas that draws nothing";
    }
    vn::bench::Report(state, "growth_100_to_200", vn::bench::RatioOf(t[1], t[0]));
    vn::bench::Report(state, "growth_200_to_400", vn::bench::RatioOf(t[3], t[1]));
    vn::bench::Report(state, "growth_100_to_400", vn::bench::RatioOf(t[3], t[0]));
    vn::bench::Report(state, "growth_written_100_to_400",
                      vn::bench::RatioOf(t[sizes.size() + 1], t[sizes.size()]));
  }
  // The path's growth from 250 plates to 1,000 (VN_NC_SIZES="250 1000").
  const auto at250 = std::find(sizes.begin(), sizes.end(), 250);
  const auto at1000 = std::find(sizes.begin(), sizes.end(), 1000);
  if (at250 != sizes.end() && at1000 != sizes.end())
    vn::bench::Report(state, "path_growth_250_to_1000",
                      vn::bench::RatioOf(path_of(static_cast<std::size_t>(at1000 - sizes.begin())),
                                         path_of(static_cast<std::size_t>(at250 - sizes.begin()))));
  if (!fault.empty()) state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_NcPathAndProgramOfNestedSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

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
vn::bench::WallAndCpu append_all(const std::vector<std::string>& lines, std::size_t& written) {
  std::vector<std::string> made = lines;
  vn::Slots<std::string> gyou;
  const vn::bench::WallAndCpu s = vn::bench::Timed([&] {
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

vn::bench::WallAndCpu join_all(const std::vector<std::string>& lines, std::size_t& bytes) {
  return vn::bench::Timed([&] {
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
  std::vector<double> append_cpu, join_cpu;
  auto keep = [](vn::bench::WallAndCpu w, std::vector<double>& cpu) {
    cpu.push_back(w.cpu);
    return w.wall;
  };
  for (auto _ : state) {
    t = vn::bench::Alternate(15, {[&] { return keep(append_all(lines, written), append_cpu); },
                                  [&] { return keep(join_all(lines, bytes), join_cpu); }});
  }
  if (written != lines.size()) state.SkipWithError("the append lost lines");
  state.counters["lines"] = static_cast<double>(written);
  put_spread(state, "append_ms", t[0]);
  put_spread(state, "append_cpu_ms", append_cpu);
  put_spread(state, "join_ms", t[1]);
  put_spread(state, "join_cpu_ms", join_cpu);
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  const double scan = append_scanning_from_start(lines);
  state.counters["scan_from_start_ms"] = 1000 * scan;
  state.counters["scan_from_start_ratio"] =
      vn::bench::Median(t[1]) > 0 ? scan / vn::bench::Median(t[1]) : 0;
}
BENCHMARK(BM_NcProgramAppendAgainstJoin)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vn::qt::InstallQtPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(folder(), ec);
  return 0;
}
