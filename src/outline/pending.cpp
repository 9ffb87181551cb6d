// The outline procedures that are not built yet: each does nothing (PENDING.md).
#include "outline/nc_start.h"
#include "outline/outline_contour.h"

namespace vn {

void NcKaishiSet(Form1&) {}
void NcLoopPathSet(Form1&) {}
void TedouNcGaikeiEnSet(Form1&) {}
void TedouNcMidoriEnSet(Form1&) {}
void TedouNcMidoriLoopSet(Form1&) {}
void TedouNcMurasakiEnSet(Form1&) {}
void TedouNcMurasakiLoopSet(Form1&) {}
void TedouNcTenSet(Form1&) {}
void GaikeiSakusei(Form1&) {}
void GaikeiHantenChuusin(Form1&) {}
void GaikeiHantenGenten(Form1&) {}
void GaikeiPrint(Form1&) {}

}  // namespace vn
