// The ENTITIES section of a large file taken apart on more than one thread. The text is cut at
// entity starts into chunks; each chunk is taken into pairs and entities, and its lines are
// worked out as far as they can be without the window's state, on whichever thread comes to it
// first. Nothing here touches the window: the main thread stores what a chunk holds in the
// file's order, so every table, message and progress step is as a read on one thread leaves it.
#pragma once

#include <cfenv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_reader_internal.h"

namespace vn {

// A LINE entity read off the main thread: what its parser takes from its pairs.
struct DxfLineRead : DxfLookRead {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // its ends as read
  DxfSenValues row;                       // what the line store makes of them
};

// One entity of a chunk, from the code 0 that begins it to the code 0 of the next.
struct DxfChunkEntity {
  enum Kind : unsigned char {
    kLine,        // a LINE in good order: lines[index]
    kArc,         // a CIRCLE or an ARC in good order, in the drawing's plane: arcs[index]
    kLwpolyline,  // an LWPOLYLINE in good order: polylines[index]
    kGathered,    // another entity in good order: gathered[index], for its parser
    kReadAgain,   // damage in or before it: the main thread reads it again, counting the damage
    kEnd,         // ENDSEC, EOF or the end of the data: the section's end is read as always
  };
  Kind kind = kLine;
  std::size_t index = 0;
  DxfPairReader::Mark start, end;  // lines counted from the chunk's start
};

struct DxfChunk {
  std::size_t from = 0, to = 0;  // the bytes it was cut at
  std::vector<DxfChunkEntity> entities;
  std::vector<DxfLineRead> lines;
  std::vector<DxfArcRead> arcs;
  std::vector<DxfLwpolylineRead> polylines;
  std::vector<DxfVertex> vertices;  // the polylines' vertices, one after another
  std::vector<DxfRowValues> rows;  // the rows their segments make
  // The entities its kGathered entries name; those past them are spare, kept for their memory.
  std::vector<DxfEntity> gathered;
  DxfPairReader::Mark end;  // where its reading stopped (at or after `to`), lines from `from`
  bool failed = false;      // it could not be read (out of memory): read on one thread from it
};

// How a large ENTITIES section is read. Below min_bytes, or with no second processor to run
// on, it is read on the main thread alone. The block placement works out the rows of about
// place_batch entities together, in tasks of about place_chunk each.
struct DxfChunkPlan {
  std::size_t min_bytes = 4u << 20;
  // Small enough that what a chunk's entities become stays in the caches until it is stored.
  std::size_t chunk_bytes = 256u << 10;
  int threads = -1;  // threads besides the main one; -1: one fewer than the processors to run on
  std::uint64_t place_batch = 1u << 17;
  std::uint64_t place_chunk = 1u << 11;
};
DxfChunkPlan& DxfChunkPlanInUse();
// The threads besides the main one that the plan asks for.
int DxfChunkThreads(const DxfChunkPlan& plan);
// The threads besides the main one that the block placement works out its rows on: as many as
// the plan asks for when it names a number; else one fewer than the processors to run on, up to
// fifteen (the rows are worked out from the blocks alone, so more threads keep paying off where
// the read is held up by the main thread's stores).
int DxfPlaceThreads(const DxfChunkPlan& plan);

// The first place at or after `at` where an entity begins: the start of a code line 0 that the
// entity's name follows (a line that is no code); the data's size when there is none.
std::size_t DxfEntityStartAfter(std::string_view data, std::size_t at);

class DxfChunkedEntities {
 public:
  // The section from `from` (a pair's start) to the end of the data, the read's offset as the
  // line store takes it.
  DxfChunkedEntities(std::string_view data, std::size_t from, double xmin, double ymin,
                     const DxfChunkPlan& plan, int threads);
  ~DxfChunkedEntities();
  DxfChunkedEntities(const DxfChunkedEntities&) = delete;
  DxfChunkedEntities& operator=(const DxfChunkedEntities&) = delete;

  std::size_t Count() const { return chunks_.size(); }
  // Chunk c read: by a thread of its own, or here when none has taken it yet. Chunks are taken
  // in order, each once; the one taken before is done with.
  const DxfChunk& Take(std::size_t c);

 private:
  void read_chunk(DxfChunk& c);
  void read_safely(DxfChunk& c);  // a chunk that cannot be read is marked failed
  void work();

  std::string_view data_;
  double xmin_, ymin_;
  std::size_t ahead_;  // the chunks that may be read ahead of the one the main thread stores
  std::fenv_t fenv_;  // the main thread's floating-point settings, for the other threads
  std::vector<DxfChunk> chunks_;
  // The lists of chunks stored already, emptied, for the chunks still to read: their memory is
  // used again rather than fresh pages each time.
  std::vector<DxfChunk> spare_;
  std::vector<unsigned char> done_;
  std::size_t next_ = 0;   // the first chunk no thread has taken
  std::size_t taken_ = 0;  // the chunks the main thread has had
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> threads_;
};

}  // namespace vn
