#include "platform/twips_layout.h"

#include <cmath>

#include "platform/controls.h"

namespace vn {

int TwipsLayout::x(double twips) const { return static_cast<int>(std::lround(twips / tx)); }
int TwipsLayout::y(double twips) const { return static_cast<int>(std::lround(twips / ty)); }
void TwipsLayout::place(Control& c, double left, double top, double width, double height) const {
  c.Move(x(left), y(top), x(width), y(height));
}

}  // namespace vn
