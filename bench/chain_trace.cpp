// The chain trace behind Ctrl-clicks on a long closed chain in a large drawing: through the
// end-point index each step looks at a few points, while the plain scan walks both tables at
// every step. Both traces run on the same drawing in one run; the ratios are scan time over
// index time, for the first indexed trace, for traces after a change of the drawing (both file
// the end points) and for traces of an unchanged drawing (the traces must agree, else the run
// stops with an error).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "base/numeric.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "outline/loop_search.h"
#include "outline/loop_trace.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace {

constexpr long kChain = 10000;    // lines of the closed chain
constexpr long kOthers = 100000;  // other lines
constexpr long kArcs = 10000;

struct Drawing {
  std::unique_ptr<vn::Surface> canvas;
  std::unique_ptr<vn::Form1> f;
  std::int32_t first_chain_line = 0;
};

void line(vn::Form1& f, double x1, double y1, double x2, double y2) {
  f.PenX1 = x1;
  f.PenY1 = y1;
  f.PenX2 = x2;
  f.PenY2 = y2;
  vn::SenStock(f);
}

// Other lines and arcs scattered over one square, stored first so that the scan passes them at
// every step; then the chain, a polygon of kChain sides on a circle beside the square.
Drawing make_drawing() {
  Drawing d;
  d.f = std::make_unique<vn::Form1>();
  d.canvas = vn::MakeSurface();  // keeps its scale, draws nothing
  d.canvas->Resize(1203, 902);
  vn::Form1& f = *d.f;
  f.picmain = d.canvas.get();
  vn::StartView(f, 1203, 0.75f);
  vn::HairetsuShokika(f);
  f.SentakHaba = 2.4f;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> at(0, 3000), step(-2, 2);
  for (long i = 0; i < kOthers; ++i) {
    const double x = at(rng), y = at(rng);
    line(f, x, y, x + step(rng), y + step(rng) + 3);
  }
  for (long i = 0; i < kArcs; ++i) {
    f.PenCX = at(rng);
    f.PenCY = at(rng);
    f.PenR = 1 + std::fabs(step(rng));
    f.PenKaishiKaku = 30;
    f.PenShuuryouKaku = 200;
    vn::EnStock(f);
  }
  const double cx = -2000, cy = 1500, r = 1200;
  auto corner = [&](long k, double& x, double& y) {
    const double a = 2 * vn::kPi * static_cast<double>(k % kChain) / kChain;
    x = cx + r * std::cos(a);
    y = cy + r * std::sin(a);
  };
  for (long k = 0; k < kChain; ++k) {
    double x1, y1, x2, y2;
    corner(k, x1, y1);
    corner(k + 1, x2, y2);
    line(f, x1, y1, x2, y2);
    if (k == 0) d.first_chain_line = f.StockNo;
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenJoutai[i] = 1;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnJoutai[i] = 1;
  return d;
}

// One trace from the first chain line; its seconds, and the elements it found.
double trace(Drawing& d, bool scan, std::vector<std::int32_t>& found) {
  vn::Form1& f = *d.f;
  std::optional<vn::LoopStepScan> scanning;
  if (scan) scanning.emplace();
  f.SenKouho[0] = d.first_chain_line;
  f.EnKouho[0] = 0;
  const auto t0 = std::chrono::steady_clock::now();
  vn::LoopKrickRenzoku(f);
  const auto t1 = std::chrono::steady_clock::now();
  found.clear();
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) found.push_back(f.LoopGenzai[i].Bangou);
  if (f.LoopTojiFlag != 1) found.push_back(-1);
  vn::LoopJoutaiClear(f);
  return std::chrono::duration<double>(t1 - t0).count();
}

void BM_ChainTrace(benchmark::State& state) {
  Drawing d = make_drawing();
  // The first indexed trace files the drawing's end points into memory the process touches for
  // the first time; a trace after a change of the drawing files them again into that memory;
  // the others find them filed (a run of Ctrl-clicks on an unchanged drawing).
  double first = 0, refiled = 0, later = 0, scanned = 0;
  long runs = 0, refilings = 0, unchanged = 0;
  vn::Form1& f = *d.f;
  for (auto _ : state) {
    std::vector<std::int32_t> a, b;
    const bool refile = runs % 2 == 1;
    // Moving one of the other lines, far from the chain, makes the next trace file again.
    if (refile) f.SenX1[1] += (runs % 4 == 1) ? 1e-3 : -1e-3;
    const double ti = trace(d, false, a);
    const double ts = trace(d, true, b);
    if (a != b || a.size() != static_cast<std::size_t>(kChain)) {
      state.SkipWithError("the traces with and without the index differ or do not close");
      return;
    }
    if (runs == 0) {
      first = ti;
    } else if (refile) {
      refiled += ti;
      ++refilings;
    } else {
      later += ti;
      ++unchanged;
    }
    ++runs;
    scanned += ts;
    state.SetIterationTime(ti);
  }
  const double n = static_cast<double>(runs);
  const double scan = scanned / n;
  const double warm = unchanged > 0 ? later / static_cast<double>(unchanged) : first;
  const double again = refilings > 0 ? refiled / static_cast<double>(refilings) : first;
  state.counters["scan_ms"] = 1000 * scan;
  state.counters["index_first_ms"] = 1000 * first;
  state.counters["index_refiled_ms"] = 1000 * again;
  state.counters["index_later_ms"] = 1000 * warm;
  state.counters["ratio_first"] = scan / first;
  state.counters["ratio_refiled"] = scan / again;
  state.counters["ratio_later"] = scan / warm;
}

}  // namespace

BENCHMARK(BM_ChainTrace)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
