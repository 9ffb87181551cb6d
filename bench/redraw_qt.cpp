// The full redraw of a large drawing on the Qt canvas, side by side with drawing the same lines
// and arcs straight onto a QImage of the same size with one QPainter: the ratio of the two is
// the cost of the drawing model and the canvas layer over bare painting.
//   bash scripts/bench.sh redraw_qt
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/redraw.h"
#include "model/tables.h"
#include "model/view.h"
#include "platform/qt/qt_surface.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr long kLines = 1000000, kArcs = 100000;
constexpr double kViewWidth = 1000;

struct Drawing {
  std::unique_ptr<vn::Form1> f = std::make_unique<vn::Form1>();
  vn::qt::QtSurface canvas;
};

const std::int32_t kColours[] = {0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF00FF};

Drawing& drawing() {
  static Drawing* d = [] {
    auto* d = new Drawing;
    vn::Form1& f = *d->f;
    d->canvas.Resize(kWidth, kHeight);
    d->canvas.SetBackColor(0);
    f.picmain = &d->canvas;
    f.GamenHi = static_cast<float>(kHeight) / kWidth;
    f.PixelHaba = kWidth - 3;
    f.GamenHaba = kViewWidth;
    f.GamenTakasa = f.GamenHi * kViewWidth;
    vn::ApplyView(f);
    vn::HairetsuShokika(f);
    vn::redim_lines(f, kLines);
    vn::redim_circles(f, kArcs);
    unsigned seed = 7;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) % 100000) / 100000.0;
    };
    const double h = f.GamenTakasa;
    for (long i = 1; i <= kLines; ++i) {
      const double x = next() * kViewWidth - kViewWidth / 2, y = next() * h - h / 2;
      const double a = next() * 2 * vn::kPi, len = 2 + next() * 20;
      double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
      f.SenX1[i] = std::min(x, x2), f.SenX2[i] = std::max(x, x2);
      f.SenY1[i] = x <= x2 ? y : y2, f.SenY2[i] = x <= x2 ? y2 : y;
      double deg = std::atan2(f.SenY2[i] - f.SenY1[i], f.SenX2[i] - f.SenX1[i]) * 180 / vn::kPi;
      f.SenKakudoArr[i] = deg < 0 ? deg + 360 : deg;
      f.SenJoutai[i] = 1;
      f.SenIro[i] = kColours[i % 6];
    }
    for (long i = 1; i <= kArcs; ++i) {
      f.EnCX[i] = next() * kViewWidth - kViewWidth / 2;
      f.EnCY[i] = next() * h - h / 2;
      f.EnR[i] = 1 + next() * 10;
      f.EnKaishiKaku[i] = std::floor(next() * 360);
      f.EnShuuryouKaku[i] = std::floor(next() * 360) + 1;
      f.EnJoutai[i] = 1;
      f.EnIro[i] = kColours[i % 6];
    }
    f.SenKazu = f.SenSaigo = static_cast<std::int32_t>(kLines);
    f.EnKazu = f.EnSaigo = static_cast<std::int32_t>(kArcs);
    f.TenSaigo = 0;
    f.MojiKazu = 0;
    return d;
  }();
  return *d;
}

void BM_FullRedrawOnQtCanvas(benchmark::State& state) {
  Drawing& d = drawing();
  for (auto _ : state) {
    vn::SaigaCls(*d.f);
    benchmark::DoNotOptimize(d.f->SenHyoujiKazu);
  }
  state.counters["lines_listed"] = d.f->SenHyoujiKazu;
  state.counters["arcs_listed"] = d.f->EnHyoujiKazu;
}

// The same lines and arcs with one painter on a QImage: device coordinates by the canvas
// mapping, a pen per primitive, Qt's own line and arc.
void BM_SamePrimitivesWithQPainter(benchmark::State& state) {
  Drawing& d = drawing();
  vn::Form1& f = *d.f;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const double left = f.GamenCX - f.GamenHaba / 2, top = f.GamenCY + f.GamenTakasa / 2;
  const double k = f.PixelHaba / f.GamenHaba;
  for (auto _ : state) {
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (long i = 1; i <= kLines; ++i) {
      QPen pen(vn::qt::ToQColor(f.SenIro[i]));
      pen.setWidth(1);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.drawLine(vn::ToInt32((f.SenX1[i] - left) * k), vn::ToInt32((top - f.SenY1[i]) * k),
                 vn::ToInt32((f.SenX2[i] - left) * k), vn::ToInt32((top - f.SenY2[i]) * k));
    }
    for (long i = 1; i <= kArcs; ++i) {
      QPen pen(vn::qt::ToQColor(f.EnIro[i]));
      pen.setWidth(1);
      p.setPen(pen);
      const int r = vn::ToInt32(f.EnR[i] * k);
      const int cx = vn::ToInt32((f.EnCX[i] - left) * k), cy = vn::ToInt32((top - f.EnCY[i]) * k);
      double sweep = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
      if (sweep <= 0) sweep += 360;
      p.drawArc(QRect(cx - r, cy - r, 2 * r, 2 * r), static_cast<int>(f.EnKaishiKaku[i] * 16),
                static_cast<int>(sweep * 16));
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_FullRedrawOnQtCanvas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SamePrimitivesWithQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
