// The developments' procedures that are not built yet: each does nothing (PENDING.md).
#include "develop/development.h"

namespace vn {

void IkeiTenkaizu(Form1&) {}
void UzuTenkaizu(Form1&) {}
void DoukeiTenkaizu(Form1&) {}
void EntouDanmenTenkaizu(Form1&) {}
void KakumaruTenkaizu(Form1&) {}
void BaketTenkaizu(Form1&) {}
void EbiTenkaizu(Form1&) {}

}  // namespace vn
