// The same-figure check takes its left clicks here.
#include "canvas/mouse_down_blocks.h"
#include "edit/same_figure.h"
#include "state/form1.h"

namespace vn {

BlockFlow same_figure_block(Form1& f, MouseDownPress& p) {
  DouitsuZukeiCheck(f, p.X, p.Y);
  return BlockFlow::kEndPress;
}

}  // namespace vn
