// The device mapping of the canvas: a drawing point to fractional pixels, from the view's left
// and top edges and the pixels per drawing unit. For .cpp files of the model layer that draw in
// pixels: it includes the aggregate.
#pragma once

#include "base/numeric.h"
#include "state/form1.h"

namespace vn {

struct DeviceMapping {
  double left, top, factor;
  double px(double x) const { return (x - left) * factor; }
  double py(double y) const { return (top - y) * factor; }
};

// The mapping of the view as it stands; the view's left and top edges are left in PixelHidari
// and PixelUe. A view of no width raises error 11.
inline DeviceMapping device_mapping(Form1& f) {
  f.PixelHidari = f.GamenCX - 0.5 * f.GamenHaba;
  f.PixelUe = 0.5 * f.GamenTakasa + f.GamenCY;
  return DeviceMapping{f.PixelHidari, f.PixelUe, Divide(f.PixelHaba, f.GamenHaba)};
}

}  // namespace vn
