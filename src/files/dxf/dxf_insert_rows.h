// The rows of the lines and arcs of the placed copies of blocks, worked out away from the stores
// on a pool of threads and appended to the tables in the file's order, exactly as the stores,
// one after the other, would have appended them (for files/dxf/dxf_insert.cpp).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_insert_pool.h"
#include "files/dxf/dxf_insert_shapes.h"
#include "platform/os_files.h"
#include "model/geometry.h"
#include "model/stores.h"

namespace vn {
struct Form1;
}

namespace vn::dxf_insert {

// The rows of lines and arcs as the stores keep them, column by column as the tables hold them.
enum LineColumn : int { kX1, kY1, kX2, kY2, kKakudo, kSeppen, kLineColumns };
enum ArcColumn : int { kCx, kCy, kR, kStart, kEnd, kSeam, kSx, kSy, kEx, kEy, kArcColumns };

// The rows of one kind, N columns side by side in one block of memory: one allocation for all
// of them (a chunk's columns are made many at a time, and each allocation after a large drawing
// was freed may take long), the block kept from one batch to the next.
template <int N>
class RowColumns {
 public:
  std::size_t size() const { return rows_; }
  void clear() { rows_ = 0; }
  // Room for `rows` rows in all (and a little more, for the next batch's chunk in its place);
  // the rows kept go with them. The room is faulted in at once, on the thread that makes it
  // (the room asked for is about what the rows will fill).
  void reserve(std::size_t rows) {
    if (rows <= room_) return;
    rows += rows / 16;
    std::unique_ptr<double[]> block(new double[rows * N]);  // not cleared: written before read
    sys::PrefaultForWriting(block.get(), rows * N * sizeof(double));
    for (int k = 0; k < N; ++k)
      std::copy(column(k), column(k) + rows_, block.get() + static_cast<std::size_t>(k) * rows);
    block_ = std::move(block);
    room_ = rows;
  }
  // One row: the values in the order of the columns.
  template <class... Values>
  void push(Values... values) {
    static_assert(sizeof...(Values) == N);
    if (rows_ == room_) reserve(2 * room_ + 64);  // past the room made for it: rare
    double* at = block_.get() + rows_;
    ((*at = values, at += room_), ...);
    ++rows_;
  }
  // The first value of column k; size() values follow.
  const double* column(int k) const { return block_.get() + static_cast<std::size_t>(k) * room_; }

 private:
  std::unique_ptr<double[]> block_;
  std::size_t room_ = 0, rows_ = 0;
};
using LineRows = RowColumns<kLineColumns>;
using ArcRows = RowColumns<kArcColumns>;

// The rows of some copies, worked out on one thread, with what the last store of each kind
// leaves in the pen variables. Chunks side by side are worked out on different threads, each
// writing its own counts and pen values row after row: each starts a cache line of its own.
struct alignas(64) RowChunk {
  std::size_t first = 0, last = 0;  // the copies [first, last) of the batch
  std::uint64_t cost = 0;           // what they cost
  LineRows lines;
  ArcRows arcs;
  KindCounts refused;
  // The last line given to the store (stored or not) and the last one stored.
  bool line_tried = false, line_kept = false;
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
  SenKakudoSeppenResult direction{};
  double kakudo = 0;
  // The last arc given to the store, its row, and whether one was stored.
  bool arc_tried = false, arc_kept = false;
  DxfArc arc_pen{};
  EnStockRow arc_row{};
  double sx = 0, sy = 0, ex = 0, ey = 0;
  int last_kept = 0;  // 1: a line was stored last, 2: an arc
  std::exception_ptr error;

  void clear() {
    lines.clear();
    arcs.clear();
    refused.clear();
    line_tried = line_kept = arc_tried = arc_kept = false;
    last_kept = 0;
    error = nullptr;
  }
};

// One copy waiting for its rows: the block, its map and how much of it is placed.
struct Job {
  std::size_t bi;
  Affine m;
  Cut cut;
  std::uint64_t cost;
  // What its rows are likely to be (the room made for them): the lines and the arcs.
  std::uint64_t lines, arcs;
};

// The copies whose rows are worked out together, on the threads the placement may use, and then
// appended to the tables in the file's order, as the stores would have appended them. While
// the threads work out the batches listed before, the main thread walks on and lists the next,
// and appends the batches worked out, itself, while the threads go on with those after.
class RowBatch {
 public:
  RowBatch(Form1& f, int threads);
  ~RowBatch();
  RowBatch(const RowBatch&) = delete;
  RowBatch& operator=(const RowBatch&) = delete;

  // Whether the rows may be worked out away from the stores: the look of what they store does
  // not follow the pen from one entity to the next. The command state it depends on, read
  // field by field all over the window's state, is asked once, until look_may_change().
  bool usable();
  // What the stores go by may have changed: the window's events ran, or a store did.
  void look_may_change() { usable_ = -1; }

  void add(std::size_t bi, const Affine& m, const Cut& cut, std::uint64_t cost);

  // Where the batches' refusals go, in their order.
  void refusals_into(KindCounts& refused) { refused_ = &refused; }

  // Works out and appends every copy listed so far. An error of a store is raised here, after
  // the rows stored before it are appended.
  void drain();

 private:
  const std::uint64_t batch_entities_ = std::max<std::uint64_t>(1, DxfChunkPlanInUse().place_batch);
  const std::uint64_t chunk_entities_ = std::max<std::uint64_t>(1, DxfChunkPlanInUse().place_chunk);

  struct Batch {
    std::vector<Job> jobs;
    std::uint64_t pending = 0;
    std::vector<RowChunk> chunks;  // kept from one batch to the next with their memory
    std::size_t count = 0;         // the chunks in use
    TaskPool::Group group;
    bool started = false;
    StockLook line_look, arc_look;
    double pick_width = 0;
  };

  void start(Batch& b);
  void work_out(Batch& b, std::size_t k);
  void finish(Batch& b, KindCounts& refused);
  // Appends the rows of the first `chunks` chunks of b to the tables.
  void append(Batch& b, std::size_t chunks);
  // One task per column of the tables that grows it by those rows.
  std::vector<std::function<void()>> column_tasks(Batch& b, std::size_t chunks, std::size_t lines,
                                                  std::size_t arcs);
  // Runs the tasks one after the other; the first error of one is raised when all have run.
  void run_here(const std::vector<std::function<void()>>& tasks);
  // The tables' bounds, and what the last stores leave in the pen variables, as if they had
  // stored the rows one by one.
  void leave_as_stores(const Batch& b, std::size_t chunks, std::size_t lines, std::size_t arcs);

  Form1& f_;
  // The batch being listed, and those listed before it still being worked out: while the
  // threads work out the batch before, the main thread does not wait for the one before that.
  static constexpr int kBatches = 3;
  std::array<Batch, kBatches> batches_;
  int cur_ = 0;      // the batch being listed
  int usable_ = -1;  // what usable() answered, -1 for not asked since the look may have changed
  KindCounts* refused_ = nullptr;
  // Per block, the arcs one copy of it stores when its map keeps circles circles (own_arc_count);
  // -1 until worked out.
  std::vector<std::int64_t> arc_rows_;
  std::vector<std::vector<BlockArcTurn>> turns_;  // per block, what its arcs are in any copy
  TaskPool pool_;                                 // last: its threads end before the batches go
};

}  // namespace vn::dxf_insert
