// The regular polygon on the canvas: every press starts from no marker, the left button takes
// the snapped centre, the middle button the raw click, the right button builds the polygon on
// the last centre with the typed radius and corner count.
#include "state/form1.h"
#include "geometry/figure_menu.h"
#include "interaction/value_boxes.h"
#include "interaction/arming_steps.h"
#include "select/value_rows.h"
#include "geometry/commands/polygon.h"
#include "select/snap.h"
#include "geometry/polygon.h"
#include "interaction/value_focus.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

using namespace value_keys;

BlockFlow polygon_block(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  BatuTenClear(f);
  switch (p.Button) {
    case 1:
      KrickTenKensaku(f, p.X, p.Y);
      if (f.TenKensakuSu > 0) {
        BatuTenStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
        TextxSet(f);
      }
      break;
    case 4:
      BatuTenStock(f, p.X, p.Y);
      TextxSet(f);
      break;
    case 2: TakakukeiStock(f); break;
    default: break;
  }
  return BlockFlow::kContinue;
}

// Arming by the figure menu.

void polygon_arm(Form1& f, bool inscribed) {
  f.TakakukeiMode = inscribed ? TakakukeiMode::Inscribed : TakakukeiMode::Circumscribed;
  TakakukeiShijiHyouji(f);
}

// ---- Value rows

// The corner count typed: the polygon on the marked centre.
void polygon_y_row(Form1& f) {
  TakakukeiStock(f);
  TextxSet(f);
}

}  // namespace vn
