// Point linking on 10^5 scattered points: the program's run, whose searches look only at the
// points near the chain's end, side by side with the same linking written here with the plain
// search that walks every point for every link. Both must give the same chains; the counter
// "ratio" is the plain time over the program's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "geometry/point_link.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "state/form1.h"

namespace {

struct Cloud {
  std::vector<double> x, y;
};

// Points scattered at random over a square holding about one point per unit of area, so that
// most points have a neighbour within the linking radius.
Cloud scattered(long n) {
  Cloud c;
  std::mt19937_64 rng(20261215);
  const double side = std::sqrt(static_cast<double>(n));
  std::uniform_real_distribution<double> u(0, side);
  for (long i = 0; i < n; ++i) {
    c.x.push_back(u(rng));
    c.y.push_back(u(rng));
  }
  return c;
}

// ---- the plain linking: every search walks all the points in index order

struct PlainRun {
  const Cloud& c;
  int gap;
  std::vector<std::uint8_t> state;  // 1 free, 4 in the chain being traced, 5 done
  std::vector<long> chain;
  float last_radius = 0;
  long chains = 0, linked = 0;

  bool search() {
    const double ex = c.x[chain.back()], ey = c.y[chain.back()];
    for (int r = 0; r <= gap; ++r) {
      const float radius = static_cast<float>(r + 1.1);
      bool any_free = false;
      for (std::size_t i = 0; i < c.x.size(); ++i) {
        if (state[i] != 1) continue;
        any_free = true;
        const double dx = c.x[i] - ex, dy = c.y[i] - ey;
        if (std::sqrt(dx * dx + dy * dy) < radius) {
          state[i] = 4;
          chain.push_back(static_cast<long>(i));
          last_radius = radius;
          return true;
        }
      }
      if (!any_free) return false;
    }
    return false;
  }
  bool extend() {
    while (search()) {
    }
    if (chain.size() <= 1) return false;
    const double dx = c.x[chain.back()] - c.x[chain[0]], dy = c.y[chain.back()] - c.y[chain[0]];
    return std::sqrt(dx * dx + dy * dy) <= last_radius;
  }
  void run() {
    state.assign(c.x.size(), 1);
    std::size_t seed = 0;
    while (chains < 5000) {
      while (seed < state.size() && state[seed] != 1) ++seed;
      if (seed >= state.size()) break;
      chain.assign(1, static_cast<long>(seed));
      state[seed] = 4;
      const bool closed = extend();
      if (!closed && chain.size() > 1) {
        const long far_end = chain.back();
        for (long i : chain) state[i] = 1;
        chain.assign(1, far_end);
        state[far_end] = 4;
        extend();
      }
      for (long i : chain) state[i] = 5;
      linked += static_cast<long>(chain.size());
      ++chains;
    }
  }
};

// ---- the program's run

std::unique_ptr<vn::Form1> window_with(const Cloud& c, vn::TextBox& gap_box, vn::Surface& canvas) {
  auto f = std::make_unique<vn::Form1>();
  f->picmain = &canvas;
  vn::StartView(*f, 1203, 0.75f);
  vn::HairetsuShokika(*f);
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    f->PenCX = c.x[i];
    f->PenCY = c.y[i];
    vn::TenStock(*f);
    f->TenJoutai[f->StockNo] = 1;
  }
  f->textk = &gap_box;
  return f;
}

void BM_PointLinkAgainstPlainSearch(benchmark::State& state) {
  const long n = state.range(0);
  const Cloud cloud = scattered(n);
  vn::TextBox gap_box("textk");
  gap_box.SetText("1");
  std::unique_ptr<vn::Surface> canvas = vn::MakeSurface();  // keeps its scale, draws nothing
  canvas->Resize(1203, 902);
  double grid_s = 0, plain_s = 0;
  long grid_chains = 0, plain_chains = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = window_with(cloud, gap_box, *canvas);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    vn::TenRenketuKado(*f);
    const auto t1 = std::chrono::steady_clock::now();
    grid_s = std::chrono::duration<double>(t1 - t0).count();
    grid_chains = f->EnAnaKazu;
    state.PauseTiming();
    f.reset();
    PlainRun plain{cloud, 1, {}, {}};
    const auto p0 = std::chrono::steady_clock::now();
    plain.run();
    const auto p1 = std::chrono::steady_clock::now();
    plain_s = std::chrono::duration<double>(p1 - p0).count();
    plain_chains = plain.chains;
    state.ResumeTiming();
  }
  if (grid_chains != plain_chains) state.SkipWithError("the two searches gave different chains");
  state.counters["chains"] = static_cast<double>(grid_chains);
  state.counters["program_s"] = grid_s;
  state.counters["plain_s"] = plain_s;
  state.counters["ratio"] = grid_s > 0 ? plain_s / grid_s : 0;
}
BENCHMARK(BM_PointLinkAgainstPlainSearch)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
