#include "catalog/canvas_clicks.h"

#include "catalog/pipe_walls.h"
#include "catalog/piping_mode.h"
#include "catalog/steel_sections.h"
#include "select/pick_list_ops.h"
#include "state/form1.h"

namespace vn {

StepFlow catalogue_click(Form1& f, MouseDownPress& p) {
  double x = 0, y = 0;
  if (p.Button == kMiddleButton) {
    x = p.X;
    y = p.Y;
    ZaiHaichi(f, x, y);
  } else if (p.Button == kLeftButton && TakeSingleSnap(f, p, x, y)) {
    ZaiHaichi(f, x, y);
  }
  return StepFlow::kGoOn;
}

StepFlow piping_click(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
  if (p.Button == kLeftButton) HaikanBuhinPrint(f, x, y, 1);
  else if (p.Button == kRightButton) HaikanBuhinPrint(f, x, y, 2);
  else if (p.Button == kMiddleButton) HaikanPipePrint(f, x, y);
  return StepFlow::kGoOn;
}

}  // namespace vn
