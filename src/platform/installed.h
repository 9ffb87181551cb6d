// A function an optional library installs from one of its own statics (the video writer, the
// workbook writer, the picture encoder). It is constant-initialised, so that an installation
// made while the program's statics are built holds whatever order they are built in.
#pragma once

#include "base/runtime_error.h"

namespace vn {

template <class Fn>
class Installed {
 public:
  constexpr Installed() = default;

  // Installs the function; true, for the installing static to keep.
  bool Install(Fn fn) {
    fn_ = fn;
    return true;
  }
  // The installed function, null when none was.
  Fn Get() const { return fn_; }
  // The installed function; without one, run-time error 429 (the object cannot be created).
  Fn Required() const {
    if (fn_ == nullptr) RaiseError(kErrCannotCreateObject);
    return fn_;
  }

 private:
  Fn fn_ = nullptr;
};

}  // namespace vn
