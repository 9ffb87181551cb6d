#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"

namespace vn::utf8_test {
namespace {

// Each character against the bytes the compiler writes for the same character in a UTF-8
// literal, at every boundary between the one-, two-, three- and four-byte forms.
TEST(Utf8, CodePointsGiveTheBytesOfTheirLiterals) {
  struct Case {
    char32_t code_point;
    const char* bytes;
  } cases[] = {
      {U'A', "A"},
      {U'\x7F', "\x7F"},
      {U'\x80', "\u0080"},
      {U'°', "°"},
      {U'\x7FF', "\u07FF"},
      {U'\x800', "\u0800"},
      {U'寸', "寸"},
      {U'ｱ', "ｱ"},
      {U'\xFFFD', "\uFFFD"},
      {U'\xFFFF', "\uFFFF"},
      {U'\x10000', "\U00010000"},
      {U'🔩', "🔩"},
      {U'\x10FFFF', "\U0010FFFF"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendUtf8(out, c.code_point);
    EXPECT_EQ(out, std::string("x") + c.bytes) << static_cast<unsigned>(c.code_point);
  }
}

// Reading back: every literal of the cases above decodes to its code point and length, and the
// broken sequences each count as one invalid byte so that a walk over them moves on.
TEST(Utf8, LiteralsDecodeToTheirCodePointsAndBrokenBytesToOneInvalidByte) {
  for (const char32_t code_point : {U'A', U'\x7F', U'\x80', U'°', U'\x7FF', U'\x800', U'寸', U'ｱ',
                                    U'\xFFFF', U'\x10000', U'🔩', U'\x10FFFF'}) {
    std::string bytes = "<";
    AppendUtf8(bytes, code_point);
    bytes += ">";
    const Utf8Char c = DecodeUtf8(bytes, 1);
    EXPECT_TRUE(c.valid) << static_cast<unsigned>(code_point);
    EXPECT_EQ(c.code, code_point);
    EXPECT_EQ(c.length, bytes.size() - 2);
  }
  struct Broken {
    const char* what;
    std::string bytes;
  } broken[] = {
      {"a stray continuation byte", "\x80"},
      {"a lead byte cut off by the end", "\xE5\xAF"},
      {"a lead byte before plain text",
       "\xE5"
       "A"},
      {"an over-long two-byte slash", "\xC0\xAF"},
      {"a byte that leads nothing", "\xFF"},
  };
  for (const Broken& b : broken) {
    const Utf8Char c = DecodeUtf8(b.bytes, 0);
    EXPECT_FALSE(c.valid) << b.what;
    EXPECT_EQ(c.length, 1u) << b.what;
  }
}

}  // namespace
}  // namespace vn::utf8_test
