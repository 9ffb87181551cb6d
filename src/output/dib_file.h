// One bitmap file (the published BMP format) in memory: its file header, its information block
// (the information header with any colour table, exactly what a video stream takes as its
// format) and its pixel bytes, as the frames-to-video window reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vn {

class Ui;

// The picture stretched (to the nearest pixel) over w × h pixels; empty for an empty picture or
// size.
Image StretchImage(const Image& picture, int w, int h);

class cDIB {
 public:
  // Reads the file; false (with its message shown through `ui`, when given) for a file that does
  // not exist, cannot be opened, or is not a bitmap ("BM", a non-zero image size, pixels after
  // the 54 bytes of the headers, an information header of no negative size). A failed load
  // keeps the bitmap held before.
  bool CreateFromFile(Ui* ui, const std::string& path);

  // The pixels as an image (top row first, colours 0x00BBGGRR), for 1-, 4-, 8-bit bitmaps with a
  // colour table and 16- (5-5-5), 24- and 32-bit ones without compression; false for any other
  // kind or when the pixel bytes are too few for the size.
  // Refuses (false) a bitmap of more than kMaxImagePixels pixels: its picture would take
  // gigabytes.
  bool ToImage(Image& image) const;
  // The pixels as StretchImage would stretch the whole picture over w × h, decoding only the
  // pixels it takes: a bitmap of any size previews in the memory of the preview.
  bool ToImage(Image& image, int w, int h) const;
  static constexpr std::uint64_t kMaxImagePixels = std::uint64_t(1) << 26;
  // Width times height.
  std::uint64_t PixelCount() const;

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int16_t BitCount() const { return bit_count_; }
  std::int16_t Planes() const { return planes_; }
  std::int32_t Compression() const { return compression_; }
  std::int32_t SizeInfoHeader() const { return size_info_header_; }
  std::int32_t SizeImage() const { return size_image_; }
  std::int32_t XPPM() const { return xppm_; }
  std::int32_t YPPM() const { return yppm_; }
  std::int32_t ClrUsed() const { return clr_used_; }
  std::int32_t ClrImportant() const { return clr_important_; }
  std::int16_t FileType() const { return file_type_; }
  std::int32_t SizeFileHeader() const { return size_file_; }
  std::int32_t BitOffset() const { return bit_offset_; }
  const std::vector<std::uint8_t>& Bits() const { return bits_; }
  const std::vector<std::uint8_t>& BitmapInfo() const { return info_; }

 private:
  // The decoding of one source pixel; false for a colour index beyond the colour table.
  struct Layout;
  bool layout(Layout& out) const;
  bool pixel(const Layout& l, int x, int y, std::int32_t& c) const;
  std::vector<std::uint8_t> bits_, info_;
  std::int32_t size_info_header_ = 0, width_ = 0, height_ = 0;
  std::int16_t planes_ = 0, bit_count_ = 0;
  std::int32_t compression_ = 0, size_image_ = 0, xppm_ = 0, yppm_ = 0, clr_used_ = 0,
               clr_important_ = 0;
  std::int16_t file_type_ = 0;
  std::int32_t size_file_ = 0, bit_offset_ = 0;
};

}  // namespace vn
