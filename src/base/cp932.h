// Text is UTF-8 inside the program; drawing, DXF, NC and table files hold it in the Japanese
// code page CP932 and convert at the file boundary. "SHIFT_JIS" would map 0x5C to a yen sign and
// refuse the NEC and IBM extension characters, so the conversion always names CP932.
#pragma once

#include <string>
#include <string_view>

namespace vn {

// UTF-8 to CP932. A character CP932 cannot hold becomes '?'.
std::string Utf8ToCp932(std::string_view utf8);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+FFFD (a truncated double-byte
// character at the end included), so a damaged file still reads.
std::string Cp932ToUtf8(std::string_view cp932);

// A text in any encoding iconv knows (by its iconv name) to UTF-8, as Cp932ToUtf8 does for
// CP932: a byte that does not fit becomes U+FFFD. False, and `out` untouched, when iconv does
// not know the encoding.
bool ToUtf8From(const char* encoding, std::string_view in, std::string& out);

// The length of a text in bytes once written in CP932 (a kanji counts 2, half-width kana 1).
int Cp932ByteLength(std::string_view utf8);

// The number of characters (code points) of a UTF-8 text: every byte but a continuation byte
// starts one.
int Utf8CharCount(std::string_view utf8);

}  // namespace vn
