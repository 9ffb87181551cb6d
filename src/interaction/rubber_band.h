// The rubber bands on the canvas (the zoom frame, the fence of the trims, the segment being
// dragged): drawn in colour 0 with the not-merge pen, so that drawing a band a second time
// restores the pixels beneath it; the copy pen is put back when the band is gone.
#pragma once

#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

inline void band_pen(Form1& f, int mode) {
  if (f.picmain) f.picmain->SetDrawMode(mode);
}

inline void band_line(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Line(x1, y1, x2, y2, 0);
}

inline void band_box(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Box(x1, y1, x2, y2, 0);
}

}  // namespace vn
