#include "outline/outline_pending.h"

#include "app/form1.h"

namespace vn {

void LoopKrickRenzoku(Form1&) {}
void LoopSentaku(Form1&) {}
void LoopKrickset(Form1&) {}
void GaikeiLoopSet(Form1&) {}
void EnAnaLoopSet(Form1&) {}

}  // namespace vn
