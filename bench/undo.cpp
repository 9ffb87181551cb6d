// What the undo history costs a user at 10^6 lines (58 MB snapshots), headless (no canvas: the
// redraw after a load is another benchmark's), wall clock:
// - added_per_command: a command's compaction when it takes a snapshot, against the same
//   compaction when the drawing did not change (the difference is what the snapshot adds on the
//   user's thread: the encoding, on that thread and up to three helpers, and the hand-over);
// - writer: the snapshot's file on the writer's thread (temporary, write, rename), against
//   fwrite: a plain fwrite of the same bytes into the same folder on one thread;
// - back / forward: a press of 戻る and of 進む (reset, check and load of the snapshot);
// - encode: the encoding alone; encode_kept: the same with the blocks kept from the encoding
//   before, one line moved since (what a snapshot encodes after a small command);
// - synchronous_save: the ordinary save of the same drawing (encoding and file on the user's
//   thread, flushed to disk before the rename; its encoding takes the snapshots' kept blocks),
//   against fwrite_flushed: the same bytes fwritten into a temporary file, flushed to disk
//   (fsync) and renamed, as the save puts its file down ("save_over_fwrite_flushed", the figure
//   the save is held to).
// bench/undo_qt times the same history in the program's window, the canvas drawn.
// The sides run in turn, 7 rounds; medians with their lowest and highest.
// Then the packing of the group numbers that every command's reset runs, on the same 10^6 lines
// with the last 190 in groups 10..199: as it stands (no gap: what each command pays) and after
// every other group was freed (95 moves), side by side with the same packing done as moves one
// by one, each found by looking at the tables afresh (as it was done before), and with one plain
// read of every line's state (the least a look at the drawing costs).
//   bash scripts/bench.sh undo
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alternate.h"
#include "million_lines.h"

#include "../tests/select/group_packing_moves.h"

#include "files/iow_file.h"
#include "files/iow_file_blocks.h"
#include "files/iow_pieces.h"
#include "files/undo.h"
#include "files/undo_writer.h"
#include "model/extents.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "select/groups.h"
#include "state/state_codes.h"
#include "state/form1.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own for the snapshots, gone at the end.
struct BenchHome {
  fs::path dir;
  BenchHome() {
    dir = fs::temp_directory_path() / ("vornel-bench-undo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("VORNEL_HOME", dir.c_str(), 1);
  }
  ~BenchHome() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The main window's tables with the two undo buttons, no canvas.
struct Window {
  vn::Form form{"Form1"};
  std::unique_ptr<vn::Form1> f = vn::bench::MillionLineDrawing();
  Window() {
    f->MainForm = &form;
    f->Text1 = &form.Add<vn::TextBox>("Text1");
    f->lblStatus = &form.Add<vn::Label>("lblStatus");
    f->Optback = &form.Add<vn::OptionButton>("Optback");
    f->Optgo = &form.Add<vn::OptionButton>("Optgo");
    f->Optclear = &form.Add<vn::OptionButton>("Optclear");
    f->Commandjibairitu = &form.Add<vn::CommandButton>("Commandjibairitu");
    f->Groopkk = 10;
  }
  ~Window() {
    vn::UnDoFilesDelete(*f);
    f.reset();
  }
  // A command's change: one more line (its compaction is what is timed).
  void add_line(double y) {
    vn::Form1& d = *f;
    const long long i = ++d.SenKazu;
    vn::redim_lines(d, i);
    d.SenSaigo = d.SenKazu;
    d.SenJoutai[i] = 1;
    d.SenX1[i] = 0, d.SenY1[i] = y, d.SenX2[i] = 10, d.SenY2[i] = y;
    d.SenIro[i] = 0xFFFF;
  }
};

void report_ms(benchmark::State& state, const std::string& name, const std::vector<double>& s) {
  const vn::bench::Ratio r = vn::bench::Spread(s);
  state.counters[name + "_ms"] = r.median * 1e3;
  state.counters[name + "_ms_low"] = r.low * 1e3;
  state.counters[name + "_ms_high"] = r.high * 1e3;
}

void BM_UndoAtAMillionLines(benchmark::State& state) {
  BenchHome home;
  Window w;
  vn::Form1& f = *w.f;
  vn::ZUKEITOTAL(f);  // snapshot 1
  vn::UnDoWriterFinish(f);
  const std::string plain_path = (home.dir / "plain.bin").string();
  std::string bytes;
  double y = 0;

  // A command that changes the drawing: the compaction and the snapshot's hand-over.
  auto changed = [&] {
    w.add_line(++y);
    const double s = vn::bench::Seconds([&] { vn::ZUKEITOTAL(f); });
    vn::UnDoWriterFinish(f);  // the writer's time is not the user's; it is timed below
    return s;
  };
  // The same compaction when nothing changed: no snapshot.
  auto unchanged = [&] { return vn::bench::Seconds([&] { vn::ZUKEITOTAL(f); }); };
  // The snapshot's own write on the writer's thread (the file: temporary, write, rename).
  auto writer = [&] {
    w.add_line(++y);
    vn::ZUKEITOTAL(f);
    vn::UnDoWriterFinish(f);
    return f.UnDoWriter->LastSeconds();
  };
  // The encoding into the pieces, the part of the snapshot a command waits for.
  vn::IowPieces pieces;
  auto encode = [&] { return vn::bench::Seconds([&] { vn::IowFileEncode(f, pieces); }); };
  // The same encoding with the blocks kept from the last one, after one line moved (and put
  // back afterwards, which the next round's blocks see as a change too).
  vn::IowPieces kept_pieces;
  vn::IowFileBlocks blocks;
  vn::IowFileEncode(f, kept_pieces, &blocks);
  long long moved = 0;
  auto encode_kept = [&] {
    moved = 1 + (moved + 7919) % f.SenSaigo;
    f.SenY2[moved] += 0.5;
    const double s = vn::bench::Seconds([&] { vn::IowFileEncode(f, kept_pieces, &blocks); });
    f.SenY2[moved] -= 0.5;
    return s;
  };
  // The synchronous save of the same drawing: encoding and file on the user's thread.
  const std::string saved_path = (home.dir / "saved.iow").string();
  std::vector<double> saved_cpu, durable_cpu;
  auto saved = [&] {
    f.FileMei = saved_path;
    return vn::bench::Seconds([&] { vn::IowFileHozon(f); }, saved_cpu);
  };
  // A plain fwrite of the snapshot's bytes into the same folder.
  auto plain = [&] {
    if (bytes.empty()) bytes = vn::IowFileBytes(f);
    return vn::bench::Seconds([&] {
      std::FILE* out = std::fopen(plain_path.c_str(), "wb");
      if (!out) return;
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fclose(out);
    });
  };
  // The same fwrite as the save puts its file down: into a temporary file, flushed to disk,
  // renamed over the last one.
  const std::string durable_path = (home.dir / "plain_durable.bin").string();
  auto plain_durable = [&] {
    if (bytes.empty()) bytes = vn::IowFileBytes(f);
    return vn::bench::Seconds([&] {
      const std::string temp = durable_path + ".tmp";
      std::FILE* out = std::fopen(temp.c_str(), "wb");
      if (!out) return;
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fflush(out);
      ::fsync(::fileno(out));
      std::fclose(out);
      std::rename(temp.c_str(), durable_path.c_str());
    }, durable_cpu);
  };
  // 戻る and then 進む (each timed as a press; the pair leaves the history as it was).
  std::vector<double> forward;
  auto back = [&] {
    const double s = vn::bench::Seconds([&] { vn::Optback_Click(f); });
    forward.push_back(vn::bench::Seconds([&] { vn::Optgo_Click(f); }));
    return s;
  };
  vn::bench::ReportLoad(state);
  std::vector<std::vector<double>> t;
  for (auto _ : state)
    t = vn::bench::Alternate(7, {changed, unchanged, writer, plain, back, encode, saved,
                                 plain_durable, encode_kept});
  std::vector<double> added;
  for (std::size_t i = 0; i < t[0].size(); ++i) added.push_back(t[0][i] - t[1][i]);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  report_ms(state, "added_per_command", added);
  report_ms(state, "compaction_unchanged", t[1]);
  report_ms(state, "writer", t[2]);
  report_ms(state, "fwrite", t[3]);
  report_ms(state, "back", t[4]);
  report_ms(state, "forward", forward);
  report_ms(state, "encode", t[5]);
  report_ms(state, "encode_kept", t[8]);
  report_ms(state, "synchronous_save", t[6]);
  vn::bench::Report(state, "writer_over_fwrite", vn::bench::RatioOf(t[2], t[3]));
  vn::bench::Report(state, "save_over_fwrite", vn::bench::RatioOf(t[6], t[3]));
  report_ms(state, "fwrite_flushed", t[7]);
  vn::bench::Report(state, "save_over_fwrite_flushed", vn::bench::RatioOf(t[6], t[7]));
  report_ms(state, "synchronous_save_cpu", saved_cpu);
  report_ms(state, "fwrite_flushed_cpu", durable_cpu);
  vn::bench::Report(state, "save_over_fwrite_flushed_cpu",
                    vn::bench::RatioOf(saved_cpu, durable_cpu));
  vn::bench::ReportCores(state);
}
BENCHMARK(BM_UndoAtAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GroupPackingAtAMillionLines(benchmark::State& state) {
  std::unique_ptr<vn::Form1> drawing = vn::bench::MillionLineDrawing();
  vn::Form1& f = *drawing;
  f.JMojiTable.Redim(1);  // the text table's scratch entry and one erased entry, as after 全消
  constexpr std::int32_t kGroups = vn::kGroopLast - vn::kGroopFirst + 1;
  const std::int32_t last = f.SenSaigo;
  // Groups 10..199 on the last lines; with `gaps`, every other one freed.
  auto lay_out = [&](bool gaps) {
    for (std::int32_t g = 0; g < kGroups; ++g)
      f.SenJoutai[last - g] = gaps && g % 2 == 1 ? 1 : vn::kGroopFirst + g;
  };
  auto timed = [&](bool gaps, void (*pack)(vn::Form1&)) {
    lay_out(gaps);
    return vn::bench::Seconds([&] { pack(f); });
  };
  auto packed = [](vn::Form1& d) { vn::GroopBangouTsume(d); };
  long long sum = 0;
  auto scan = [&] {
    return vn::bench::Seconds([&] {
      const std::int32_t* s = f.SenJoutai.vec().data();
      for (std::int32_t i = 1; i <= f.SenSaigo; ++i) sum += s[i];
    });
  };
  vn::bench::ReportLoad(state);
  std::vector<std::vector<double>> t;
  for (auto _ : state)
    t = vn::bench::Alternate(7,
                             {[&] { return timed(false, packed); },
                              [&] { return timed(false, vn::test::PackGroupsMoveByMove); },
                              [&] { return timed(true, packed); },
                              [&] { return timed(true, vn::test::PackGroupsMoveByMove); }, scan});
  benchmark::DoNotOptimize(sum);
  report_ms(state, "packing", t[0]);
  report_ms(state, "moves_one_by_one", t[1]);
  report_ms(state, "packing_after_freeing", t[2]);
  report_ms(state, "moves_one_by_one_after_freeing", t[3]);
  report_ms(state, "one_read_of_the_states", t[4]);
  vn::bench::Report(state, "packing_over_one_read", vn::bench::RatioOf(t[0], t[4]));
  vn::bench::Report(state, "moves_over_packing", vn::bench::RatioOf(t[1], t[0]));
}
BENCHMARK(BM_GroupPackingAtAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
