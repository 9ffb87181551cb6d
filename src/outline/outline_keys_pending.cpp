#include "outline/outline_keys_pending.h"

namespace vn {

void GaikeiSakusei(Form1&) {}
void GaikeiHantenChuusin(Form1&) {}
void GaikeiHantenGenten(Form1&) {}
void GaikeiPrint(Form1&) {}

}  // namespace vn
