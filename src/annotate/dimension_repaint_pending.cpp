#include "annotate/dimension_repaint_pending.h"

namespace vn {

void SunpouRePrint(Form1&) {}
void Sunpou2Kirikae(Form1&) {}

void Sunpou2Stock(Form1&, std::int32_t, double, double, double) {}
void Sunpou2Nozoku(Form1&, std::int32_t) {}

}  // namespace vn
