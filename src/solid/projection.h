// The projection of 3D edges and points into the three view regions of the canvas. A point
// (x, y, z) shows at (-x, -y) in the lower-left quadrant, at (-x, z) in the upper-left one and
// at (z, -y) in the lower-right one; the upper-right quadrant shows nothing.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Draws one 3D edge in the three regions (nothing stored). Drawn only when xs > 1 and the other
// five coordinates are at least 1. While PreviewChu is -1 the edges go to the preview box.
void Block3Dprint(Form1& f, double xs, double ys, double zs, double xe, double ye, double ze,
                  std::int32_t colour, int style);
// Stores the three 2D lines of one 3D edge with state 5000 + bno, whatever its coordinates;
// nothing while PreviewChu is -1.
void Block3D5000Stock(Form1& f, double xs, double ys, double zs, double xe, double ye, double ze,
                      std::int32_t colour, int style, std::uint8_t bno);
// Appends one line with state 5000 + n exactly as given; draws nothing.
void Sen5000Stock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                  int style, std::uint8_t n);
// One 2D line on the canvas in device pixels, unclipped; nothing for equal ends.
void Sen3DPrint(Form1& f, double xs, double ys, double xe, double ye, std::int32_t colour,
                int style);
// A 5-pixel dot at a 2D position strictly inside the visible area; nothing while previewing.
void Ten3DPrint(Form1& f, double x, double y, std::int32_t colour);
// The dots of the 3D point (x, y, z), one in each of the three regions.
void PointDotsPrint(Form1& f, double x, double y, double z, std::int32_t colour);
// Stores one line of the pictorial sketch, mirrored through its reference point, as a new line.
void Sen3DStock(Form1& f, double xs, double ys, double xe, double ye, std::int32_t colour,
                int style);
// The dots of vertex 1 of block n in the three regions.
void Block3DKitenPrint(Form1& f, int n, std::int32_t colour);

// Where the edges go while PreviewChu is -1: the preview box's line routine, set by whoever
// previews (nothing is drawn without one).
using PreviewLineSink = void (*)(void* ctx, double x1, double y1, double x2, double y2,
                                 std::int32_t colour);
void SetPreviewLineSink(PreviewLineSink sink, void* ctx);
// Draws the work block 0 for a file preview: its edges go to `sink` (the three images of each),
// nothing is stored or drawn on the canvas. PreviewChu, the sink and the pen (PenIro, PenX1 ...
// PenY2) are as before afterwards.
void Block0PreviewPrint(Form1& f, PreviewLineSink sink, void* ctx);

}  // namespace vn
