// A program variable that holds a passing value while one step runs (the snapshot mode while a
// snapshot is written, the file name a converter's output is read under).
#pragma once

#include <type_traits>
#include <utility>

#include "base/scoped_set.h"

namespace vn {

// Runs `step` with `var` set to `during`; afterwards `var` is `after`, whether the step returned
// or threw (the error goes on to the caller).
template <class T, class Step>
void RunWithValue(T& var, std::type_identity_t<T> during, std::type_identity_t<T> after,
                  Step&& step) {
  const ScopedSet passing(var, std::move(during), std::move(after));
  step();
}

}  // namespace vn
