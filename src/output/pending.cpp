// The output procedures that are not built yet: each does nothing (PENDING.md).
#include "output/moving_figure.h"
#include "output/picture_display.h"
#include "output/printing.h"

namespace vn {

void OptPrint_GotFocus(Form1&) {}
void Optprintblack_GotFocus(Form1&) {}
void mnuHidukeOn_Click(Form1&) {}
void mnuHidukeoff_Click(Form1&) {}
void mnuFont_Click(Form1&) {}
void mnuPrinter_Click(Form1&) {}
void mnuMaisu_Click(Form1&) {}

void UgokuZukeiToroku(Form1&) {}
void UgokuZukeiLblSet(Form1&) {}
void FrameCaptureStart(Form1&) {}
void mnuMoveOnOFF_Click(Form1&) {}
void mnuBmptoAvi_Click(Form1&) {}

void Form5ShowModal(Form1&, const std::string&) {}

}  // namespace vn
