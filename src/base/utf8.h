// Writing a character into the program's UTF-8 text from its code point (a key the host
// reports, an escape a file spells out).
#pragma once

#include <string>

namespace vn {

// Appends the one to four bytes of `code_point` in UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace vn
