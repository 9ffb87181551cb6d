#include "base/ascii.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace vn::ascii_test {
namespace {

// The classic locale's lower case is ASCII's by definition; a system locale (which the Qt host
// sets up) could fold Latin-1 bytes too, and these texts must not follow it.
TEST(LowerAscii, EveryByteAsTheClassicLocaleFoldsIt) {
  const std::locale& classic = std::locale::classic();
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(LowerAscii(c), std::tolower(c, classic)) << b;
  }
  EXPECT_EQ(LowerAscii(std::string("C:/Ä/ZEICHNUNG.DXF")), "c:/Ä/zeichnung.dxf");
  EXPECT_EQ(LowerAscii(std::string("G41@[`{")), "g41@[`{");
  static_assert(LowerAscii('Q') == 'q' && LowerAscii('q') == 'q' && LowerAscii('[') == '[');
}

// Pairs 32 apart that are not letters ('[' and '{', '@' and '`') must stay different: folding by
// setting one bit would make them equal.
TEST(EqualIgnoringAsciiCase, OnlyLettersMatchAcrossCase) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"HP LaserJet 4", "hp laserjet 4", true},
      {"", "", true},
      {"Section", "SECTION", true},
      {"abc", "abcd", false},
      {"[x]", "{x}", false},
      {"@", "`", false},
      {"Ä", "ä", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace vn::ascii_test
