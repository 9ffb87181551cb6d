// Enter in the y box: with the x box it gives a typed point, which takes the place of a click
// in the figure commands (marked or handed over exactly where the canvas marks or hands over a
// clicked point); in other commands a count, a distance or an angle.
#include <cmath>
#include <string>

#include "annotate/symbol_finish.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/symbol.h"
#include "edit/commands/transform.h"
#include "annotate/commands/text.h"
#include "state/form1.h"
#include "geometry/commands/figure_rows.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/polygon.h"
#include "base/numeric.h"
#include "geometry/segment_band.h"
#include "edit/commands/attributes.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "edit/commands/corner.h"
#include "edit/commands/trim.h"
#include "geometry/circles.h"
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
  if (f.HachinguMode == HachinguMode::On) hatching_y_row(f);
  if (f.ZokuseiMode == ZokuseiMode::AreaCentroid) TextxSet(f);
  if (f.NestMode != NestMode::None) {
    if (v < 2) show(f.Texty, 2);
    TextkSet(f);
  }
  if (f.SunpouShurui > SunpouShurui::None) dimension_y_row(f);
  if (figure_y_row(f, v)) return;
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    chamfer_y_row(f);
  } else if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    groove_y_row(f);
  }
  if (f.SyuseiShurui == SyuseiShurui::LineLength && f.Enhozon2[0] != 0) arc_length_y_row(f, v);
  if (f.SyuseiShurui == SyuseiShurui::Stretch) stretch_y_row(f);
  if (f.IdouMode != IdouMode::None) transform_y_row(f);
  if (f.TenRenketuMode) point_join_y_row(f, v);
  if (f.KigouMode == KigouMode::On) {
    if (symbol_y_row(f, v)) return;
  }
  if (f.MojiMode == MojiMode::Outline) {
    outline_y_row(f);
  } else if (f.MojiMode == MojiMode::Text) {
    text_y_row(f);
  }
  if (f.SunpouShurui == SunpouShurui::LeaderText) leader_y_row(f);
}

}  // namespace

void Texty_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Texty, key)) return;
  if (!evaluate(f, f.Texty)) return;
  y_chain(f);
}

}  // namespace vn
