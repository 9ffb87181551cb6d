// What a pan or a zoom of a large drawing waits for: the redraw the canvas runs after the view
// moved (clear, the full redraw of every table, the image handed to the widget: a pan by the
// keys, zoom to extents, and the full redraw the one-shot timer runs after a wheel step), and
// the quick repaint of a wheel step from the lists of the last full redraw ("wheel_step"),
// side by side with a plain rasteriser of the same lines and arcs into an image of the same
// size on one thread, and with drawing them on a QImage through one QPainter.
// The scene is a sheet of 10^6 lines and 10^5 arcs in six colours, measured twice: at zoom-all
// (the redraw after every open: everything in view, most lines a pixel or three long) and
// zoomed in (about one in twenty in the view, lighting a fraction of the pixels, "lit_share").
// The plain rasteriser ("plain") is the floor a redraw of these lines can be held to: the
// image cleared, then for each line a box test against the image, its ends mapped to pixels as
// the canvas maps them, one clip to the image and its pixels set one by one (Bresenham, with no
// test per pixel); each arc drawn in the same way as chords of about three pixels, its chord
// ends turned by one rotation per step. It walks the tables once, keeps no list of what it drew
// and draws on the calling thread only; the canvas may draw on as many threads as the
// processors allow (up to four; on two, one beside the redraw's own), which "canvas_cpu_ms"
// beside "canvas_ms" shows.
// The QPainter peer batches by colour: one pen per colour, every line of that colour in one
// drawLines call, the arcs after them one by one, with the same bounding-box cull as the
// canvas; for reference the same painter with a pen and a drawLine per line is timed beside it
// ("per_line"). The canvas held to the calling thread ("one_thread") runs beside it:
// "ratio_threads" and "ratio_threads_cpu" are what its threads gain in wall time and cost in
// processor time. The sides run in turn, 7 rounds; each "ratio" is the median of the per-round
// ratios of the canvas's wall time to that side's, with its spread ("ratio_plain": the full
// redraw's to the plain rasteriser's; "ratio_wheel_step_plain": the wheel step's). The
// "_cpu_ms" counters are processor time (user and system, every thread of the process) beside
// the wall times, "ratio_plain_cpu" their ratio.
// Before timing, the canvas image is checked against the reference images: every lit pixel of
// either must have a pixel of the same colour at most one pixel away in the other (the peers
// draw the colours in another order where lines cross, and round arcs their own way);
// "unmatched" counts those that do not.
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

// A device coordinate to a whole pixel, halves to the even neighbour as the canvas rounds (the
// coordinates here are all well within range).
int px(double v) { return static_cast<int>(std::lrint(v)); }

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

// The same redraw with the canvas held to the calling thread: what the threads save, or cost.
void canvas_redraw_one_thread(Drawing& d) {
  d.canvas.SetLineBands(0, 1);
  canvas_redraw(d);
  d.canvas.SetLineBands(0, 0);
}

// The quick repaint of a wheel step: the lines and arcs the last full redraw listed.
void wheel_step(Drawing& d) {
  vn::SaigaZen(*d.f);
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
    const QLine l(px((f.SenX1[i] - left) * k), px((top - f.SenY1[i]) * k),
                  px((f.SenX2[i] - left) * k), px((top - f.SenY2[i]) * k));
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
    const int r = px(r0 * k);
    const int cx = px((f.EnCX[i] - left) * k), cy = px((top - f.EnCY[i]) * k);
    double sweep = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
    if (sweep <= 0) sweep += 360;
    p.drawArc(QRect(cx - r, cy - r, 2 * r, 2 * r), static_cast<int>(f.EnKaishiKaku[i] * 16),
              static_cast<int>(sweep * 16));
  }
  p.end();
  benchmark::DoNotOptimize(image.constBits());
}

// The plain rasteriser: the image cleared, every line and arc of the tables culled by its box
// against the image, mapped to pixels as the canvas maps them and drawn pixel by pixel on this
// thread, the arcs as chords of about three pixels. Each line is clipped to the image once
// (Liang-Barsky, on the pixel ends) and then drawn by Bresenham without a test per pixel; an arc
// walks its chord ends by one rotation per step (the step's cosine and sine worked out once per
// arc), and its chords are clipped only when its box is not wholly inside the image.
void plain_redraw(Drawing& d, QImage& image) {
  vn::Form1& f = *d.f;
  image.fill(Qt::black);
  const int w = image.width(), h = image.height();
  auto* bits = reinterpret_cast<QRgb*>(image.bits());
  const int stride = static_cast<int>(image.bytesPerLine() / 4);
  const double left = f.GamenCX - f.GamenHaba / 2, top = f.GamenCY + f.GamenTakasa / 2;
  const double k = f.PixelHaba / f.GamenHaba;
  const double right = left + (w + 1) / k, bottom = top - (h + 1) / k;
  // Bresenham from (x0, y0) to (x1, y1), leaving out the last pixel; both ends in the image.
  auto bresenham = [&](int x0, int y0, int x1, int y1, QRgb c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? stride : -stride;
    const int ystep = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    QRgb* p = bits + y0 * stride + x0;
    while (x0 != x1 || y0 != y1) {
      *p = c;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx, p += sx;
      if (e2 <= dx) err += dx, y0 += ystep, p += sy;
    }
  };
  auto inside = [&](int x, int y) {
    return static_cast<unsigned>(x) < static_cast<unsigned>(w) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(h);
  };
  // One clip per line: the part inside [0, w-1] x [0, h-1], its ends rounded back to pixels.
  auto line = [&](int x0, int y0, int x1, int y1, QRgb c) {
    if (inside(x0, y0) && inside(x1, y1)) return bresenham(x0, y0, x1, y1, c);
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0, t1 = 1;
    auto edge = [&](double p, double q) {  // Liang-Barsky: p t <= q
      if (p == 0) return q >= 0;
      const double r = q / p;
      if (p < 0) {
        if (r > t1) return false;
        t0 = std::max(t0, r);
      } else {
        if (r < t0) return false;
        t1 = std::min(t1, r);
      }
      return true;
    };
    if (!edge(-dx, x0) || !edge(dx, w - 1 - x0) || !edge(-dy, y0) || !edge(dy, h - 1 - y0))
      return;
    const int ax = std::clamp(px(x0 + t0 * dx), 0, w - 1), ay = std::clamp(px(y0 + t0 * dy), 0, h - 1);
    const int bx = std::clamp(px(x0 + t1 * dx), 0, w - 1), by = std::clamp(px(y0 + t1 * dy), 0, h - 1);
    bresenham(ax, ay, bx, by, c);
  };
  auto rgb = [](std::int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  for (long i = 1; i <= kLines; ++i) {
    if (f.SenX2[i] < left || f.SenX1[i] > right || std::max(f.SenY1[i], f.SenY2[i]) < bottom ||
        std::min(f.SenY1[i], f.SenY2[i]) > top)
      continue;
    line(px((f.SenX1[i] - left) * k), px((top - f.SenY1[i]) * k), px((f.SenX2[i] - left) * k),
         px((top - f.SenY2[i]) * k), rgb(f.SenIro[i]));
  }
  for (long i = 1; i <= kArcs; ++i) {
    const double r0 = f.EnR[i];
    if (f.EnKaishiKaku[i] == f.EnShuuryouKaku[i]) continue;
    if (f.EnCX[i] + r0 < left || f.EnCX[i] - r0 > right || f.EnCY[i] + r0 < bottom ||
        f.EnCY[i] - r0 > top)
      continue;
    const double cx = (f.EnCX[i] - left) * k, cy = (top - f.EnCY[i]) * k, r = r0 * k;
    double sweep = f.EnShuuryouKaku[i] - f.EnKaishiKaku[i];
    if (sweep <= 0) sweep += 360;
    const double a0 = f.EnKaishiKaku[i] * vn::kPi / 180, da = sweep * vn::kPi / 180;
    const int n = std::clamp(static_cast<int>(da * r / 3) + 1, 1, 4000);
    const QRgb c = rgb(f.EnIro[i]);
    const bool whole = cx - r >= 1 && cy - r >= 1 && cx + r <= w - 2 && cy + r <= h - 2;
    const double cs = std::cos(da / n), sn = std::sin(da / n);
    // The chord end relative to the centre, in the drawing's sense (y up).
    double ux = r * std::cos(a0), uy = r * std::sin(a0);
    int x = px(cx + ux), y = px(cy - uy);
    for (int j = 1; j <= n; ++j) {
      const double vx = ux * cs - uy * sn;
      uy = ux * sn + uy * cs;
      ux = vx;
      const int x1 = px(cx + ux), y1 = px(cy - uy);
      if (whole)
        bresenham(x, y, x1, y1, c);
      else
        line(x, y, x1, y1, c);
      x = x1;
      y = y1;
    }
  }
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
  vn::bench::ReportCores(state);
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
  QImage plain(kWidth, kHeight, QImage::Format_RGB32);
  plain_redraw(d, plain);
  // Its pixels are Bresenham's, not Qt's: on a sheet this dense a pixel apart is often another
  // line's colour, so it is held to the lit pixels.
  const long missing_plain = unmatched(plain, ours, false);
  const long extra_plain = unmatched(ours, plain, false);
  state.counters["lit_share"] = static_cast<double>(lit_ours) / (kWidth * kHeight);
  state.counters["lit_reference"] = static_cast<double>(lit_reference);
  state.counters["unmatched_reference"] = static_cast<double>(missing);
  state.counters["unmatched_ours"] = static_cast<double>(extra);
  state.counters["unmatched_plain"] = static_cast<double>(missing_plain);
  state.counters["unmatched_ours_by_plain"] = static_cast<double>(extra_plain);
  state.counters["lines_listed"] = d.f->SenHyoujiKazu;
  state.counters["arcs_listed"] = d.f->EnHyoujiKazu;
  // More than a few stray pixels (the origin mark, rounding at the ends) is a wrong drawing.
  // At zoom-all most arcs are a pixel or two across, and drawArc and the chords of the plain
  // rasteriser round such circles otherwise than the canvas: a few per cent of their pixels
  // land more than a pixel apart.
  const long allowed = lit_reference / (zoom_all ? 25 : 100);
  if (missing + extra > allowed || missing_plain + extra_plain > allowed) {
    // The counts go into the message: a skipped run prints no counters.
    const std::string why =
        "the canvas image differs from the reference drawing: " + std::to_string(missing) + " of " +
        std::to_string(lit_reference) + " QPainter pixels unmatched, " +
        std::to_string(missing_plain) + " of the plain rasteriser's, " + std::to_string(extra) +
        " and " + std::to_string(extra_plain) + " of " + std::to_string(lit_ours) + " of ours";
    state.SkipWithError(why.c_str());
    return;
  }
  std::vector<std::vector<double>> t;
  std::vector<double> canvas_cpu, plain_cpu, wheel_cpu, one_thread_cpu;
  // The wheel step repaints from the lists the canvas's last full redraw left; each side
  // leaves them as they were.
  for (auto _ : state)
    t = vn::bench::Alternate(
        7, {[&] { return vn::bench::Seconds([&] { canvas_redraw(d); }, canvas_cpu); },
            [&] { return vn::bench::Seconds([&] { plain_redraw(d, plain); }, plain_cpu); },
            [&] { return vn::bench::Seconds([&] { reference_redraw(d, image, true); }); },
            [&] { return vn::bench::Seconds([&] { reference_redraw(d, image, false); }); },
            [&] { return vn::bench::Seconds([&] { wheel_step(d); }, wheel_cpu); },
            [&] {
              return vn::bench::Seconds([&] { canvas_redraw_one_thread(d); }, one_thread_cpu);
            }});
  vn::bench::Report(state, "canvas_ms", vn::bench::Scaled(vn::bench::Spread(t[0]), 1e3));
  vn::bench::Report(state, "canvas_cpu_ms", vn::bench::Scaled(vn::bench::Spread(canvas_cpu), 1e3));
  vn::bench::Report(state, "plain_ms", vn::bench::Scaled(vn::bench::Spread(t[1]), 1e3));
  vn::bench::Report(state, "plain_cpu_ms", vn::bench::Scaled(vn::bench::Spread(plain_cpu), 1e3));
  state.counters["qpainter_batched_ms"] = vn::bench::Median(t[2]) * 1e3;
  state.counters["qpainter_per_line_ms"] = vn::bench::Median(t[3]) * 1e3;
  vn::bench::Report(state, "wheel_step_ms", vn::bench::Scaled(vn::bench::Spread(t[4]), 1e3));
  vn::bench::Report(state, "wheel_step_cpu_ms",
                    vn::bench::Scaled(vn::bench::Spread(wheel_cpu), 1e3));
  vn::bench::Report(state, "ratio_wheel_step_plain", vn::bench::RatioOf(t[4], t[1]));
  vn::bench::Report(state, "one_thread_ms", vn::bench::Scaled(vn::bench::Spread(t[5]), 1e3));
  vn::bench::Report(state, "one_thread_cpu_ms",
                    vn::bench::Scaled(vn::bench::Spread(one_thread_cpu), 1e3));
  vn::bench::Report(state, "ratio_threads", vn::bench::RatioOf(t[0], t[5]));
  vn::bench::Report(state, "ratio_threads_cpu", vn::bench::RatioOf(canvas_cpu, one_thread_cpu));
  vn::bench::Report(state, "ratio_plain", vn::bench::RatioOf(t[0], t[1]));
  vn::bench::Report(state, "ratio_plain_cpu", vn::bench::RatioOf(canvas_cpu, plain_cpu));
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[2]));
  vn::bench::Report(state, "ratio_per_line", vn::bench::RatioOf(t[0], t[3]));
}

// The canvas's redraw alone, for a profiler: bash scripts/bench.sh redraw_qt
// --benchmark_filter=CanvasAlone.
void BM_CanvasAlone(benchmark::State& state) {
  Drawing& d = drawing();
  const bool zoom_all = state.range(0) != 0;
  state.SetLabel(zoom_all ? "zoom-all" : "zoomed in");
  set_view(*d.f, zoom_all);
  for (auto _ : state) canvas_redraw(d);
}

BENCHMARK(BM_CanvasAlone)->ArgName("zoom_all")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The quick repaint of a wheel step alone (from the lists of the last full redraw).
void BM_WheelStepAlone(benchmark::State& state) {
  Drawing& d = drawing();
  const bool zoom_all = state.range(0) != 0;
  state.SetLabel(zoom_all ? "zoom-all" : "zoomed in");
  set_view(*d.f, zoom_all);
  canvas_redraw(d);
  for (auto _ : state) {
    vn::SaigaZen(*d.f);
    d.canvas.SyncForPaint();
  }
}

BENCHMARK(BM_WheelStepAlone)->ArgName("zoom_all")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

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
