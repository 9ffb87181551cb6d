#include "select/canvas_press.h"

#include "platform/controls.h"
#include "select/snap.h"
#include "state/form1.h"

namespace vn {

namespace {

// The first point the last snap found.
void take_first_found(const Form1& f, double& x, double& y) {
  x = f.TenKensakuX[0];
  y = f.TenKensakuY[0];
}

}  // namespace

bool TakePressPoint(Form1& f, const MouseDownPress& p, double& x, double& y) {
  if (p.Button == kMiddleButton) {
    x = p.X;
    y = p.Y;
    return true;
  }
  if (p.Button != kLeftButton) return false;
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu == 0) return false;
  take_first_found(f, x, y);
  return true;
}

bool TakeSingleSnap(Form1& f, const MouseDownPress& p, double& x, double& y) {
  KrickTenKensaku(f, p.X, p.Y);
  if (f.TenKensakuSu != 1) return false;
  take_first_found(f, x, y);
  return true;
}

}  // namespace vn
