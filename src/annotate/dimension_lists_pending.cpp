#include "annotate/dimension_lists_pending.h"

namespace vn {

void Sunpou2Clear(Form1&) {}
void Sunpou3Clear(Form1&) {}

}  // namespace vn
