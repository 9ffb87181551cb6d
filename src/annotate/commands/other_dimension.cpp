// The arc-length, angle, diameter, radius and width dimensions on the canvas.
#include "annotate/commands/other_dimension.h"

#include "annotate/dimension_kinds.h"
#include "annotate/dimension_lists.h"
#include "annotate/dimension_records.h"
#include "state/form1.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"

namespace vn {

// Diameter and radius dimensions: a left click commits the provisional dimension and picks the
// circle; the middle button (for the radius also the right one) places the number. The arc-length,
// angle and width dimensions are not placed yet.
BlockFlow other_dimension_block(Form1& f, MouseDownPress& p) {
  const std::int16_t kind = f.SunpouShurui;
  if (kind != 6 && kind != 7) return BlockFlow::kContinue;
  if (p.Button == 1) {
    SunpouKariKettei(f, kind, 0);
    Sunpou2Kesu(f);
    EnhozonClear(f);
    EnSentak(f, p.X, p.Y);
    if (f.EnKouho[0] != 0) f.SunpouEnKouho = f.EnKouho[0];
    return BlockFlow::kContinue;
  }
  const bool place_click = p.Button == 4 || (kind == 7 && p.Button == 2);
  if (!place_click) return BlockFlow::kContinue;
  if (kind == 7) f.SunpouMigiKrick = p.Button == 2 ? 1 : 0;
  auto create = [&](std::int32_t n) {
    if (kind == 6) ChokkeiSunpouSet(f, p.X, p.Y, n);
    else HankeiSunpouSet(f, p.X, p.Y, n);
    EnhozonClear(f);
  };
  if (f.SunpouKariHyouji > 0) {
    f.SunpouBangou = 0;
    SunpouZukeiKesu(f, kind, f.SunpouBangou);
    create(f.SunpouEnNo);
  } else if (f.Enhozon.Upper() >= 0 && f.Enhozon[0] != 0) {
    f.SunpouEnNo = f.Enhozon[0];
    create(f.SunpouEnNo);
  } else if (f.SunpouEnKouho != 0) {
    f.SunpouEnNo = f.SunpouEnKouho;
    create(f.SunpouEnNo);
    f.SunpouEnKouho = 0;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
