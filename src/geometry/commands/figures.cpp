#include "geometry/commands/figures.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "state/form1.h"
#include "select/value_rows.h"
#include "interaction/arming_steps.h"
#include "interaction/box_arming.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "geometry/segment_band.h"
#include "select/marked_sets.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/canvas_press.h"
#include "select/snap.h"
#include "edit/join.h"
#include "geometry/curves.h"
#include "geometry/ellipse.h"
#include "geometry/point_division.h"
#include "geometry/point_link.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "solid/pattern_rectangle.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr const char* kNextCorner = "次の点をクリックせよ。又はテキストにxの長さとyの長さを打て。";
constexpr const char* kAskSlotSize = "xの長さとyの長さを打て";
constexpr const char* kAskHoleDiameter = "穴の直径を打て。";

void ellipse_press(Form1& f, const MouseDownPress& p) {
  DaenClick(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
            p.Button == kMiddleButton);
}

void point_division_press(Form1& f, const MouseDownPress& p) {
  if (f.SenKouhoKazu == 0 && f.EnKouhoKazu == 0) {
    SenSentak(f, p.X, p.Y);
    EnSentak(f, p.X, p.Y);
    TextbunSet(f);
    return;
  }
  if (p.Button != kRightButton) return;
  if (f.Senhozon[0] > 0) {
    SenTenBunkatsu(f);
  } else if (f.Enhozon[0] > 0) {
    EnTenBunkatsu(f);
  }
}

// The first corner of the rectangle at (x, y).
void rectangle_first_corner(Form1& f, double x, double y, const std::string& text) {
  BatuTenStock(f, x, y);
  value_keys::show(f.Textx, x);
  value_keys::show(f.Texty, y);
  Textx2Set(f);
  prompt(f, text);
}

// The rectangle from the first marked corner to (x, y).
void rectangle_to(Form1& f, double x, double y) {
  double x1 = f.BatuTenX[0], y1 = f.BatuTenY[0];
  ShikakuStock(f, x1, y1, x, y);
}

void rectangle_press(Form1& f, const MouseDownPress& p) {
  const bool marked = f.BatuTenFlag[0] == BatuTenFlag::InUse;
  if (p.Button == kMiddleButton) {
    if (!marked) {
      rectangle_first_corner(f, p.X, p.Y, kNextCorner);
    } else {
      rectangle_to(f, p.X, p.Y);
      prompt(f, "");
    }
    return;
  }
  if (p.Button != kLeftButton) return;
  double sx = 0, sy = 0;
  if (!TakeSingleSnap(f, p, sx, sy)) return;
  if (marked) {
    rectangle_to(f, sx, sy);
    BatuTenClear(f);
    prompt(f, "四角の始点を打て。");
  } else {
    rectangle_first_corner(
        f, sx, sy, std::string(kNextCorner) + "F5をクリックすると始点が四角の中心点となる。");
  }
}

void slot_centre(Form1& f, double x, double y) {
  BatuTenClear(f);
  BatuTenStock(f, x, y);
  Textx2Set(f);
  prompt(f, kAskSlotSize);
}

void slot_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kMiddleButton) {
    slot_centre(f, p.X, p.Y);
    return;
  }
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    if (TakeSingleSnap(f, p, sx, sy)) slot_centre(f, sx, sy);
    return;
  }
  if (p.Button != kRightButton) return;
  const double w = BoxNumber(f.Textx2);
  const double h = BoxNumber(f.Texty2);
  if (w != 0 && h != 0) {
    const double x0 = f.BatuTenX[0], y0 = f.BatuTenY[0];
    double x1 = x0 - w / 2, y1 = y0 + h / 2, x2 = x0 + w / 2, y2 = y0 - h / 2;
    NagaanaStock(f, x1, y1, x2, y2);
    BatuTenClear(f);
    TextxSet(f);
    prompt(f, "");
  } else {
    prompt(f, "０以外の+数値を打て");
    Textx2Set(f);
  }
}

// One more passing point; the counter is 16 bits wide and overflows past 32,767.
void count_passing_point(Form1& f) {
  if (f.TsukatenKazu == INT16_MAX) RaiseError(kErrOverflow);
  ++f.TsukatenKazu;
}

void curve_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    if (!TakeSingleSnap(f, p, sx, sy)) return;
    count_passing_point(f);
    BatuTenStock(f, sx, sy);
  } else if (p.Button == kMiddleButton) {
    count_passing_point(f);
    BatuTenStock(f, p.X, p.Y);
  } else if (p.Button == kRightButton) {
    TsukatenKyokusen(f);
    f.TsukatenKazu = 0;
  }
}

void flange_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton || p.Button == kMiddleButton) {
    double x = 0, y = 0;
    if (!TakePressPoint(f, p, x, y)) return;
    BatuTenStock(f, x, y);
    prompt(f, kAskHoleDiameter);
    TextxSet(f);
    return;
  }
  if (p.Button != kRightButton) return;
  if (BoxNumber(f.Textx2) > 0 && BoxNumber(f.Texty) > 0) {
    prompt(f, "取り消しは[Esc]キーで。");
    f.PenR = BoxNumber(f.Textx) / 2;
    f.ZukeiKakudo = BoxNumber(f.textk);
    f.FrangiPCD = BoxNumber(f.Textx2);
    FrangiAnaStock(f);
    BatuTenClear(f);
  } else {
    TextxSet(f);
  }
}

void grid_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kLeftButton) {
    EnSentak(f, p.X, p.Y);
    SenSentak(f, p.X, p.Y);
    TenKensaku(f, p.X, p.Y);
    if (f.TenKensakuSu == 1) TenhozonStock(f, f.TenKensakuX[0], f.TenKensakuY[0]);
  } else if (p.Button == kRightButton) {
    prompt(f, "Ｘ方向の数を打て");
    TextxSet(f);
  }
}

// Picks the entity under the click afresh, for the commands that trace a chain from it.
void pick_afresh(Form1& f, const MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
}

void enclosing_rectangle_press(Form1& f, const MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  pick_afresh(f, p);
  LoopKrickRenzoku(f);
  if (f.LoopKazu != 0) LoopShikakuKakomi(f);
}

// The candidates of the pattern rectangle at origin (x, y), the first shown.
void pattern_origin(Form1& f, double x, double y) {
  if (f.Pick3DTen.size() < 300) f.Pick3DTen.resize(300, 0.0);
  f.Pick3DTen[0] = x;
  f.Pick3DTen[1] = y;
  // A board too thick for the box leaves its message instead of a candidate.
  if (TenGunIdouKaiten(f)) PaternZukeiPrint(f, ToByte(f.PaternKouhoNo), 1);
  BatuTenClear(f);
}

void pattern_rectangle_press(Form1& f, const MouseDownPress& p) {
  if (p.Button == kRightButton) {
    // The reset stores the candidate shown and ends the command.
    zukeibackcolorreset(f);
    return;
  }
  if (f.PaternKouhoKazu != 0) return;
  if (p.Button == kLeftButton) {
    double sx = 0, sy = 0;
    if (!TakePressPoint(f, p, sx, sy)) return;
    BatuTenStock(f, sx, sy);
    pattern_origin(f, sx, sy);
  } else if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    pattern_origin(f, f.BatuTenX[0], f.BatuTenY[0]);
  }
}

void line_join_press(Form1& f, const MouseDownPress& p) {
  if (p.Button != kLeftButton || BoxNumber(f.Textx) == 0) return;
  pick_afresh(f, p);
  LoopKrickGosaset(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu != 0) SenEnRenketsu(f);
}

}  // namespace

bool figure_kind_press(Form1& f, MouseDownPress& p) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Ellipse: ellipse_press(f, p); break;
    case ZukeiShurui::PointDivide: point_division_press(f, p); break;
    case ZukeiShurui::Rectangle: rectangle_press(f, p); break;
    case ZukeiShurui::Slot: slot_press(f, p); break;
    case ZukeiShurui::Spline: curve_press(f, p); break;
    case ZukeiShurui::Flange: flange_press(f, p); break;
    case ZukeiShurui::Grid: grid_press(f, p); break;
    case ZukeiShurui::EncloseRectangle: enclosing_rectangle_press(f, p); break;
    case ZukeiShurui::PlacedRectangle: pattern_rectangle_press(f, p); break;
    case ZukeiShurui::LineJoin: line_join_press(f, p); break;
    default: return false;
  }
  return true;
}

// ---- Arming

void Optdaen_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "中心x"},
            {&Form1::Texty, &Form1::lbly, "中心y"},
            {&Form1::Textx2, &Form1::Lblx2, "長軸長さ"},
            {&Form1::Texty2, &Form1::Lbly2, "短軸長さ"},
            {&Form1::textk, &Form1::lblk, "長軸傾き"},
            {&Form1::Textbun, &Form1::lblxx, nullptr, "48"}},
           0.125,
           "中心点を選ベ。そして、ｘ軸とｙ軸の楕円交点を左マウスクリックか、テキストに長さを打て。",
           TextxSet);
  f.ZukeiShurui = ZukeiShurui::Ellipse;
}

void OptTenbunkatu_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textbun, &Form1::lblxx}}, 0.125, "線、円を選択して分割数を打て",
           TextbunSet);
  f.ZukeiShurui = ZukeiShurui::PointDivide;
}

namespace {

// The rectangle and the slot: a start point from 0,0 and the two lengths.
void start_and_lengths_arm(Form1& f, const char* x_length, const char* y_length,
                           const char* prompt) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "x座標", "0"},
            {&Form1::Texty, &Form1::lbly, "y座標", "0"},
            {&Form1::Textx2, &Form1::Lblx2, x_length},
            {&Form1::Texty2, &Form1::Lbly2, y_length}},
           0.22, prompt, TextxSet);
}

}  // namespace

void Optshikaku_GotFocus(Form1& f) {
  start_and_lengths_arm(
      f, "xの長さ", "yの長さ",
      "テキストに始点の座標を打つか、マウスで始点をクリックせよ。 "
      "F5を押したら始点が四角形の中心となる。再度押すと解消する。(F12はクリック線に平行な四角)");
  f.ZukeiShurui = ZukeiShurui::Rectangle;
}

void Optnagaana_GotFocus(Form1& f) {
  start_and_lengths_arm(f, "x長さ", "y長さ",
                        "マウスで長穴の中心点をクリックするか、テキストボックスに座標を打て");
  f.ZukeiShurui = ZukeiShurui::Slot;
}

void Optpoli_GotFocus(Form1& f) {
  ArmBoxes(f, {{&Form1::Textx, &Form1::lblx, "種類", "1"}}, 0.3,
           "1-通過sp  2-ベーゼ曲線  3-制御sp  4-y1価通過sp  5-y1価ラグランジュ補間\r\n"
           "マウスで三点以上クリックして[Enter]キー又は右マウスを押せ。",
           TextxSet);
  f.ZukeiShurui = ZukeiShurui::Spline;
  f.TsukatenKazu = 0;
}

void Optfrangi_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "穴直径"},
            {&Form1::Texty, &Form1::lbly, "穴の数"},
            {&Form1::textk, &Form1::lblk, " 始角度"},
            {&Form1::Textx2, &Form1::Lblx2, "  PCD"}},
           0.22, "左、中マウスで中心点をクリックしてからキーボードでテキストに値を打て。 ");
  f.ZukeiShurui = ZukeiShurui::Flange;
}

void Optkoushi_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "x数"},
            {&Form1::Texty, &Form1::lbly, "xピッチ"},
            {&Form1::textk, &Form1::lblk, "傾き"},
            {&Form1::Textx2, &Form1::Lblx2, "y数"},
            {&Form1::Texty2, &Form1::Lbly2, "yピッチ"}},
           0.22, "左マウス、又は中マウスで枠を作り図形を選択して右マウスで決定せよ。 ");
  f.ZukeiShurui = ZukeiShurui::Grid;
  f.IdouMode = IdouMode::RotateCopy;
  ArmPickThenAct(f);
  f.cmdHani->SetBackColor(kArmedButtonColour);
}

void OptBitMap_GotFocus(Form1& f) {
  ArmBoxes(f,
           {{&Form1::Textx, &Form1::lblx, "点処理"},
            {&Form1::Texty, &Form1::lbly, "線 形"},
            {&Form1::textk, &Form1::lblk, "点間隔"}},
           0.32,
           "点処理:  0-角有り  1-線の中点     2-角と線中\r\n"
           "線形  :   1-直線    2-ポリゴン曲線 \r\n"
           "点間隔:    つなぐ事の出来る最大間隔。",
           TextxSet);
  f.TenRenketuMode = true;
}

// Arming by the figure menu.

void enclosing_rectangle_arm(Form1& f) {
  f.ZukeiShurui = ZukeiShurui::EncloseRectangle;
  value_keys::prompt(f, "図形を左クリックすると、最小面積の二点鎖線の四角が現れる。");
}

void pattern_rectangle_arm(Form1& f) {
  f.ZukeiShurui = ZukeiShurui::PlacedRectangle;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "x長さ"},
                {&Form1::Texty, &Form1::lbly, "y長さ"},
                {&Form1::textk, &Form1::lblk, " 厚み"}});
  value_keys::prompt(f, "四角形のx長さ,y長さ,厚みを打ち込んで、原点を左マウスでクリックせよ。");
  TextxSet(f);
}

void lobster_back_arm(Form1& f) {
  f.ZukeiShurui = ZukeiShurui::LobsterBack;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "  分割数"},
                {&Form1::Texty, &Form1::lbly, "  管外径"},
                {&Form1::textk, &Form1::lblk, "   板厚"},
                {&Form1::Textx2, &Form1::Lblx2, "海老管半径"}});
  value_keys::prompt(f,
                     "海老管分割数、管外径、板厚,"
                     "海老管半径を打ち込んで、二つの枝管中心線をを左マウスでクリックせよ");
  TextxSet(f);
}

void line_join_arm(Form1& f) {
  f.ZukeiShurui = ZukeiShurui::LineJoin;
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "最小隙間", "0.01"}});
  value_keys::prompt(f, "最小隙間を打ち込んで、左マウスで線をクリックせよ。");
  TextxSet(f);
}

// ---- Value rows

void point_join_x_row(Form1& f, double v) {
  if (v > 2) show(f.Textx, std::fmod(RoundHalfEven(v), 3.0));
  TextySet(f);
}

// The kind of curve: one digit 1 to 5 replaces the box text.
void curve_kind_key(Form1& f, int& key) {
  if (key >= 32 && (key < '1' || key > '5')) key = 0;
  TextxSet(f);
}

namespace {

// The point processing typed in Textx as a byte; a number outside a byte is no processing.
std::uint8_t point_processing(Form1& f) {
  const double v = RoundHalfEven(number(f.Textx));
  return v >= 0 && v <= 255 ? static_cast<std::uint8_t>(v) : std::uint8_t{255};
}

}  // namespace

void point_join_y_row(Form1& f, double v) {
  double n = v < 1 ? 1 : (v > 2 ? 2 : v);
  show(f.Texty, n);
  f.TenRenketuShori = point_processing(f);
  f.TsukatenKazu = ToInt16(number(f.Texty));
  TextkSet(f);
}

void point_join_angle_row(Form1& f) {
  f.TenRenketuShori = point_processing(f);
  const double form = RoundHalfEven(number(f.Texty));
  f.TsukatenKazu = form >= -32768 && form <= 32767 ? static_cast<std::int16_t>(form) : 0;
  static void (*const kRuns[])(Form1&) = {TenRenketuKado, TenRenketuChuuten,
                                          TenRenketuKadoChuuten};
  // Another processing links nothing, and so nothing is stored.
  if (f.TenRenketuShori <= 2) {
    ShowStatus(f.lblStatus, std::to_string(f.TenRenketuShori) + "番処理中");
    kRuns[f.TenRenketuShori](f);
    if (f.TsukatenKazu == 1) RenketuSenStock(f);
    else RenketuKyokusenStock(f);
  }
  ShowStatus(f.lblStatus, "");
  TextxSet(f);
}

// The division count of an ellipse: a whole multiple of 4 from 8 to 200.
double ellipse_divisions(double typed) {
  double d = RoundHalfEven(typed);
  if (d > 1000) d = 1000;  // far above the limit: only the limit matters
  if (d < -1000) d = -1000;
  d = IntDiv(d, 4) * 4.0;
  if (d > 200) d = 200;
  if (d < 8) d = 8;
  return d;
}

void ellipse_division_row(Form1& f) {
  f.DaenBunkatsu = ellipse_divisions(number(f.Textbun));
  show(f.Textbun, f.DaenBunkatsu);
  f.DaenShuuryouKaku = static_cast<float>(2 * kPi);
  f.DaenKaishiKaku = 0;
  DaenStock(f);
  prompt(f, "");
}

void point_division_row(Form1& f) {
  if (f.Senhozon[0] != 0) {
    SenTenBunkatsu(f);
  } else if (f.Enhozon[0] != 0) {
    EnTenBunkatsu(f);
  }
}

}  // namespace vn
