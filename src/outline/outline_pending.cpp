#include "outline/outline_pending.h"

namespace vn {

void LoopKrickRenzoku(Form1&) {}
void LoopKrickGosaset(Form1&) {}
void LoopShikakuKakomi(Form1&) {}

}  // namespace vn
