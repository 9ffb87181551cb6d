#include "input/input_pending.h"

namespace vn {

void TextxSet(Form1&) {}
void TextkSet(Form1&) {}

}  // namespace vn
