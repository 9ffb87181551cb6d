// One-pixel lines and polylines set straight into the pixels of a 32-bit image, pixel for pixel
// as Qt's raster engine draws them with an aliased, solid, one-pixel pen with flat caps and no
// transform, each line or polyline in a drawing call of its own (the tests hold the two to each
// other). A redraw draws hundreds of thousands of such lines a pixel or two long, and a painter
// call costs many times the few pixels it sets.
// Where a line leaves the image it is cut at the same place whichever rows are written, so that
// an image drawn in bands of rows, each band by its own thread, has the pixels of one drawing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/surface.h"

namespace vn::qt {

// The pixels drawn into: `width` by `height` pixels, `stride` pixels from a row to the next,
// only rows `row_begin` up to (not including) `row_end` written.
struct PixelRows {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0, height = 0;
  int row_begin = 0, row_end = 0;
};

// StrokePixelLine of a line that may cross the edge of the rows written: cut there.
void StrokePixelLineCut(const PixelRows& rows, int x1, int y1, int x2, int y2,
                        std::uint32_t pixel);

// The line from (x1, y1) to (x2, y2), its last pixel left out; nothing for a line of no length.
// Inline: a redraw draws a million of them a few pixels long, most wholly in the rows written.
inline void StrokePixelLine(const PixelRows& rows, int x1, int y1, int x2, int y2,
                            std::uint32_t pixel) {
  // Both ends in the rows written: every pixel of the line lies in the box of its ends, so no
  // pixel needs a test and nothing is cut. Whole-pixel ends make the walk's set-up simple: the
  // first pixel is the lower end's own, the position across starts half a step on when it
  // climbs, and the step is the ratio in 16.16 fixed point cut toward zero, as the walk of a
  // cut line has them.
  if (std::min(x1, x2) >= 0 && std::max(x1, x2) < rows.width &&
      std::min(y1, y2) >= rows.row_begin && std::max(y1, y2) < rows.row_end &&
      (x1 != x2 || y1 != y2)) {
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    int a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
    int b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
    if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
    const int step =
        static_cast<int>(static_cast<long long>(b2 - b1) * 65536 / static_cast<long long>(a2 - a1));
    int b = b1 * 65536 + (step > 0 ? (32 * step) >> 6 : 0);
    const std::ptrdiff_t stride = rows.stride;
    std::uint32_t* const bits = rows.bits;
    if (steep) {
      std::uint32_t* row = bits + a1 * stride;
      for (int a = a1; a < a2; ++a, row += stride, b += step) row[b >> 16] = pixel;
    } else {
      for (int a = a1; a < a2; ++a, b += step) bits[(b >> 16) * stride + a] = pixel;
    }
    return;
  }
  StrokePixelLineCut(rows, x1, y1, x2, y2, pixel);
}

// The polyline through `count` points as one drawing call: where two of its lines meet, their
// shared pixel is set once and a corner that would leave a gap gains a pixel.
void StrokePixelPolyline(const PixelRows& rows, const PixelPoint* points, std::size_t count,
                         std::uint32_t pixel);

}  // namespace vn::qt
