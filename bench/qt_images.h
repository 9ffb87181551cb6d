// Pixel counts the Qt benchmarks check their images with before they time anything.
#pragma once

#include <QImage>

namespace vn::bench {

// The pixels that are not black.
inline long LitPixels(const QImage& a) {
  long n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != 0;
  return n;
}

}  // namespace vn::bench
