// The developments' procedures that are not built yet: each does nothing (PENDING.md).
#include "develop/development.h"

namespace vn {

void DoukeiTenkaizu(Form1&) {}
void EntouDanmenTenkaizu(Form1&) {}
void EnsuicutTenkaizu(Form1&) {}
void KakuKakuTenkaizu(Form1&) {}
void KakumaruTenkaizu(Form1&) {}
void EnsuiEdaTenkaizu(Form1&) {}
void BaketTenkaizu(Form1&) {}
void GearPrint(Form1&) {}
void HEnsuiTenkaizu(Form1&) {}
void EbiTenkaizu(Form1&) {}
void HEnsuiMageKakudo(Form1&, double) {}

}  // namespace vn
