#include "catalog/piping_keys_pending.h"

namespace vn {

void HaikanHensukesu(Form1&, std::uint8_t, std::uint8_t) {}

}  // namespace vn
