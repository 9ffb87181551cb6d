// Does a line or a circle/arc meet a rectangular window? The window selection with "線含" takes
// what meets the window, and its outside variant keeps out what meets it.
#pragma once

namespace vn {

struct Form1;

// WakuKoutenFlag := 1 when the line (a construction line while MugenSenFlag is not 0) meets the
// window held in GamenHidari, GamenMigi, GamenUe, GamenShita, else 0. The ends are rounded in
// place to 15 significant digits.
void SenWakuKoutenHantei(Form1& f, double& x1, double& y1, double& x2, double& y2);

// A window in drawing units, y up; left <= right and bottom <= top.
struct WakuRect {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// A line from (x1, y1) to (x2, y2) meets the window when it has a point inside it or on its
// frame; an infinite construction line (mugen) is taken over its whole length. A vertical line
// lying on the left or right side meets the window; a horizontal line on the top or bottom side
// does not.
bool SenWakuKoutenHantei(const WakuRect& w, double x1, double y1, double x2, double y2, bool mugen);

// A circle or arc (centre, radius, counter-clockwise from start to end angle in degrees; a full
// circle runs 0..360) meets the window when some point of the arc lies inside the window or on
// its frame. A circle around the whole window does not meet it; a circle centred inside that
// crosses a side does.
bool EnWakuKoutenHantei(const WakuRect& w, double cx, double cy, double r, double start_deg,
                        double end_deg);

}  // namespace vn
