// The automatic nesting side by side with libnest2d: the same generated part sets (rectangles,
// L shapes and discs with a hole, with quantities) on the same sheet with the same gap, turned
// by half turns {0, 180} and by the four quarter turns. Each side fills one sheet and leaves off
// what does not fit. The figures are the sheet's use (the placed parts' area over the sheet's),
// the parts placed, and the time, each as ours over the peer's; the targets are a use of at
// least 0.75 of the peer's and a time at most the peer's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../alternate.h"
#include "app/command_buttons.h"
#include "base/color.h"
#include "canvas/mouse_down.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "nest2d_peer.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSheetW = 300, kSheetH = 180;
constexpr double kGap = 4;
constexpr const char* kGapText = "4";
constexpr const char* kCellText = "2";
constexpr int kKinds = 12;
constexpr int kRounds = 3;
// Twelve generated sets: a median over three moved by several hundredths with the seeds.
constexpr unsigned kSets = 12;
constexpr int kDiscSides = 72;  // the peer's polygon of a disc
constexpr const char* kReportCount = "ネスティング総数 ";

// One kind of part: its outline (counter-clockwise) or a disc, and how many of it.
struct Part {
  std::vector<std::array<double, 2>> outline;  // empty for a disc
  double cx = 0, cy = 0, r = 0;
  int quantity = 1;
  double area() const {
    if (outline.empty()) return kPi * r * r;
    double a = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const auto& p = outline[i];
      const auto& q = outline[(i + 1) % outline.size()];
      a += p[0] * q[1] - q[0] * p[1];
    }
    return a / 2;
  }
  std::array<double, 2> centre() const {
    if (outline.empty()) return {cx, cy};
    double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
    for (const auto& p : outline) {
      x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
      y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
};

// Kinds drawn side by side below the x axis, 110 apart, so that their centres differ; their
// copies more than fill the sheet.
std::vector<Part> make_parts(unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Part> parts;
  for (int i = 0; i < kKinds; ++i) {
    const double x = 110.0 * i, y = -150;
    Part p;
    p.quantity = pick(1, 4);
    switch (i % 3) {
      case 0: {
        const double w = pick(30, 100), h = pick(20, 70);
        p.outline = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        break;
      }
      case 1: {
        const double w = pick(40, 100), h = pick(40, 90), t = pick(12, 25);
        p.outline = {{x, y},         {x + w, y},     {x + w, y + t},
                     {x + t, y + t}, {x + t, y + h}, {x, y + h}};
        break;
      }
      default:
        p.r = pick(12, 40);
        p.cx = x + 50;
        p.cy = y + 50;
        break;
    }
    parts.push_back(p);
  }
  return parts;
}

// The main window with nesting armed and the parts and the sheet drawn; the press on the
// sheet's frame starts the run.
struct Drawing {
  std::unique_ptr<vn::Surface> canvas;
  std::unique_ptr<vn::Form1> f;
};

void line(vn::Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour) {
  vn::SenStockPub(f, x1, y1, x2, y2, colour, 0);
}

void chain(vn::Form1& f, const std::vector<std::array<double, 2>>& pts, std::int32_t colour) {
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    line(f, a[0], a[1], b[0], b[1], colour);
  }
}

void circle(vn::Form1& f, double cx, double cy, double r, std::int32_t colour) {
  f.GenzaiIro = f.PenIro = colour;
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  f.PenKaishiKaku = 0;
  f.PenShuuryouKaku = 360;
  vn::EnStock(f);
}

Drawing make_drawing(const std::vector<Part>& parts, const char* step) {
  Drawing d;
  d.f = std::make_unique<vn::Form1>();
  d.canvas = vn::MakeSurface();  // keeps its scale, draws nothing
  d.canvas->Resize(1203, 902);
  vn::Form1& f = *d.f;
  f.picmain = d.canvas.get();
  f.GamenHi = 0.75f;
  f.PixelHaba = 1200;
  f.GamenCX = 300;
  f.GamenCY = 0;
  f.GamenHaba = 1400;
  f.GamenTakasa = 1050;
  vn::ApplyView(f);
  vn::HairetsuShokika(f);
  f.SentakHaba = 2;
  f.KrickShurui = vn::kKrickShuruiJidou;
  vn::CmdNest_GotFocus(f);
  chain(f, {{0, 0}, {kSheetW, 0}, {kSheetW, kSheetH}, {0, kSheetH}}, vn::kWhite);
  f.Textx->SetText("2");
  f.Texty->SetText(kGapText);
  f.Textx2->SetText(kCellText);
  f.textk->SetText(step);
  for (const Part& p : parts) {
    if (p.outline.empty()) {
      circle(f, p.cx, p.cy, p.r, vn::kCyan);
      circle(f, p.cx, p.cy, p.r / 3, vn::kGreen);  // a hole, which travels with its disc
    } else {
      chain(f, p.outline, vn::kYellow);
    }
    if (p.quantity > 1) {
      const auto at = p.outline.empty()
                          ? std::array<double, 2>{p.cx + p.r / 2, p.cy}
                          : std::array<double, 2>{p.outline[0][0] + 1, p.outline[0][1] + 1};
      vn::JMojiStock(f, 0, at[0], at[1], 2, std::to_string(p.quantity));
    }
  }
  return d;
}

struct Outcome {
  int placed = 0;
  int reported = 0;  // the placements the run's report counts
  double area = 0;
  double seconds = 0;
};

// Our run: the press on the sheet's frame, timed; then the columns placed, each known by its
// part's centre before the run.
Outcome run_ours(const std::vector<Part>& parts, const char* step) {
  Drawing d = make_drawing(parts, step);
  vn::Form1& f = *d.f;
  float x = 0, y = static_cast<float>(kSheetH / 2);
  Outcome out;
  out.seconds = vn::bench::Seconds([&] { vn::Picmain_MouseDown(f, vn::kLeftButton, 0, x, y); });
  // The count the run reports, to hold the columns read below against.
  const std::string report = f.Text1 != nullptr ? f.Text1->Text() : std::string();
  const std::string::size_type at = report.find(kReportCount);
  out.reported = at == std::string::npos
                     ? -1
                     : std::atoi(report.c_str() + at + std::string(kReportCount).size());
  for (long long k = f.NestSortStart; k < vn::kNestSheetColumn; ++k) {
    const vn::NestPart& head = f.NestPartTable(k, 0);
    if (head.BuhinTenKazu == 0) break;
    if (head.OkiX == 0 && head.OkiY == 0 && head.Kakudo == 0) continue;
    for (const Part& p : parts) {
      const auto c = p.centre();
      if (std::nearbyint(c[0]) == head.MotoX && std::nearbyint(c[1]) == head.MotoY) {
        ++out.placed;
        out.area += p.area();
        break;
      }
    }
  }
  return out;
}

Outcome run_peer(const std::vector<Part>& parts, const std::vector<double>& turns) {
  std::vector<vn::bench::PeerOutline> outlines;
  std::vector<double> areas;
  for (const Part& p : parts) {
    vn::bench::PeerOutline o = p.outline;
    if (o.empty())
      for (int i = 0; i < kDiscSides; ++i) {
        // The polygon round the disc, so that the peer's disc is never smaller than ours.
        const double a = 2 * kPi * i / kDiscSides, r = p.r / std::cos(kPi / kDiscSides);
        o.push_back({p.cx + r * std::cos(a), p.cy + r * std::sin(a)});
      }
    for (int q = 0; q < p.quantity; ++q) {
      outlines.push_back(o);
      areas.push_back(p.area());
    }
  }
  const vn::bench::PeerPlacement r =
      vn::bench::NestWithLibnest2d(outlines, kSheetW, kSheetH, kGap, turns);
  Outcome out;
  out.seconds = r.seconds;
  out.placed = static_cast<int>(r.placed.size());
  for (int k : r.placed) out.area += areas[static_cast<std::size_t>(k)];
  return out;
}

void BM_NestAgainstLibnest2d(benchmark::State& state) {
  const bool quarter = state.range(0) == 90;
  const char* step = quarter ? "90" : "180";
  const std::vector<double> turns =
      quarter ? std::vector<double>{0, 90, 180, 270} : std::vector<double>{0, 180};
  vn::bench::ReportLoad(state);
  std::vector<double> use_ratio, placed_ratio, ours_s, peer_s, ours_use, peer_use;
  int ours_placed = 0, peer_placed = 0, total = 0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kSets; ++seed) {
      const std::vector<Part> parts = make_parts(seed);
      for (const Part& p : parts) total += p.quantity;
      Outcome ours, peer;
      const auto t = vn::bench::Alternate(kRounds, {
                                                       [&] {
                                                         ours = run_ours(parts, step);
                                                         return ours.seconds;
                                                       },
                                                       [&] {
                                                         peer = run_peer(parts, turns);
                                                         return peer.seconds;
                                                       },
                                                   });
      if (ours.placed != ours.reported) {
        state.SkipWithError("the columns placed differ from the count the run reports");
        return;
      }
      ours_s.insert(ours_s.end(), t[0].begin(), t[0].end());
      peer_s.insert(peer_s.end(), t[1].begin(), t[1].end());
      const double sheet = kSheetW * kSheetH;
      ours_use.push_back(ours.area / sheet);
      peer_use.push_back(peer.area / sheet);
      use_ratio.push_back(peer.area > 0 ? ours.area / peer.area : 0);
      placed_ratio.push_back(peer.placed > 0 ? double(ours.placed) / peer.placed : 0);
      ours_placed += ours.placed;
      peer_placed += peer.placed;
      std::printf("seed %u, turns %s: use %.3f / %.3f, placed %d / %d, %.3f s / %.3f s\n", seed,
                  step, ours.area / sheet, peer.area / sheet, ours.placed, peer.placed,
                  vn::bench::Median(t[0]), vn::bench::Median(t[1]));
    }
  }
  state.counters["parts"] = total;
  state.counters["use_ours"] = vn::bench::Median(ours_use);
  state.counters["use_peer"] = vn::bench::Median(peer_use);
  state.counters["use_ratio"] = vn::bench::Median(use_ratio);
  state.counters["use_ratio_low"] = *std::min_element(use_ratio.begin(), use_ratio.end());
  state.counters["placed_ours"] = ours_placed;
  state.counters["placed_peer"] = peer_placed;
  state.counters["placed_ratio"] = vn::bench::Median(placed_ratio);
  state.counters["time_ours_ms"] = 1000 * vn::bench::Median(ours_s);
  state.counters["time_peer_ms"] = 1000 * vn::bench::Median(peer_s);
  vn::bench::Report(state, "time_ratio", vn::bench::RatioOf(ours_s, peer_s));
}
BENCHMARK(BM_NestAgainstLibnest2d)->Arg(180)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
