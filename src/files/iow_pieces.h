// A drawing file held as pieces in file order, for a writer that puts them into the file one
// after another. The pieces keep their memory from one encoding to the next, so that a drawing
// encoded again and again (the undo snapshots) does not touch fresh pages each time. A piece may
// also be shared: bytes kept elsewhere (the encoded blocks of IowFileBlocks), which the list
// holds on to until it is cleared, so that they stay as they are while a write takes them.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vn {

class IowPieces {
 public:
  struct Piece {
    std::shared_ptr<char[]> data;
    std::size_t size = 0;  // bytes in use
    std::size_t room = 0;  // bytes of data
    bool shared = false;   // bytes of someone else's, never written through this list
  };
  // Empties the list; the memory of its own stays for the next pieces, shared bytes are let go.
  void Clear() {
    for (std::size_t i = 0; i < used_; ++i)
      if (pieces_[i].shared) pieces_[i] = Piece{};
    used_ = 0;
  }
  // The next piece, empty, with room for at least `room` bytes.
  Piece& Next(std::size_t room) {
    Piece& p = next_slot();
    if (p.room < room) {
      // Not zero-filled: every byte is written before it is used.
      p.data = std::shared_ptr<char[]>(new char[room]);
      p.room = room;
    }
    p.size = 0;
    return p;
  }
  // The next piece: the first `size` bytes of `data`, shared.
  void Share(std::shared_ptr<char[]> data, std::size_t size) {
    Piece& p = next_slot();
    p = Piece{std::move(data), size, size, true};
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
  // The slot of the next piece; one shared last time is its own again, empty.
  Piece& next_slot() {
    if (used_ == pieces_.size()) pieces_.emplace_back();
    Piece& p = pieces_[used_++];
    if (p.shared) p = Piece{};
    return p;
  }
  std::vector<Piece> pieces_;
  std::size_t used_ = 0;
};

}  // namespace vn
