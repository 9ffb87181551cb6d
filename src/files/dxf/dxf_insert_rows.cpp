#include "files/dxf/dxf_insert_rows.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "base/angle_orders.h"
#include "files/dxf/dxf_chunks.h"
#include "files/dxf/dxf_insert_counts.h"
#include "files/dxf/dxf_reader_internal.h"
#include "model/tables.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/state_codes.h"

namespace vn::dxf_insert {

namespace {

// The sink of a chunk: the rows SenStockQuiet and EnStockQuiet would keep.
struct RowSink {
  RowChunk& c;
  double pick_width;
  void line(double x1, double y1, double x2, double y2) {
    c.line_tried = true;
    c.lx1 = x1, c.ly1 = y1, c.lx2 = x2, c.ly2 = y2;
    if (SenStockTooShort(x1, y1, x2, y2)) return;
    const SenStockRow r = SenStockRowOf(pick_width, x1, y1, x2, y2);
    c.lines.push(r.x1, r.y1, r.x2, r.y2, r.kakudo, r.seppen);
    c.line_kept = true;
    c.direction = r.direction;
    c.kakudo = r.kakudo;
    c.last_kept = 1;
  }
  void arc(const DxfArc& a) {
    c.arc_tried = true;
    c.arc_pen = a;  // its row is worked out again once the chunk is done (done_with_arcs)
    const EnStockRow r = EnStockRowOf(a.cx, a.cy, a.r, a.a0, a.a1, 0);
    if (!r.stored) return;
    c.arcs.push(r.cx, r.cy, r.r, r.stored_start, r.stored_end, r.stored_seam, r.sx, r.sy, r.ex,
                r.ey);
    c.arc_kept = true;
    c.sx = r.sx, c.sy = r.sy, c.ex = r.ex, c.ey = r.ey;
    c.last_kept = 2;
  }
  // The row of the last arc given to the store, for what it leaves in the pen variables: the
  // same row again (the store's arithmetic depends on its arguments alone), worked out once per
  // chunk rather than kept from every arc.
  void done_with_arcs() {
    if (c.arc_tried)
      c.arc_row = EnStockRowOf(c.arc_pen.cx, c.arc_pen.cy, c.arc_pen.r, c.arc_pen.a0,
                               c.arc_pen.a1, 0);
  }
};

}  // namespace

RowBatch::RowBatch(Form1& f, int threads)
    : f_(f),
      arc_rows_(f.DxfBlockHyou.size(), -1),
      turns_(f.DxfBlockHyou.size()),
      pool_(std::max(0, threads)) {}

RowBatch::~RowBatch() {
  // A batch still being worked out (after a failure) is waited for: its chunks stay until then.
  for (Batch& b : batches_)
    if (b.started) pool_.Wait(b.group);
}

bool RowBatch::usable() {
  if (usable_ < 0) usable_ = !SenStockLook(f_).from_pen && !EnStockLook(f_).from_pen ? 1 : 0;
  return usable_ == 1;
}

void RowBatch::add(std::size_t bi, const Affine& m, const Cut& cut, std::uint64_t cost) {
  std::vector<BlockArcTurn>& turns = turns_[bi];
  const std::vector<DxfBlockArc>& arcs = f_.DxfBlockHyou[bi].arcs;
  if (turns.size() != arcs.size()) {
    // What the block's arcs are in any copy: worked out once, before any thread reads it.
    turns.clear();
    for (const DxfBlockArc& a : arcs)
      turns.push_back(BlockArcTurn{DxfArcIsFull(a.a0, a.a1),
                                   DxfEndsOf(DxfArc{a.cx, a.cy, a.r, a.a0, a.a1, false})});
  }
  Batch& b = batches_[cur_];
  if (b.jobs.empty()) {
    // The state the stores would see: the same for every copy of the batch (the walk drains
    // the batches when the window's events have run).
    b.line_look = SenStockLook(f_);
    b.arc_look = EnStockLook(f_);
    b.pick_width = f_.SentakHaba;
  }
  // The rows of a copy whose map keeps circles circles: its arcs and bulges as arcs (when one
  // comes out as its chord, past the room made, the rows grow as they come), the rest as lines.
  // Another map makes every arc lines.
  const bool similar = DxfSimilar(m);
  std::uint64_t arc_rows = 0;
  if (similar) {
    if (arc_rows_[bi] < 0)
      arc_rows_[bi] = static_cast<std::int64_t>(own_arc_count(f_.DxfBlockHyou[bi]));
    arc_rows = std::min(cost, static_cast<std::uint64_t>(arc_rows_[bi]));
  }
  // A whole copy costs its own entities (own_count): all but its arcs may be lines. A copy cut
  // short may be lines up to what it costs.
  const std::uint64_t line_rows =
      similar && cut.kind == kAllKinds ? cost - std::min<std::uint64_t>(cost, arcs.size()) : cost;
  b.jobs.push_back(Job{bi, m, cut, cost, line_rows, arc_rows});
  b.pending += cost;
  if (b.pending >= batch_entities_) {
    // Handed to the threads. The oldest batch still out, worked out meanwhile, is appended,
    // and its place takes the next copies.
    start(b);
    cur_ = (cur_ + 1) % kBatches;
    finish(batches_[cur_], *refused_);
  }
}

void RowBatch::drain() {
  Batch& now = batches_[cur_];
  if (!now.jobs.empty() && !now.started) start(now);
  // The oldest first: the one after the current in the ring.
  for (int k = 1; k <= kBatches; ++k) finish(batches_[(cur_ + k) % kBatches], *refused_);
}

void RowBatch::start(Batch& b) {
  // Chunks of about chunk_entities_, in the copies' order.
  b.count = 0;
  for (std::size_t j = 0; j < b.jobs.size();) {
    if (b.chunks.size() <= b.count) b.chunks.emplace_back();
    RowChunk& c = b.chunks[b.count++];
    c.clear();
    c.first = j;
    std::uint64_t cost = 0, lines = 0, arcs = 0;
    while (j < b.jobs.size() && (cost == 0 || cost + b.jobs[j].cost <= chunk_entities_)) {
      lines += b.jobs[j].lines;
      arcs += b.jobs[j].arcs;
      cost += b.jobs[j++].cost;
    }
    c.last = j;
    c.cost = cost;
    // Room for the rows the copies are likely to make, so that the rows do not move as they
    // come in (an arc that comes out as its chord may still go past it). Made here, on the
    // thread that walks, and faulted in here: from its memory, which earlier reads and
    // placements have used already, rather than from a placement thread's own, which is handed
    // back as soon as it is free and faulted in afresh by the next placement; and not by the
    // threads at work, whose faults at once cost far more than the same faults one by one.
    // Memory that cannot be had fails the chunk, as it would have failed where the rows come
    // in.
    try {
      c.lines.reserve(lines);
      c.arcs.reserve(arcs);
    } catch (...) {
      c.error = std::current_exception();
    }
  }
  b.started = true;
  pool_.Start(b.group, b.count, [this, &b](std::size_t k) { work_out(b, k); });
}

void RowBatch::work_out(Batch& b, std::size_t k) {
  RowChunk& c = b.chunks[k];
  if (c.error) return;  // no room for its rows: nothing of it is worked out
  RowSink sink{c, b.pick_width};
  try {
    for (std::size_t j = c.first; j < c.last; ++j) {
      const Job& job = b.jobs[j];
      const DxfBlockRecord& block = f_.DxfBlockHyou[job.bi];
      place_shapes(sink, block, job.m, job.cut, c.refused);
      place_arcs(sink, block, job.m, job.cut, c.refused, &turns_[job.bi]);
    }
  } catch (...) {
    c.error = std::current_exception();
  }
  // A chunk that failed leaves the pen as its arcs before the failure left it (its rows before
  // the failure are appended).
  sink.done_with_arcs();
}

void RowBatch::finish(Batch& b, KindCounts& refused) {
  if (!b.started) return;
  pool_.Wait(b.group);
  b.started = false;
  b.jobs.clear();
  b.pending = 0;
  // As the stores fail: what was stored before the failure stays, nothing after it is stored.
  std::size_t failed_at = b.count;
  for (std::size_t k = 0; k < b.count && failed_at == b.count; ++k)
    if (b.chunks[k].error) failed_at = k;
  const std::size_t kept = failed_at < b.count ? failed_at + 1 : b.count;
  for (std::size_t k = 0; k < kept; ++k)
    for (const auto& [kind, n] : b.chunks[k].refused) DxfCountKind(refused, kind, n);
  append(b, kept);
  if (failed_at < b.count) std::rethrow_exception(b.chunks[failed_at].error);
}

void RowBatch::append(Batch& b, std::size_t chunks) {
  std::size_t lines = 0, arcs = 0;
  for (std::size_t k = 0; k < chunks; ++k)
    lines += b.chunks[k].lines.size(), arcs += b.chunks[k].arcs.size();
  run_here(column_tasks(b, chunks, lines, arcs));
  leave_as_stores(b, chunks, lines, arcs);
}

std::vector<std::function<void()>> RowBatch::column_tasks(Batch& b, std::size_t chunks,
                                                          std::size_t lines, std::size_t arcs) {
  Form1& f = f_;
  const std::int32_t l0 = f.SenKazu, a0 = f.EnKazu;
  const long long l_end = l0 + static_cast<long long>(lines);
  const long long a_end = a0 + static_cast<long long>(arcs);
  // One task per column: each grows its column and fills its new rows chunk by chunk. A column
  // that ends at the table's bound (as the read leaves it) takes them at its end, written once.
  std::vector<std::function<void()>> tasks;
  auto fill = [&](auto& column, long long from, long long to, auto value) {
    if (to > from)
      tasks.push_back([&column, from, to, value] {
        auto& v = column.vec();
        if (column.Upper() == from) {
          v.insert(v.end(), static_cast<std::size_t>(to - from), value);
          return;
        }
        if (column.Upper() < to) column.Redim(to);
        for (long long i = from + 1; i <= to; ++i) column[i] = value;
      });
  };
  auto rows = [&](auto& column, long long from, auto list, int field) {
    tasks.push_back([&b, &column, from, list, field, chunks] {
      auto& out = column.vec();
      if (column.Upper() == from) {
        for (std::size_t k = 0; k < chunks; ++k) {
          const auto& rows = b.chunks[k].*list;
          const double* v = rows.column(field);
          out.insert(out.end(), v, v + rows.size());
        }
        return;
      }
      std::size_t n = 0;
      for (std::size_t k = 0; k < chunks; ++k) n += (b.chunks[k].*list).size();
      const long long to = from + static_cast<long long>(n);
      if (column.Upper() < to) column.Redim(to);
      double* at = &out[static_cast<std::size_t>(from) + 1];
      for (std::size_t k = 0; k < chunks; ++k) {
        const auto& rows = b.chunks[k].*list;
        const double* v = rows.column(field);
        at = std::copy(v, v + rows.size(), at);
      }
    });
  };
  // The visible list takes the new indices as append_visible takes them one by one.
  auto shown = [&](Slots<std::int32_t>& list, std::int32_t& count, long long from, long long to) {
    tasks.push_back([&list, &count, from, to] {
      if (list.Upper() == count) {
        auto& v = list.vec();
        v.reserve(v.size() + static_cast<std::size_t>(to - from));
        for (long long i = from + 1; i <= to; ++i) v.push_back(static_cast<std::int32_t>(i));
        count += static_cast<std::int32_t>(to - from);
        return;
      }
      for (long long i = from + 1; i <= to; ++i)
        append_visible(list, count, static_cast<std::int32_t>(i));
    });
  };
  // What the line and the circle tables take alike: the state, the look and the white flag of
  // each new row, the values in the order of the chunk's columns, and the visible list.
  auto table = [&](auto& joutai, auto& iro, auto& senshu, auto& white, const StockLook& look,
                   long long from, long long to, auto list,
                   std::initializer_list<Slots<double>*> columns, Slots<std::int32_t>& visible,
                   std::int32_t& count) {
    fill(joutai, from, to, kJoutaiNew);
    fill(iro, from, to, look.colour);
    fill(senshu, from, to, look.type);
    fill(white, from, to, WhiteFlag::Shown);
    int field = 0;
    for (Slots<double>* column : columns) rows(*column, from, list, field++);
    shown(visible, count, from, to);
  };
  if (lines > 0) {
    fill(f.SenMugen, l0, l_end, static_cast<std::uint8_t>(MugenSenFlag::Ordinary));
    // In the order of LineColumn.
    table(f.SenJoutai, f.SenIro, f.SenSenshu, f.SenWhiteFlag, b.line_look, l0, l_end,
          &RowChunk::lines,
          {&f.SenX1, &f.SenY1, &f.SenX2, &f.SenY2, &f.SenKakudoArr, &f.SenSeppenArr},
          f.SenHyoujiList, f.SenHyoujiKazu);
  }
  if (arcs > 0) {
    // In the order of ArcColumn.
    table(f.EnJoutai, f.EnIro, f.EnSenshu, f.EnWhiteFlag, b.arc_look, a0, a_end, &RowChunk::arcs,
          {&f.EnCX, &f.EnCY, &f.EnR, &f.EnKaishiKaku, &f.EnShuuryouKaku, &f.EnZentaiKaku, &f.EnSX,
           &f.EnSY, &f.EnEX, &f.EnEY},
          f.EnHyoujiList, f.EnHyoujiKazu);
  }
  return tasks;
}

void RowBatch::run_here(const std::vector<std::function<void()>>& tasks) {
  // On this thread alone, while the threads go on with the batches after: the columns are
  // filled at the pace of memory, their fresh room faulted in as it is first written, and two
  // threads doing that at once take far longer over it than one, where the rows worked out
  // beside it lose nothing.
  std::exception_ptr first_error;
  for (const std::function<void()>& task : tasks) {
    try {
      task();
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
    }
  }
  if (first_error) std::rethrow_exception(first_error);
}

void RowBatch::leave_as_stores(const Batch& b, std::size_t chunks, std::size_t lines,
                               std::size_t arcs) {
  Form1& f = f_;
  f.SenKazu += static_cast<std::int32_t>(lines);
  f.SenSaigo += static_cast<std::int32_t>(lines);
  f.EnKazu += static_cast<std::int32_t>(arcs);
  f.EnSaigo += static_cast<std::int32_t>(arcs);
  f.HenkouKaunta += static_cast<std::int32_t>(lines + arcs);
  int last_kept = 0;
  for (std::size_t k = 0; k < chunks; ++k) {
    const RowChunk& c = b.chunks[k];
    if (c.line_tried) {
      set_pen_line(f, c.lx1, c.ly1, c.lx2, c.ly2);
      f.MugenSenFlag = MugenSenFlag::Ordinary;
    }
    if (c.line_kept) {
      f.SenKakudo = c.direction.SenKakudo;
      f.SenSeppen = c.direction.SenSeppen;
      f.SenNagasa = c.direction.SenNagasa;
      f.SenPrintKakudo = RadiansDividedFirst(c.kakudo);
      f.Sen3Flag = MarkDisplay::Shown;
    }
    if (c.arc_tried) {
      DxfPenArc(f, c.arc_pen);
      f.PenR = c.arc_row.pen_r;
      f.PenZentaiKaku = 0;
      if (c.arc_row.stored) {
        f.PenKaishiKaku = c.arc_row.start;
        f.PenShuuryouKaku = c.arc_row.end;
        f.PenZentaiKaku = c.arc_row.seam;
      }
    }
    if (c.arc_kept) {
      f.PenSX = c.sx, f.PenSY = c.sy, f.PenEX = c.ex, f.PenEY = c.ey;
      f.En3Flag = MarkDisplay::Shown;
    }
    if (c.last_kept != 0) last_kept = c.last_kept;
  }
  if (last_kept != 0) {
    const StockLook& look = last_kept == 1 ? b.line_look : b.arc_look;
    f.PenIro = look.colour;
    f.PrintSenshu = look.type;
    f.StockNo = last_kept == 1 ? f.SenKazu : f.EnKazu;
  }
}

}  // namespace vn::dxf_insert
