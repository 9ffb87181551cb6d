// The command reset's compaction after a change with 100 solids, which takes an undo snapshot
// of the whole drawing (about 3.4 MB, nearly all solid records), against writing the same bytes
// in one block through the same file call, neither forced to disk. The ratio should stay at most 3. A reset with
// nothing changed writes no snapshot.
//   bash scripts/bench.sh solids
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "alternate.h"

#include "files/atomic_write.h"
#include "files/iow_file.h"
#include "files/undo.h"
#include "state/form1.h"

namespace {

void fill(vn::Form1& f) {
  for (int n = 1; n <= 100; ++n) {
    vn::Block3DRecord& b = f.Block3DTable[n];
    b.Joutai = 1;
    b.Kata = 11;
    b.ChoutenKazu = 1;
    b.Iro = 0xFFFF;
    b.Chouten[1] = {static_cast<float>(n), 5, 5};
    b.Chouten[1001] = {static_cast<float>(n) + 10, 9, 9};
  }
}

void BM_ResetSnapshotAgainstOneBlock(benchmark::State& state) {
  auto f = std::make_unique<vn::Form1>();
  fill(*f);
  const std::string bytes = vn::IowFileBytes(*f);
  const auto path = std::filesystem::temp_directory_path() /
                    ("vornel-bench-solids-" + std::to_string(::getpid()) + ".bin");
  auto reset = [&] {
    ++f->HenkouKaunta;  // a change of the solids
    if (f->UnDoKazu >= 10) {
      vn::UnDoFilesDelete(*f);
      f->UnDoKazu = 0;
      f->UnDoNo = 0;
    }
    return vn::bench::Seconds([&] { vn::ZUKEITOTAL(*f); });
  };
  // The snapshot is written without forcing it to disk, so the block is too.
  auto one_block = [&] {
    return vn::bench::Seconds([&] { vn::AtomicWriteFile(path, bytes, /*durable=*/false); });
  };
  vn::bench::ReportLoad(state);
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(7, {reset, one_block});
  // Nothing changed: no snapshot.
  const auto kazu = f->UnDoKazu;
  vn::ZUKEITOTAL(*f);
  if (f->UnDoKazu != kazu) state.SkipWithError("a reset with nothing changed took a snapshot");
  vn::UnDoFilesDelete(*f);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  const vn::bench::Ratio r = vn::bench::RatioOf(t[0], t[1]);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["reset_ms"] = vn::bench::Median(t[0]) * 1e3;
  state.counters["block_ms"] = vn::bench::Median(t[1]) * 1e3;
  vn::bench::Report(state, "ratio", r);
  std::fprintf(stderr, "reset with snapshot / one block: %.2f (%.2f to %.2f over 7 rounds)\n",
               r.median, r.low, r.high);
}
BENCHMARK(BM_ResetSnapshotAgainstOneBlock)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
