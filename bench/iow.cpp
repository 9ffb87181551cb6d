// Saving and reopening a drawing of 10^6 lines, against writing and reading the same number of
// bytes in one block through the same file calls (temporary file, flush to disk, rename).
// The ratio of the two is the cost of the field-by-field format; it should stay at most 3.
//   bash scripts/bench.sh iow
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"

#include "state/form1.h"
#include "files/atomic_write.h"
#include "files/iow_file.h"
#include "model/tables.h"

namespace {

constexpr long long kLines = 1000000;

std::filesystem::path bench_folder() {
  static const std::filesystem::path p = [] {
    auto d =
        std::filesystem::temp_directory_path() / ("vornel-bench-iow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return p;
}

void fill(vn::Form1& f) {
  f.SenKazu = static_cast<std::int32_t>(kLines);
  vn::redim_lines(f, kLines);
  for (long long i = 1; i <= kLines; ++i) {
    f.SenJoutai[i] = 1;
    f.SenX1[i] = 0.5 * static_cast<double>(i);
    f.SenY1[i] = 1.25;
    f.SenX2[i] = 0.5 * static_cast<double>(i) + 10;
    f.SenY2[i] = 100.75;
    f.SenKakudoArr[i] = 84.3;
    f.SenSeppenArr[i] = -7.5;
    f.SenIro[i] = 0xFFFF;
    f.SenSenshu[i] = static_cast<std::uint8_t>(i % 5);
  }
  f.SenSaigo = f.SenKazu;
}

void empty_lines(vn::Form1& f) {
  f.SenKazu = 0;
  f.SenSaigo = 0;
  vn::redim_lines(f, 0);
}

// Both sides in turn, 7 rounds: "ratio" is the median of the per-round ratios of the drawing's
// save and reopen to the block's write and read, with its spread.
void BM_IowSaveAndReopenAgainstOneBlock(benchmark::State& state) {
  auto src = std::make_unique<vn::Form1>();
  fill(*src);
  src->FileMei = (bench_folder() / "lines.iow").string();
  auto dst = std::make_unique<vn::Form1>();
  std::size_t bytes = 0;
  bool failed = false;
  auto drawing = [&] {
    const double s = vn::bench::Seconds([&] {
      vn::IowFileHozon(*src);
      const std::string data = vn::ReadWholeFile(src->FileMei);
      bytes = data.size();
      if (!vn::openflieiow(*dst, data)) failed = true;
    });
    if (dst->SenKazu != kLines) failed = true;
    empty_lines(*dst);
    return s;
  };
  // The same size as the drawing file: header, 10^6 lines, end tag.
  const std::string block(34 + static_cast<std::size_t>(kLines) * 58, 'x');
  const auto path = bench_folder() / "block.bin";
  auto one_block = [&] {
    return vn::bench::Seconds([&] {
      vn::AtomicWriteFile(path, block);
      const std::string back = vn::ReadWholeFile(path);
      benchmark::DoNotOptimize(back.data());
    });
  };
  vn::bench::ReportLoad(state);
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(7, {drawing, one_block});
  if (failed) {
    state.SkipWithError("the drawing did not read back whole");
    return;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["iow_ms"] = vn::bench::Median(t[0]) * 1e3;
  state.counters["block_ms"] = vn::bench::Median(t[1]) * 1e3;
  vn::bench::Report(state, "ratio", vn::bench::RatioOf(t[0], t[1]));
  std::fprintf(stderr, "save and reopen / one block: %.2f (%.2f to %.2f over 7 rounds)\n",
               vn::bench::RatioOf(t[0], t[1]).median, vn::bench::RatioOf(t[0], t[1]).low,
               vn::bench::RatioOf(t[0], t[1]).high);
}
BENCHMARK(BM_IowSaveAndReopenAgainstOneBlock)->Unit(benchmark::kMillisecond)->Iterations(1);

// The encoding and decoding alone, without the disk.
void BM_IowEncodeAndDecode(benchmark::State& state) {
  auto src = std::make_unique<vn::Form1>();
  fill(*src);
  auto dst = std::make_unique<vn::Form1>();
  for (auto _ : state) {
    const std::string data = vn::IowFileBytes(*src);
    if (!vn::openflieiow(*dst, data)) state.SkipWithError("read failed");
    state.PauseTiming();
    empty_lines(*dst);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_IowEncodeAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
