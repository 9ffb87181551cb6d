#include "annotate/dimension_repaint_pending.h"

namespace vn {

void SunpouRePrint(Form1&) {}
void Sunpou2Kirikae(Form1&) {}

}  // namespace vn
