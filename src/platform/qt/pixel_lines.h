// One-pixel lines and polylines set straight into the pixels of a 32-bit image, pixel for pixel
// as Qt's raster engine draws them with an aliased, solid, one-pixel pen with flat caps and no
// transform, each line or polyline in a drawing call of its own (the tests hold the two to each
// other). A redraw draws hundreds of thousands of such lines a pixel or two long, and a painter
// call costs many times the few pixels it sets.
// Where a line leaves the image it is cut at the same place whichever rows are written, so that
// an image drawn in bands of rows, each band by its own thread, has the pixels of one drawing.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The line from (x1, y1) to (x2, y2), its last pixel left out; nothing for a line of no length.
void StrokePixelLine(const PixelRows& rows, int x1, int y1, int x2, int y2, std::uint32_t pixel);

// The polyline through `count` points as one drawing call: where two of its lines meet, their
// shared pixel is set once and a corner that would leave a gap gains a pixel.
void StrokePixelPolyline(const PixelRows& rows, const PixelPoint* points, std::size_t count,
                         std::uint32_t pixel);

}  // namespace vn::qt
