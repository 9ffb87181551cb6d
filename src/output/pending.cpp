// The output procedures that are not built yet: each does nothing (PENDING.md).
#include "output/moving_figure.h"
#include "output/picture_display.h"

namespace vn {

void mnuBmptoAvi_Click(Form1&) {}

void Form5ShowModal(Form1&, const std::string&) {}

}  // namespace vn
