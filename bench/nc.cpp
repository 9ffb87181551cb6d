// The automatic cutting path of a nested sheet and its NC program: NcJidouset and the program's
// text for sheets of 200, 250, 400 and 1,000 rounded plates with a hole each (bench/nc_sheet.h),
// the sizes in turn, 5 rounds; the figures are the medians and spread per size, and the growth
// from each size to the next one of twice its parts (and from 250 to 1,000). Beside them, in the
// same rounds, the sheets of 250 and 1,000 plates with every state written into the tables as the
// passes go (LoopStatesWritten: a pass over the whole tables per part, as before the states were
// tracked), as ms_written_N, and how many times longer those take.
//
// Then: writing a 20,000-line NC program through the writers' append routine, side by side with
// joining the same lines into one text in one pass (what the save does with them). The append
// looks for the first free line from its start line; it goes on from where its last search
// stopped, so the program costs about as much as the join. For reference, a search that starts
// at the start line every time is timed once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alternate.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "base/runtime_error.h"
#include "nc/nc_path.h"
#include "nc/nc_program.h"
#include "nc/nc_writers.h"
#include "nc_sheet.h"
#include "outline/loop_states.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/nc_path.h"

namespace {

namespace fs = std::filesystem;

// A main window as the program starts it, in its own program folder, with the sheet drawn and
// the automatic path armed with the boxes and conditions of a shop's run.
std::unique_ptr<vn::Form1> sheet_window(int parts) {
  static const fs::path home = [] {
    const fs::path p = fs::temp_directory_path() / "vornel-bench-nc";
    fs::create_directories(p);
    ::setenv("VORNEL_HOME", p.c_str(), 1);
    return p;
  }();
  auto f = std::make_unique<vn::Form1>();
  f->form.ClientResized(1920, 1000);
  vn::WireMainForm(*f);
  vn::Form_Load(*f);
  vn::bench::NestedSheet(*f, parts);
  f->NcMode = vn::NcMode::Automatic;
  f->NcKishu = vn::NcKishu::Mitsubishi;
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

struct SheetRun {
  double seconds = 0;
  long long path = 0;
  std::size_t program_lines = 0;
  bool refused = false;  // over the 20,000 lines a program may have: built, not handed over
};

SheetRun path_and_program(int parts, bool written = false) {
  std::unique_ptr<vn::Form1> f = sheet_window(parts);
  SheetRun r;
  std::vector<std::string> program;
  std::unique_ptr<vn::LoopStatesWritten> plain;
  if (written) plain = std::make_unique<vn::LoopStatesWritten>();
  r.seconds = vn::bench::Seconds([&] {
    vn::NcJidouset(*f);
    try {
      program = vn::NcProgramBuild(*f);
    } catch (const vn::RuntimeError&) {
      r.refused = true;
    }
  });
  r.path = static_cast<long long>(f->NcPathKazu);
  r.program_lines = program.size();
  return r;
}

void BM_NcPathOfNestedSheets(benchmark::State& state) {
  // VN_NC_SIZES="400" measures those sizes only (for a profile).
  std::vector<int> sizes = {200, 250, 400, 1000};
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
  std::vector<SheetRun> last(sizes.size());
  for (std::size_t k = 0; k < sizes.size(); ++k)
    sides.push_back([&, k] {
      last[k] = path_and_program(sizes[k]);
      return last[k].seconds;
    });
  // The same sheets with every state written, when the sizes are the standard ones.
  const bool standard = sizes == std::vector<int>{200, 250, 400, 1000};
  std::vector<SheetRun> written(2);
  if (standard)
    for (std::size_t k = 0; k < 2; ++k)
      sides.push_back([&, k] {
        written[k] = path_and_program(k == 0 ? 250 : 1000, true);
        return written[k].seconds;
      });
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(5, sides);
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const std::string n = std::to_string(sizes[k]);
    state.counters["ms_" + n] = 1000 * vn::bench::Median(t[k]);
    state.counters["ms_" + n + "_low"] = 1000 * *std::min_element(t[k].begin(), t[k].end());
    state.counters["ms_" + n + "_high"] = 1000 * *std::max_element(t[k].begin(), t[k].end());
    state.counters["path_" + n] = static_cast<double>(last[k].path);
    state.counters["lines_" + n] = static_cast<double>(last[k].program_lines);
    if (last[k].refused) state.counters["refused_" + n] = 1;
    // Every plate is cut: its outline and its hole, each entered from a rapid move.
    if (last[k].path < 8LL * sizes[k]) state.SkipWithError("a sheet's path is short of its parts");
  }
  if (!standard) return;
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string n = k == 0 ? "250" : "1000";
    const std::vector<double>& w = t[sizes.size() + k];
    state.counters["ms_written_" + n] = 1000 * vn::bench::Median(w);
    state.counters["ms_written_" + n + "_low"] = 1000 * *std::min_element(w.begin(), w.end());
    state.counters["ms_written_" + n + "_high"] = 1000 * *std::max_element(w.begin(), w.end());
    vn::bench::Report(state, "written_against_tracked_" + n,
                      vn::bench::RatioOf(w, t[k == 0 ? 1 : 3]));
    if (written[k].path != last[k == 0 ? 1 : 3].path)
      state.SkipWithError("the sheet's path differs with every state written");
  }
  vn::bench::Report(state, "growth_written_250_to_1000",
                    vn::bench::RatioOf(t[sizes.size() + 1], t[sizes.size()]));
  vn::bench::Report(state, "growth_200_to_400", vn::bench::RatioOf(t[2], t[0]));
  vn::bench::Report(state, "growth_250_to_1000", vn::bench::RatioOf(t[3], t[1]));
  vn::bench::Report(state, "growth_400_to_1000", vn::bench::RatioOf(t[3], t[2]));
}
BENCHMARK(BM_NcPathOfNestedSheets)->Unit(benchmark::kMillisecond)->Iterations(1);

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
