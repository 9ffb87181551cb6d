/*
 * Turns an Image into an RGB PNG held in a string, and registers that encoder while the program's
 * statics are built. encode_png checks the image and lays out its rows, encode drives libpng over
 * them, and append_bytes gathers the output piece by piece. A libpng failure leaves encode as
 * false and only then becomes a run-time error.
 */
#include "platform/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

#include "base/runtime_error.h"

namespace vn {

namespace {

// The io pointer is the output string that encode hands to png_set_write_fn.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// libpng reports its failures by a long jump back into the encoder; the rows live outside it so
// that nothing with a destructor is skipped by the jump.
bool encode(const Image& image, std::vector<png_bytep>& rows, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Set before the calls that can fail, since they jump back here. png and info are not changed
  // after this point, so both are still valid for the clean-up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append_bytes, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);  // 96 per inch
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::string encode_png(const Image& image) {
  // The pixel count must match the size exactly, as the loops below index by width and height
  // alone.
  if (image.empty() ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    RaiseError(kErrInvalidArgument);
  const std::size_t w = static_cast<std::size_t>(image.width);
  std::vector<png_byte> rgb(w * 3 * static_cast<std::size_t>(image.height));
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // The rows point into rgb, which must therefore outlive the call to encode.
    png_bytep row = rgb.data() + static_cast<std::size_t>(y) * w * 3;
    rows[static_cast<std::size_t>(y)] = row;
    for (std::size_t x = 0; x < w; ++x) {
      // Red is in the low byte: 0x800000 is written as 0, 0, 128.
      const std::uint32_t c = static_cast<std::uint32_t>(image.pixels[y * w + x]);
      row[x * 3] = static_cast<png_byte>(c & 0xFF);
      row[x * 3 + 1] = static_cast<png_byte>((c >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<png_byte>((c >> 16) & 0xFF);
    }
  }
  std::string out;
  if (!encode(image, rows, out)) RaiseError(kErrOutOfMemory);
  return out;
}

// Linking this file is what gives a binary its PNG encoder.
[[maybe_unused]] const bool installed = InstallPngEncoder(&encode_png);

}  // namespace

}  // namespace vn
