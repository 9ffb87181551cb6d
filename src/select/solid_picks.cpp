#include "select/solid_picks.h"

#include <string>

#include "state/form1.h"
#include "state/command_queries.h"
#include "model/colors.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "select/picks.h"

namespace vn {

void Block3DSentakIroPrint(Form1& f, int n) {
  f.EnkoSenshu = f.Block3DTable[n].SenShu;
  f.PenIro = kSentakIro;
  f.Up.Block3DIroPrint(f, n, f.PenIro);
}

void Block3DMotoIroPrint(Form1& f, int n) {
  f.EnkoSenshu = f.Block3DTable[n].SenShu;
  f.PenIro = f.Block3DTable[n].Iro;
  f.Up.Block3DIroPrint(f, n, f.PenIro);
}

void Senhozon3DStock(Form1& f, double x, double y) {
  if (f.SenKouhoKazu <= 0) return;
  for (std::int32_t k = 0; k <= f.SenKouhoKazu - 1; ++k) {
    const std::int32_t line = f.SenKouho[k];
    const std::int32_t s = f.SenJoutai[line];
    if (s <= kBlockCodeBase) continue;
    const int n = s - kBlockCodeBase;
    const Block3DRecord& b = f.Block3DTable[n];
    f.Text1->SetText("立体の種類:" + WithSignPlace(b.Kata) + "  立体番号:" + WithSignPlace(n) +
                     "-" + WithSignPlace(b.ChoutenKazu));
    int free_slot = -1;
    bool listed = false;
    for (int i = 0; i <= 100; ++i) {
      if (f.Senhozon3D[i] == 0 && free_slot < 0) free_slot = i;
      if (f.Senhozon3D[i] == n) listed = true;
    }
    if (free_slot < 0) continue;
    if (SolidEdgesPickedOnce(f) && listed) continue;
    f.KrickSen[free_slot] = line;
    f.Senhozon3D[free_slot] = static_cast<std::uint8_t>(n);
    f.KrickX[free_slot] = x;
    f.KrickY[free_slot] = y;
    Block3DSentakIroPrint(f, n);
  }
}

void Senhozon3DClear(Form1& f) {
  for (int i = 0; i <= 100; ++i) {
    const int n = f.Senhozon3D[i];
    if (n != 0 && f.Block3DTable[n].Joutai != Block3DJoutai::Free) Block3DMotoIroPrint(f, n);
    f.Senhozon3D[i] = 0;
  }
}

void Senhozon3DReset(Form1& f) {
  for (int i = 0; i <= 100; ++i) {
    f.Senhozon3D[i] = 0;
    f.KrickSen[i] = 0;
  }
}

void Block3D2SentakIro(Form1& f) {
  for (int n = 1; n <= kLastUserBlock; ++n) {
    if (f.Block3DTable[n].Joutai != Block3DJoutai::Selected) continue;
    Block3DSentakIroPrint(f, n);
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  }
}

void IdouSentak3DCancel(Form1& f) {
  for (int n = 1; n <= kLastUserBlock; ++n) {
    if (f.Block3DTable[n].Joutai != Block3DJoutai::Selected) continue;
    f.Block3DTable[n].Joutai = Block3DJoutai::Shown;
    Block3DMotoIroPrint(f, n);
  }
}

}  // namespace vn
