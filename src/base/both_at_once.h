// Two pieces of work at once: one on a thread of its own, the other on the calling thread.
#pragma once

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace vn {

// Runs `beside` on a thread of its own while `here` runs on the calling thread, and returns when
// both have ended. False, with neither run, when no thread could be had: the caller then does
// the work alone. What `beside` throws is thrown here once both have ended; should `here` throw,
// that is thrown instead (after `beside` has ended too).
template <class Beside, class Here>
bool BothAtOnce(Beside&& beside, Here&& here) {
  std::exception_ptr failed;
  std::thread other;
  try {
    other = std::thread([&] {
      try {
        beside();
      } catch (...) {
        failed = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    return false;
  }
  try {
    here();
  } catch (...) {
    other.join();
    throw;
  }
  other.join();
  if (failed) std::rethrow_exception(failed);
  return true;
}

}  // namespace vn
