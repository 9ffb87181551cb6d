// A drawing file held as pieces in file order, for a writer that puts them into the file one
// after another. The pieces keep their memory from one encoding to the next, so that a drawing
// encoded again and again (the undo snapshots) does not touch fresh pages each time.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vn {

class IowPieces {
 public:
  struct Piece {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;  // bytes in use
    std::size_t room = 0;  // bytes of data
  };
  // Empties the list; the memory stays for the next pieces.
  void Clear() { used_ = 0; }
  // The next piece, empty, with room for at least `room` bytes.
  Piece& Next(std::size_t room) {
    if (used_ == pieces_.size()) pieces_.emplace_back();
    Piece& p = pieces_[used_++];
    if (p.room < room) {
      p.data.reset(new char[room]);  // not zero-filled: every byte is written before it is used
      p.room = room;
    }
    p.size = 0;
    return p;
  }
  std::size_t Count() const { return used_; }
  const Piece& operator[](std::size_t i) const { return pieces_[i]; }
  Piece& operator[](std::size_t i) { return pieces_[i]; }
  std::size_t Bytes() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < used_; ++i) n += pieces_[i].size;
    return n;
  }

 private:
  std::vector<Piece> pieces_;
  std::size_t used_ = 0;
};

}  // namespace vn
