#include "app/pending_hooks.h"

namespace vn {

void CloseOtherWindows(Form1&) {}
void FormGouseiBoxesSet(Form1&) {}
void PrinterSetteiHozon(Form1&) {}
void OptPrint_GotFocus(Form1&) {}
void Optprintblack_GotFocus(Form1&) {}
void Opt3dHyouji_GotFocus(Form1&) {}
void NestPartTableShokika(Form1&) {}
void SanmenMojiKesu(Form1&) {}
void mnuPrinterWaku_Click(Form1&) {}
void mnuPrinterWakuJ_Click(Form1&) {}
void mnuHidukeOn_Click(Form1&) {}
void mnuHidukeoff_Click(Form1&) {}
void mnuNC_Click(Form1&) {}
void mnuWell_Click(Form1&) {}
void mnuFont_Click(Form1&) {}
void mnuPrinter_Click(Form1&) {}
void mnuMaisu_Click(Form1&) {}
void mnuGouseiSet_Click(Form1&) {}
void mnuzaiH_Click(Form1&) {}
void mnuTable_Click(Form1&) {}
void mnuWaku_Click(Form1&) {}
void mnuMoveOnOFF_Click(Form1&) {}
void mnuBmptoAvi_Click(Form1&) {}
void mnuzai_Click(Form1&, int) {}
void mnu3D_Click(Form1&, int) {}

}  // namespace vn
