// The hole builders that are not built yet: each does nothing (PENDING.md).
#include "solid/holes/hole_builders.h"

namespace vn {

void KyuuItaAna3D(Form1&) {}

}  // namespace vn
