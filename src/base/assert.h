// Checks of what the program's own code guarantees: a branch no value can reach, an index the
// code computed itself. A failed check is a fault in the program, not in the user's input or
// files, so it stops the program at once with the place and the condition rather than carry
// on with state it no longer understands. Run-time errors (bad input, a file that cannot be
// read, a value out of range) are never checked this way: they raise RuntimeError and reach the
// user as a message.
#pragma once

namespace vn {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

}  // namespace vn

#define VN_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::vn::AssertFailed(#condition, __FILE__, __LINE__))
