#include <gtest/gtest.h>

#include "base/color.h"
#include "base/cp932.h"
#include "base/runtime_error.h"

namespace vn::text_and_errors_test {
namespace {

TEST(Cp932, RoundTripsJapaneseAndExtensionCharacters) {
  const std::string text = "日本語φ°①～";
  std::string bytes = Utf8ToCp932(text);
  EXPECT_EQ(bytes.size(), 14u);  // seven double-byte characters
  EXPECT_EQ(Cp932ToUtf8(bytes), text);
  // The backslash stays a backslash in CP932 (SHIFT_JIS would make it a yen sign).
  EXPECT_EQ(Utf8ToCp932("C:\\a"), "C:\\a");
  EXPECT_EQ(Cp932ToUtf8("C:\\a"), "C:\\a");
}

TEST(Cp932, ByteWidths) {
  struct Case {
    const char* text;
    int bytes;
  } cases[] = {{"ABCD", 4}, {"寸法", 4}, {"ｱｲ", 2}, {"", 0}, {"R10寸", 5}};
  for (auto c : cases) EXPECT_EQ(Cp932ByteLength(c.text), c.bytes) << c.text;
}

// Characters, not bytes: the degree sign is two bytes, a kanji three, the wrench four.
TEST(Utf8, CharacterCounts) {
  struct Case {
    const char* text;
    int chars;
  } cases[] = {{"", 0},     {"ABCD", 4}, {"\xC2\xB0", 1},
               {"寸法", 2}, {"R10ｱ", 4}, {"\xF0\x9F\x94\xA9x", 2},
               // A byte that is no character counts as one, as it is shown as one sign.
               {"x\x80y", 3}, {"\xE5" "AB", 3}};
  for (auto c : cases) EXPECT_EQ(Utf8CharCount(c.text), c.chars) << c.text;
}

TEST(Cp932, DamagedInputDoesNotStopTheConversion) {
  // A lead byte at the very end (a file cut in the middle of a character).
  std::string cut = Utf8ToCp932("寸法");
  cut.pop_back();
  std::string back = Cp932ToUtf8(cut);
  EXPECT_EQ(back.rfind("寸", 0), 0u);
  EXPECT_NE(back.find("\xEF\xBF\xBD"), std::string::npos);
  // A character outside CP932 becomes '?'.
  EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
  // A byte that is no UTF-8 becomes one '?' and takes none of the characters after it along; a
  // character the end cuts off becomes one '?'.
  EXPECT_EQ(Utf8ToCp932("\xE3" "AB"), "?AB");
  EXPECT_EQ(Utf8ToCp932("\xE5\xAF" "A\xE5\xAF\xB8"), "??A\x90\xA1");
  EXPECT_EQ(Utf8ToCp932("x\xE5\xAF"), "x?");
}

TEST(ErrorBox, TheTwoForms) {
  RuntimeError e(6, "オーバーフローしました。");
  EXPECT_EQ(ErrorBoxText(e, " zukeibackcolorreset "),
            "6 zukeibackcolorreset オーバーフローしました。");
  EXPECT_EQ(ErrorBoxText(9, "openflieiow  ", "x"), "9openflieiow  x");
  EXPECT_EQ(ErrorBoxTextNoTag(e), "6  オーバーフローしました。");
}

TEST(ErrorBox, RaiseCarriesNumberAndDescription) {
  try {
    RaiseError(kErrIndexOutOfRange);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, 9);
    EXPECT_FALSE(e.description.empty());
  }
  EXPECT_THROW(CheckIndex(5, 4), RuntimeError);
  EXPECT_NO_THROW(CheckIndex(4, 4));
}

TEST(Colour, RedInTheLowByte) {
  EXPECT_EQ(Rgb(255, 0, 0), 255);
  EXPECT_EQ(Rgb(0, 0, 255), 16711680);
  EXPECT_EQ(Rgb(255, 255, 255), 16777215);
  EXPECT_EQ(BlueOf(10070783), 153);
  EXPECT_EQ(RedOf(10070783), 255);
}

}  // namespace
}  // namespace vn::text_and_errors_test
