// The temporary point markers: red X marks of the points a command has collected, kept in the
// slots 0..1000 of the marker table until the command ends.
#pragma once

#include "kernel/vec.h"

namespace vn {

struct Form1;

// Draws a red X at (x, y) and stores the point in the first free slot (none when all are used).
void BatuTenStock(Form1& f, double x, double y);
// The point of marker slot k.
Vec2 marker(const Form1& f, int k);
// Wipes every marker and frees every slot; KrickJoutai 0, pick tolerance visible width / 150.
void BatuTenClear(Form1& f);
// Wipes the X of slot BatuTenBangou; the slot stays as it is.
void BatuTenKesu(Form1& f);
// Wipes the origin mark when the origin lies strictly inside the visible rectangle.
void GentenBatuKesu(Form1& f);

// The visible width of the canvas (its scale width), or the view width without a canvas.
double visible_width(const Form1& f);

}  // namespace vn
