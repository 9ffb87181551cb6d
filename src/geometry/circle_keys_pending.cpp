#include "geometry/circle_keys_pending.h"

namespace vn {

void SetsuEnKouhoKesu(Form1&, int) {}
void ChuushinTenEn(Form1&) {}
void ChuushinSenEn(Form1&) {}
void ChuushinEnEn(Form1&) {}

}  // namespace vn
