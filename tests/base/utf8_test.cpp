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

}  // namespace
}  // namespace vn::utf8_test
