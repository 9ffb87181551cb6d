// A window's design in twips (1/1440 inch), placed in pixels of the screen it is shown on.
#pragma once

namespace vn {

class Control;

struct TwipsLayout {
  int tx = 15, ty = 15;  // twips per pixel across and down
  int x(double twips) const;
  int y(double twips) const;
  void place(Control& c, double left, double top, double width, double height) const;
};

}  // namespace vn
