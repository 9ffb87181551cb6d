// The full redraw of a large drawing on the Qt canvas, side by side with drawing the same lines
// and arcs straight onto a QImage of the same size with one QPainter: the ratio of the two is
// the cost of the drawing model and the canvas layer over bare painting.
// The scene is a sheet of 10^6 lines and 10^5 arcs in six colours, measured twice: at zoom-all
// (the redraw after every open: everything in view) and zoomed in (about one in twenty in the
// view, lighting a fraction of the pixels, "lit_share"). The peer batches by colour: one pen per
// colour, every line of that colour in one drawLines call, the arcs after them one by one,
// with the same bounding-box cull as the canvas; for reference the same painter with a pen and
// a drawLine per line is timed beside it ("per_line"). The sides run in turn, 7 rounds; "ratio"
// is the median of the per-round ratios, with its spread. Before timing, the canvas image is
// checked against the reference image: every lit pixel of either must have a pixel of the same
// colour at most one pixel away in the other (the peer draws the colours in another order where
// lines cross, and rounds arcs its own way); "unmatched" counts those that do not.
//   bash scripts/bench.sh redraw_qt
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "qt_images.h"

#include "state/form1.h"
#include "base/numeric.h"
#include "model/redraw.h"
#include "model/tables.h"
#include "model/view.h"
#include "shell/qt_surface.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr long kLines = 1000000, kArcs = 100000;
constexpr double kViewWidth = 1000;
// The sheet is this many times the view's width and height: about 1/20 of it is in view.
constexpr double kSheetPerView = 4.47;

struct Drawing {
  std::unique_ptr<vn::Form1> f = std::make_unique<vn::Form1>();
  vn::qt::QtSurface canvas;
};

// The view: zoomed in on the sheet's middle, or the whole sheet.
void set_view(vn::Form1& f, bool zoom_all) {
  const double w = zoom_all ? kViewWidth * kSheetPerView * 1.02 : kViewWidth;
  f.GamenCX = 0;
  f.GamenCY = 0;
  f.GamenHaba = w;
  f.GamenTakasa = f.GamenHi * w;
  vn::ApplyView(f);
}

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
    set_view(f, false);
    vn::HairetsuShokika(f);
    vn::redim_lines(f, kLines);
    vn::redim_circles(f, kArcs);
    unsigned seed = 7;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<double>((seed >> 8) % 100000) / 100000.0;
    };
    const double w = kViewWidth * kSheetPerView, h = f.GamenHi * kViewWidth * kSheetPerView;
    for (long i = 1; i <= kLines; ++i) {
      const double x = next() * w - w / 2, y = next() * h - h / 2;
      const double a = next() * 2 * vn::kPi, len = 1 + next() * 8;
      double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
      f.SenX1[i] = std::min(x, x2), f.SenX2[i] = std::max(x, x2);
      f.SenY1[i] = x <= x2 ? y : y2, f.SenY2[i] = x <= x2 ? y2 : y;
      double deg = std::atan2(f.SenY2[i] - f.SenY1[i], f.SenX2[i] - f.SenX1[i]) * 180 / vn::kPi;
      f.SenKakudoArr[i] = deg < 0 ? deg + 360 : deg;
      f.SenJoutai[i] = 1;
      f.SenIro[i] = kColours[i % 6];
    }
    for (long i = 1; i <= kArcs; ++i) {
      f.EnCX[i] = next() * w - w / 2;
      f.EnCY[i] = next() * h - h / 2;
      f.EnR[i] = 1 + next() * 6;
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

void canvas_redraw(Drawing& d) {
  vn::SaigaCls(*d.f);
  d.canvas.SyncForPaint();
  benchmark::DoNotOptimize(d.canvas.screen().constBits());
}

// The same lines and arcs with one painter on a QImage: device coordinates by the canvas
// mapping, Qt's own lines and arcs. Like the canvas it draws only what can touch the image (a
// bounding-box test per entity), so that the ratio is the cost of our layers, not of Qt clipping
// what lies outside. The image is a few pixels wider and taller than the view's mapping (1917
// pixels to the view width), so the test is on the image's own edges. An arc whose start and
// end angles are equal has no sweep and is not drawn, as on the canvas.
// Batched: the lines in view gathered per colour, then one pen and one drawLines per colour.
// Per line: a pen and a drawLine for each line in the table's order.
void reference_redraw(Drawing& d, QImage& image, bool batched) {
  vn::Form1& f = *d.f;
  const double left = f.GamenCX - f.GamenHaba / 2, top = f.GamenCY + f.GamenTakasa / 2;
  const double k = f.PixelHaba / f.GamenHaba;
  const double right = left + (image.width() + 1) / k, bottom = top - (image.height() + 1) / k;
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  auto pen_of = [](std::int32_t colour) {
    QPen pen(vn::qt::ToQColor(colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
  };
  static std::vector<QLine> by_colour[std::size(kColours)];
  for (auto& v : by_colour) v.clear();
  for (long i = 1; i <= kLines; ++i) {
    if (f.SenX2[i] < left || f.SenX1[i] > right || std::max(f.SenY1[i], f.SenY2[i]) < bottom ||
        std::min(f.SenY1[i], f.SenY2[i]) > top)
      continue;
    const QLine l(vn::ToInt32((f.SenX1[i] - left) * k), vn::ToInt32((top - f.SenY1[i]) * k),
                  vn::ToInt32((f.SenX2[i] - left) * k), vn::ToInt32((top - f.SenY2[i]) * k));
    if (batched) {
      by_colour[i % std::size(kColours)].push_back(l);  // the colour of line i
    } else {
      p.setPen(pen_of(f.SenIro[i]));
      p.drawLine(l);
    }
  }
  if (batched)
    for (std::size_t c = 0; c < std::size(kColours); ++c) {
      p.setPen(pen_of(kColours[c]));
      p.drawLines(by_colour[c].data(), static_cast<int>(by_colour[c].size()));
    }
  for (long i = 1; i <= kArcs; ++i) {
    const double r0 = f.EnR[i];
    if (f.EnKaishiKaku[i] == f.EnShuuryouKaku[i]) continue;
    if (f.EnCX[i] + r0 < left || f.EnCX[i] - r0 > right || f.EnCY[i] + r0 < bottom ||
        f.EnCY[i] - r0 > top)
      continue;
    p.setPen(pen_of(f.EnIro[i]));
    const int r = vn::ToInt32(r0 * k);
    const int cx = vn::ToInt32((f.EnCX[i] - left) * k), cy = vn::ToInt32((top - f.EnCY[i]) * k);
    double sweep = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
    if (sweep <= 0) sweep += 360;
    p.drawArc(QRect(cx - r, cy - r, 2 * r, 2 * r), static_cast<int>(f.EnKaishiKaku[i] * 16),
              static_cast<int>(sweep * 16));
  }
  p.end();
  benchmark::DoNotOptimize(image.constBits());
}

// Lit pixels of `a` with no pixel of the same colour (any lit pixel unless `by_colour`) within
// one pixel in `b`.
long unmatched(const QImage& a, const QImage& b, bool by_colour = true) {
  long n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb c = a.pixel(x, y) & 0xFFFFFF;
      if (c == 0) continue;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= b.width() || v >= b.height()) continue;
          const QRgb o = b.pixel(u, v) & 0xFFFFFF;
          found = by_colour ? o == c : o != 0;
        }
      if (!found) ++n;
    }
  }
  return n;
}

void BM_RedrawAgainstBatchedQPainter(benchmark::State& state) {
  Drawing& d = drawing();
  const bool zoom_all = state.range(0) != 0;
  state.SetLabel(zoom_all ? "zoom-all" : "zoomed in");
  set_view(*d.f, zoom_all);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  vn::bench::ReportLoad(state);
  // The images first: the comparison means nothing unless both draw the same.
  // The colours against the painter drawing in the table's order; where lines cross, the
  // batched peer shows the colour drawn last by its own order, so it is held to the lit pixels.
  canvas_redraw(d);
  reference_redraw(d, image, false);
  const QImage ours = d.canvas.screen().convertToFormat(QImage::Format_RGB32);
  const long lit_ours = vn::bench::LitPixels(ours), lit_reference = vn::bench::LitPixels(image);
  long missing = unmatched(image, ours), extra = unmatched(ours, image);
  reference_redraw(d, image, true);
  missing += unmatched(image, ours, false);
  extra += unmatched(ours, image, false);
  state.counters["lit_share"] = static_cast<double>(lit_ours) / (kWidth * kHeight);
  state.counters["lit_reference"] = static_cast<double>(lit_reference);
  state.counters["unmatched_reference"] = static_cast<double>(missing);
  state.counters["unmatched_ours"] = static_cast<double>(extra);
  state.counters["lines_listed"] = d.f->SenHyoujiKazu;
  state.counters["arcs_listed"] = d.f->EnHyoujiKazu;
  // More than a few stray pixels (the origin mark, rounding at the ends) is a wrong drawing.
  // At zoom-all most arcs are a pixel or two across, and drawArc rounds such circles otherwise
  // than the canvas's chords: a few per cent of their pixels land more than a pixel apart.
  if (missing + extra > lit_reference / (zoom_all ? 25 : 100)) {
    // The counts go into the message: a skipped run prints no counters.
    const std::string why =
        "the canvas image differs from the reference drawing: " + std::to_string(missing) + " of " +
        std::to_string(lit_reference) + " reference pixels unmatched, " + std::to_string(extra) +
        " of " + std::to_string(lit_ours) + " of ours";
    state.SkipWithError(why.c_str());
    return;
  }
  std::vector<std::vector<double>> t;
  for (auto _ : state)
    t = vn::bench::Alternate(
        7, {[&] { return vn::bench::Seconds([&] { canvas_redraw(d); }); },
            [&] { return vn::bench::Seconds([&] { reference_redraw(d, image, true); }); },
            [&] { return vn::bench::Seconds([&] { reference_redraw(d, image, false); }); }});
  state.counters["canvas_ms"] = vn::bench::Median(t[0]) * 1e3;
  state.counters["canvas_ms_low"] = *std::min_element(t[0].begin(), t[0].end()) * 1e3;
  state.counters["canvas_ms_high"] = *std::max_element(t[0].begin(), t[0].end()) * 1e3;
  state.counters["qpainter_batched_ms"] = vn::bench::Median(t[1]) * 1e3;
  state.counters["qpainter_per_line_ms"] = vn::bench::Median(t[2]) * 1e3;
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  vn::bench::Report(state, "ratio_per_line", vn::bench::RatioOf(t[0], t[2]));
}

BENCHMARK(BM_RedrawAgainstBatchedQPainter)
    ->ArgName("zoom_all")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
