#include "nc/nc_collect_pending.h"

namespace vn {

void LoopStock(Form1&) {}
void LoopStockClear(Form1&) {}
void EnAnaStock(Form1&) {}
void NcMurasakiEnSet(Form1&) {}
void NcMurasakiLoopSet(Form1&) {}
void NcTenSet(Form1&) {}
void NcMidoriEnSet(Form1&) {}
void NcMidoriLoopSet(Form1&) {}
void NcPathSakusei(Form1&) {}

}  // namespace vn
