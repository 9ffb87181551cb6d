// The value-box rows of the figure commands, one function a box, each choosing the step of the
// armed figure kind.
#include "geometry/commands/figure_rows.h"

#include <cmath>
#include <string>

#include "state/form1.h"
#include "base/numeric.h"
#include "edit/figure_builders.h"
#include "geometry/circles.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/lines.h"
#include "geometry/construction_lines.h"
#include "geometry/segment_band.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/point_markers.h"
#include "select/value_rows.h"
#include "state/constants.h"
#include "state/pen_set.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kEscToUndo = "取り消しは[Esc]キーで。";

// The reference line of the parallel and perpendicular commands: the first picked line.
std::int32_t reference_line(const Form1& f) {
  if (f.Senhozon[0] != 0) return f.Senhozon[0];
  return f.ZukeiShurui == ZukeiShurui::Perpendicular ? f.Senhozon2[0] : 0;
}

}  // namespace

bool figure_x_row(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Vertical:  // vertical construction line at the typed x
      Joutai3Kakutei(f);
      f.PenX1 = f.PenX2 = v;
      f.PenY1 = kFar;
      f.PenY2 = -kFar;
      f.MugenSenFlag = MugenSenFlag::Construction;
      SenStock(f);
      TextxSet(f);
      break;
    case ZukeiShurui::AngleLine:
    case ZukeiShurui::Line:
    case ZukeiShurui::Circle:
    case ZukeiShurui::Segment:
    case ZukeiShurui::Point:
    case ZukeiShurui::Parallel:
    case ZukeiShurui::Perpendicular:
    case ZukeiShurui::Rectangle:
    case ZukeiShurui::Slot:
    case ZukeiShurui::LobsterBack:
      Joutai3Kakutei(f);
      TextySet(f);
      break;
    case ZukeiShurui::Ellipse:  // the ellipse centre's x
      Joutai3Kakutei(f);
      f.IdouDX = v;
      TextySet(f);
      break;
    case ZukeiShurui::Flange:  // flange: the hole diameter, once the centre is marked
      if (f.BatuTenFlag[0] != BatuTenFlag::InUse) {
        show(f.Textx, std::string());
        prompt(f, "フランジ中心点をクリックせよ");
        return true;
      }
      if (v > 0) {
        f.PenR = v / 2;
        TextySet(f);
        prompt(f, "穴の数を打て。");
      }
      break;
    case ZukeiShurui::Grid:  // grid array: the count along x
      if (v == 1) {
        show(f.Texty, std::string("0"));
        TextkSet(f);
        prompt(f, "傾きを打て");
      } else if (v > 1) {
        TextySet(f);
        prompt(f, "ｘ方向のピッチを打て");
      } else {
        TextxSet(f);
        prompt(f, "ｘ方向の数を打て");
      }
      break;
    case ZukeiShurui::LineJoin: TextxSet(f); break;
    default: break;  // the other figures take no x value
  }
  return false;
}

bool figure_y_row(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Horizontal: {  // horizontal construction line at the typed y
      Joutai3Kakutei(f);
      f.PenX1 = -kFar;
      f.PenY1 = typed_y(f);
      f.PenX2 = kFar;
      f.PenY2 = f.PenY1;
      f.SenKakudo = 0;
      f.SenSeppen = f.PenY1;
      f.MugenSenFlag = MugenSenFlag::Construction;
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
    case ZukeiShurui::Line: return straight_line_y_row(f);
    case ZukeiShurui::Circle: return circle_y_row(f);
    case ZukeiShurui::Segment: return segment_y_row(f);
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
    default: break;  // the other figures take no y value
  }
  return false;
}

void figure_y2_row(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Line:  // the construction line through the two typed points
      set_pen_line(f, number(f.Textx), number(f.Texty), number(f.Textx2), number(f.Texty2));
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      MugenSenStock(f);
      TextxSet(f);
      prompt(f, kEscToUndo);
      return;
    case ZukeiShurui::Circle:  // the second point of the circle
      BatuTenStock(f, number(f.Textx2), number(f.Texty2));
      Textx3Set(f);
      break;
    case ZukeiShurui::Segment: {  // the segment to the end given relative to the start
      GomuSenOwari(f, f.PenX2, f.PenY2);
      f.PenX1 = number(f.Textx);
      f.PenY1 = number(f.Texty);
      const double ex = f.PenX1 + number(f.Textx2);
      const double ey = f.PenY1 + number(f.Texty2);
      f.PenX2 = ex;
      f.PenY2 = ey;
      SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
      SenbunStock(f);
      // The end is the start of the next segment.
      show(f.Textx, ex);
      show(f.Texty, ey);
      TextxSet(f);
      prompt(f, kEscToUndo);
      return;
    }
    case ZukeiShurui::Ellipse:
      f.DaenTanjiku = number(f.Texty2);
      TextbunSet(f);
      prompt(f, "分割数(200以下)を打て。");
      return;
    case ZukeiShurui::Rectangle: {
      const double x = number(f.Textx), y = number(f.Texty);
      double x1 = x, y1 = y, x2 = x + number(f.Textx2), y2 = y + number(f.Texty2);
      ShikakuStock(f, x1, y1, x2, y2);
      TextxSet(f);
      prompt(f, kEscToUndo);
      return;
    }
    case ZukeiShurui::Slot: {
      const double cx = f.BatuTenX[0], cy = f.BatuTenY[0];
      const double w = number(f.Textx2), h = number(f.Texty2);
      double x1 = cx - w / 2, y1 = cy + h / 2, x2 = cx + w / 2, y2 = cy - h / 2;
      NagaanaStock(f, x1, y1, x2, y2);
      BatuTenClear(f);
      TextxSet(f);
      prompt(f, kEscToUndo);
      return;
    }
    case ZukeiShurui::Grid:
      if (v != 0) {
        prompt(f, kEscToUndo);
        ZukeiHairetsu(f);
      } else {
        Texty2Set(f);
      }
      return;
    default: break;  // the other figures take no second y value
  }
}

// Returns true when the chain ends here.
bool figure_x2_row(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::AngleLine:  // the length of the angle line
      f.MugenSenFlag = MugenSenFlag::Ordinary;
      if (f.KrickJoutai == KrickJoutai::PointHeld) {
        NagasaSenStock(f);
      } else if (f.EnKouhoKazu != 0) {
        f.EnKouhoBangou = f.EnKouho[0];
        SessenNagasaSen(f);
      } else {
        break;
      }
      TextkSet(f);
      prompt(f, kEscToUndo);
      return true;
    case ZukeiShurui::Line:
    case ZukeiShurui::Circle:
    case ZukeiShurui::Segment:
    case ZukeiShurui::Arc:
    case ZukeiShurui::Rectangle: Texty2Set(f); return true;
    case ZukeiShurui::Ellipse:
      f.DaenChoujiku = number(f.Textx2);
      Texty2Set(f);
      prompt(f, "短軸の長さを打て");
      return true;
    case ZukeiShurui::Slot:
      if (v <= 0) {
        Textx2Set(f);
        prompt(f, "＋の数値を打て");
      } else {
        Texty2Set(f);
        prompt(f, "yの長さを打て。");
      }
      return true;
    case ZukeiShurui::Flange:
      if (v > 0) {
        f.FrangiPCD = v;
        FrangiAnaStock(f);
        prompt(f, kEscToUndo);
      }
      BatuTenClear(f);
      return true;
    case ZukeiShurui::Grid:
      if (v == 1) {
        prompt(f, "図形の配列をした");
        show(f.Texty2, std::string("0"));
        ZukeiHairetsu(f);
        TextxSet(f);
      } else if (v > 1) {
        Texty2Set(f);
        prompt(f, "Ｙ方向のピッチを打て　");
      } else {
        Textx2Set(f);
      }
      return true;
    case ZukeiShurui::LobsterBack:
      TextxSet(f);
      prompt(f, "二つの線分を左マウスでそれぞれクリックせよ");
      break;
    default: break;  // the other figures take no second x value
  }
  return false;
}

namespace {

// The typed angle of the figure; the x2 box takes the next value.
void figure_angle_then_x2(Form1& f, const char* next) {
  f.ZukeiKakudo = number(f.textk);
  Textx2Set(f);
  prompt(f, next);
}

}  // namespace

void figure_angle_row(Form1& f, double v) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::AngleLine: angle_line_direction(f, v); break;
    case ZukeiShurui::Ellipse: figure_angle_then_x2(f, "長軸の長さを打て"); break;
    case ZukeiShurui::Flange: figure_angle_then_x2(f, "ピッチ円直径を打て。"); break;
    case ZukeiShurui::Grid: figure_angle_then_x2(f, "Yの数を打て"); break;
    case ZukeiShurui::PlacedRectangle:
      TextxSet(f);
      prompt(f,
             "パターン-1:x=max,y=max 2:x=max,y=min 3:x=min,y=max 4:x=max,y=max 5:x=min,y=min "
             "6:x=min,y=min");
      break;
    case ZukeiShurui::LobsterBack: Textx2Set(f); break;
    default: break;  // the other figures take no angle
  }
}

}  // namespace vn
