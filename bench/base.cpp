// Cost of the rounding through text that every store pays per coordinate.
#include <benchmark/benchmark.h>

#include "base/numeric.h"

static void BM_Round15(benchmark::State& state) {
  double v = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vn::Round15(v));
    v += 0.37;
  }
}
BENCHMARK(BM_Round15);
