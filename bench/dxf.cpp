// Reading a 50 MB release-12 DXF file of lines, arcs, circles and texts, side by side with
// ezdxf (/usr/bin/python3) reading the same file. The file is written once by the program's own
// DXF writer. The ezdxf run reports its time as the manual time of its benchmark, and the
// counter "ezdxf_over_vornel" is how many times faster the program's reader is.
//
// Then a file of a few kilobytes whose blocks insert ten copies of the next block, twelve
// levels deep (a million million lines if placed whole), read and placed up to the limit of
// one file, side by side with a flat file of as many lines as the limit lets in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "state/form1.h"
#include "model/tables.h"
#include "files/dxf/dxf.h"
#include "model/colors.h"
// The fan-out file of the DXF tests.
#include "../tests/files/dxf/dxf_fan_out.h"

namespace {

namespace fs = std::filesystem;

double g_vornel_seconds = 0;

std::unique_ptr<vn::Form1> new_form() {
  auto f = std::make_unique<vn::Form1>();
  vn::IroTableSet(*f);
  return f;
}

// The bench file: lines of every line type, arcs, circles and Japanese texts, about 50 MB.
const fs::path& bench_file() {
  static fs::path path;
  if (!path.empty()) return path;
  path = fs::temp_directory_path() / "vornel_bench_dxf_50mb.dxf";
  auto f = new_form();
  const std::int32_t colours[] = {0xFFFFFF, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000};
  const std::uintmax_t target = 50ull * 1000 * 1000;
  int i = 0, batches = 1;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 20000 * batches; ++k, ++i) {
      const double x = (i % 1000) * 1.25 + 0.001 * (i % 7), y = (i / 1000) * 2.5 + 0.3;
      f->PenIro = colours[i % 6];
      f->Senshu = static_cast<std::uint8_t>(i % 5);
      switch (i % 8) {
        case 0: case 1: case 2: case 3: case 4:
          f->PenX1 = x, f->PenY1 = y, f->PenX2 = x + 10.123456789, f->PenY2 = y - 3.75;
          vn::DxfSenStock(*f);
          break;
        case 5:
          f->PenCX = x, f->PenCY = y, f->PenR = 4.5, f->PenKaishiKaku = 15.5;
          f->PenShuuryouKaku = 200.25;
          vn::DxfEnStock(*f);
          break;
        case 6:
          f->PenCX = x, f->PenCY = y, f->PenR = 2.0625;
          vn::DxfCircleStock(*f);
          break;
        default: {
          f->JMojiKazu += 1;
          vn::redim_texts(*f, f->JMojiKazu);
          f->MojiKazu = f->JMojiKazu;
          vn::JMojiRecord& r = f->JMojiTable[f->JMojiKazu];
          r.X = x, r.Y = y, r.Takasa = 3.5, r.HabaHi = 1, r.Joutai = 1, r.Iro = 0xFFFFFF;
          r.Text = "部品番号 " + std::to_string(i);
          break;
        }
      }
    }
    f->FileMei = path.string();
    vn::DxfFileHozon(*f);
    // After a first batch, the rest in one go to reach the size.
    const std::uintmax_t size = fs::file_size(path);
    if (size >= target) break;
    batches = static_cast<int>((target - size) / (size / 20000) / 20000) + 1;
  }
  return path;
}

void BM_DxfYomikomi50MB(benchmark::State& state) {
  const fs::path& p = bench_file();
  const double mb = static_cast<double>(fs::file_size(p)) / 1e6;
  double total = 0;
  std::int64_t n = 0;
  for (auto _ : state) {
    auto f = new_form();
    f->OpenFileMei = p.string();
    auto t0 = std::chrono::steady_clock::now();
    vn::DxfYomikomi(*f);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++n;
    benchmark::DoNotOptimize(f->SenSaigo);
    state.counters["entities"] = f->SenSaigo + f->EnSaigo + f->MojiKazu;
  }
  g_vornel_seconds = total / static_cast<double>(n);
  state.counters["MB"] = mb;
  state.counters["MB_per_s"] = mb / g_vornel_seconds;
}
BENCHMARK(BM_DxfYomikomi50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EzdxfReadfile50MB(benchmark::State& state) {
  const fs::path& p = bench_file();
  // The path goes to the interpreter as an argument, never into the program text.
  const std::string cmd =
      "/usr/bin/python3 -c 'import sys, time, ezdxf\n"
      "t = time.perf_counter()\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "n = len(doc.modelspace())\n"
      "print(\"%.6f %d\" % (time.perf_counter() - t, n))' '" +
      p.string() + "'";
  for (auto _ : state) {
    FILE* pipe = popen(cmd.c_str(), "r");
    double seconds = 0;
    long entities = 0;
    if (!pipe || std::fscanf(pipe, "%lf %ld", &seconds, &entities) != 2) {
      if (pipe) pclose(pipe);
      state.SkipWithError("ezdxf could not be run through /usr/bin/python3");
      return;
    }
    pclose(pipe);
    state.SetIterationTime(seconds);
    state.counters["entities"] = static_cast<double>(entities);
    if (g_vornel_seconds > 0) state.counters["ezdxf_over_vornel"] = seconds / g_vornel_seconds;
  }
}
BENCHMARK(BM_EzdxfReadfile50MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Twelve levels of ten copies (a million million lines if placed whole).
const fs::path& fan_out_file() {
  static fs::path path;
  if (!path.empty()) return path;
  path = fs::temp_directory_path() / "vornel_bench_dxf_fan_out.dxf";
  std::ofstream(path, std::ios::binary) << vn::test::DxfFanOutText(12, 10);
  return path;
}

// As many lines as the limit of one file, in the ENTITIES section.
const fs::path& flat_file() {
  static fs::path path;
  if (!path.empty()) return path;
  path = fs::temp_directory_path() / "vornel_bench_dxf_flat_2m.dxf";
  std::ofstream o(path, std::ios::binary);
  o << "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  for (std::uint64_t i = 0; i < vn::kDxfZukeiJougen; ++i) {
    const double x = static_cast<double>(i % 1000) * 1.5, y = static_cast<double>(i / 1000) * 0.25;
    o << "0\r\nLINE\r\n8\r\n0\r\n10\r\n" << x << "\r\n20\r\n" << y << "\r\n11\r\n" << x + 1
      << "\r\n21\r\n" << y + 0.5 << "\r\n";
  }
  o << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  return path;
}

// The memory the process holds now, in MB.
double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void read_and_place(benchmark::State& state, const fs::path& p) {
  for (auto _ : state) {
    const double before = resident_mb();
    auto f = new_form();
    f->OpenFileMei = p.string();
    vn::DxfYomikomi(*f);
    if (f->InsertKazu > 0) vn::DxfInsertHaichi(*f);
    benchmark::DoNotOptimize(f->SenKazu);
    state.counters["lines"] = f->SenKazu;
    state.counters["memory_MB"] = resident_mb() - before;
  }
  state.counters["file_kB"] = static_cast<double>(fs::file_size(p)) / 1e3;
}

void BM_DxfFanOutTwelveLevels(benchmark::State& state) { read_and_place(state, fan_out_file()); }
BENCHMARK(BM_DxfFanOutTwelveLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DxfFlatSameCount(benchmark::State& state) { read_and_place(state, flat_file()); }
BENCHMARK(BM_DxfFlatSameCount)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
