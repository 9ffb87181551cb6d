// Cost of the rounding through text that every store pays per coordinate: the time of one
// call on one thread (Google Benchmark's Time and CPU columns, wall and processor time), on its
// own, against no peer; what it adds to a store shows in bench/stores.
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
