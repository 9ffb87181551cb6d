// The writer of the undo snapshots: a thread of its own that puts an encoded drawing into its
// snapshot file while the user goes on, so that a command pays only for the encoding. One write
// is in hand at a time; whoever reads, moves or deletes snapshot files first waits for it.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "files/iow_pieces.h"

namespace vn {

class SnapshotWriter {
 public:
  SnapshotWriter();
  // Finishes the write in hand first.
  ~SnapshotWriter();
  SnapshotWriter(const SnapshotWriter&) = delete;
  SnapshotWriter& operator=(const SnapshotWriter&) = delete;

  // The pieces to encode the next snapshot into, while the writer is idle (after Wait): one set
  // of pieces serves every snapshot, its memory kept from one to the next.
  IowPieces& Pieces() { return pieces_; }
  // Hands the pieces over to be written as `path` (through a temporary file renamed into place,
  // so the name never holds a part of them); they are the writer's until the write is done.
  void Start(const std::string& path);
  // Waits until the write in hand (if any) is done.
  void Wait();
  // True while a write is in hand.
  bool Busy();
  // The path of the write in hand, "" when idle.
  std::string Writing();
  // The failure of the last write, once it is done (then cleared): null when it went well or is
  // still going on.
  std::exception_ptr TakeFailure();
  // The seconds the last write took on the writer's thread.
  double LastSeconds();

 private:
  void run();

  std::mutex lock_;
  std::condition_variable wake_, done_;
  bool busy_ = false, quit_ = false;
  std::string path_;
  std::exception_ptr failure_;
  double seconds_ = 0;
  IowPieces pieces_;
  std::thread thread_;  // last: started once everything it uses is in place
};

}  // namespace vn
