// The program's UTF-8 text, character by character: writing a character from its code point (a
// key the host reports, an escape a file spells out) and reading the characters back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vn {

// Appends the one to four bytes of `code_point` in UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);

// The character that starts at byte `at` of `s`: its code point and its length in bytes. A
// sequence that is no UTF-8 (a stray continuation byte, a lead byte without its continuation
// bytes, an over-long form, a surrogate half, a code beyond U+10FFFF, a sequence cut off by the
// end) is one byte long and not `valid`, so that a caller stepping by `length` always moves on.
struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 1;
  bool valid = false;
};
[[nodiscard]] Utf8Char DecodeUtf8(std::string_view s, std::size_t at);

}  // namespace vn
