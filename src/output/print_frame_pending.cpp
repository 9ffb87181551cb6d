#include "output/print_frame_pending.h"

namespace vn {

void YoushiWakuPrint(Form1&) {}
void InsatuWaku(Form1&) {}

}  // namespace vn
