#include "geometry/circle_constructions_pending.h"

namespace vn {

void DaenStock(Form1&) {}

}  // namespace vn
