// The leader text on the canvas: the arrow point, the leader's end (the leader line and its
// arrow head are stored then), and, by the middle button, bends that move the end on. The text
// typed into the text box is placed at the end. A left click that finds no point and no circle
// copies the attributes of the text under it into the text boxes instead.
#include "annotate/commands/leader.h"

#include <cmath>
#include <string>

#include "annotate/commands/text.h"
#include "base/angle_orders.h"
#include "select/dimension_lists.h"
#include "annotate/symbol_weld.h"
#include "annotate/text_entry.h"
#include "annotate/text_pick.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "base/color.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "base/numeric.h"
#include "select/snap.h"
#include "model/construction.h"
#include "interaction/value_focus.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "select/value_rows.h"

namespace vn {

namespace {

using value_keys::prompt;

bool used(const Form1& f, int slot) { return f.BatuTenFlag[slot] == BatuTenFlag::InUse; }

// Adds Q as the next point of the leader; bends only from the middle button.
void add_point(Form1& f, double x, double y, bool middle) {
  if (!used(f, 0)) {
    BatuTenStock(f, x, y);
    prompt(f, "矢印の無いほうの点を打て。");
    return;
  }
  if (!used(f, 1)) {
    BatuTenStock(f, x, y);
    WelYajirushiStock(f);
    prompt(f, "文字をかけ。");
    if (middle) f.Lblfont->SetCaption(f.MainFontName);
    TextxSet(f);
    return;
  }
  if (!middle || used(f, 2)) return;
  BatuTenStock(f, x, y);
  const double ex = f.BatuTenX[1], ey = f.BatuTenY[1];
  const double bx = f.BatuTenX[2], by = f.BatuTenY[2];
  set_pen_line(f, ex, ey, bx, by);
  f.PenSenshu = 0;
  SenStock(f);
  BatuTenClear(f);
  // The bend becomes the leader's end; slot 0 stays free, so the next click starts again.
  f.BatuTenX[0] = ex;
  f.BatuTenY[0] = ey;
  f.BatuTenX[1] = bx;
  f.BatuTenY[1] = by;
  f.BatuTenFlag[1] = BatuTenFlag::InUse;
  prompt(f, "文字をかけ。");
  TextxSet(f);
}

// The attributes of the plain text whose box holds the click, into the text boxes.
void pick_text(Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai != kJoutaiPlain) continue;
    f.MojiX = m.X;
    f.MojiY = m.Y;
    f.MojiTakasa = m.Takasa;
    f.MojiKakudo = static_cast<std::int32_t>(RoundHalfEven(m.Kakudo));
    TenKaiten(f, f.MojiX, f.MojiY, x, y, -f.MojiKakudo);
    const double px = f.KaitenTenX, py = f.KaitenTenY;
    f.MojiText = m.Text;
    // The text's own width, unrounded: a rounded width misses the last part of a narrow text
    // and never picks a small one.
    const double w = MojiByteSu(m.Text) * f.MojiTakasa * 0.5 * m.HabaHi;
    if (f.MojiX < px && px < f.MojiX + w && f.MojiY - f.MojiTakasa < py && py < f.MojiY) {
      SetBoxText(f.TextMoji, m.Text);
      SetBoxText(f.Textx, FormatGeneral(m.Takasa));
      SetBoxText(f.Texty, FormatGeneral(m.HabaHi));
      f.MojiIro = m.Iro;
      MojiIroHyouji(f);
      f.MainFontName = m.Font.empty() ? "ＭＳ Ｐ明朝" : m.Font;
      f.Lblfont->SetCaption(f.MainFontName);
      return;
    }
  }
}

}  // namespace

StepFlow leader_text_block(Form1& f, MouseDownPress& p) {
  Sunpou2Kesu(f);
  EnhozonClear(f);
  SenhozonClear(f);
  if (p.Button == kMiddleButton) {
    add_point(f, p.X, p.Y, true);
  } else if (p.Button == kLeftButton) {
    KrickTenKensaku(f, p.X, p.Y);
    if (f.TenKensakuSu != 0) {
      add_point(f, f.TenKensakuX[0], f.TenKensakuY[0], false);
    } else if (f.EnKouho[0] != 0) {
      const std::int32_t c = f.EnKouho[0];
      const double cx = f.EnCX[c], cy = f.EnCY[c], r = f.EnR[c];
      SenKakudoSeppen(f, cx, cy, p.X, p.Y);
      const double a = RadiansDividedFirst(f.SenKakudo);
      add_point(f, cx + r * std::cos(a), cy + r * std::sin(a), false);
    } else {
      pick_text(f, p.X, p.Y);
    }
  }
  return StepFlow::kGoOn;
}

void OptYajirushi_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SunpouShurui = SunpouShurui::LeaderText;
  show_text_boxes(f, kCyan, "4",
                  "矢印の位置を中、左マウスで画面をクリックした後、更に引き出し線の位置をクリックし"
                  "て、文字を描く\r\n"
                  "溶接記号記入はメニュー[設定]ー[溶接記号]を選択せよ。");
}

bool leader_x_row(Form1& f) {
  // A welding symbol waiting for its text height is placed at the leader with the value.
  if (f.WelKigouMode) {
    WelKigouStock(f);
    return true;
  }
  TextySet(f);
  return true;
}

void leader_y_row(Form1& f) { Texty2Set(f); }

// The text on a horizontal shelf at the end of the leader from marker 0 to marker 1.
void leader_moji_row(Form1& f) {
  f.MojiText = f.TextMoji->Text();
  if (f.MojiText.empty()) {
    TextMojiSet(f);
    return;
  }
  const double h = value_keys::number(f.Textx);
  f.MojiTakasa = h;
  f.MojiFont = f.MainFontName;
  f.MojiIro = typed_text_colour(f);
  f.MojiKakudo = 0;
  const int n = MojiByteSu(f.MojiText);
  const double w = value_keys::number(f.Texty);
  f.MojiHabaHi = w;
  const double x1 = f.BatuTenX[1], y1 = f.BatuTenY[1];
  f.MojiY = y1 + h;
  double x2;
  if (f.BatuTenX[0] > x1) {
    x2 = x1 - (n + 3) * 0.5 * h * w;
    f.MojiX = x2 + h / 2;
  } else {
    x2 = x1 + (n + 2) * 0.5 * h * w;
    f.MojiX = x1;
  }
  f.PenIro = kLeaderIro;
  f.PenSenshu = 0;
  set_pen_line(f, x1, y1, x2, y1);
  SenStock(f);
  JMojiStock(f, 0, f.MojiX, f.MojiY, f.MojiTakasa, f.MojiText);
  BatuTenClear(f);
  TextxSet(f);
}

}  // namespace vn
