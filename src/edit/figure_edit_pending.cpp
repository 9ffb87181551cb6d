#include "edit/figure_edit_pending.h"

namespace vn {

void HeikouCopyStock(Form1&, double, double, std::int32_t, std::int32_t) {}
void CopySentakSet(Form1&, std::int32_t) {}

}  // namespace vn
