// Printing a large drawing into a PDF file, side by side with drawing the same lines straight
// onto a PDF QPainter: the ratio of the two is the cost of the print job (the command reset,
// the window and the printer scale, the cut of every line to the window, the printer layer,
// and the redraw of the canvas afterwards) over bare painting.
// The drawing: 10^6 solid lines in six colours, all on the sheet, printed fitted to the
// print-range frame on a landscape A4 sheet. The reference draws each line with its print
// colour and the same pen at the same device pixels. The two sides run in turn, 3 rounds;
// "ratio" is the median of the per-round ratios, with its spread. Before timing, both files
// are checked to exist and to be of a like size.
//   bash scripts/bench.sh print_qt
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "alternate.h"

#include "app/main_form.h"
#include "app/startup.h"
#include "model/tables.h"
#include "model/view.h"
#include "output/print_job.h"
#include "output/printing.h"
#include "platform/printer.h"
#include "shell/qt_printer.h"
#include "shell/qt_surface.h"
#include "shell/qt_ui.h"
#include "state/form1.h"
#include "state/printing.h"

namespace {

constexpr long kLines = 1000000;
const std::int32_t kColours[] = {0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF};

struct Drawing {
  std::filesystem::path folder;
  std::unique_ptr<vn::qt::QtUi> ui;
  std::unique_ptr<vn::qt::QtPrinter> printer;
  std::unique_ptr<vn::Form1> f;
};

Drawing& drawing() {
  static Drawing* d = [] {
    auto* d = new Drawing;
    d->folder = std::filesystem::temp_directory_path() / "vornel-bench-print";
    std::filesystem::create_directories(d->folder);
    ::setenv("VORNEL_HOME", d->folder.c_str(), 1);
    vn::qt::InstallQtPlatform();
    d->ui = std::make_unique<vn::qt::QtUi>("Vornel");
    d->printer = std::make_unique<vn::qt::QtPrinter>();
    d->printer->SelectPrinter(vn::qt::kPdfPrinterName);
    d->printer->SetOutputFile((d->folder / "job.pdf").string());
    d->printer->SetPaperCode(9);
    d->printer->SetOrientation(vn::kOrientationLandscape);
    vn::SetPrinterService(d->printer.get());
    d->f = std::make_unique<vn::Form1>();
    vn::Form1& f = *d->f;
    f.ui = d->ui.get();
    f.form.ClientResized(1920, 1000);
    vn::WireMainForm(f);
    vn::Form_Load(f);
    vn::PrinterSetteiHozon(f);
    f.HidukeInsatu = 0;
    f.HaikeiIroL = 0;
    f.GamenCX = 150;
    f.GamenCY = 0;
    f.GamenHaba = 300;
    f.GamenTakasa = f.GamenHi * 300;
    vn::ApplyView(f);
    vn::redim_lines(f, kLines);
    f.SenKazu = f.SenSaigo = kLines;
    // The lines lie in the part of the view the sheet shows.
    const double left = f.picmain->ScaleLeft(), top = f.picmain->ScaleTop();
    const double w = 0.9 * 0.995 * f.GamenHi * std::sqrt(2.0) * 300, h = 0.9 * w / std::sqrt(2.0);
    unsigned seed = 7;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) % 100000) / 100000.0;
    };
    for (long i = 1; i <= kLines; ++i) {
      const double x = left + 5 + next() * w, y = top - 5 - next() * h;
      const double a = next() * 2 * vn::kPi, len = 0.5 + next() * 4;
      const double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
      f.SenX1[i] = std::min(x, x2), f.SenX2[i] = std::max(x, x2);
      f.SenY1[i] = x <= x2 ? y : y2, f.SenY2[i] = x <= x2 ? y2 : y;
      double deg = std::atan2(f.SenY2[i] - f.SenY1[i], f.SenX2[i] - f.SenX1[i]) * 180 / vn::kPi;
      f.SenKakudoArr[i] = deg < 0 ? deg + 360 : deg;
      f.SenJoutai[i] = 1;
      f.SenIro[i] = kColours[i % 6];
      f.SenSenshu[i] = 0;
    }
    return d;
  }();
  return *d;
}

void print_job(Drawing& d) {
  d.f->PrintWakuMode = vn::PrintWakuMode::PrintRange;
  vn::ZukeiInsatu(*d.f, 0);
}

// The same lines in their print colours, 4 device pixels wide, straight onto a PDF printer of
// the same sheet, at the device pixels the job's window and scale give them.
void reference_print(Drawing& d, double left, double top, double k) {
  const vn::Form1& f = *d.f;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((d.folder / "reference.pdf").string()));
  printer.setPageLayout(d.printer->printer().pageLayout());
  QPainter p(&printer);
  for (long i = 1; i <= kLines; ++i) {
    QPen pen(vn::qt::ToQColor(vn::InsatuIro(f.SenIro[i], 0)));
    pen.setWidth(4);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF((f.SenX1[i] - left) * k, (top - f.SenY1[i]) * k),
               QPointF((f.SenX2[i] - left) * k, (top - f.SenY2[i]) * k));
  }
  p.end();
}

void BM_PrintAgainstBareQPainter(benchmark::State& state) {
  Drawing& d = drawing();
  vn::bench::ReportLoad(state);
  const double left = d.f->picmain->ScaleLeft(), top = d.f->picmain->ScaleTop();
  print_job(d);
  const double k = vn::PrintVars().InsatuBairitu;
  reference_print(d, left, top, k);
  const auto job = std::filesystem::file_size(d.folder / "job.pdf");
  const auto reference = std::filesystem::file_size(d.folder / "reference.pdf");
  state.counters["job_bytes"] = static_cast<double>(job);
  state.counters["reference_bytes"] = static_cast<double>(reference);
  if (job < reference / 2 || job > reference * 2) {
    state.SkipWithError("the printed file and the reference differ in size by more than 2x");
    return;
  }
  std::vector<std::vector<double>> t;
  for (auto _ : state)
    t = vn::bench::Alternate(
        3, {[&] { return vn::bench::Seconds([&] { print_job(d); }); },
            [&] { return vn::bench::Seconds([&] { reference_print(d, left, top, k); }); }});
  state.counters["job_ms"] = vn::bench::Median(t[0]) * 1e3;
  state.counters["qpainter_ms"] = vn::bench::Median(t[1]) * 1e3;
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
}
BENCHMARK(BM_PrintAgainstBareQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
