// Enter in the second and third point boxes: the second and third point of a figure, the size
// of a rectangle or slot, the pitch-circle diameter of a flange, the counts and pitch of a grid
// array, the axes of an ellipse; the y2 box is a colour picker in the text commands.
#include <cmath>
#include <string>

#include "annotate/commands/text.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "geometry/segment_band.h"
#include "geometry/circles.h"
#include "geometry/construction_lines.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "input/value_keys.h"
#include "input/value_keys_common.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kEscToUndo = "取り消しは[Esc]キーで。";

bool colour_picking(const Form1& f) {
  return f.SunpouShurui == SunpouShurui::LeaderText || f.MojiMode == MojiMode::Text;
}

void y2_chain(Form1& f) {
  const double v = value(f);
  if (f.NestMode != NestMode::None) {
    if (v <= 1 || v >= 5) show(f.Texty2, std::string("1"));
    f.NestHaichi = ToByte(number(f.Texty2));
    TextxSet(f);
    return;
  }
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Line:  // the construction line through the two typed points
      f.PenX1 = number(f.Textx);
      f.PenY1 = number(f.Texty);
      f.PenX2 = number(f.Textx2);
      f.PenY2 = number(f.Texty2);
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
    default: break;
  }
}

void texty2_key(Form1& f, int& key) {
  if (f.Texty2 != nullptr) {
    const bool enter = enter_pressed(f.Texty2, key);
    if (!enter && key == 0) return;
    if (enter) key = kKeyReturn;  // the colour picker tests Enter itself
  }
  if (colour_picking(f) && key != kKeyReturn) {
    text_colour_key(f, key);
    return;
  }
  if (colour_picking(f)) {
    text_colour_enter(f, key);
    return;
  }
  if (key == ',') key = 0;
  if (key != kKeyReturn) return;
  key = 0;
  if (!evaluate(f, f.Texty2)) RaiseError(kErrTypeMismatch);
  y2_chain(f);
}

}  // namespace

void Textx2_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textx2, key)) return;
  if (!evaluate(f, f.Textx2)) return;
  const double v = value(f);
  if (f.NestMode != NestMode::None) {
    if (std::fabs(v) < 1) show(f.Textx2, std::string("1"));
    Texty2Set(f);
  }
  switch (f.ZukeiShurui) {
    case ZukeiShurui::AngleLine:  // the length of the angle line
      f.MugenSenFlag = 0;
      if (f.KrickJoutai == 1) {
        NagasaSenStock(f);
      } else if (f.EnKouhoKazu != 0) {
        f.EnKouhoBangou = f.EnKouho[0];
        SessenNagasaSen(f);
      } else {
        break;
      }
      TextkSet(f);
      prompt(f, kEscToUndo);
      return;
    case ZukeiShurui::Line:
    case ZukeiShurui::Circle:
    case ZukeiShurui::Segment:
    case ZukeiShurui::Arc:
    case ZukeiShurui::Rectangle: Texty2Set(f); return;
    case ZukeiShurui::Ellipse:
      f.DaenChoujiku = number(f.Textx2);
      Texty2Set(f);
      prompt(f, "短軸の長さを打て");
      return;
    case ZukeiShurui::Slot:
      if (v <= 0) {
        Textx2Set(f);
        prompt(f, "＋の数値を打て");
      } else {
        Texty2Set(f);
        prompt(f, "yの長さを打て。");
      }
      return;
    case ZukeiShurui::Flange:
      if (v > 0) {
        f.FrangiPCD = v;
        FrangiAnaStock(f);
        prompt(f, kEscToUndo);
      }
      BatuTenClear(f);
      return;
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
      return;
    case ZukeiShurui::LobsterBack:
      TextxSet(f);
      prompt(f, "二つの線分を左マウスでそれぞれクリックせよ");
      break;
    default: break;
  }
  if (f.MojiMode == MojiMode::Text) {
    if (text_y2_row(f)) return;
  }
}

void Texty2_KeyPress(Form1& f, int& key) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { texty2_key(f, key); });
}

void Textx3_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Textx3, key)) return;
  if (!evaluate(f, f.Textx3)) return;
  if (f.ZukeiShurui == ZukeiShurui::Circle || f.ZukeiShurui == ZukeiShurui::Segment) Texty3Set(f);
}

void Texty3_KeyPress(Form1& f, int& key) {
  if (!enter_pressed(f.Texty3, key)) return;
  if (!evaluate(f, f.Texty3)) return;
  if (f.ZukeiShurui == ZukeiShurui::Circle) {
    // The third point: the circle through the three marked points.
    const double x = number(f.Textx3), y = number(f.Texty3);
    BatuTenStock(f, x, y);
    SantenEn(f, x, y);
  }
}

}  // namespace vn
