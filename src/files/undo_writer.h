// The writer of the undo snapshots: a thread of its own that puts an encoded drawing into its
// snapshot file while the user goes on, so that a command pays only for the encoding. Two sets
// of pieces take turns: the next snapshot is encoded, and handed over, while the last one is
// still being written; a third waits until the older write is done. A write lands under a name
// of the writer's own and is renamed to its snapshot's name under the writer's lock, so that
// the history may renumber a snapshot still being written (MoveSlot). Whoever reads or deletes
// a snapshot file first waits for its write. The tables' bytes in the pieces are shared with
// the blocks the encoder keeps (Blocks()): an unchanged block is one copy in memory for both sets,
// and a block that changed is encoded into fresh memory while a set still holds its old bytes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "files/iow_file_blocks.h"
#include "files/iow_pieces.h"

namespace vn {

class SnapshotWriter {
 public:
  // One write: the snapshot number it lands as, and whether "戻る" could be pressed before it
  // was taken (where the button goes back to should it fail).
  struct Job {
    int slot = 0;
    bool back_on = false;
  };

  SnapshotWriter();
  // Finishes the writes in hand first.
  ~SnapshotWriter();
  SnapshotWriter(const SnapshotWriter&) = delete;
  SnapshotWriter& operator=(const SnapshotWriter&) = delete;

  // The pieces to encode the next snapshot into: a set no write in hand holds (waiting for the
  // older write when both are held). Each set keeps its memory from one snapshot to the next.
  IowPieces& Pieces();
  // The blocks the snapshots are encoded with (IowFileEncode), kept from one to the next. For
  // the user's thread alone: the writer only writes the bytes the pieces share.
  IowFileBlocks& Blocks() { return blocks_; }
  // Hands the pieces of Pieces() over to be written as snapshot `job.slot` after the writes
  // before it; they are the writer's until that write is done.
  void Start(const Job& job);
  // Waits until every write handed over is done.
  void Wait();
  // True while a write handed over is not done.
  bool Busy();
  // True while a write of snapshot `slot` is handed over and not yet landed.
  bool Writing(int slot);
  // The oldest write not yet taken, when it is done: its job and its failure (null when it went
  // well). False when there is none, or it is still going on.
  bool TakeDone(Job& job, std::exception_ptr& failure);
  // True while a write handed over is not taken yet (done or not).
  bool InHand();
  // Snapshot `from` becomes snapshot `to` (free): a write of it still in hand lands as `to`,
  // else its file is renamed. False when the file could not be renamed (it is then where it
  // was).
  bool MoveSlot(int from, int to);
  // The seconds the last write took on the writer's thread.
  double LastSeconds();

 private:
  struct Entry {
    Job job;
    int set = 0;
    bool done = false;
    std::exception_ptr failure;
  };
  void run();
  bool set_free(int set) const;

  std::mutex lock_;
  std::condition_variable wake_, done_;
  bool quit_ = false;
  std::deque<Entry> entries_;  // in the order handed over; the writer takes the first not done
  double seconds_ = 0;
  IowPieces pieces_[2];
  IowFileBlocks blocks_;
  int spare_ = 0;       // the set Pieces() gave
  std::thread thread_;  // last: started once everything it uses is in place
};

}  // namespace vn
