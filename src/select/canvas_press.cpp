#include "select/canvas_press.h"

#include "platform/controls.h"
#include "select/snap.h"
#include "state/form1.h"

namespace vn {

bool TakePressPoint(Form1& f, const MouseDownPress& p, double& x, double& y) {
  if (p.Button == kMiddleButton) {
    x = p.X;
    y = p.Y;
    return true;
  }
  if (p.Button != kLeftButton) return false;
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu == 0) return false;
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
  return true;
}

}  // namespace vn
