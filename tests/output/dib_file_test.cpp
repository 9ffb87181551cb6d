// The bitmap reader: which files it takes (the "BM" mark, a pixel size, the headers before the
// pixels, sizes no larger than the file), the messages of those it refuses, what a short file
// reads as, and the pixels of the kinds of bitmap it turns into pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "output/dib_file.h"
#include "support/scripted_ui.h"
#include "support/temp_home.h"

namespace vn::test::dib_file_test {
namespace {

namespace fs = std::filesystem;

void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
}
void put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 255));
  s.push_back(static_cast<char>(v >> 8));
}

// A bitmap file: headers, colour table, pixel rows as given (already padded).
std::string bmp(int w, int h, int bits, const std::vector<std::uint32_t>& table,
                const std::string& pixels, const char* mark = "BM") {
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(table.size());
  std::string s(mark, 2);
  put32(s, offset + static_cast<std::uint32_t>(pixels.size()));
  put32(s, 0);
  put32(s, offset);
  put32(s, 40);
  put32(s, static_cast<std::uint32_t>(w));
  put32(s, static_cast<std::uint32_t>(h));
  put16(s, 1);
  put16(s, static_cast<std::uint16_t>(bits));
  put32(s, 0);
  put32(s, static_cast<std::uint32_t>(pixels.size()));
  put32(s, 2835);
  put32(s, 2835);
  put32(s, static_cast<std::uint32_t>(table.size()));
  put32(s, 0);
  for (std::uint32_t c : table) put32(s, c);  // 0x00RRGGBB as stored: B, G, R, 0
  return s + pixels;
}

class DibFile : public ::testing::Test {
 protected:
  fs::path file(const std::string& name, const std::string& bytes) {
    const fs::path p = home.path() / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  TempHome home;
  ScriptedUi ui;
};

TEST_F(DibFile, RefusedFilesSayWhyAndKeepTheBitmapHeldBefore) {
  cDIB dib;
  const fs::path good = file("good.bmp", bmp(1, 1, 24, {}, std::string("\x01\x02\x03\x00", 4)));
  ASSERT_TRUE(dib.CreateFromFile(&ui, good.string()));
  std::string huge = bmp(1, 1, 24, {}, std::string(4, '\0'));
  huge[34] = '\xff';  // an image size far past the end of the file
  huge[35] = '\xff';
  huge[36] = '\xff';
  std::string low_offset = bmp(1, 1, 24, {}, std::string(4, '\0'));
  low_offset[10] = 40;
  // An information header of -2 bytes would put the colour table before the information block.
  std::string negative_header = bmp(1, 1, 8, {0x00102030}, std::string(4, '\0'));
  negative_header[14] = '\xfe';
  negative_header[15] = negative_header[16] = negative_header[17] = '\xff';
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"mark.bmp", bmp(1, 1, 24, {}, std::string(4, '\0'), "XM"), "File is not a supported bitmap format:"},
      {"empty.bmp", bmp(1, 1, 24, {}, ""), "File is not a supported bitmap format:"},
      {"tiny.bmp", "BM", "File is not a supported bitmap format:"},
      {"huge.bmp", huge, "File is not a supported bitmap format:"},
      {"offset.bmp", low_offset, "File is not a supported bitmap format:"},
      {"header.bmp", negative_header, "File is not a supported bitmap format:"},
  };
  for (const auto& c : cases) {
    const fs::path p = file(c.name, c.bytes);
    ui.messages.clear();
    EXPECT_FALSE(dib.CreateFromFile(&ui, p.string())) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].prompt, std::string(c.message) + "\r\n" + p.string());
    EXPECT_EQ(dib.Width(), 1) << c.name;
    EXPECT_EQ(dib.Bits()[0], 1) << c.name;
  }
  ui.messages.clear();
  const fs::path missing = home.path() / "gone.bmp";
  EXPECT_FALSE(dib.CreateFromFile(&ui, missing.string()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].prompt, "File does not exist:\r\n" + missing.string());
  EXPECT_EQ(ui.messages[0].style, kMbCritical);
}

TEST_F(DibFile, TheHeadersAndTheInformationBlockAreRead) {
  cDIB dib;
  const fs::path p = file("pal.bmp", bmp(2, 1, 8, {0x0000FF, 0x00FF00}, std::string("\x01\x00\x00\x00", 4)));
  ASSERT_TRUE(dib.CreateFromFile(&ui, p.string()));
  EXPECT_EQ(dib.FileType(), 19778);
  EXPECT_EQ(dib.BitOffset(), 62);
  EXPECT_EQ(dib.SizeInfoHeader(), 40);
  EXPECT_EQ(dib.BitCount(), 8);
  EXPECT_EQ(dib.SizeImage(), 4);
  EXPECT_EQ(dib.ClrUsed(), 2);
  EXPECT_EQ(dib.BitmapInfo().size(), 48u);  // header and colour table
  EXPECT_EQ(dib.Bits().size(), 4u);
}

TEST_F(DibFile, AShortFileReadsAsBlankPixels) {
  std::string bytes = bmp(2, 2, 24, {}, std::string(16, '\x7f'));
  bytes.resize(bytes.size() - 10);  // the last 10 pixel bytes lost
  cDIB dib;
  ASSERT_TRUE(dib.CreateFromFile(&ui, file("short.bmp", bytes).string()));
  ASSERT_EQ(dib.Bits().size(), 16u);
  EXPECT_EQ(dib.Bits()[5], 0x7f);
  EXPECT_EQ(dib.Bits()[6], 0);
  EXPECT_EQ(dib.Bits()[15], 0);
}

TEST_F(DibFile, PicturesOfEachKindOfBitmap) {
  // Two pixels across, two rows: blue, green on the bottom row; red, white on the top row.
  const std::int32_t red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, white = 0xFFFFFF;
  const std::vector<std::int32_t> top_down{red, white, blue, green};
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"24", bmp(2, 2, 24, {},
                 std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8) +
                     std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8))},
      {"32", bmp(2, 2, 32, {},
                 std::string("\xff\x00\x00\x00\x00\xff\x00\x00", 8) +
                     std::string("\x00\x00\xff\x00\xff\xff\xff\x00", 8))},
      {"top-down 24", bmp(2, -2, 24, {},
                          std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8) +
                              std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8))},
      {"8 with colours", bmp(2, 2, 8, {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF},
                             std::string("\x01\x02\x00\x00\x00\x03\x00\x00", 8))},
      {"4 with colours", bmp(2, 2, 4, {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF},
                             std::string("\x12\x00\x00\x00\x03\x00\x00\x00", 8))},
      {"16 as 5-5-5", bmp(2, 2, 16, {},
                          std::string("\x1f\x00\xe0\x03\x00\x00", 4) +
                              std::string("\x00\x7c\xff\x7f", 4))},
  };
  for (const auto& c : cases) {
    cDIB dib;
    ASSERT_TRUE(dib.CreateFromFile(&ui, file("k.bmp", c.bytes).string())) << c.name;
    Image im;
    ASSERT_TRUE(dib.ToImage(im)) << c.name;
    EXPECT_EQ(im.width, 2) << c.name;
    EXPECT_EQ(im.height, 2) << c.name;
    EXPECT_EQ(im.pixels, top_down) << c.name;
    // Decoded scaled, the picture is the whole one stretched.
    for (const auto& [w, h] : {std::pair{5, 3}, std::pair{1, 1}, std::pair{2, 2}}) {
      Image scaled;
      ASSERT_TRUE(dib.ToImage(scaled, w, h)) << c.name;
      EXPECT_EQ(scaled.pixels, StretchImage(im, w, h).pixels) << c.name << " " << w << "x" << h;
    }
  }
}

// A bitmap too large to hold as a picture (9000 x 8000 at one bit, 9 MB of file, 288 MB of
// picture) is refused whole, and previews scaled: only the pixels the preview shows are decoded.
TEST_F(DibFile, ABitmapTooLargeToHoldWholePreviewsScaledAndIsRefusedWhole) {
  const int w = 9000, h = 8000;
  const int row = (w + 31) / 32 * 4;
  // Squares of 1500 x 1000 pixels, white where the column and row of the square add up odd.
  const auto white = [](int x, int y_from_top) { return (x / 1500 + y_from_top / 1000) % 2 == 1; };
  std::string pixels(static_cast<size_t>(row) * h, '\0');
  for (int r = 0; r < h; ++r) {  // stored bottom row first
    const int y = h - 1 - r;
    for (int x = 0; x < w; ++x)
      if (white(x, y))
        pixels[static_cast<size_t>(r) * row + x / 8] |= static_cast<char>(0x80 >> (x % 8));
  }
  cDIB dib;
  ASSERT_TRUE(dib.CreateFromFile(
      &ui, file("big.bmp", bmp(w, h, 1, {0x000000, 0xFFFFFF}, pixels)).string()));
  EXPECT_EQ(dib.PixelCount(), 72000000u);
  Image whole;
  EXPECT_FALSE(dib.ToImage(whole));
  Image preview;
  ASSERT_TRUE(dib.ToImage(preview, 300, 200));
  ASSERT_EQ(preview.pixels.size(), 60000u);
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      wrong += preview.at(x, y) != (white(x * w / 300, y * h / 200) ? 0xFFFFFF : 0);
  EXPECT_EQ(wrong, 0);
}

TEST_F(DibFile, PixelBytesTooFewForTheSizeAreNoPicture) {
  cDIB dib;
  ASSERT_TRUE(dib.CreateFromFile(&ui, file("few.bmp", bmp(100, 100, 24, {}, std::string(8, '\0'))).string()));
  Image im;
  EXPECT_FALSE(dib.ToImage(im));
}

}  // namespace
}  // namespace vn::test::dib_file_test
