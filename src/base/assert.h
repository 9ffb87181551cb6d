// Checks of what the program's own code guarantees: a branch no value can reach, an index the
// code computed itself. A failed check is a fault in the program, not in the user's input or
// files, so it stops the program at once with the place, the function, the condition and why it
// had to hold, rather than carry on with state it no longer understands. Run-time errors (bad
// input, a file that cannot be read, a value out of range) are never checked this way: they
// raise RuntimeError and reach the user as a message.
//
//   VN_ASSERT(i < std::size(rows), "the row index comes from the table's own loop");
//   default: VN_ASSERT(false, "a trim kind outside break-at-crossing to stretch");
#pragma once

namespace vn {

[[noreturn]] void AssertFailed(const char* condition, const char* why, const char* file, int line,
                               const char* function);

}  // namespace vn

#define VN_ASSERT(condition, why)     \
  ((condition) ? static_cast<void>(0) \
               : ::vn::AssertFailed(#condition, why, __FILE__, __LINE__, __func__))
