// A table column: entries 0 to an upper bound, read and written by index. An index outside the
// bounds raises run-time error 9 (subscript out of range) instead of touching memory that is not
// there. Growing keeps the entries below the new bound; the storage grows by doubling, so a
// table that gains one entry at a time costs amortised constant time per entry.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "base/runtime_error.h"
#include "platform/large_pages.h"

namespace vn {

// The memory of a column. A block of a few megabytes or more (a large drawing's column) starts on
// a large-page boundary and is advised onto large pages, so that filling it takes one fault per
// large page rather than one per small page; smaller blocks come from the ordinary heap.
template <class T>
struct ColumnAllocator {
  using value_type = T;
  ColumnAllocator() = default;
  template <class U>
  ColumnAllocator(const ColumnAllocator<U>&) noexcept {}

  static bool large(std::size_t n) {
    return n <= std::allocator_traits<std::allocator<T>>::max_size(std::allocator<T>()) &&
           sys::LargePageBlock(n * sizeof(T));
  }
  T* allocate(std::size_t n) {
    if (!large(n)) return std::allocator<T>().allocate(n);
    void* p = ::operator new(n * sizeof(T), std::align_val_t{sys::kLargePage});
    sys::AdviseLargePagesWithin(p, n * sizeof(T));
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (!large(n)) return std::allocator<T>().deallocate(p, n);
    ::operator delete(p, std::align_val_t{sys::kLargePage});
  }
  template <class U>
  bool operator==(const ColumnAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
class Slots {
 public:
  using Vector = std::vector<T, ColumnAllocator<T>>;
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
  // Room for entries 0 to upper, the entries and the bound unchanged. Room not used is never
  // touched, so it costs address space only.
  void Reserve(long long upper) {
    if (upper >= 0) v_.reserve(static_cast<std::size_t>(upper) + 1);
  }
  // Frees the column: no entries at all.
  void Free() { v_.clear(); }

  Vector& vec() { return v_; }
  const Vector& vec() const { return v_; }
  typename Vector::iterator begin() { return v_.begin(); }
  typename Vector::iterator end() { return v_.end(); }
  typename Vector::const_iterator begin() const { return v_.begin(); }
  typename Vector::const_iterator end() const { return v_.end(); }

 private:
  Vector v_;
};

}  // namespace vn
