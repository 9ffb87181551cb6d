// Text widths in half-width cells and the table print's text output.
#include <gtest/gtest.h>

#include "model/stores.h"
#include "output/print_text.h"
#include "output/recording_printer.h"
#include "state/printing.h"

namespace vn::test::print_text_test {
namespace {

TEST(TextWidth, CountsFullWidthLettersTwice) {
  EXPECT_EQ(MojiByteSu("鋼板12"), 6);
  EXPECT_EQ(MojiByteSu2("鋼板12"), 6);
  EXPECT_EQ(MojiByteSu(""), 0);
  EXPECT_EQ(MojiByteSu2("ｱ"), 1);  // half-width kana take one cell
}

TEST(TextWidth, CutsBetweenCharactersNeverInsideOne) {
  const struct {
    std::string text;
    std::int16_t n;
    std::string head;
  } cases[] = {
      {"鋼板A", 3, "鋼"},  // the second letter would need cells 3 and 4
      {"鋼板A", 4, "鋼板"}, {"鋼板A", 5, "鋼板A"}, {"鋼板A", 9, "鋼板A"}, {"鋼板A", 1, ""},
      {"鋼板A", 0, ""},     {"鋼板A", -2, ""},     {"", 4, ""},           {"A鋼", 2, "A"},
  };
  for (const auto& c : cases) EXPECT_EQ(MojiByteKiri(c.text, c.n), c.head) << c.text << " " << c.n;
}

class TablePrint : public ::testing::Test {
 protected:
  InstalledPrinter installed;
  RecordingPrinter& p = installed.printer;
};

TEST_F(TablePrint, ScalesTheSizeByTheFactorAndGivesItBack) {
  PrintVars().InsatuMojiBairitsu = 8;
  std::int32_t size = 12;
  InsatuMojiPrint(p, "品名", 100, 200, size, 0, 4000);
  EXPECT_EQ(size, 96);
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "品名");
  EXPECT_EQ(texts[0].args, (std::vector<double>{100, 200}));
  EXPECT_EQ(texts[0].font.name, "ＭＳ 明朝");
  EXPECT_EQ(texts[0].font.height, 96);
  EXPECT_EQ(texts[0].font.width, 48);
  EXPECT_EQ(texts[0].font.weight, 400);
  EXPECT_FALSE(texts[0].font.italic || texts[0].font.underline || texts[0].font.strikeout);
  EXPECT_EQ(texts[0].color, 0);
  EXPECT_EQ(p.ForeColor(), 0);
}

TEST_F(TablePrint, TheUnderlinedStyleAndTheAngleReachTheFont) {
  PrintVars().InsatuMojiBairitsu = 8;
  std::int32_t size = 3;
  InsatuMojiPrint(p, "計", 0, 0, size, 90, 3010);
  const auto texts = p.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.weight, 300);
  EXPECT_TRUE(texts[0].font.underline);
  EXPECT_FALSE(texts[0].font.italic);
  EXPECT_EQ(texts[0].font.escapement, 900);
}

TEST_F(TablePrint, AnyWholeAngleTurnsTheFontWithinOneTurn) {
  PrintVars().InsatuMojiBairitsu = 8;
  const struct {
    std::int32_t angle;
    int escapement;
  } cases[] = {{300000000, 1200}, {2147483647, 1270}, {-2147483647 - 1, -1280}, {-90, -900}};
  for (const auto& c : cases) {
    std::int32_t size = 3;
    p.calls.clear();
    InsatuMojiPrint(p, "計", 0, 0, size, c.angle, 1000);
    const auto texts = p.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u) << c.angle;
    EXPECT_EQ(texts[0].font.escapement, c.escapement) << c.angle;
  }
}

TEST_F(TablePrint, PrintsNothingBeforeTheFactorIsSet) {
  std::int32_t size = 12;
  InsatuMojiPrint(p, "品名", 100, 200, size, 0, 4000);
  EXPECT_EQ(size, 0);
  EXPECT_TRUE(p.calls.empty());
}

TEST_F(TablePrint, ALineTakesThePrintersOwnColour) {
  p.SetForeColor(0x0000FF);
  InsatuSenPrint(p, 1.5f, 2, 30, 40);
  const auto lines = p.CallsOf("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{1.5, 2, 30, 40}));
  EXPECT_EQ(lines[0].color, 0x0000FF);
}

}  // namespace
}  // namespace vn::test::print_text_test
