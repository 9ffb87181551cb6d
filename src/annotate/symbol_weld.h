// Welding symbols: the buffers of the dialogs' figures and their shape strings, the leader with
// its arrow head, and the symbol placed along the reference line from the buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "annotate/text_fields.h"

namespace vn {

struct Form1;
struct WeldSymbolBuffers;
struct WelRecord;
class Surface;

// A shape string's items by position; an item beyond either end reads as "" and as 0, so an
// element cut short by the end of the string reads its missing numbers as 0 and ends there.
class ShapeItems {
 public:
  explicit ShapeItems(const std::string& shape) : items_(SplitFields(shape, ',')) {}
  long long last() const { return static_cast<long long>(items_.size()) - 1; }
  std::string item(long long i) const;
  double number(long long i) const;
  // Whether item i starts a line ("L") or an arc ("C"), upper case exactly.
  bool element(long long i) const { return item(i) == "L" || item(i) == "C"; }

 private:
  std::vector<std::string> items_;
};

// A preview arc of radius r about (cx, cy) pixels, counter-clockwise on the screen from a1 to a2
// degrees, its start found with the given value of pi; nothing without a target.
void draw_shape_arc(Surface* target, double cx, double cy, double r, double a1, double a2,
                    double pi);

// Empties the three buffers (each keeps its zeroed spare entry).
void WelBufferClear(WeldSymbolBuffers& b);
// Appends an element to a list and its count.
void WelAppend(std::vector<WelRecord>& list, std::int32_t& count, const WelRecord& r);
// Appends a line from (x1, y1) to (x2, y2) to the line list.
void WelLineAppend(WeldSymbolBuffers& b, double x1, double y1, double x2, double y2);
// Appends an arc of radius r about (cx, cy), from a1 to a2 degrees, to the arc list.
void WelArcAppend(WeldSymbolBuffers& b, double cx, double cy, double r, double a1, double a2);

// Draws the shape string ("L",x1,y1,x2,y2 lines and "C",cx,cy,r,a1,a2 arcs, ended by any
// other item, the last two items the extents above and below the line) on the preview with its
// origin at pixel (ox, oy), offset (dx, dy) shape units, `scale` pixels per unit; appends the
// lines and arcs to the buffers relative to the reference origin and sets the two extents.
void WelKeijouPrint(WeldSymbolBuffers& b, Surface* target, const std::string& shape, float ox,
                    float oy, float dx, float dy, float scale);

// The leader from marker 0 (arrow point) to marker 1 with a closed arrow head at marker 0.
void WelYajirushiStock(Form1& f);
// The reference line from marker 1 and the buffered symbol along it, at the text height typed in
// Textx; ends the leader-text command. A height not above 0 is refused in the prompt, with the
// focus back in Textx, and nothing is stored.
void WelKigouStock(Form1& f);

// The menu item of the welding-symbol dialog, which arms a welding symbol for the x box's Enter.
void mnuWell_Click(Form1& f);

}  // namespace vn
