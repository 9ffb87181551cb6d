// A table column: entries 0 to an upper bound, read and written by index. An index outside the
// bounds raises run-time error 9 (subscript out of range) instead of touching memory that is not
// there. Growing keeps the entries below the new bound; the storage grows by doubling, so a
// table that gains one entry at a time costs amortised constant time per entry.
#pragma once

#include <cstddef>
#include <vector>

#include "base/runtime_error.h"

namespace vn {

template <class T>
class Slots {
 public:
  Slots() = default;
  // A column with entries 0 to count - 1, all zero.
  explicit Slots(std::size_t count) : v_(count) {}

  T& operator[](long long i) {
    CheckIndex(i, Upper());
    return v_[static_cast<std::size_t>(i)];
  }
  const T& operator[](long long i) const {
    CheckIndex(i, Upper());
    return v_[static_cast<std::size_t>(i)];
  }

  // The highest valid index; -1 while the column holds nothing.
  long long Upper() const { return static_cast<long long>(v_.size()) - 1; }
  std::size_t size() const { return v_.size(); }
  bool empty() const { return v_.empty(); }

  // Entries 0 to upper, keeping those that were there (a negative upper empties the column).
  // The allocation is kept when the column shrinks, so growing back costs nothing.
  void Redim(long long upper) {
    const std::size_t n = upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1;
    if (n > v_.capacity()) v_.reserve(n < 2 * v_.capacity() ? 2 * v_.capacity() : n);
    v_.resize(n);
  }
  // Entries 0 to upper, every one of them fresh (zero, empty).
  void Fresh(long long upper) {
    v_.clear();
    Redim(upper);
  }
  // Frees the column: no entries at all.
  void Free() { v_.clear(); }

  std::vector<T>& vec() { return v_; }
  const std::vector<T>& vec() const { return v_; }
  typename std::vector<T>::iterator begin() { return v_.begin(); }
  typename std::vector<T>::iterator end() { return v_.end(); }
  typename std::vector<T>::const_iterator begin() const { return v_.begin(); }
  typename std::vector<T>::const_iterator end() const { return v_.end(); }

 private:
  std::vector<T> v_;
};

}  // namespace vn
