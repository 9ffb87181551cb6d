// Reading DXF files side by side with two other readers: dxflib (linked in, counting the
// entities it reads) and ezdxf (/usr/bin/python3, timing its own readfile). Three files: two
// written by ezdxf itself, release 12 and 2000 (200k lines, 50k arcs, 20k circles, 10k CP932
// texts, with handles, Z values and full-precision numbers, as other programs write them), and
// a 50 MB file written by the program's own writer (short numbers, no handles).
// The readers run in turn, 5 rounds; the counters give each reader's median wall time and
// processor time (every thread of the process, "_cpu_ms"), the median ratios
// "ezdxf_over_vornel", "dxflib_over_vornel" and "dxflib_over_vornel_cpu" with their spread
// (_low, _high), the program's read on the main thread alone beside its read on the threads
// ("one_thread_over_threads", "threads_cpu_over_one_thread_cpu"), the processors the run was
// given ("cores"), and the memory of the program's read per entity read (peak while reading,
// and kept afterwards).
// Then the read of 10^6 lines as the program writes them (the file bench/open opens), on the
// main thread alone and in chunks on the threads the processors allow, in turn with a plain
// single-thread tokenizer of the same bytes.
// Then a file of a few kilobytes whose blocks insert ten copies of the next block, twelve
// levels deep (a million million lines if placed whole), read and placed up to the limit of
// one file, side by side with a flat file of as many lines as the limit lets in.
// The INSERT placement is timed in wall time and in processor time (every thread of the
// process), beside the threads each reader runs on; the nested-insert file is read and placed
// twice per round, the placement on the threads it uses and on the main thread alone, and
// the ratio "place_over_parse" (the placement against the read of the same file, the figure
// the placement is held to) is given for both, with its spread.
//   bash scripts/bench.sh dxf
#include <benchmark/benchmark.h>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "alternate.h"
#include "million_lines.h"

#include "state/form1.h"
#include "files/dxf/dxf.h"
#include "base/numeric.h"
#include "files/dxf/dxf_chunks.h"
#include "model/stores.h"
#include "model/tables.h"
// The fan-out file of the DXF tests.
#include "../tests/files/dxf/dxf_fan_out.h"
#include "model/colors.h"

namespace {

namespace fs = std::filesystem;

// The processor seconds of the process so far, every thread's (user and system).
double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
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

// ezdxf writes the two files once per machine (it takes about a minute each); a file is renamed
// into place only when whole, so an interrupted run never leaves a short one behind.
const char kEzdxfWriter[] =
    "import sys, random, ezdxf\n"
    "path, version = sys.argv[1], sys.argv[2]\n"
    "doc = ezdxf.new(version)\n"
    "doc.encoding = 'cp932'\n"
    "doc.header['$DWGCODEPAGE'] = 'ANSI_932'\n"
    "msp = doc.modelspace()\n"
    "rnd = random.Random(25)\n"
    "for name in ('PARTS', 'HOLES', 'NOTES'):\n"
    "    doc.layers.add(name)\n"
    "layers = ('0', 'PARTS', 'HOLES', 'NOTES')\n"
    "def p():\n"
    "    return (rnd.uniform(-5000, 5000), rnd.uniform(-5000, 5000), rnd.uniform(-10, 10))\n"
    "for i in range(200000):\n"
    "    msp.add_line(p(), p(), dxfattribs={'layer': layers[i % 4], 'color': i % 7 + 1})\n"
    "for i in range(50000):\n"
    "    msp.add_arc(p(), rnd.uniform(0.5, 200), rnd.uniform(0, 360), rnd.uniform(0, 360),\n"
    "                dxfattribs={'layer': layers[i % 4]})\n"
    "for i in range(20000):\n"
    "    msp.add_circle(p(), rnd.uniform(0.5, 200), dxfattribs={'layer': layers[i % 4]})\n"
    "for i in range(10000):\n"
    "    msp.add_text('部品番号 %d 穴あけ' % i,\n"
    "                 dxfattribs={'insert': p(), 'height': rnd.uniform(1, 10),\n"
    "                             'rotation': rnd.uniform(0, 360), 'layer': 'NOTES'})\n"
    "doc.saveas(path)\n";

constexpr long kEzdxfEntities = 200000 + 50000 + 20000 + 10000;

// Runs /usr/bin/python3 on a program text with arguments; the texts go as separate arguments,
// never through a shell. Returns what the program printed on its standard output.
bool run_python(const std::string& program, const std::vector<std::string>& args,
                std::string& out) {
  const fs::path script =
      fs::temp_directory_path() / ("vornel_bench_dxf_" + std::to_string(::getpid()) + ".py");
  {
    std::FILE* s = std::fopen(script.c_str(), "w");
    if (!s) return false;
    std::fputs(program.c_str(), s);
    std::fclose(s);
  }
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv{const_cast<char*>("/usr/bin/python3"),
                            const_cast<char*>(script.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  out.clear();
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  fs::remove(script);
  return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file written by an ezdxf program (its first argument the path, then `args`), kept under
// `name` in the temporary folder; empty when ezdxf could not write it.
const fs::path& ezdxf_written(const std::string& name, const char* program,
                              const std::vector<std::string>& args) {
  static std::map<std::string, fs::path> paths;
  fs::path& path = paths[name];
  if (!path.empty()) return path;
  const fs::path want = fs::temp_directory_path() / ("vornel_bench_ezdxf_" + name + ".dxf");
  if (!fs::exists(want)) {
    const fs::path part = want.string() + ".part" + std::to_string(::getpid());
    std::vector<std::string> all{part.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::string out;
    if (!run_python(program, all, out)) {
      fs::remove(part);
      return path;  // empty: ezdxf is missing
    }
    fs::rename(part, want);
  }
  path = want;
  return path;
}

const fs::path& ezdxf_file(const std::string& version) {
  return ezdxf_written(version + "_v1", kEzdxfWriter, {version});
}

// dxflib reading the file, counting what it hands over.
struct DxflibCounter : DL_CreationAdapter {
  long n = 0;
  void addLine(const DL_LineData&) override { ++n; }
  void addArc(const DL_ArcData&) override { ++n; }
  void addCircle(const DL_CircleData&) override { ++n; }
  void addText(const DL_TextData&) override { ++n; }
  // A polyline counts as the segments between its vertices (as the program stores them), a
  // closed one with its closing segment.
  long vertices = 0;
  bool closed = false;
  void addPolyline(const DL_PolylineData& d) override {
    end_polyline();
    closed = (d.flags & 1) != 0;
  }
  void addVertex(const DL_VertexData&) override { ++vertices; }
  void end_polyline() {
    if (vertices >= 2) n += closed ? vertices : vertices - 1;
    vertices = 0;
  }
  void endSequence() override { end_polyline(); }
  void endEntity() override { end_polyline(); }
};

void read_side_by_side(benchmark::State& state, const fs::path& p, bool with_ezdxf = true) {
  if (p.empty()) {
    state.SkipWithError("ezdxf could not write the file through /usr/bin/python3");
    return;
  }
  vn::bench::ReportLoad(state);
  double vornel_entities = 0, dxflib_entities = 0, ezdxf_entities = 0;
  bool ezdxf_failed = false;
  std::vector<double> vornel_cpu, dxflib_cpu, one_thread_cpu;
  auto vornel = [&] {
    auto f = new_form();
    f->OpenFileMei = p.string();
    const double s = vn::bench::Seconds([&] { vn::DxfYomikomi(*f); }, vornel_cpu);
    vornel_entities = f->SenSaigo + f->EnSaigo + f->MojiKazu;
    return s;
  };
  // The same read on the main thread alone, against which the threads are held: never slower
  // by wall time, at most a tenth dearer in processor time.
  const vn::DxfChunkPlan saved = vn::DxfChunkPlanInUse();
  bool same_count = true;
  auto vornel_one_thread = [&] {
    vn::DxfChunkPlanInUse().threads = 0;
    auto f = new_form();
    f->OpenFileMei = p.string();
    const double s = vn::bench::Seconds([&] { vn::DxfYomikomi(*f); }, one_thread_cpu);
    vn::DxfChunkPlanInUse() = saved;
    same_count = same_count && f->SenSaigo + f->EnSaigo + f->MojiKazu == vornel_entities;
    return s;
  };
  auto dxflib = [&] {
    DxflibCounter counter;
    DL_Dxf dxf;
    const double s = vn::bench::Seconds([&] { dxf.in(p.string(), &counter); }, dxflib_cpu);
    counter.end_polyline();
    dxflib_entities = static_cast<double>(counter.n);
    return s;
  };
  const std::string ezdxf_reader =
      "import sys, time, ezdxf\n"
      "t = time.perf_counter()\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "n = len(doc.modelspace())\n"
      "print('%.6f %d' % (time.perf_counter() - t, n))\n";
  auto ezdxf = [&] {
    if (!with_ezdxf) return 0.0;
    std::string out;
    double seconds = 0;
    long entities = 0;
    if (!run_python(ezdxf_reader, {p.string()}, out) ||
        std::sscanf(out.c_str(), "%lf %ld", &seconds, &entities) != 2) {
      ezdxf_failed = true;
      return 0.0;
    }
    ezdxf_entities = static_cast<double>(entities);
    return seconds;
  };
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(5, {vornel, dxflib, ezdxf, vornel_one_thread});
  if (!same_count) state.SkipWithError("the read on one thread stored another count");
  if (ezdxf_failed) {
    state.SkipWithError("ezdxf could not be run through /usr/bin/python3");
    return;
  }
  vn::bench::Report(state, "vornel_ms", vn::bench::Scaled(vn::bench::Spread(t[0]), 1e3));
  vn::bench::Report(state, "vornel_cpu_ms", vn::bench::Scaled(vn::bench::Spread(vornel_cpu), 1e3));
  vn::bench::Report(state, "dxflib_ms", vn::bench::Scaled(vn::bench::Spread(t[1]), 1e3));
  vn::bench::Report(state, "dxflib_cpu_ms", vn::bench::Scaled(vn::bench::Spread(dxflib_cpu), 1e3));
  vn::bench::Report(state, "dxflib_over_vornel_cpu", vn::bench::RatioOf(dxflib_cpu, vornel_cpu));
  vn::bench::Report(state, "one_thread_ms", vn::bench::Scaled(vn::bench::Spread(t[3]), 1e3));
  vn::bench::Report(state, "one_thread_cpu_ms",
                    vn::bench::Scaled(vn::bench::Spread(one_thread_cpu), 1e3));
  vn::bench::Report(state, "one_thread_over_threads", vn::bench::RatioOf(t[3], t[0]));
  vn::bench::Report(state, "threads_cpu_over_one_thread_cpu",
                    vn::bench::RatioOf(vornel_cpu, one_thread_cpu));
  vn::bench::ReportCores(state);
  if (with_ezdxf) {
    state.counters["ezdxf_ms"] = vn::bench::Median(t[2]) * 1e3;
    vn::bench::Report(state, "ezdxf_over_vornel", vn::bench::RatioOf(t[2], t[0]));
  }
  vn::bench::Report(state, "dxflib_over_vornel", vn::bench::RatioOf(t[1], t[0]));
  state.counters["entities"] = vornel_entities;
  state.counters["dxflib_entities"] = dxflib_entities;
  if (with_ezdxf) state.counters["ezdxf_entities"] = ezdxf_entities;
  state.counters["MB"] = static_cast<double>(fs::file_size(p)) / 1e6;

  // Memory: one more read with the peak reset, against what the process held before it (with
  // the empty drawing).
  auto f = new_form();
  f->OpenFileMei = p.string();
  const long long before = vn::bench::ResidentBytes();
  vn::bench::ResetPeak();
  vn::DxfYomikomi(*f);
  const long long peak = vn::bench::PeakResidentBytes(), kept = vn::bench::ResidentBytes();
  const double n = f->SenSaigo + f->EnSaigo + f->MojiKazu;
  if (before > 0 && peak > 0 && n > 0) {
    state.counters["peak_bytes_per_entity"] = static_cast<double>(peak - before) / n;
    state.counters["kept_bytes_per_entity"] = static_cast<double>(kept - before) / n;
  }
}

void BM_DxfEzdxfRelease12(benchmark::State& state) { read_side_by_side(state, ezdxf_file("R12")); }
void BM_DxfEzdxfRelease2000(benchmark::State& state) {
  read_side_by_side(state, ezdxf_file("R2000"));
}
void BM_DxfOwnWriter50MB(benchmark::State& state) { read_side_by_side(state, bench_file()); }

BENCHMARK(BM_DxfEzdxfRelease12)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DxfEzdxfRelease2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DxfOwnWriter50MB)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    o << "0\r\nLINE\r\n8\r\n0\r\n10\r\n"
      << x << "\r\n20\r\n"
      << y << "\r\n11\r\n"
      << x + 1 << "\r\n21\r\n"
      << y + 0.5 << "\r\n";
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

namespace {

// Closed outlines of sheet-metal parts as LWPOLYLINEs: plates with rounded corners (a bulge at
// every corner), slots (two half circles) and plates with a notch, 100,000 outlines in all
// (about 850,000 segments), scattered and turned, written by ezdxf.
const char kEzdxfOutlines[] =
    "import sys, math, random, ezdxf\n"
    "doc = ezdxf.new('R2000')\n"
    "msp = doc.modelspace()\n"
    "rnd = random.Random(7)\n"
    "def turned(pts, a, ox, oy):\n"
    "    c, s = math.cos(a), math.sin(a)\n"
    "    return [(ox + x * c - y * s, oy + x * s + y * c, b) for x, y, b in pts]\n"
    "t = math.tan(math.pi / 8)\n"
    "for i in range(100000):\n"
    "    w, h, r = rnd.uniform(20, 400), rnd.uniform(20, 300), rnd.uniform(1, 10)\n"
    "    k = i % 3\n"
    "    if k == 0:\n"
    "        pts = [(r, 0, 0), (w - r, 0, t), (w, r, 0), (w, h - r, t), (w - r, h, 0),\n"
    "               (r, h, t), (0, h - r, 0), (0, r, t)]\n"
    "    elif k == 1:\n"
    "        pts = [(0, 0, 0), (w, 0, 1), (w, h / 4, 0), (0, h / 4, 1)]\n"
    "    else:\n"
    "        pts = [(0, 0, 0), (w, 0, 0), (w, h, 0), (w * 0.6, h, -1), (w * 0.4, h, 0),\n"
    "               (0, h, 0), (0, h * 0.5, 0.3)]\n"
    "    pl = turned(pts, rnd.uniform(0, 2 * math.pi), rnd.uniform(-50000, 50000),\n"
    "                rnd.uniform(-50000, 50000))\n"
    "    msp.add_lwpolyline(pl, format='xyb', close=True,\n"
    "                       dxfattribs={'layer': 'PARTS', 'color': i % 7 + 1})\n"
    "doc.saveas(sys.argv[1])\n";

void BM_DxfEzdxfLwpolylineOutlines(benchmark::State& state) {
  read_side_by_side(state, ezdxf_written("outlines_v1", kEzdxfOutlines, {}));
}
BENCHMARK(BM_DxfEzdxfLwpolylineOutlines)->Unit(benchmark::kMillisecond)->Iterations(1);

// Nested blocks placed by scaled and turned INSERTs, written by ezdxf: a plate (4 lines, 4
// corner arcs, 2 holes), an assembly of 8 plates (each scaled and turned, one of them mirrored)
// and 4 lines of its own, and 9,500 inserts of the assembly, scaled and turned: about 800,000
// entities placed. With argument "flat" the same drawing exploded by ezdxf into plain entities,
// the file the placement is measured against.
const char kEzdxfInserts[] =
    "import sys, math, random, ezdxf\n"
    "doc = ezdxf.new('R2000')\n"
    "rnd = random.Random(11)\n"
    "plate = doc.blocks.new('PLATE', base_point=(0, 0))\n"
    "w, h, r = 60.0, 40.0, 5.0\n"
    "for a, b in (((r, 0), (w - r, 0)), ((w, r), (w, h - r)), ((w - r, h), (r, h)),\n"
    "             ((0, h - r), (0, r))):\n"
    "    plate.add_line(a, b)\n"
    "for c, a0 in (((w - r, r), 270), ((w - r, h - r), 0), ((r, h - r), 90), ((r, r), 180)):\n"
    "    plate.add_arc(c, r, a0, a0 + 90)\n"
    "plate.add_circle((15, 20), 4)\n"
    "plate.add_circle((45, 20), 4)\n"
    "assy = doc.blocks.new('ASSY', base_point=(10, 10))\n"
    "for k in range(8):\n"
    "    s = 0.5 + 0.1 * k\n"
    "    assy.add_blockref('PLATE', (80 * (k % 4), 60 * (k // 4)),\n"
    "                      dxfattribs={'xscale': -s if k == 5 else s, 'yscale': s,\n"
    "                                  'rotation': 15 * k})\n"
    "for a, b in (((0, 0), (320, 0)), ((320, 0), (320, 120)), ((320, 120), (0, 120)),\n"
    "             ((0, 120), (0, 0))):\n"
    "    assy.add_line(a, b)\n"
    "msp = doc.modelspace()\n"
    "for i in range(9500):\n"
    "    s = rnd.uniform(0.5, 2)\n"
    "    msp.add_blockref('ASSY', (rnd.uniform(-100000, 100000), rnd.uniform(-100000, 100000)),\n"
    "                     dxfattribs={'xscale': s, 'yscale': s, 'rotation': rnd.uniform(0, 360)})\n"
    "if len(sys.argv) > 2 and sys.argv[2] == 'flat':\n"
    "    for ins in list(msp.query('INSERT')):\n"
    "        for e in ins.virtual_entities():\n"
    "            if e.dxftype() == 'INSERT':\n"
    "                for v in e.virtual_entities():\n"
    "                    msp.add_entity(v)\n"
    "            else:\n"
    "                msp.add_entity(e)\n"
    "        msp.delete_entity(ins)\n"
    "doc.saveas(sys.argv[1])\n";

// The INSERT file read, then placed, side by side with dxflib reading it and with the program
// reading the same drawing exploded into plain entities (what placing them is measured against),
// and with the stores' own arithmetic for the entities placed (the floor under any placement
// that keeps the values a drawing command keeps).
void BM_DxfEzdxfNestedInserts(benchmark::State& state) {
  const fs::path& file = ezdxf_written("inserts_v1", kEzdxfInserts, {});
  const fs::path& flat = ezdxf_written("inserts_flat_v1", kEzdxfInserts, {"flat"});
  if (file.empty() || flat.empty()) {
    state.SkipWithError("ezdxf could not write the files through /usr/bin/python3");
    return;
  }
  vn::bench::ReportLoad(state);
  std::vector<double> parse, place, flat_read, dxflib;
  std::vector<double> parse_cpu, place_cpu, flat_read_cpu, dxflib_cpu;
  double placed = 0, flat_entities = 0;
  // The wall time of a step, its processor time (every thread of the process) put in `cpu`.
  auto timed = [](std::vector<double>& wall, std::vector<double>& cpu, auto&& step) {
    const double c0 = process_cpu_seconds();
    const double s = vn::bench::Seconds(step);
    cpu.push_back(process_cpu_seconds() - c0);
    wall.push_back(s);
    return s;
  };
  // The placement on the threads it uses, and on the main thread alone (the rows worked out
  // where the walk runs), each after a read of its own.
  std::vector<double> place_one, place_one_cpu, parse_one, parse_one_cpu;
  const vn::DxfChunkPlan saved = vn::DxfChunkPlanInUse();
  bool same = true;
  std::int32_t lines_placed = -1, arcs_placed = -1;
  auto read_and_place = [&](bool one_thread) {
    vn::DxfChunkPlanInUse() = saved;
    if (one_thread) vn::DxfChunkPlanInUse().threads = 0;
    auto f = new_form();
    f->OpenFileMei = file.string();
    const double a = timed(one_thread ? parse_one : parse, one_thread ? parse_one_cpu : parse_cpu,
                           [&] { vn::DxfYomikomi(*f); });
    const double b = timed(one_thread ? place_one : place, one_thread ? place_one_cpu : place_cpu,
                           [&] { vn::DxfInsertHaichi(*f); });
    vn::DxfChunkPlanInUse() = saved;
    placed = f->SenSaigo + f->EnSaigo;
    if (lines_placed >= 0) same = same && lines_placed == f->SenSaigo && arcs_placed == f->EnSaigo;
    lines_placed = f->SenSaigo;
    arcs_placed = f->EnSaigo;
    return a + b;
  };
  auto ours = [&] { return read_and_place(false); };
  auto ours_one_thread = [&] { return read_and_place(true); };
  auto plain = [&] {
    auto f = new_form();
    f->OpenFileMei = flat.string();
    const double a = timed(flat_read, flat_read_cpu, [&] { vn::DxfYomikomi(*f); });
    flat_entities = f->SenSaigo + f->EnSaigo;
    return a;
  };
  auto theirs = [&] {
    DxflibCounter counter;
    DL_Dxf dxf;
    return timed(dxflib, dxflib_cpu, [&] { dxf.in(file.string(), &counter); });
  };
  // The floor under the placement: the arithmetic the stores do to keep each placed line and
  // arc as a drawing command keeps it (the 15-digit roundings, the direction and the intercept
  // of a line, the ends of an arc), alone on the main thread, for the placed entities' own
  // values, each moved off 15 digits by a few units in the last place as a map's products are.
  // Nothing else of the placement is in it: no walk, no map, no columns, no fresh memory.
  std::vector<double> lx1, ly1, lx2, ly2, acx, acy, ar, aa0, aa1;
  {
    auto f = new_form();
    f->OpenFileMei = file.string();
    vn::DxfYomikomi(*f);
    vn::DxfInsertHaichi(*f);
    const auto off = [](double v) { return v * (1 + 0x1p-45); };
    for (std::int32_t i = 1; i <= f->SenSaigo; ++i) {
      lx1.push_back(off(f->SenX1[i]));
      ly1.push_back(off(f->SenY1[i]));
      lx2.push_back(off(f->SenX2[i]));
      ly2.push_back(off(f->SenY2[i]));
    }
    for (std::int32_t i = 1; i <= f->EnSaigo; ++i) {
      acx.push_back(off(f->EnCX[i]));
      acy.push_back(off(f->EnCY[i]));
      ar.push_back(off(f->EnR[i]));
      aa0.push_back(off(f->EnKaishiKaku[i]));
      aa1.push_back(off(f->EnShuuryouKaku[i]));
    }
  }
  std::vector<double> stores, stores_cpu;
  double kept_sum = 0;
  auto stores_alone = [&] {
    return timed(stores, stores_cpu, [&] {
      double sum = 0;
      for (std::size_t i = 0; i < lx1.size(); ++i) {
        const vn::SenStockRow r = vn::SenStockRowOf(0, lx1[i], ly1[i], lx2[i], ly2[i]);
        sum += r.x1 + r.y2 + r.kakudo + r.seppen;
      }
      for (std::size_t i = 0; i < acx.size(); ++i) {
        const vn::EnStockRow r = vn::EnStockRowOf(acx[i], acy[i], ar[i], aa0[i], aa1[i], 0);
        sum += r.cx + r.stored_end + r.sx + r.ey;
      }
      kept_sum += sum;
    });
  };
  for (auto _ : state) vn::bench::Alternate(5, {ours, ours_one_thread, plain, theirs, stores_alone});
  if (!same) state.SkipWithError("the placements on one thread and on several differ");
  if (!(kept_sum == kept_sum)) state.SkipWithError("the stores' sums are not numbers");
  auto in_ms = [](std::vector<double> v) {
    for (double& x : v) x *= 1e3;
    return v;
  };
  vn::bench::Report(state, "parse_ms", vn::bench::Spread(in_ms(parse)));
  vn::bench::Report(state, "place_ms", vn::bench::Spread(in_ms(place)));
  state.counters["place_one_thread_ms"] = vn::bench::Median(place_one) * 1e3;
  state.counters["place_one_thread_cpu_ms"] = vn::bench::Median(place_one_cpu) * 1e3;
  state.counters["exploded_file_read_ms"] = vn::bench::Median(flat_read) * 1e3;
  state.counters["dxflib_ms"] = vn::bench::Median(dxflib) * 1e3;
  state.counters["parse_cpu_ms"] = vn::bench::Median(parse_cpu) * 1e3;
  state.counters["place_cpu_ms"] = vn::bench::Median(place_cpu) * 1e3;
  state.counters["exploded_file_read_cpu_ms"] = vn::bench::Median(flat_read_cpu) * 1e3;
  state.counters["dxflib_cpu_ms"] = vn::bench::Median(dxflib_cpu) * 1e3;
  // The threads each reader runs on: the program's read in chunks on as many as the processors
  // allow (up to 4), its placement on up to 16; dxflib on the calling thread alone.
  // (A file below the plan's chunking size, as this one is, is read on the main thread alone.)
  const bool chunked = fs::file_size(file) >= vn::DxfChunkPlanInUse().min_bytes;
  state.counters["parse_threads"] =
      1 + (chunked ? vn::DxfChunkThreads(vn::DxfChunkPlanInUse()) : 0);
  state.counters["place_threads"] = 1 + vn::DxfPlaceThreads(vn::DxfChunkPlanInUse());
  state.counters["dxflib_threads"] = 1;
  // Placing the entities against reading the file they come from (the target: at most 3), in
  // wall time and in processor time. Beside it, the placement against reading the same drawing
  // exploded into plain entities by ezdxf (a file some ten times larger).
  vn::bench::Report(state, "place_over_parse", vn::bench::RatioOf(place, parse));
  vn::bench::Report(state, "place_over_exploded_file_read", vn::bench::RatioOf(place, flat_read));
  vn::bench::Report(state, "place_over_exploded_file_read_cpu",
                    vn::bench::RatioOf(place_cpu, flat_read_cpu));
  vn::bench::Report(state, "place_over_parse_cpu", vn::bench::RatioOf(place_cpu, parse_cpu));
  // The stores' arithmetic alone against the parse: what no placement that keeps the stores'
  // values can go under.
  state.counters["stores_arithmetic_ms"] = vn::bench::Median(stores) * 1e3;
  vn::bench::Report(state, "stores_arithmetic_over_parse", vn::bench::RatioOf(stores, parse));
  vn::bench::Report(state, "stores_arithmetic_over_parse_cpu",
                    vn::bench::RatioOf(stores_cpu, parse_cpu));
  // The same on the main thread alone, against the read of that round.
  vn::bench::Report(state, "place_one_thread_over_parse", vn::bench::RatioOf(place_one, parse_one));
  vn::bench::Report(state, "place_one_thread_over_parse_cpu",
                    vn::bench::RatioOf(place_one_cpu, parse_one_cpu));
  vn::bench::Report(state, "one_thread_over_threads", vn::bench::RatioOf(place_one, place));
  vn::bench::Report(state, "one_thread_over_threads_cpu", vn::bench::RatioOf(place_one_cpu, place_cpu));
  vn::bench::Report(state, "dxflib_over_parse", vn::bench::RatioOf(dxflib, parse));
  vn::bench::Report(state, "dxflib_over_parse_cpu", vn::bench::RatioOf(dxflib_cpu, parse_cpu));
  vn::bench::ReportCores(state);
  state.counters["placed"] = placed;
  state.counters["exploded_entities"] = flat_entities;
  state.counters["MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
  state.counters["exploded_MB"] = static_cast<double>(fs::file_size(flat)) / 1e6;
}
BENCHMARK(BM_DxfEzdxfNestedInserts)->Unit(benchmark::kMillisecond)->Iterations(1);

// A million lines written by ezdxf (release 2000, with handles and Z values): the read alone,
// side by side with dxflib. (bench/open measures the whole open of such a file.)
const char kEzdxfMillionLines[] =
    "import sys, random, ezdxf\n"
    "doc = ezdxf.new('R2000')\n"
    "msp = doc.modelspace()\n"
    "rnd = random.Random(3)\n"
    "for i in range(1000000):\n"
    "    x, y = rnd.uniform(-5000, 5000), rnd.uniform(-5000, 5000)\n"
    "    msp.add_line((x, y), (x + rnd.uniform(-50, 50), y + rnd.uniform(-50, 50)),\n"
    "                 dxfattribs={'color': i % 7 + 1})\n"
    "doc.saveas(sys.argv[1])\n";

void BM_DxfEzdxfMillionLines(benchmark::State& state) {
  // ezdxf's own read of it takes minutes: dxflib only.
  read_side_by_side(state, ezdxf_written("million_lines_v1", kEzdxfMillionLines, {}), false);
}
BENCHMARK(BM_DxfEzdxfMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// A plain tokenizer on one thread, the floor a DXF parse can be held to: the whole file read
// into memory, cut into group-code and value lines, each code read as a number and each value
// of a coordinate, real or integer code read as a number too (digits gathered and scaled once);
// the lines are counted by their "LINE" values. It stores nothing.
struct PlainTokens {
  long pairs = 0, lines = 0;
  double sum = 0;
};

// A decimal number as a plain reader takes it: sign, digits, a point and digits, an exponent;
// the digits gathered as a whole number and scaled once.
double plain_number(const char* s, const char* e) {
  while (s < e && *s == ' ') ++s;
  bool negative = false;
  if (s < e && (*s == '-' || *s == '+')) negative = *s++ == '-';
  std::uint64_t digits = 0;
  int scale = 0;
  for (; s < e && *s >= '0' && *s <= '9'; ++s) digits = digits * 10 + static_cast<unsigned>(*s - '0');
  if (s < e && *s == '.')
    for (++s; s < e && *s >= '0' && *s <= '9'; ++s, --scale)
      digits = digits * 10 + static_cast<unsigned>(*s - '0');
  if (s < e && (*s == 'e' || *s == 'E')) {
    int exponent = 0;
    std::from_chars(s + 1 + (s + 1 < e && s[1] == '+'), e, exponent);
    scale += exponent;
  }
  static const double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  double v = static_cast<double>(digits);
  if (scale < 0) v = scale >= -16 ? v / kTens[-scale] : v * std::pow(10.0, scale);
  else if (scale > 0) v = scale <= 16 ? v * kTens[scale] : v * std::pow(10.0, scale);
  return negative ? -v : v;
}

PlainTokens plain_tokenize(const fs::path& p) {
  PlainTokens t;
  std::FILE* in = std::fopen(p.c_str(), "rb");
  if (!in) return t;
  std::string bytes(static_cast<std::size_t>(fs::file_size(p)), '\0');
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
  std::fclose(in);
  bytes.resize(got);
  const char* s = bytes.data();
  const char* const end = s + bytes.size();
  auto next_line = [&](const char*& b, const char*& e) {
    if (s >= end) return false;
    b = s;
    const void* nl = std::memchr(s, '\n', static_cast<std::size_t>(end - s));
    e = nl ? static_cast<const char*>(nl) : end;
    s = e < end ? e + 1 : end;
    if (e > b && e[-1] == '\r') --e;
    return true;
  };
  const char *cb, *ce, *vb, *ve;
  while (next_line(cb, ce) && next_line(vb, ve)) {
    while (cb < ce && *cb == ' ') ++cb;
    int code = -1;
    std::from_chars(cb, ce, code);
    ++t.pairs;
    if (code == 0) {
      t.lines += (ve - vb == 4 && std::memcmp(vb, "LINE", 4) == 0);
    } else if (code >= 10 && code < 100) {
      t.sum += plain_number(vb, ve);
    }
  }
  return t;
}

// The read of the file bench/open opens: on one thread, and in chunks on as many as the
// processors the benchmark runs on allow (run it pinned to two: taskset -c 0,1), in turn, beside
// the plain tokenizer of the same bytes; wall time and processor time for each.
void BM_DxfMillionLinesOnOneThreadAndInChunks(benchmark::State& state) {
  const fs::path p = fs::temp_directory_path() / "vornel_bench_dxf_million_lines.dxf";
  {
    auto f = vn::bench::MillionLineDrawing();
    f->FileMei = p.string();
    vn::DxfFileHozon(*f);
  }
  vn::bench::ReportLoad(state);
  vn::bench::ReportCores(state);
  const vn::DxfChunkPlan saved = vn::DxfChunkPlanInUse();
  bool whole = true;
  std::vector<double> cpu_one, cpu_chunked, cpu_plain;
  auto read_with = [&](int threads) {
    return [&, threads] {
      vn::DxfChunkPlanInUse() = saved;
      if (threads == 0) vn::DxfChunkPlanInUse().threads = 0;
      auto f = new_form();
      f->OpenFileMei = p.string();
      const double s =
          vn::bench::Seconds([&] { vn::DxfYomikomi(*f); }, threads == 0 ? cpu_one : cpu_chunked);
      whole = whole && f->SenSaigo == vn::bench::kMillionLines;
      return s;
    };
  };
  PlainTokens plain;
  auto tokenizer = [&] {
    return vn::bench::Seconds([&] { plain = plain_tokenize(p); }, cpu_plain);
  };
  std::vector<std::vector<double>> t;
  for (auto _ : state) t = vn::bench::Alternate(5, {read_with(0), read_with(-1), tokenizer});
  vn::DxfChunkPlanInUse() = saved;
  if (!whole) state.SkipWithError("a read did not store every line");
  if (plain.lines != vn::bench::kMillionLines)
    state.SkipWithError("the plain tokenizer did not count every line");
  auto ms = [](const std::vector<double>& v) { return vn::bench::Scaled(vn::bench::Spread(v), 1e3); };
  vn::bench::Report(state, "one_thread_ms", ms(t[0]));
  vn::bench::Report(state, "one_thread_cpu_ms", ms(cpu_one));
  vn::bench::Report(state, "chunked_ms", ms(t[1]));
  vn::bench::Report(state, "chunked_cpu_ms", ms(cpu_chunked));
  vn::bench::Report(state, "tokenizer_ms", ms(t[2]));
  vn::bench::Report(state, "tokenizer_cpu_ms", ms(cpu_plain));
  vn::bench::Report(state, "one_over_chunked", vn::bench::RatioOf(t[0], t[1]));
  vn::bench::Report(state, "chunked_cpu_over_one_cpu", vn::bench::RatioOf(cpu_chunked, cpu_one));
  vn::bench::Report(state, "chunked_over_tokenizer", vn::bench::RatioOf(t[1], t[2]));
  vn::bench::Report(state, "chunked_over_tokenizer_cpu", vn::bench::RatioOf(cpu_chunked, cpu_plain));
  vn::bench::Report(state, "one_thread_over_tokenizer", vn::bench::RatioOf(t[0], t[2]));
  state.counters["further_threads"] = vn::DxfChunkThreads(saved);
  std::error_code ec;
  fs::remove(p, ec);
}
BENCHMARK(BM_DxfMillionLinesOnOneThreadAndInChunks)->Unit(benchmark::kMillisecond)->Iterations(1);

// How much of a read's processor time is work every read of the same tables must do, on one
// thread: the pairs taken apart and gathered into entities, their numbers read, and the
// arithmetic the stores do to keep their values (the rows of the lines, arcs, circles and
// polyline segments: the 15-digit rounding, the line direction's arctangent, the arcs' ends),
// each timed alone over the values of the file, beside the whole read on one thread. Of the
// rows' arithmetic, the 15-digit rounding of every value a row keeps, and the lines' directions
// alone. The file of BM_DxfOwnWriter50MB and the outlines of BM_DxfEzdxfLwpolylineOutlines.
void floor_of(benchmark::State& state, const fs::path& p) {
  if (p.empty()) {
    state.SkipWithError("no file to read");
    return;
  }
  vn::bench::ReportLoad(state);
  std::string bytes(static_cast<std::size_t>(fs::file_size(p)), '\0');
  {
    std::ifstream in(p, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  struct Line {
    double x1, y1, x2, y2;
    bool fifteen;
  };
  std::vector<Line> lines;
  std::vector<vn::DxfArcRead> arcs;
  std::vector<vn::DxfLwpolylineRead> polylines;
  std::vector<vn::DxfVertex> vertices;
  {
    vn::DxfPairReader r(bytes);
    vn::DxfEntity e;
    while (vn::DxfGatherEntity(r, e)) {
      vn::DxfArcRead a;
      vn::DxfLwpolylineRead pl;
      if (e.name == "LINE") {
        Line l{0, 0, 0, 0, true};
        for (const vn::DxfPair& q : e.pairs) {
          double* to = q.code == 10 ? &l.x1 : q.code == 20 ? &l.y1 : q.code == 11 ? &l.x2
                     : q.code == 21 ? &l.y2 : nullptr;
          if (!to) continue;
          vn::DxfPlainValue(q.value, *to);
          l.fifteen = l.fifteen && vn::AtMostFifteenDigits(vn::DxfTrim(q.value));
        }
        lines.push_back(l);
      } else if ((e.name == "ARC" || e.name == "CIRCLE") &&
                 vn::DxfReadArcPlain(e, e.name == "ARC", a)) {
        arcs.push_back(a);
      } else if (e.name == "LWPOLYLINE" && vn::DxfReadLwpolylinePlain(e, pl, vertices)) {
        polylines.push_back(pl);
      }
    }
  }
  std::vector<double> read_cpu, gather_cpu, numbers_cpu, rows_cpu, round_cpu, direction_cpu;
  double sink = 0;
  auto timed = [&](std::vector<double>& cpu, auto&& run) {
    return [&cpu, run] { return vn::bench::Seconds(run, cpu); };
  };
  const vn::DxfChunkPlan saved = vn::DxfChunkPlanInUse();
  auto read = timed(read_cpu, [&] {
    vn::DxfChunkPlanInUse().threads = 0;
    auto f = new_form();
    f->OpenFileMei = p.string();
    vn::DxfYomikomi(*f);
    vn::DxfChunkPlanInUse() = saved;
  });
  auto gather = timed(gather_cpu, [&] {
    vn::DxfPairReader r(bytes);
    vn::DxfEntity e;
    std::size_t n = 0;
    while (vn::DxfGatherEntity(r, e)) n += e.pairs.size();
    sink += static_cast<double>(n);
  });
  // The pairs again, with the number of every value of a real-number group read.
  auto numbers = timed(numbers_cpu, [&] {
    vn::DxfPairReader r(bytes);
    vn::DxfEntity e;
    double sum = 0;
    while (vn::DxfGatherEntity(r, e))
      for (const vn::DxfPair& q : e.pairs) {
        double v = 0;
        if ((q.code >= 10 && q.code <= 59) || (q.code >= 210 && q.code <= 239))
          vn::DxfPlainValue(q.value, v);
        sum += v;
      }
    sink += sum;
  });
  std::vector<vn::DxfRowValues> rows;
  auto arithmetic = timed(rows_cpu, [&] {
    double sum = 0;
    for (const Line& l : lines) sum += vn::DxfSenCompute(l.x1, l.y1, l.x2, l.y2, 0, 0, l.fifteen).seppen;
    for (const vn::DxfArcRead& a : arcs)
      sum += a.arc ? vn::DxfEnCompute(a.cx, a.cy, a.r, a.a0, a.a1, 0, 0).ey
                   : vn::Round15(a.cx) + vn::Round15(a.cy) + vn::Round15(a.r) + vn::Round15(0.0) +
                         vn::Round15(360.0);
    rows.clear();
    for (vn::DxfLwpolylineRead& pl : polylines)
      vn::DxfWorkLwpolylineSegments(pl, std::span(vertices).subspan(pl.first, pl.count), 0, 0,
                                    rows);
    sink += sum + static_cast<double>(rows.size());
  });
  // The rounding alone, of as many values as the rows keep rounded (the lines' ends read from
  // more than 15 digits, their angles and intercepts; the arcs' centres, radii and angles).
  auto rounding = timed(round_cpu, [&] {
    double sum = 0;
    for (const Line& l : lines) {
      if (!l.fifteen) sum += vn::Round15(l.x1) + vn::Round15(l.y1) + vn::Round15(l.x2) + vn::Round15(l.y2);
      sum += vn::Round15(l.x2 - l.x1) + vn::Round15(l.y2 - l.y1);
    }
    for (const vn::DxfArcRead& a : arcs)
      sum += vn::Round15(a.cx) + vn::Round15(a.cy) + vn::Round15(a.r) + vn::Round15(a.a0) +
             vn::Round15(a.a1);
    for (const vn::DxfRowValues& row : rows)
      for (int i = 0; i < (row.table == vn::DxfRowValues::kLine ? 6 : 5); ++i) sum += vn::Round15(row.v[i]);
    sink += sum;
  });
  auto direction = timed(direction_cpu, [&] {
    double sum = 0;
    for (const Line& l : lines) sum += vn::SenKakudoSeppen(l.x1, l.y1, l.x2, l.y2).SenKakudo;
    sink += sum;
  });
  for (auto _ : state)
    vn::bench::Alternate(5, {read, gather, numbers, arithmetic, rounding, direction});
  benchmark::DoNotOptimize(sink);
  auto ms = [](const std::vector<double>& v) { return vn::bench::Scaled(vn::bench::Spread(v), 1e3); };
  vn::bench::Report(state, "one_thread_read_cpu_ms", ms(read_cpu));
  vn::bench::Report(state, "pairs_and_entities_cpu_ms", ms(gather_cpu));
  vn::bench::Report(state, "with_numbers_cpu_ms", ms(numbers_cpu));
  vn::bench::Report(state, "rows_arithmetic_cpu_ms", ms(rows_cpu));
  vn::bench::Report(state, "rounding_15_digits_cpu_ms", ms(round_cpu));
  vn::bench::Report(state, "line_directions_cpu_ms", ms(direction_cpu));
  state.counters["floor_over_read"] =
      (vn::bench::Median(numbers_cpu) + vn::bench::Median(rows_cpu)) / vn::bench::Median(read_cpu);
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["arcs_and_circles"] = static_cast<double>(arcs.size());
  state.counters["polyline_rows"] = static_cast<double>(rows.size());
}

void BM_DxfReadFloorOwnWriterFile(benchmark::State& state) { floor_of(state, bench_file()); }
BENCHMARK(BM_DxfReadFloorOwnWriterFile)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_DxfReadFloorOutlines(benchmark::State& state) {
  floor_of(state, ezdxf_written("outlines_v1", kEzdxfOutlines, {}));
}
BENCHMARK(BM_DxfReadFloorOutlines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
