#include "interaction/band_pen.h"

#include "platform/surface.h"
#include "state/form1.h"

namespace vn {

void BandDrawMode(Form1& f, int mode) {
  if (f.picmain) f.picmain->SetDrawMode(mode);
}

void BandLine(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Line(x1, y1, x2, y2, 0);
}

void BandBox(Form1& f, double x1, double y1, double x2, double y2) {
  if (f.picmain) f.picmain->Box(x1, y1, x2, y2, 0);
}

}  // namespace vn
