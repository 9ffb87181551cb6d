#include "edit/commands/trim.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/assert.h"
#include "state/form1.h"
#include "select/dimension_lists.h"
#include "base/numeric.h"
#include "edit/corner_pieces.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/band_pen.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/intersections.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/snap.h"
#include "select/value_rows.h"
#include "select/window_select.h"

namespace vn {

// ---- Arming

namespace {

struct TrimArming {
  std::int16_t kind;
  bool adds_to_selection;  // the command picks with frames as well: HaniSentak 1
  Arming arming;
};

// What each trim shows when its button is armed.
constexpr TrimArming kTrimArmings[] = {
    {SyuseiShurui::Cut, false, {{}, 0.32, "カットする線又は円を左マウスでクリックせよ。"}},
    {SyuseiShurui::BreakAtCrossing,
     true,
     {{},
      0.32,
      "カットする図形を左マウスで選択するか、中マウスで白線を表示して交差する線を選択せよ"
      "。（円は左マウスで選択するのみ）"}},
    {SyuseiShurui::LineLength,
     true,
     {{{&Form1::Textx, &Form1::lblx, "修正長"}},
      0.32,
      "長さを変えたい線、円を左マウスでクリックするか、枠で囲め、任意の位置を中マウスでク"
      "リックするか、交差する線又は円を左マウスでクリックせよ\r\n"
      "修正長さ又は修正角度を打て",
      TextxSet}},
    {SyuseiShurui::PartialDelete,
     true,
     {{},
      0.32,
      "線又は円の切り取りたい部分を左マウスでクリックするか、中マウスで白線を交差させよ。"}},
    {SyuseiShurui::Stretch,
     true,
     {{{&Form1::Textx, &Form1::lblx, "x移動量"}, {&Form1::Texty, &Form1::lbly, "y移動量"}},
      0.32,
      "ストレッチしたい図の部分を中央マウスを用いて枠で囲み選択せよ。そしてテキストに移動"
      "量を打て。"}},
};

void arm_trim(Form1& f, std::int16_t kind) {
  const TrimArming& row = ArmKind(f, f.SyuseiShurui, kTrimArmings, kind);
  if (row.adds_to_selection) f.HaniSentak = HaniSentak::Inside;
  ShowArming(f, row.arming);
}

}  // namespace

void OptTencut_GotFocus(Form1& f) { arm_trim(f, SyuseiShurui::Cut); }
void Optsencut_GotFocus(Form1& f) { arm_trim(f, SyuseiShurui::BreakAtCrossing); }
void Optsensyusei_GotFocus(Form1& f) { arm_trim(f, SyuseiShurui::LineLength); }
void OptBubunsakujo_GotFocus(Form1& f) { arm_trim(f, SyuseiShurui::PartialDelete); }
void Optstrech_GotFocus(Form1& f) { arm_trim(f, SyuseiShurui::Stretch); }

// ---- Canvas press

namespace {

bool first_pick(const Form1& f) { return f.Senhozon2[0] == 0 && f.Enhozon2[0] == 0; }

void take_under_click(Form1& f, const MouseDownPress& p) {
  SenSentak(f, p.X, p.Y);
  Senhozon2Stock(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  Enhozon2Stock(f, p.X, p.Y);
}

// Erases what the previous change replaced.
void end_previous_change(Form1& f, bool clear_picked) {
  if (f.SenKesuMode == SenKesuMode::Erase || f.EnKesuMode == EnKesuMode::Erase) {
    Senhozon2Clear(f);
    Enhozon2Clear(f);
    f.KousaSenKazu = 0;
    f.KousaEnKazu = 0;
    if (!clear_picked) {
      SenhozonClear(f);
      EnhozonClear(f);
    }
  }
  if (clear_picked) {
    SenhozonClear(f);
    EnhozonClear(f);
  }
}

StepFlow cut_at_crossings(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  BatuTenClear(f);
  if (p.Button != kLeftButton) return StepFlow::kGoOn;
  if (first_pick(f)) {
    take_under_click(f, p);
    value_keys::prompt(f, f.SenKouhoKazu == 1 || f.EnKouhoKazu == 1 ? "次にカット位置の円線を選べ"
                                                                    : "カットしたい円か線を選べ");
    SenhozonReset(f);
    EnhozonReset(f);
    return StepFlow::kEnd;
  }
  f.TenKensakuBangou[0] = 0;
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  TenKensaku(f, p.X, p.Y);
  const bool on_point = f.TenKensakuBangou[0] != 0;
  if (!on_point && f.SenKouhoKazu == 0 && f.EnKouhoKazu == 0) {
    value_keys::prompt(f, "正確にクリックせよ！");
    return StepFlow::kEnd;
  }
  if (f.Senhozon2[0] != 0) {
    if (on_point) {
      f.SenKesuMode = SenKesuMode::Erase;
      f.Senhozon[0] = f.Senhozon2[0];
      f.Groopkk = f.Senhozon2[0];
      BatuTenClear(f);
      SenTenSetsudan(f, f.TenKensakuX[0], f.TenKensakuY[0], f.Groopkk);
      Senhozon2Reset(f);
      value_keys::prompt(f, "点で線を切った");
      return StepFlow::kGoOn;
    }
    if (f.SenKouhoKazu > 0) SenSenSetsudan(f);
    else EnSenSetsudan(f);
    f.SyuseiDankai = SyuseiDankai::NothingPicked;
    return StepFlow::kEnd;
  }
  if (f.SenKouhoKazu > 0) {
    if (EnKoutenCut(f, p.X, p.Y)) value_keys::prompt(f, "線で円を切った");
  } else if (f.EnKouhoKazu > 0 && on_point) {
    const std::int32_t c = f.Enhozon2[0];
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    EnhozonClear(f);
    f.EnKesuMode = EnKesuMode::Erase;
    f.Enhozon[0] = c;
    EnhozonWhite(f);
    f.TaishouEn = c;
    EnTenCut(f, px, py, c);
    Enhozon2Reset(f);
    value_keys::prompt(f, "円を点で切った");
  } else if (f.EnKouhoKazu > 0) {
    if (EnKoutenCut(f, p.X, p.Y)) value_keys::prompt(f, "円で円を切った");
  }
  return StepFlow::kEnd;
}

void cut_at_point(Form1& f, MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  SenhozonClear(f);
  Senhozon2Reset(f);
  EnhozonClear(f);
  Enhozon2Reset(f);
  take_under_click(f, p);
  if (f.Senhozon[0] != 0) {
    f.SenKesuMode = SenKesuMode::Erase;
    SenhozonWhite(f);
    f.Groopkk = f.Senhozon[0];
    BatuTenClear(f);
    SenTenSetsudan(f, p.X, p.Y, f.Groopkk);
    value_keys::prompt(f, "線を切った");
  } else if (f.Enhozon[0] != 0) {
    f.EnKesuMode = EnKesuMode::Erase;
    EnhozonWhite(f);
    f.TaishouEn = f.Enhozon[0];
    EnTenCut(f, p.X, p.Y, f.TaishouEn);
    value_keys::prompt(f, "円を切った");
  }
}

void show_box(Label* l, TextBox* t, bool visible) {
  l->SetVisible(visible);
  t->SetVisible(visible);
}

// The first pick of the length change and the partial delete: the line under the click goes
// into the second line list in the pick colour, the circle into the second circle list.
void first_trim_pick(Form1& f, const MouseDownPress& p) {
  SenSentak(f, p.X, p.Y);
  Senhozon2Stock(f, p.X, p.Y);
  Senhozon2SentakIro(f);
  EnSentak(f, p.X, p.Y);
  Enhozon2Stock(f, p.X, p.Y);
}

// After the first pick: the picked circles shown, the first lists forgotten, one crossing each.
void first_pick_settled(Form1& f) {
  Enhozon2SentakIro(f);
  SenhozonReset(f);
  EnhozonReset(f);
  f.KousaSenKazu = 1;
  f.KousaEnKazu = 1;
}

void length_change(Form1& f, MouseDownPress& p) {
  end_previous_change(f, true);
  if (p.Button == kLeftButton && first_pick(f)) {
    first_trim_pick(f, p);
    const bool line = f.SenKouhoKazu > 0 && f.SenKouho[0] > 0;
    const bool circle = !line && f.EnKouhoKazu > 0 && f.EnKouho[0] > 0;
    if (line) {
      const std::int32_t n = f.SenKouho[0];
      SetLabelCaption(f.lblx, "修正長");
      f.Textx->SetText(
          ThousandthsText(std::hypot(f.SenX1[n] - f.SenX2[n], f.SenY1[n] - f.SenY2[n])));
      show_box(f.lbly, f.Texty, false);
    } else if (circle) {
      const std::int32_t c = f.EnKouho[0];
      double a = f.EnShuuryouKaku[c] - f.EnKaishiKaku[c];
      if (a < 0) a += 360;
      SetLabelCaption(f.lblx, "修正角");
      f.Textx->SetText(ThousandthsText(a));
      SetLabelCaption(f.lbly, "弧長");
      show_box(f.lbly, f.Texty, true);
      f.Texty->SetText(ThousandthsText(Radians(a * f.EnR[c])));
    }
    TextxSet(f);
    if (line || circle) f.SyuseiDankai = SyuseiDankai::FirstPicked;
    first_pick_settled(f);
  } else if (p.Button == kLeftButton) {
    SenchouShuseiSentaku(f, p.X, p.Y);
  } else if (p.Button == kMiddleButton) {
    if (f.Senhozon2[0] != 0) SenchouShuseiTen(f, p.X, p.Y);
    else if (f.Enhozon2[0] != 0) EnkoShuseiTen(f, p.X, p.Y);
    f.SyuseiDankai = SyuseiDankai::NothingPicked;
  } else if (p.Button == kRightButton) {
    if (f.Senhozon2[0] != 0) SenchouShusei(f);
    else if (f.Enhozon2[0] != 0) EnkoShusei(f);
    f.SyuseiDankai = SyuseiDankai::NothingPicked;
  }
}

void partial_delete(Form1& f, MouseDownPress& p) {
  end_previous_change(f, false);
  if (p.Button == kLeftButton && first_pick(f)) {
    first_trim_pick(f, p);
    if (f.SenKouho[0] > 0 || f.EnKouho[0] > 0) f.SyuseiDankai = SyuseiDankai::FirstPicked;
    first_pick_settled(f);
    if (f.Senhozon2[0] != 0 || f.Enhozon2[0] != 0)
      value_keys::prompt(f, "トリムする位置の図形又は中央マウスで点を選べ");
  } else if (p.Button == kLeftButton) {
    BubunSakujoSentaku(f, p.X, p.Y);
  } else if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    BubunSakujoSentaku(f, p.X, p.Y);
  }
}

// The stretch by (dx, dy): the marked entities move, the picked line ends and the dimensions
// follow.
void stretch_by(Form1& f, double dx, double dy) {
  HeikouIdou(f, dx, dy);
  StrechSen(f, dx, dy);
  StrechSunpou(f, dx, dy);
}

void stretch(Form1& f, MouseDownPress& p) {
  if (p.Button != kRightButton) return;
  const double dx = BoxNumber(f.Textx), dy = BoxNumber(f.Texty);
  if (dx != 0 || dy != 0) {
    f.SenKesuMode = SenKesuMode::Erase;
    SenhozonWhite(f);
    f.EnKesuMode = EnKesuMode::Erase;
    EnhozonWhite(f);
    f.TenKesuMode = TenKesuMode::Erase;
    TenhozonWhite(f);
    stretch_by(f, dx, dy);
  }
  TextxSet(f);
}

}  // namespace

StepFlow cut_trim_block(Form1& f, MouseDownPress& p) {
  switch (f.SyuseiShurui) {
    case SyuseiShurui::BreakAtCrossing: return cut_at_crossings(f, p);
    case SyuseiShurui::Cut: cut_at_point(f, p); break;
    case SyuseiShurui::LineLength: length_change(f, p); break;
    case SyuseiShurui::PartialDelete: partial_delete(f, p); break;
    case SyuseiShurui::Stretch: stretch(f, p); break;
    default: VN_ASSERT(false, "a trim kind outside break-at-crossing to stretch");
  }
  return StepFlow::kGoOn;
}

// ---- Move and release

void stretch_pan(Form1& f) {
  zukeibackcolorreset(f);
  f.Optclear->SetFocus();
}

void trim_fence_move(Form1& f, float x, float y) {
  BandDrawMode(f, kDrawModeNotMergePen);
  BandLine(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  f.PenX2 = x;
  f.PenY2 = y;
  BandLine(f, f.WakuKaishiX, f.WakuKaishiY, x, y);
  f.KousaSenKazu = 0;
  f.KousaEnKazu = 0;
}

void trim_fence_end(Form1& f) {
  if (f.SyuseiShurui == SyuseiShurui::BreakAtCrossing) {
    SenhozonClear(f);
    EnhozonClear(f);
  }
  BandLine(f, f.WakuKaishiX, f.WakuKaishiY, f.PenX2, f.PenY2);
  f.GomuMode = GomuMode::None;
  BandDrawMode(f, kDrawModeCopyPen);
  value_keys::prompt(f, "選択した線と交差する線を選べ");
}

void stretch_frame_end(Form1& f, float x, float y) {
  Joutai2Kakutei(f);
  Senhozon2Clear(f);
  f.SenKesuMode = SenKesuMode::Erase;
  SenhozonClear(f);
  EnhozonClear(f);
  TenhozonClear(f);
  WakuNaiSentakSet(f, x, y);
  WakuSentak(f, x, y);
  TextxSet(f);
}

// ---- Value rows

void line_length_x_row(Form1& f) {
  // The picked lines change their length by the typed amount.
  SenchouShusei(f);
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
}

void arc_length_x_row(Form1& f, double v) {
  // The arc length the typed angle gives on the picked arc, offered in the y box.
  const double r = f.EnR[f.Enhozon2[0]];
  value_keys::show(f.Texty, FormatGeneral(std::floor(RadiansDividedFirst(v * r) * 1000000) / 1000000));
  TextySet(f);
  value_keys::prompt(f,
                     "修正角度で円弧を修正する場合は其のまま[Enter]キーをクリックせよ｡ \r\n"
                     "円弧の長さを修正する場合は円弧の長さを打ち込め");
}

void arc_length_y_row(Form1& f, double v) {
  // The typed arc length becomes the arc angle in degrees (five decimals) for the change.
  const double r = f.EnR[f.Enhozon2[0]];
  if (r > 0) {
    value_keys::show(f.Textx, std::floor(Degrees(v) / r * 100000 + 0.5) / 100000);
    EnkoShusei(f);
  }
  TextxSet(f);
}

void stretch_x_row(Form1& f) {
  value_keys::show(f.Texty, std::string("0"));
  TextySet(f);
}

void stretch_y_row(Form1& f) {
  // The typed point is the stretch's displacement.
  stretch_by(f, value_keys::typed_x(f), value_keys::typed_y(f));
}

// ---- Esc

void trim_esc(Form1& f) {
  f.SenKesuMode = SenKesuMode::Keep;
  f.EnKesuMode = EnKesuMode::Keep;
  f.TenKesuMode = TenKesuMode::Keep;
  En3Kesu(f);
  Sen3Kesu(f);
  Ten3Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
  TenhozonClear(f);
  Senhozon2Clear(f);
  Enhozon2Clear(f);
  Sunpou3Kesu(f);
  Sunpou3Clear(f);
  f.Sunpou2Hyouji = 0;
  f.Sunpou3Hyouji = 0;
  if (f.SyuseiShurui == SyuseiShurui::BreakAtCrossing) BatuTenClear(f);
}

// ---- Command reset

void trim_reset(Form1& f) {
  f.SyuseiShurui = SyuseiShurui::None;
  f.SyuseiDankai = SyuseiDankai::NothingPicked;
  f.KousaSenKazu = 0;
  f.KousaEnKazu = 0;
}

}  // namespace vn
