#include "output/dib_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/ui.h"

namespace vn {

namespace {

std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void tell(Ui* ui, const std::string& text, int icon) {
  if (ui != nullptr) ui->MsgBox(text, icon);
}

// Reads `size` bytes from `offset`; what lies past the end of the file reads as 0.
std::vector<std::uint8_t> read_at(std::ifstream& in, std::uint64_t offset, std::uint64_t size) {
  std::vector<std::uint8_t> out(size, 0);
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (in) in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  return out;
}

}  // namespace

Image StretchImage(const Image& src, int w, int h) {
  Image out;
  if (src.empty() || w <= 0 || h <= 0) return out;
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * src.height / h);
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * src.width / w);
      out.pixels[static_cast<size_t>(y) * w + x] = src.at(sx, sy);
    }
  }
  return out;
}

bool cDIB::CreateFromFile(Ui* ui, const std::string& path) {
  std::error_code ec;
  const auto length = std::filesystem::file_size(path, ec);
  if (ec) {
    tell(ui, "File does not exist:\r\n" + path, kMbCritical);
    return false;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == EACCES)
      tell(ui, "File is locked - cannot access:\r\n" + path, kMbCritical);
    else
      tell(ui, std::error_code(errno, std::generic_category()).message(), kMbInformation);
    return false;
  }
  const std::vector<std::uint8_t> head = read_at(in, 0, 54);
  const std::int16_t type = static_cast<std::int16_t>(u16(&head[0]));
  const std::uint32_t image_size = u32(&head[34]);
  const std::uint32_t offset = u32(&head[10]);
  // A size or offset past the file itself cannot be a bitmap of this file (and would have us
  // allocate whatever the header claims).
  // Nor can an information header of a negative size: the colour table would lie before it.
  const auto header_size = static_cast<std::int32_t>(u32(&head[14]));
  if (type != 19778 || image_size == 0 || offset < 54 || image_size > length ||
      offset > length || header_size < 0) {
    tell(ui, "File is not a supported bitmap format:\r\n" + path, kMbInformation);
    return false;
  }
  file_type_ = type;
  size_file_ = static_cast<std::int32_t>(u32(&head[2]));
  bit_offset_ = static_cast<std::int32_t>(offset);
  size_info_header_ = header_size;
  width_ = static_cast<std::int32_t>(u32(&head[18]));
  height_ = static_cast<std::int32_t>(u32(&head[22]));
  planes_ = static_cast<std::int16_t>(u16(&head[26]));
  bit_count_ = static_cast<std::int16_t>(u16(&head[28]));
  compression_ = static_cast<std::int32_t>(u32(&head[30]));
  size_image_ = static_cast<std::int32_t>(image_size);
  xppm_ = static_cast<std::int32_t>(u32(&head[38]));
  yppm_ = static_cast<std::int32_t>(u32(&head[42]));
  clr_used_ = static_cast<std::int32_t>(u32(&head[46]));
  clr_important_ = static_cast<std::int32_t>(u32(&head[50]));
  bits_ = read_at(in, offset, image_size);
  info_ = read_at(in, 14, offset - 14);
  return true;
}

struct cDIB::Layout {
  int bpp = 0, w = 0, h = 0;
  std::uint64_t row = 0;  // bytes per stored row
};

bool cDIB::layout(Layout& l) const {
  const int bpp = bit_count_;
  if (compression_ != 0 || width_ <= 0 || height_ == 0 || width_ > 65535 || height_ > 65535 ||
      height_ < -65535)
    return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  l.bpp = bpp;
  l.w = width_;
  l.h = height_ < 0 ? -height_ : height_;
  l.row = (static_cast<std::uint64_t>(l.w) * bpp + 31) / 32 * 4;
  return l.row * l.h <= bits_.size();
}

std::uint64_t cDIB::PixelCount() const {
  const std::int64_t h = height_ < 0 ? -static_cast<std::int64_t>(height_) : height_;
  return width_ <= 0 ? 0 : static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(h);
}

bool cDIB::pixel(const Layout& l, int x, int y, std::int32_t& c) const {
  // Positive heights store the bottom row first.
  const int src_row = height_ > 0 ? l.h - 1 - y : y;
  const std::uint8_t* p = bits_.data() + l.row * src_row;
  switch (l.bpp) {
    case 24: c = p[3 * x + 2] | p[3 * x + 1] << 8 | p[3 * x] << 16; return true;
    case 32: c = p[4 * x + 2] | p[4 * x + 1] << 8 | p[4 * x] << 16; return true;
    case 16: {
      const unsigned v = u16(p + 2 * x);
      const auto five = [](unsigned b) { return static_cast<std::int32_t>((b << 3) | (b >> 2)); };
      c = five((v >> 10) & 31) | five((v >> 5) & 31) << 8 | five(v & 31) << 16;
      return true;
    }
    default: {
      const int per_byte = 8 / l.bpp;
      const unsigned byte = p[x / per_byte];
      const int shift = 8 - l.bpp * (x % per_byte + 1);
      const unsigned index = (byte >> shift) & ((1u << l.bpp) - 1);
      // The colour table follows the information header.
      const std::uint64_t at = static_cast<std::uint64_t>(size_info_header_) + 4ull * index;
      if (at + 3 > info_.size()) return false;
      c = info_[at + 2] | info_[at + 1] << 8 | info_[at] << 16;
      return true;
    }
  }
}

bool cDIB::ToImage(Image& image) const {
  Layout l;
  if (!layout(l) || PixelCount() > kMaxImagePixels) return false;
  Image out;
  out.width = l.w;
  out.height = l.h;
  out.pixels.assign(static_cast<size_t>(l.w) * l.h, 0);
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x)
      if (!pixel(l, x, y, out.pixels[static_cast<size_t>(y) * l.w + x])) return false;
  image = std::move(out);
  return true;
}

bool cDIB::ToImage(Image& image, int w, int h) const {
  Layout l;
  if (!layout(l)) return false;
  Image out;
  if (w > 0 && h > 0) {
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * h, 0);
  }
  // The same source pixel for each target pixel as StretchImage takes.
  for (int y = 0; y < out.height; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * l.h / h);
    for (int x = 0; x < out.width; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * l.w / w);
      if (!pixel(l, sx, sy, out.pixels[static_cast<size_t>(y) * w + x])) return false;
    }
  }
  image = std::move(out);
  return true;
}

}  // namespace vn
