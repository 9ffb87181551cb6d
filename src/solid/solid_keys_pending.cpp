#include "solid/solid_keys_pending.h"

namespace vn {

void PatQKakuKesu(Form1&, double) {}
void Ten3DMarkPrint(Form1&) {}
void Ten3DMarkKesu(Form1&) {}
void Block3DShinkiPrint(Form1&) {}
void Block3DHani(Form1&) {}

}  // namespace vn
