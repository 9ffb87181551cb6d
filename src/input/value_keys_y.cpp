// Enter in the y box: with the x box it gives a typed point, which takes the place of a click
// in the figure commands (marked or handed over exactly where the canvas marks or hands over a
// clicked point); in other commands a count, a distance or an angle.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/polygon.h"
#include "base/numeric.h"
#include "geometry/segment_band.h"
#include "edit/stretch_pending.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "geometry/circle_constructions_pending.h"
#include "geometry/construction_lines.h"
#include "geometry/polygon.h"
#include "geometry/tangents.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "outline/hatching.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "state/constants.h"

namespace vn {

using namespace value_keys;

namespace {

void y_chain(Form1& f) {
  const double v = value(f);
  if (f.ZukeiShurui == ZukeiShurui::PlacedRectangle || f.ZukeiShurui == ZukeiShurui::LobsterBack)
    TextkSet(f);
  if (f.TakakukeiMode != TakakukeiMode::None) polygon_y_row(f);
  if (f.GouseiMode == GouseiMode::Compose) {
    f.GouseiKyori = static_cast<float>(number(f.Texty));
    TextrSet(f);
  }
  if (f.HachinguMode == 1) hatching_y_row(f);
  if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) TextxSet(f);
  if (f.NestMode != NestMode::None) {
    if (v < 2) show(f.Texty, 2);
    TextkSet(f);
  }
  if (f.SunpouShurui > SunpouShurui::None) TextMojiSet(f);
  if (figure_y_row(f, v)) return;
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    TextxSet(f);
  } else if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    TextrSet(f);
  }
  if (f.SyuseiShurui == SyuseiShurui::LineLength && f.Enhozon2[0] != 0) {
    // The typed arc length becomes the arc angle in degrees (five decimals) for the change.
    const double r = f.EnR[f.Enhozon2[0]];
    if (r > 0) {
      show(f.Textx, std::floor(v * 180 / kPi / r * 100000 + 0.5) / 100000);
      EnkoShusei(f);
    }
    TextxSet(f);
  }
  if (f.SyuseiShurui == SyuseiShurui::Stretch) {
    // The typed point is the stretch's displacement.
    const double dx = typed_x(f), dy = typed_y(f);
    HeikouIdou(f, dx, dy);
    StrechSen(f, dx, dy);
    StrechSunpou(f, dx, dy);
  }
  switch (f.IdouMode) {
    case IdouMode::RotateMove:
    case IdouMode::RotateCopy:
      f.KaitenChuusinY = number(f.Texty);
      TextkSet(f);
      prompt(f, "回転角を打て");
      break;
    case IdouMode::ScaleMove: TextkSet(f); break;
    case IdouMode::Copy: {
      // The displacement of the copies: from marker 0 when a point is marked.
      const double x = typed_x(f), y = typed_y(f);
      if (f.KrickJoutai == 1) {
        f.IdouDX = x - f.BatuTenX[0];
        f.IdouDY = y - f.BatuTenY[0];
      } else {
        f.IdouDX = x;
        f.IdouDY = y;
      }
      Textx2Set(f);
      break;
    }
    default: break;
  }
  if (f.TenRenketuMode) point_join_y_row(f, v);
  if (f.KigouMode == 1) {
    if (!(0 <= v && v < 5)) {
      TextySet(f);
      return;
    }
    SiageKigouSuu(f, v);
    TextkSet(f);
  }
  if (f.MojiMode == MojiMode::Outline) {
    TextMojiSet(f);
  } else if (f.MojiMode == MojiMode::Text) {
    Textx2Set(f);
  }
  if (f.SunpouShurui == SunpouShurui::LeaderText) Texty2Set(f);
}

}  // namespace

void Texty_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Texty, key)) return;
  if (!evaluate(f, f.Texty)) return;
  y_chain(f);
}

}  // namespace vn
