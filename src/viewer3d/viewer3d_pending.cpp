#include "viewer3d/viewer3d_pending.h"

namespace vn {

void Form4ShowModal(Form1&) {}

}  // namespace vn
