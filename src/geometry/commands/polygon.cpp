// The regular polygon on the canvas: every press starts from no marker, the left button takes
// the snapped centre, the middle button the raw click, the right button builds the polygon on
// the last centre with the typed radius and corner count.
#include <cmath>
#include <vector>

#include "state/form1.h"
#include "base/numeric.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "geometry/figure_menu.h"
#include "interaction/value_boxes.h"
#include "interaction/arming_steps.h"
#include "select/value_rows.h"
#include "geometry/commands/polygon.h"
#include "select/snap.h"
#include "interaction/value_focus.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/pen_set.h"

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
        f.polygon_centre_clicked = true;
        TextxSet(f);
      }
      break;
    case 4:
      BatuTenStock(f, p.X, p.Y);
      f.polygon_centre_clicked = true;
      TextxSet(f);
      break;
    case 2: polygon_on_clicked_centre(f); break;
    default: break;  // any other button (a side button comes as 0) does nothing
  }
  return BlockFlow::kContinue;
}

// Arming by the figure menu.

void polygon_arm(Form1& f, bool inscribed) {
  f.TakakukeiMode = inscribed ? TakakukeiMode::Inscribed : TakakukeiMode::Circumscribed;
  // The marker slot still holds whatever centre an earlier command left there.
  f.polygon_centre_clicked = false;
  TakakukeiShijiHyouji(f);
}

void polygon_on_clicked_centre(Form1& f) {
  if (!f.polygon_centre_clicked) {
    prompt(f, kPolygonPrompt);
    return;
  }
  TakakukeiStock(f);
}

// ---- Value rows

// The corner count typed: the polygon on the marked centre.
void polygon_y_row(Form1& f) {
  polygon_on_clicked_centre(f);
  TextxSet(f);
}

namespace {

// More corners than this would not fit the count, and no side of such a polygon could be seen.
constexpr double kMaxCorners = 32767;

}  // namespace

void TakakukeiStock(Form1& f) {
  double r = BoxNumber(f.Textx);
  const double count = std::floor(BoxNumber(f.Texty));
  if (!(r > 0) || count < 3 || count > kMaxCorners) return;
  const int n = static_cast<int>(count);
  const double theta = kPi / n;
  if (f.TakakukeiMode == TakakukeiMode::Circumscribed) r /= std::cos(theta);

  const double cx = f.BatuTenX[0], cy = f.BatuTenY[0];
  f.PenCX = cx;
  f.PenCY = cy;
  TenStock(f);

  std::vector<double> vx(n), vy(n);
  for (int i = 0; i < n; ++i) {
    vx[i] = cx + r * std::cos((2 * i + 1) * theta);
    vy[i] = cy + r * std::sin((2 * i + 1) * theta);
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    set_pen_line(f, vx[i], vy[i], vx[j], vy[j]);
    SenStock(f);
  }
  BatuTenClear(f);
}

}  // namespace vn
