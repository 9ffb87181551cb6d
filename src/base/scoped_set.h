// Set, run, restore as one object: the old value comes back however the scope ends (the end of
// the block, an early return, an exception), so a flag that silences a path or a mode held for a
// call can never stay behind by mistake. Write `const ScopedSet mirroring(mirroring_, true);`
// where the code once saved a value, set it and put it back by hand.
#pragma once

#include <type_traits>
#include <utility>

namespace vn {

// Holds `var` at `value` for the scope (or only keeps it, without a value), then puts back the
// value it had at the start, whatever the scope wrote into it meanwhile. With an `after` value
// the variable ends at that one instead (a mode whose resting value is fixed, not the last one).
template <class T>
class [[nodiscard]] ScopedSet {
 public:
  ScopedSet(T& var, std::type_identity_t<T> value) : var_(var), back_(var) {
    var_ = std::move(value);
  }
  ScopedSet(T& var, std::type_identity_t<T> value, std::type_identity_t<T> after)
      : var_(var), back_(std::move(after)) {
    var_ = std::move(value);
  }
  explicit ScopedSet(T& var) : var_(var), back_(var) {}
  ~ScopedSet() { var_ = std::move(back_); }

  ScopedSet(const ScopedSet&) = delete;
  ScopedSet& operator=(const ScopedSet&) = delete;

 private:
  T& var_;
  T back_;  // the value the variable ends at
};

// A count of the scopes open at once (a handler depth, a busy count): one more for this scope.
template <class T>
class [[nodiscard]] ScopedCount {
 public:
  explicit ScopedCount(T& count) : count_(count) { ++count_; }
  ~ScopedCount() { --count_; }

  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  T& count_;
};

// An undo that is no variable (a cursor, a status line): runs at the end of the scope.
template <class F>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(F undo) : undo_(std::move(undo)) {}
  ~ScopeExit() { undo_(); }

  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F undo_;
};

}  // namespace vn
