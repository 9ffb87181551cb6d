#include "annotate/dimension_lists_pending.h"

namespace vn {

void Sunpou2Stock(Form1&, std::int32_t, double, double, std::int32_t) {}
void Sunpou2Nozoku(Form1&, std::int32_t) {}
void Sunpou2Clear(Form1&) {}
void Sunpou3Clear(Form1&) {}

}  // namespace vn
