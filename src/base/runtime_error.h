// Run-time errors of the program: raised by explicit checks where C++ would otherwise give NaN,
// infinity or undefined behaviour, and caught by the procedures that trap errors, which show
// them in the program's error-box form.
#pragma once

#include <stdexcept>
#include <string>

namespace vn {

inline constexpr int kErrInvalidArgument = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrIndexOutOfRange = 9;
inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrCannotCreateObject = 429;

struct RuntimeError : std::runtime_error {
  int number;
  std::string description;
  RuntimeError(int n, std::string d);
};

// The description the run-time system gives for an error number.
std::string ErrorDescription(int number);

[[noreturn]] void RaiseError(int number);
[[noreturn]] void RaiseError(int number, const std::string& description);

// Index check for the fixed-bound tables: raises error 9 unless 0 <= i <= upper.
inline void CheckIndex(long long i, long long upper) {
  if (i < 0 || i > upper) RaiseError(kErrIndexOutOfRange);
}

// The error box of a procedure that traps errors: the number, the procedure's tag exactly as
// stored (with its own blanks, e.g. " zukeibackcolorreset " or "openflieiow  "), the
// description.
std::string ErrorBoxText(int number, const std::string& tag, const std::string& description);
std::string ErrorBoxText(const RuntimeError& e, const std::string& tag);

// The form without a tag: the number, two blanks, the description.
std::string ErrorBoxTextNoTag(int number, const std::string& description);
std::string ErrorBoxTextNoTag(const RuntimeError& e);

}  // namespace vn
