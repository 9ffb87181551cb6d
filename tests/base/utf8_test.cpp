#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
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
      {"an over-long three-byte slash", "\xE0\x80\xAF"},
      {"an over-long four-byte NUL", "\xF0\x80\x80\x80"},
      {"a surrogate half", "\xED\xA0\x80"},
      {"the last surrogate half", "\xED\xBF\xBF"},
      {"a code beyond U+10FFFF", "\xF4\x90\x80\x80"},
      {"a lead byte of codes beyond U+10FFFF", "\xF5\x80\x80\x80"},
      {"a byte that leads nothing", "\xFF"},
  };
  for (const Broken& b : broken) {
    const Utf8Char c = DecodeUtf8(b.bytes, 0);
    EXPECT_FALSE(c.valid) << b.what;
    EXPECT_EQ(c.length, 1u) << b.what;
  }
}

// Every sequence of two and three bytes, and the four-byte ones over all lead bytes and the
// edges of their second byte, against glibc's own UTF-8 decoder: the same characters are valid,
// with the same code points; every other lead byte is one invalid byte.
TEST(Utf8, ValidSequencesAreThoseGlibcDecodes) {
  iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  const auto glibc = [&](const std::string& bytes, char32_t& code) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    unsigned char out[8] = {};
    char* to = reinterpret_cast<char*>(out);
    std::size_t out_left = sizeof out;
    if (iconv(cd, &in, &in_left, &to, &out_left) == static_cast<std::size_t>(-1) ||
        out_left != 4)
      return false;
    code = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                 static_cast<std::uint32_t>(out[3]) << 24);
    return true;
  };
  long checked = 0, valid = 0;
  const auto check = [&](const std::string& bytes) {
    char32_t code = 0;
    const bool ok = glibc(bytes, code);
    const Utf8Char c = DecodeUtf8(bytes, 0);
    std::string hex;
    for (unsigned char b : bytes) hex += " " + std::to_string(b);
    ASSERT_EQ(c.valid, ok) << hex;
    ASSERT_EQ(c.length, ok ? bytes.size() : 1u) << hex;
    if (ok) {
      EXPECT_EQ(c.code, code) << hex;
    }
    ++checked;
    valid += ok;
  };
  for (int a = 0x80; a < 0x100; ++a)
    for (int b = 0; b < 0x100; ++b) check({static_cast<char>(a), static_cast<char>(b)});
  for (int a = 0xE0; a < 0xF0; ++a)
    for (int b = 0x70; b < 0xD0; ++b)
      for (int c = 0x70; c < 0xD0; ++c)
        check({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
  for (int a = 0xF0; a < 0x100; ++a)
    for (const int b : {0x7F, 0x80, 0x8F, 0x90, 0xBF, 0xC0})
      for (const int d : {0x80, 0xBF})
        check({static_cast<char>(a), static_cast<char>(b), static_cast<char>(0x80),
               static_cast<char>(d)});
  iconv_close(cd);
  // 30 lead bytes of two-byte characters with 64 continuations each; 16 of three-byte ones with
  // 64 * 64, less the over-long E0 80-9F and the surrogate halves ED A0-BF; of the four-byte
  // probes, F0 with 90 and BF, F1-F3 with 80, 8F, 90 and BF, F4 with 80 and 8F, each twice.
  EXPECT_GT(checked, 100000);
  EXPECT_EQ(valid, 30 * 64 + 16 * 64 * 64 - 2 * 32 * 64 + (2 + 3 * 4 + 2) * 2);
}

}  // namespace
}  // namespace vn::utf8_test
