// The canvas press of the lobster-back elbow figure, which the figure menu arms.
#include "develop/development.h"
#include "develop/pipes/elbow_plan.h"
#include "select/canvas_press.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "state/form1.h"

namespace vn {

void EbikanZuPress(Form1& f, const MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  SenSentak(f, p.X, p.Y);
  if (f.Senhozon[1] > 0) {
    EbikanZu(f);
    SenhozonClear(f);
  }
}

}  // namespace vn
