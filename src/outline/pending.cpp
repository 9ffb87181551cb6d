// The outline procedures that are not built yet: each does nothing (PENDING.md).
#include "outline/outline_contour.h"

namespace vn {

void GaikeiSakusei(Form1&) {}
void GaikeiHantenChuusin(Form1&) {}
void GaikeiHantenGenten(Form1&) {}
void GaikeiPrint(Form1&) {}

}  // namespace vn
