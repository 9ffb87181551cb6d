// Cost of storing lines one after another through the line store (SenStock, on one thread,
// with a canvas that keeps its scale and draws nothing), measured against itself at a tenth of
// the size: the tables grow amortised, so a million lines should cost about ten times a
// hundred thousand, not a hundred times. Google Benchmark's Time and CPU columns give the wall
// and the processor time side by side.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/form1.h"
#include "model/stores.h"
#include "model/tables.h"
#include "model/view.h"
#include "platform/surface.h"

static void BM_SenStock(benchmark::State& state) {
  const long n = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<vn::Form1>();
    std::unique_ptr<vn::Surface> canvas = vn::MakeSurface();  // keeps its scale, draws nothing
    canvas->Resize(1203, 902);
    f->picmain = canvas.get();
    vn::StartView(*f, 1203, 0.75f);
    vn::HairetsuShokika(*f);
    f->SentakHaba = 2.4f;
    state.ResumeTiming();
    for (long i = 0; i < n; ++i) {
      const double t = static_cast<double>(i % 1000);
      f->PenX1 = t * 0.1;
      f->PenY1 = -t * 0.07;
      f->PenX2 = t * 0.1 + 15.5;
      f->PenY2 = 20 - t * 0.03;
      vn::SenStock(*f);
    }
    benchmark::DoNotOptimize(f->SenKazu);
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SenStock)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
