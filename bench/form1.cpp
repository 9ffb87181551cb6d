// Cost of building the main-window object with all its tables (the block array of solids is
// 10 MB): every scenario test builds one.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/form1.h"

static void BM_Form1(benchmark::State& state) {
  for (auto _ : state) {
    auto f = std::make_unique<vn::Form1>();
    benchmark::DoNotOptimize(f.get());
  }
}
BENCHMARK(BM_Form1)->Unit(benchmark::kMillisecond);
