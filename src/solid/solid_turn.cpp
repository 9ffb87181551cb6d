#include "solid/solid_turn.h"

#include "state/form1.h"

namespace vn {

void Kaiten3DChuusinSet(Form1& f, double x, double y) {
  // The upper-right quarter shows no view of the solids.
  if (x > 0 && y > 0) {
    f.Ryouiki3DFlag = 0;
    return;
  }
  f.KaitenChuusinX = x;
  f.KaitenChuusinY = y;
  f.Ryouiki3DFlag = -1;
}

}  // namespace vn
