// Welding symbols: the buffers of the dialogs' figures and their shape strings, the leader with
// its arrow head, and the symbol placed along the reference line from the buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct Form1;
struct WeldSymbolBuffers;
struct WelRecord;
class Surface;

// Empties the three buffers (each keeps its zeroed spare entry).
void WelBufferClear(WeldSymbolBuffers& b);
// Appends an element to a list and its count.
void WelAppend(std::vector<WelRecord>& list, std::int32_t& count, const WelRecord& r);

// Draws the shape string ("L",x1,y1,x2,y2 lines and "C",cx,cy,r,a1,a2 arcs, ended by any
// other item, the last two items the extents above and below the line) on the preview with its
// origin at pixel (ox, oy), offset (dx, dy) shape units, `scale` pixels per unit; appends the
// lines and arcs to the buffers relative to the reference origin and sets the two extents.
void WelKeijouPrint(WeldSymbolBuffers& b, Surface* target, const std::string& shape, float ox,
                    float oy, float dx, float dy, float scale);

// The leader from marker 0 (arrow point) to marker 1 with a closed arrow head at marker 0.
void WelYajirushiStock(Form1& f);
// The reference line from marker 1 and the buffered symbol along it, at the text height typed in
// Textx; ends the leader-text command.
void WelKigouStock(Form1& f);

// The menu item of the welding-symbol dialog, which arms a welding symbol for the x box's Enter.
void mnuWell_Click(Form1& f);

}  // namespace vn
