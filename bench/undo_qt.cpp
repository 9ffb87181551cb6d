// What the undo history costs a user in the program's own window: a main window as the program
// starts it, on Qt surfaces (the offscreen platform, a 1920 x 1080 screen), holding a cutting
// plan of 10^6 lines, 10^5 arcs and 10^4 points zoomed to the whole drawing and drawn on the
// canvas. Wall clock on the window's thread, with the processor time of the whole process (every
// thread: the canvas's bands, the encoder's helpers, the snapshot writer) beside it:
// - added_per_command: a command (a line stored as the line command stores it and drawn, then
//   the command reset the window runs after every command, then the canvas handed to the widget)
//   against the same command when the reset finds nothing changed (the same line drawn and not
//   stored: no snapshot). The snapshot's file is written on the writer's thread meanwhile and
//   after; a command whose writer is still busy when the next one starts waits for it, so the
//   next command (the one after, on the same drawing) is timed inside the same side: each
//   command side is two commands straight after one another, the writer not waited for in
//   between. The writer's own seconds are given beside ("writer_ms").
// - back_with_redraw: a press of 戻る as the button raises it, with the drawing loaded, redrawn
//   and handed to the widget; forward_with_redraw: 進む the same way (the pair leaves the
//   history as it was).
// The sides run in turn, 7 rounds; medians with their lowest and highest.
//   bash scripts/bench.sh undo_qt
#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "window_ui.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "cpu_time.h"
#include "files/undo.h"
#include "files/undo_writer.h"
#include "interaction/command_reset.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/zoom.h"
#include "platform/controls.h"
#include "shell/qt_surface.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace {

namespace fs = std::filesystem;

fs::path folder() {
  static const fs::path p = vn::bench::MakeProgramFolder("undo-qt");
  return p;
}

using BenchUi = vn::bench::ShopUi;

constexpr long kLines = 1000000, kArcs = 100000, kPoints = 10000;

// The plan: lines, arcs and points over a sheet of 4000 x 3000 in six colours.
void fill_plan(vn::Form1& f) {
  const std::int32_t colours[] = {0xFFFFFF, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000};
  unsigned seed = 11;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 1000000) / 1000000.0;
  };
  vn::redim_lines(f, kLines);
  for (long i = 1; i <= kLines; ++i) {
    const double x = next() * 4000, y = next() * 3000, a = next() * 6.283185307179586;
    const double len = 1 + next() * 50;
    const double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
    f.SenJoutai[i] = vn::kJoutaiPlain;
    f.SenX1[i] = std::min(x, x2), f.SenX2[i] = std::max(x, x2);
    f.SenY1[i] = x <= x2 ? y : y2, f.SenY2[i] = x <= x2 ? y2 : y;
    f.SenIro[i] = colours[i % 6];
  }
  vn::redim_circles(f, kArcs);
  for (long i = 1; i <= kArcs; ++i) {
    f.EnCX[i] = next() * 4000;
    f.EnCY[i] = next() * 3000;
    f.EnR[i] = 1 + next() * 20;
    f.EnKaishiKaku[i] = std::floor(next() * 360);
    f.EnShuuryouKaku[i] = std::floor(next() * 360) + 1;
    const double a0 = f.EnKaishiKaku[i] * 3.14159265358979 / 180;
    const double a1 = f.EnShuuryouKaku[i] * 3.14159265358979 / 180;
    f.EnSX[i] = f.EnCX[i] + f.EnR[i] * std::cos(a0), f.EnSY[i] = f.EnCY[i] + f.EnR[i] * std::sin(a0);
    f.EnEX[i] = f.EnCX[i] + f.EnR[i] * std::cos(a1), f.EnEY[i] = f.EnCY[i] + f.EnR[i] * std::sin(a1);
    f.EnJoutai[i] = vn::kJoutaiPlain;
    f.EnIro[i] = colours[i % 6];
  }
  vn::redim_points(f, kPoints);
  for (long i = 1; i <= kPoints; ++i) {
    f.TenX[i] = next() * 4000;
    f.TenY[i] = next() * 3000;
    f.TenJoutai[i] = vn::kJoutaiPlain;
    f.TenIro[i] = colours[i % 6];
  }
  f.SenKazu = f.SenSaigo = static_cast<std::int32_t>(kLines);
  f.EnKazu = f.EnSaigo = static_cast<std::int32_t>(kArcs);
  f.TenKazu = f.TenSaigo = static_cast<std::int32_t>(kPoints);
}

struct Window {
  BenchUi ui;
  std::unique_ptr<vn::Form1> f = std::make_unique<vn::Form1>();
  Window() {
    folder();
    f->ui = &ui;
    f->form.ClientResized(1920, 1000);
    vn::WireMainForm(*f);
    vn::Form_Load(*f);
    fill_plan(*f);
    // Zoom to the whole drawing, as after an open: the canvas drawn.
    vn::Events::Run([&] { vn::cmdall_Click(*f); });
    vn::Events::Drain();
    // The first snapshot: the plan as it stands.
    vn::Events::Run([&] { vn::zukeibackcolorreset(*f); });
    vn::Events::Drain();
    vn::UnDoWriterFinish(*f);
  }
  ~Window() {
    vn::UnDoFilesDelete(*f);
    f.reset();
  }
  void hand_to_widget() {
    if (auto* canvas = dynamic_cast<vn::qt::QtSurface*>(f->picmain)) {
      canvas->SyncForPaint();
      benchmark::DoNotOptimize(canvas->screen().constBits());
    }
  }
  // A line stored and drawn as the line command stores it; with `keep` false the same line only
  // drawn, not stored, so that the reset finds the drawing as it was.
  void command(double y, bool keep) {
    vn::Form1& d = *f;
    vn::Events::Run([&] {
      d.PenX1 = 100, d.PenY1 = y, d.PenX2 = 300, d.PenY2 = y + 7;
      if (keep) vn::SenStock(d);
      else vn::SenHdcPrint(d, d.PenX1, d.PenY1, d.PenX2, d.PenY2, d.PenIro, 0);
    });
    vn::Events::Drain();
    vn::Events::Run([&] { vn::zukeibackcolorreset(d); });
    vn::Events::Drain();
    hand_to_widget();
  }
};

void report_ms(benchmark::State& state, const std::string& name, std::vector<double> s) {
  for (double& v : s) v *= 1e3;
  vn::bench::Report(state, name, vn::bench::Spread(s));
}

void BM_UndoInTheMainWindow(benchmark::State& state) {
  Window w;
  vn::Form1& f = *w.f;
  double y = 0;
  std::vector<double> changed_cpu, unchanged_cpu, back_cpu, forward_wall, forward_cpu, writer;
  // Two commands straight after one another: the second meets the first one's writer.
  auto changed = [&] {
    const double s = vn::bench::Seconds(
        [&] {
          w.command(++y, true);
          w.command(++y, true);
        },
        changed_cpu);
    vn::UnDoWriterWait(f);
    if (f.UnDoWriter) writer.push_back(f.UnDoWriter->LastSeconds());
    vn::UnDoWriterFinish(f);
    return s / 2;
  };
  auto unchanged = [&] {
    const double s = vn::bench::Seconds(
        [&] {
          w.command(++y, false);
          w.command(++y, false);
        },
        unchanged_cpu);
    return s / 2;
  };
  auto back = [&] {
    const double s = vn::bench::Seconds(
        [&] {
          vn::Events::Run([&] { vn::Optback_Click(f); });
          vn::Events::Drain();
          w.hand_to_widget();
        },
        back_cpu);
    forward_wall.push_back(vn::bench::Seconds(
        [&] {
          vn::Events::Run([&] { vn::Optgo_Click(f); });
          vn::Events::Drain();
          w.hand_to_widget();
        },
        forward_cpu));
    return s;
  };
  vn::bench::ReportLoad(state);
  vn::bench::ReportCores(state);
  const int messages_before = w.ui.messages;
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(7, {changed, unchanged, back});
  if (w.ui.messages != messages_before) state.SkipWithError("a message box came up");
  std::vector<double> added, added_cpu;
  for (std::size_t i = 0; i < t[0].size(); ++i) {
    added.push_back(t[0][i] - t[1][i]);
    added_cpu.push_back((changed_cpu[i] - unchanged_cpu[i]) / 2);
  }
  for (double& c : changed_cpu) c /= 2;
  for (double& c : unchanged_cpu) c /= 2;
  report_ms(state, "added_per_command", added);
  report_ms(state, "added_per_command_cpu", added_cpu);
  report_ms(state, "command_ms_unchanged", t[1]);
  report_ms(state, "command_cpu_unchanged", unchanged_cpu);
  report_ms(state, "writer", writer);
  report_ms(state, "back_with_redraw", t[2]);
  report_ms(state, "back_with_redraw_cpu", back_cpu);
  report_ms(state, "forward_with_redraw", forward_wall);
  report_ms(state, "forward_with_redraw_cpu", forward_cpu);
  state.counters["lines"] = f.SenSaigo;
  state.counters["arcs"] = f.EnSaigo;
  state.counters["points"] = f.TenSaigo;
}
BENCHMARK(BM_UndoInTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  fs::remove_all(folder(), ec);
  return 0;
}
