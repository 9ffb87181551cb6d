// The rubber bands of the main canvas: lines and frames in colour 0, drawn with the pen the
// caller sets (the not-merge pen inverts, so drawing a band twice restores the pixels beneath).
// Without a canvas they draw nothing.
#pragma once

namespace vn {

struct Form1;

void BandDrawMode(Form1& f, int mode);
void BandLine(Form1& f, double x1, double y1, double x2, double y2);
void BandBox(Form1& f, double x1, double y1, double x2, double y2);

}  // namespace vn
