#include "outline/nc_start_pending.h"

namespace vn {

void NcKaishiSet(Form1&) {}
void NcLoopPathSet(Form1&) {}
void TedouNcGaikeiEnSet(Form1&) {}
void TedouNcMidoriEnSet(Form1&) {}
void TedouNcMidoriLoopSet(Form1&) {}
void TedouNcMurasakiEnSet(Form1&) {}
void TedouNcMurasakiLoopSet(Form1&) {}
void TedouNcTenSet(Form1&) {}

}  // namespace vn
