#include "bom/table_keys_pending.h"

namespace vn {

std::string HyouCellText(Form1&, int, int) { return {}; }

}  // namespace vn
