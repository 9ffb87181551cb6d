// The pen variables a store reads, set from values: a line's two ends, or a circle's centre,
// radius and angles. Most commands build a figure in their own values and hand it over here.
#pragma once

namespace vn {

struct Form1;

// PenX1, PenY1, PenX2, PenY2.
void PenLine(Form1& f, double x1, double y1, double x2, double y2);
// Stores the line from (x1, y1) to (x2, y2) as it is, a construction line when `infinite`.
void StoreLine(Form1& f, double x1, double y1, double x2, double y2, bool infinite = false);

// PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku (degrees).
void PenArc(Form1& f, double cx, double cy, double r, double start, double end);

}  // namespace vn
