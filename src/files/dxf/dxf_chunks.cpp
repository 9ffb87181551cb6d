#include "files/dxf/dxf_chunks.h"

#include <algorithm>
#include <exception>
#include <span>
#include <system_error>
#include <utility>

#include "base/numeric.h"
#include "platform/system.h"

namespace vn {

namespace {

// How many chunks the other threads may read ahead of the main thread: what they hold waits
// in memory until it is stored, and every chunk's lists taken afresh are pages the system must
// clear first. Two more than the threads keep each of them busy while the main thread stores.
std::size_t chunks_ahead(int threads) { return static_cast<std::size_t>(std::max(threads, 1)) + 2; }

// The parser of a LINE (line_entity) takes its first layer, its last colour and its last end
// coordinates. A LINE it reads differently (a second line type, a value that is no plain
// number) is left to it: false.
bool read_line_entity(const DxfEntity& e, double xmin, double ymin, DxfLineRead& l) {
  // Only what the pairs fill in starts afresh (the row is worked out at the end): zeroing the
  // whole record for every entity cost more than reading its numbers.
  DxfLookClear(l);
  l.x1 = l.y1 = l.x2 = l.y2 = 0;
  bool fifteen = true;  // every end read so far from at most 15 digits
  auto end = [&fifteen](const DxfPair& p, double& at) {
    fifteen = fifteen && AtMostFifteenDigits(DxfTrim(p.value));
    return DxfPlainValue(p.value, at);
  };
  for (const DxfPair& p : e.pairs) {
    bool refused = false;
    if (DxfLookPair(p, l, refused)) {
      if (refused) return false;
      continue;
    }
    switch (p.code) {
      case 10:
        if (!end(p, l.x1)) return false;
        break;
      case 20:
        if (!end(p, l.y1)) return false;
        break;
      case 11:
        if (!end(p, l.x2)) return false;
        break;
      case 21:
        if (!end(p, l.y2)) return false;
        break;
      default: break;  // group codes a line does not use are skipped
    }
  }
  l.row = DxfSenCompute(l.x1, l.y1, l.x2, l.y2, xmin, ymin, fifteen);
  return true;
}

}  // namespace

DxfChunkPlan& DxfChunkPlanInUse() {
  static DxfChunkPlan plan;
  return plan;
}

int DxfChunkThreads(const DxfChunkPlan& plan) {
  if (plan.threads >= 0) return plan.threads;
  return std::min(3, sys::ProcessorsToRunOn() - 1);
}

int DxfPlaceThreads(const DxfChunkPlan& plan) {
  if (plan.threads >= 0) return plan.threads;
  return std::max(0, std::min(15, sys::ProcessorsToRunOn() - 1));
}

std::size_t DxfEntityStartAfter(std::string_view data, std::size_t at) {
  const std::size_t n = data.size();
  auto line_end = [&](std::size_t b) {
    while (b < n && data[b] != '\r' && data[b] != '\n') ++b;
    return b;
  };
  auto after_end = [&](std::size_t e) {
    if (e < n && data[e] == '\r') ++e;
    if (e < n && data[e] == '\n') ++e;
    return e;
  };
  std::size_t p = std::min(at, n);
  if (p > 0 && p < n && data[p - 1] != '\n' && data[p - 1] != '\r') p = after_end(line_end(p));
  while (p < n) {
    const std::size_t e = line_end(p), next = after_end(e);
    int code = -1;
    if (DxfParseCode(data.substr(p, e - p), code) && code == 0 && next < n) {
      const std::size_t e2 = line_end(next);
      int name_code = 0;
      if (e2 > next && !DxfParseCode(data.substr(next, e2 - next), name_code)) return p;
    }
    p = next;
  }
  return n;
}

DxfChunkedEntities::DxfChunkedEntities(std::string_view data, std::size_t from, double xmin,
                                       double ymin, const DxfChunkPlan& plan, int threads)
    : data_(data), xmin_(xmin), ymin_(ymin), ahead_(chunks_ahead(threads)) {
  const std::size_t step = std::max<std::size_t>(plan.chunk_bytes, 1);
  for (std::size_t at = from; at < data.size();) {
    const std::size_t to =
        data.size() - at <= step ? data.size() : DxfEntityStartAfter(data, at + step);
    DxfChunk c;
    c.from = at;
    c.to = to;
    chunks_.push_back(std::move(c));
    at = to;
  }
  done_.assign(chunks_.size(), 0);
  std::fegetenv(&fenv_);
  try {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones there are (and the main thread) read the chunks.
  }
}

DxfChunkedEntities::~DxfChunkedEntities() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void DxfChunkedEntities::read_chunk(DxfChunk& c) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!spare_.empty()) {
      c.entities.swap(spare_.back().entities);
      c.lines.swap(spare_.back().lines);
      c.arcs.swap(spare_.back().arcs);
      c.polylines.swap(spare_.back().polylines);
      c.vertices.swap(spare_.back().vertices);
      c.rows.swap(spare_.back().rows);
      c.gathered.swap(spare_.back().gathered);
      spare_.pop_back();
    }
  }
  DxfPairReader r(data_);
  r.Seek(DxfPairReader::Mark{c.from, 0});
  DxfEntity e;
  DxfLineRead l;
  DxfLwpolylineRead pl;
  DxfArcRead a;
  // The gathered entities of a chunk stored before are used again, their pair lists with them:
  // a list allocated on this thread and freed on the main one for each entity costs the system
  // fresh pages over and over.
  std::size_t gathered = 0;
  for (;;) {
    const DxfPairReader::Mark start = r.Here();
    c.end = start;
    if (start.pos >= c.to) return;
    const int damage_before = r.DamagedLines();
    const bool got = DxfGatherEntity(r, e);
    DxfChunkEntity ce;
    ce.start = start;
    ce.end = r.Here();
    if (!got || !e.complete || e.name == "ENDSEC" || e.name == "EOF") {
      ce.kind = DxfChunkEntity::kEnd;
      c.entities.push_back(ce);
      return;
    }
    if (r.DamagedLines() != damage_before) {
      ce.kind = DxfChunkEntity::kReadAgain;
    } else {
      if (e.name == "LINE" && read_line_entity(e, xmin_, ymin_, l)) {
        ce.kind = DxfChunkEntity::kLine;
        ce.index = c.lines.size();
        c.lines.push_back(l);
      } else if ((e.name == "ARC" || e.name == "CIRCLE") &&
                 DxfReadArcPlain(e, e.name == "ARC", a)) {
        ce.kind = DxfChunkEntity::kArc;
        ce.index = c.arcs.size();
        c.arcs.push_back(a);
      } else if (e.name == "LWPOLYLINE" && DxfReadLwpolylinePlain(e, pl, c.vertices)) {
        ce.kind = DxfChunkEntity::kLwpolyline;
        ce.index = c.polylines.size();
        // Its segments' arithmetic too is done here rather than on the main thread.
        DxfWorkLwpolylineSegments(pl, std::span(c.vertices).subspan(pl.first, pl.count), xmin_,
                                  ymin_, c.rows);
        c.polylines.push_back(pl);
      } else {
        ce.kind = DxfChunkEntity::kGathered;
        if (gathered == c.gathered.size()) c.gathered.emplace_back();
        ce.index = gathered++;
        std::swap(c.gathered[ce.index], e);
      }
    }
    c.entities.push_back(ce);
  }
}

void DxfChunkedEntities::read_safely(DxfChunk& c) {
  try {
    read_chunk(c);
  } catch (const std::exception&) {
    c.failed = true;
    c.entities.clear();
  }
}

void DxfChunkedEntities::work() {
  // The rows are worked out with the main thread's rounding, as if it worked them out itself.
  std::fesetenv(&fenv_);
  for (;;) {
    std::size_t c = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock,
                    [&] { return stop_ || next_ >= chunks_.size() || next_ < taken_ + ahead_; });
      if (stop_ || next_ >= chunks_.size()) return;
      c = next_++;
    }
    read_safely(chunks_[c]);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_[c] = 1;
    }
    changed_.notify_all();
  }
}

const DxfChunk& DxfChunkedEntities::Take(std::size_t c) {
  bool here = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (c > 0) {
      // Stored: its lists and its entities are kept for a chunk to come, memory and all.
      DxfChunk& done = chunks_[c - 1];
      done.entities.clear();
      done.lines.clear();
      done.arcs.clear();
      done.polylines.clear();
      done.vertices.clear();
      done.rows.clear();
      if (spare_.size() < ahead_) {
        spare_.emplace_back();
        spare_.back().entities.swap(done.entities);
        spare_.back().lines.swap(done.lines);
        spare_.back().arcs.swap(done.arcs);
        spare_.back().polylines.swap(done.polylines);
        spare_.back().vertices.swap(done.vertices);
        spare_.back().rows.swap(done.rows);
        spare_.back().gathered.swap(done.gathered);
      }
      done = DxfChunk{};
    }
    taken_ = c;
    if (next_ == c) {
      next_ = c + 1;
      here = true;
    }
  }
  changed_.notify_all();
  if (here) {
    read_safely(chunks_[c]);
    return chunks_[c];
  }
  // Taken by another thread: until it is read, this one reads the next chunk no thread has
  // taken (within the chunks read ahead), so that no thread waits while there is work.
  std::unique_lock<std::mutex> lock(mutex_);
  while (done_[c] == 0) {
    if (next_ < chunks_.size() && next_ < c + ahead_) {
      const std::size_t ahead = next_++;
      lock.unlock();
      read_safely(chunks_[ahead]);
      lock.lock();
      done_[ahead] = 1;
      changed_.notify_all();
    } else {
      changed_.wait(lock);
    }
  }
  return chunks_[c];
}

}  // namespace vn
