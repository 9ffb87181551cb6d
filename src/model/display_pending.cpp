#include "model/display_pending.h"

namespace vn {

void ZentaiHani(Form1&) {}
void ZukeiZenPrint(Form1&) {}
void SaigaZen(Form1&) {}
void SaigaCls(Form1&) {}
void cmdall_Click(Form1&) {}

}  // namespace vn
