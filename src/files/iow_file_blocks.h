// What the encoder keeps of the last drawing it encoded, so that encoding it again after a small
// change costs a comparison rather than a whole encoding: the lines, points and circles of the
// tables in fixed blocks of rows, each block's encoded bytes and a copy of the rows they were
// encoded from. A block whose rows are byte for byte those of the copy keeps its bytes; any other
// is copied and encoded again from the copy, so that what the bytes say is always what the copy
// holds. Used by one thread at a time (the encoder's caller); the bytes handed out stay as they
// are for as long as a piece list holds them.
#pragma once

#include <memory>

namespace vn {

class IowFileBlocks {
 public:
  IowFileBlocks();
  ~IowFileBlocks();
  IowFileBlocks(const IowFileBlocks&) = delete;
  IowFileBlocks& operator=(const IowFileBlocks&) = delete;

  struct Kept;  // the encoder's own

  Kept& kept() { return *kept_; }

 private:
  std::unique_ptr<Kept> kept_;
};

}  // namespace vn
