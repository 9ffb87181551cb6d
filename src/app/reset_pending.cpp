#include "app/reset_pending.h"

#include "state/form1.h"

namespace vn {

void HaikanPaletteClose(Form1&) {}
void NestPartTableClear(Form1&) {}
void KariTen3DClear(Form1&) {}
void Ten3DBlockStock(Form1&) {}
void PatQKouhoKettei(Form1&) {}
void Block0TemplateSet(Form1&) {}
void Idou3DKaitenKettei(Form1&) {}
void Idou3DKaitenPreviewKesu(Form1&) {}
void Jiku3DStock(Form1&) {}
void Block3DTsume(Form1&) {}
void NcPathClear(Form1&) {}

}  // namespace vn
