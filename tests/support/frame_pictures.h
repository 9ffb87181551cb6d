// Pictures for the frame and video tests: frame k of a sequence differs from its neighbours in
// every colour channel, so that a frame written twice or out of order shows in the checksums.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/surface.h"

namespace vn::test {

inline Image FramePicture(int w, int h, int k) {
  Image im;
  im.width = w;
  im.height = h;
  im.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      im.pixels[static_cast<size_t>(y) * w + x] =
          ((x * 3 + k * 2) & 255) | ((y * 5 + k) & 255) << 8 | ((k * 11) & 255) << 16;
  return im;
}

// How many plain files a folder holds (a temporary file left behind counts).
inline int FilesIn(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

}  // namespace vn::test
