// Recolouring a solid from the canvas: through one of its projection lines (colour and line type
// of the solid and of its whole projection) or through one of its vertices (the solid's colour).
#include "model/primitives.h"
#include "solid/solid_display.h"
#include "solid/transform/solid_transforms.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

void Block3DIroHenkou(Form1& f, std::int32_t a) {
  const std::int32_t n = a - kBlockCodeBase;
  Block3DRecord& b = f.Block3DTable[n];
  const std::uint8_t style = canvas_line_type(f);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != a) continue;
    f.SenIro[i] = f.GenzaiIro;
    f.SenSenshu[i] = style;
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == a) f.TenIro[i] = f.GenzaiIro;
  // The old picture goes in the background colour with solid lines, then the new one is drawn;
  // it covers the projection lines, which are not drawn one by one.
  b.SenShu = 0;
  f.EnkoSenshu = 0;
  f.PenIro = f.HaikeiIroL;
  Block3DIroPrint(f, n, f.PenIro);
  b.Iro = f.GenzaiIro;
  b.SenShu = style;
  f.EnkoSenshu = style;
  f.PenIro = b.Iro;
  Block3DIroPrint(f, n, f.PenIro);
  ++f.HenkouKaunta;
}

void KrickBlockIroSet(Form1& f) {
  const int n = f.Senhozon3D[0];
  f.Block3DTable[n].Iro = f.GenzaiIro;
  Block3DIroPrint(f, n, f.GenzaiIro);
  ++f.HenkouKaunta;
}

}  // namespace vn
