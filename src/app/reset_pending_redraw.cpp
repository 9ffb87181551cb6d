#include "app/reset_pending.h"

namespace vn {

void IroHenkanKirokuClear(Form1&) {}
void Block3DZenKettei(Form1&) {}
void Block3DZenClear(Form1&) {}
void Senhozon3DClear(Form1&) {}
void Block3D2Kakutei(Form1&) {}
void Senstock3D200(Form1&) {}
void Joutai2Kakutei(Form1&) {}
void Groop2000Kirikae(Form1&) {}
void Sen2Kirikae(Form1&) {}
void En2Kirikae(Form1&) {}
void Ten2Kirikae(Form1&) {}
void Moji2Kirikae(Form1&) {}
void Senhozon2Clear(Form1&) {}
void Enhozon2Clear(Form1&) {}
void TenhozonClear(Form1&) {}
void SenhozonReset(Form1&) {}
void EnhozonReset(Form1&) {}
void Enhozon2Reset(Form1&) {}
void BatuTenClear(Form1&) {}

}  // namespace vn
