// Letter case of ASCII text, byte by byte. Only A to Z and a to z change; every other byte (all
// the bytes of a UTF-8 character among them) stays as it is, whatever the system's locale, so
// that file extensions, device names and NC words compare the same on every machine.
#pragma once

#include <string>
#include <string_view>

namespace vn {

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII letters in lower case.
std::string LowerAscii(std::string text);

// Whether two texts are the same apart from the case of their ASCII letters.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vn
