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

// The circle command with a typed point: returns true when the chain ends.
bool circle_rows(Form1& f) {
  const bool marker0 = f.BatuTenFlag[0] == 1.0;
  if (f.BatuTenFlag[1] == 1.0) {
    f.SagyouTenX = typed_x(f);
    f.SagyouTenY = typed_y(f);
    SantenEn(f, f.SagyouTenX, f.SagyouTenY);
    return true;
  }
  if (marker0) {
    mark_typed_point(f);
    if (f.Senhozon[0] != 0) {
      SetsuEnNitenSen(f);
    } else if (f.Enhozon[0] != 0) {
      SetsuEnNitenEn(f);
    } else {
      Textx2Set(f);
    }
    return true;
  }
  if (f.Senhozon[1] != 0) {
    SetsuEnTenSenEn(f);
    return false;
  }
  if (f.Senhozon[0] == 0 && f.Enhozon[1] != 0) {
    f.SagyouTenX = typed_x(f);
    f.SagyouTenY = typed_y(f);
    SetsuEnEnTen(f, f.SagyouTenX, f.SagyouTenY);
    return true;
  }
  if (f.Senhozon[0] == 0 && f.Enhozon[0] != 0) {  // one circle picked
    mark_typed_point(f);
    Textx2Set(f);
    return true;
  }
  if (f.Senhozon[0] == 0) {  // nothing picked: the centre or the first point
    mark_typed_point(f);
    TextrSet(f);
    return true;
  }
  if (f.Enhozon[0] == 0) {  // one line picked
    mark_typed_point(f);
    Textx2Set(f);
    return true;
  }
  return false;  // a line and a circle picked: nothing to hand over yet
}

// The segment command: the typed point ends the pending segment or starts a new one.
bool segment_rows(Form1& f) {
  const double x = typed_x(f), y = typed_y(f);
  if (f.KrickJoutai == 1) {
    // A band the canvas left from a clicked start goes first, as a click would take it off.
    GomuSenOwari(f, f.PenX2, f.PenY2);
    f.PenX1 = f.BatuTenSaigoX;
    f.PenY1 = f.BatuTenSaigoY;
    f.PenX2 = x;
    f.PenY2 = y;
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    SenbunStock(f);
    TextxSet(f);
    return true;
  }
  if (f.Enhozon[0] == 0) {
    mark_typed_point(f);
    Textx2Set(f);
    return false;
  }
  // From the typed point tangent to the circle the segment started on.
  if (f.GomuMode == GomuMode::Shown) {
    f.WakuKaishiX = f.BatuTenX[kBandEndSlot];
    f.WakuKaishiY = f.BatuTenY[kBandEndSlot];
    GomuSenOwari(f, f.KaitenChuusinX, f.KaitenChuusinY);
  }
  f.PenX1 = x;
  f.PenY1 = y;
  TenEnSessen(f);
  SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
  SenbunStock(f);
  EnhozonClear(f);
  SenhozonClear(f);
  TextxSet(f);
  return false;
}

// The line command (直線) with a typed point.
bool straight_line_rows(Form1& f) {
  const double x = typed_x(f), y = typed_y(f);
  if (f.KrickJoutai == 1) {
    f.PenX1 = f.BatuTenSaigoX;
    f.PenY1 = f.BatuTenSaigoY;
    f.PenX2 = x;
    f.PenY2 = y;
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    MugenSenStock(f);
    TextxSet(f);
    return true;
  }
  if (f.Enhozon[0] != 0) {
    f.PenX1 = x;
    f.PenY1 = y;
    TenEnSessen(f);
    // A point on or inside the circle has no tangent: nothing is stored.
    if (f.Enhozon[0] != 0) {
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      MugenSenStock(f);
    }
    EnhozonClear(f);
    SenhozonClear(f);
    TextxSet(f);
    return false;
  }
  set_base_point(f, x, y);
  mark_typed_point(f);
  Textx2Set(f);
  return false;
}

// The reference line of the parallel and perpendicular commands: the first picked line.
std::int32_t reference_line(const Form1& f) {
  if (f.Senhozon[0] != 0) return f.Senhozon[0];
  return f.ZukeiShurui == ZukeiShurui::Perpendicular ? f.Senhozon2[0] : 0;
}

bool figure_rows(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Horizontal: {  // horizontal construction line at the typed y
      Joutai3Kakutei(f);
      f.PenX1 = -kFar;
      f.PenY1 = typed_y(f);
      f.PenX2 = kFar;
      f.PenY2 = f.PenY1;
      f.SenKakudo = 0;
      f.SenSeppen = f.PenY1;
      f.MugenSenFlag = 1;
      SenStock(f);
      TextySet(f);
      break;
    }
    case ZukeiShurui::AngleLine:  // angle line: the typed point is the point the line passes
                                  // through
      TextkSet(f);
      if (empty(f.Textx)) return true;
      BatuTenClear(f);
      mark_typed_point(f);
      break;
    case ZukeiShurui::Line: return straight_line_rows(f);
    case ZukeiShurui::Circle: return circle_rows(f);
    case ZukeiShurui::Segment: return segment_rows(f);
    case ZukeiShurui::Ellipse:  // the ellipse centre
      mark_typed_point(f);
      f.IdouDY = typed_y(f);
      TextkSet(f);
      break;
    case ZukeiShurui::Point:
      if (empty(f.Textx) || empty(f.Texty)) break;
      Joutai3Kakutei(f);
      f.PenCX = typed_x(f);
      f.PenCY = typed_y(f);
      TenStock(f);
      TextxSet(f);
      break;
    case ZukeiShurui::Parallel:
    case ZukeiShurui::Perpendicular: {
      set_base_point(f, typed_x(f), typed_y(f));
      const std::int32_t ref = reference_line(f);
      if (ref == 0) break;
      f.KijunSen = ref;
      if (f.ZukeiShurui == ZukeiShurui::Parallel) {
        HeikouSenStock(f);
      } else {
        SuisenStock(f, f.SenKakudoArr[ref]);
      }
      break;
    }
    case ZukeiShurui::Rectangle:
    case ZukeiShurui::Slot:  // the first corner of the rectangle, the centre of the slot
      mark_typed_point(f);
      Textx2Set(f);
      break;
    case ZukeiShurui::Flange:
      if (v > 0) {
        TextkSet(f);
        prompt(f, "最初の穴の角度を打て。");
      }
      break;
    case ZukeiShurui::Grid:
      if (v != 0) {
        TextkSet(f);
        prompt(f, "傾きを打て");
      } else {
        TextySet(f);
      }
      break;
    default: break;
  }
  return false;
}

void y_chain(Form1& f) {
  const double v = value(f);
  if (f.ZukeiShurui == ZukeiShurui::PlacedRectangle || f.ZukeiShurui == ZukeiShurui::LobsterBack)
    TextkSet(f);
  if (f.TakakukeiMode != TakakukeiMode::None) {
    TakakukeiStock(f);
    TextxSet(f);
  }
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
  if (figure_rows(f, v)) return;
  if (f.KadoShurui == KadoShurui::Chamfer || f.KadoShurui == KadoShurui::Notch) {
    chamfer_y_row(f);
  } else if (f.KadoShurui >= KadoShurui::SquareGroove && f.KadoShurui <= KadoShurui::UGroove) {
    groove_y_row(f);
  }
  if (f.SyuseiShurui == SyuseiShurui::LineLength && f.Enhozon2[0] != 0) arc_length_y_row(f, v);
  if (f.SyuseiShurui == SyuseiShurui::Stretch) stretch_y_row(f);
  if (f.IdouMode != IdouMode::None) transform_y_row(f);
  if (f.TenRenketuMode) {
    double n = v < 1 ? 1 : (v > 2 ? 2 : v);
    show(f.Texty, n);
    f.TsukatenKazu = ToInt16(number(f.Texty));
    TextkSet(f);
  }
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
