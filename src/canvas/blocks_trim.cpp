// The canvas block of the edit commands: cut at crossings, cut at a point, length change,
// partial delete and stretch.
#include <cmath>
#include <string>

#include "state/form1.h"
#include "base/numeric.h"
#include "select/intersections.h"
#include "canvas/mouse_down_blocks.h"
#include "select/snap.h"
#include "edit/corner_pieces.h"
#include "edit/transform.h"
#include "edit/trims.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/point_markers.h"

namespace vn {

namespace {

void set_prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

double rounded3(double v) { return std::floor(v * 1000 + 0.5) / 1000; }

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

BlockFlow cut_at_crossings(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  EnhozonClear(f);
  BatuTenClear(f);
  if (p.Button != kLeftButton) return BlockFlow::kContinue;
  if (first_pick(f)) {
    take_under_click(f, p);
    set_prompt(f, f.SenKouhoKazu == 1 || f.EnKouhoKazu == 1 ? "次にカット位置の円線を選べ"
                                                            : "カットしたい円か線を選べ");
    SenhozonReset(f);
    EnhozonReset(f);
    return BlockFlow::kEndPress;
  }
  f.TenKensakuBangou[0] = 0;
  SenSentak(f, p.X, p.Y);
  EnSentak(f, p.X, p.Y);
  TenKensaku(f, p.X, p.Y);
  const bool on_point = f.TenKensakuBangou[0] != 0;
  if (!on_point && f.SenKouhoKazu == 0 && f.EnKouhoKazu == 0) {
    set_prompt(f, "正確にクリックせよ！");
    return BlockFlow::kEndPress;
  }
  if (f.Senhozon2[0] != 0) {
    if (on_point) {
      f.SenKesuMode = 1;
      f.Senhozon[0] = f.Senhozon2[0];
      f.Groopkk = f.Senhozon2[0];
      BatuTenClear(f);
      SenTenSetsudan(f, f.TenKensakuX[0], f.TenKensakuY[0], f.Groopkk);
      Senhozon2Reset(f);
      set_prompt(f, "点で線を切った");
      return BlockFlow::kContinue;
    }
    if (f.SenKouhoKazu > 0) SenSenSetsudan(f);
    else EnSenSetsudan(f);
    f.SyuseiDankai = 0;
    return BlockFlow::kEndPress;
  }
  if (f.SenKouhoKazu > 0) {
    if (EnKoutenCut(f, p.X, p.Y)) set_prompt(f, "線で円を切った");
  } else if (f.EnKouhoKazu > 0 && on_point) {
    const std::int32_t c = f.Enhozon2[0];
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    EnhozonClear(f);
    f.EnKesuMode = 1;
    f.Enhozon[0] = c;
    EnhozonWhite(f);
    f.TaishouEn = c;
    EnTenCut(f, px, py, c);
    Enhozon2Reset(f);
    set_prompt(f, "円を点で切った");
  } else if (f.EnKouhoKazu > 0) {
    if (EnKoutenCut(f, p.X, p.Y)) set_prompt(f, "円で円を切った");
  }
  return BlockFlow::kEndPress;
}

void cut_at_point(Form1& f, MouseDownPress& p) {
  if (p.Button != kLeftButton) return;
  SenhozonClear(f);
  Senhozon2Reset(f);
  EnhozonClear(f);
  Enhozon2Reset(f);
  take_under_click(f, p);
  if (f.Senhozon[0] != 0) {
    f.SenKesuMode = 1;
    SenhozonWhite(f);
    f.Groopkk = f.Senhozon[0];
    BatuTenClear(f);
    SenTenSetsudan(f, p.X, p.Y, f.Groopkk);
    set_prompt(f, "線を切った");
  } else if (f.Enhozon[0] != 0) {
    f.EnKesuMode = 1;
    EnhozonWhite(f);
    f.TaishouEn = f.Enhozon[0];
    EnTenCut(f, p.X, p.Y, f.TaishouEn);
    set_prompt(f, "円を切った");
  }
}

void show_box(Label* l, TextBox* t, bool visible) {
  if (l) l->SetVisible(visible);
  if (t) t->SetVisible(visible);
}

void length_change(Form1& f, MouseDownPress& p) {
  end_previous_change(f, true);
  if (p.Button == kLeftButton && first_pick(f)) {
    SenSentak(f, p.X, p.Y);
    Senhozon2Stock(f, p.X, p.Y);
    Senhozon2SentakIro(f);
    EnSentak(f, p.X, p.Y);
    Enhozon2Stock(f, p.X, p.Y);
    const bool line = f.SenKouhoKazu > 0 && f.SenKouho[0] > 0;
    const bool circle = !line && f.EnKouhoKazu > 0 && f.EnKouho[0] > 0;
    if (line) {
      const std::int32_t n = f.SenKouho[0];
      if (f.lblx) f.lblx->SetCaption("修正長");
      if (f.Textx)
        f.Textx->SetText(
            FormatGeneral(rounded3(std::hypot(f.SenX1[n] - f.SenX2[n], f.SenY1[n] - f.SenY2[n]))));
      show_box(f.lbly, f.Texty, false);
    } else if (circle) {
      const std::int32_t c = f.EnKouho[0];
      double a = f.EnShuuryouKaku[c] - f.EnKaishiKaku[c];
      if (a < 0) a += 360;
      if (f.lblx) f.lblx->SetCaption("修正角");
      if (f.Textx) f.Textx->SetText(FormatGeneral(rounded3(a)));
      if (f.lbly) f.lbly->SetCaption("弧長");
      show_box(f.lbly, f.Texty, true);
      if (f.Texty) f.Texty->SetText(FormatGeneral(rounded3(a * f.EnR[c] * kPi / 180)));
    }
    TextxSet(f);
    if (line || circle) f.SyuseiDankai = 1;
    Enhozon2SentakIro(f);
    SenhozonReset(f);
    EnhozonReset(f);
    f.KousaSenKazu = 1;
    f.KousaEnKazu = 1;
  } else if (p.Button == kLeftButton) {
    SenchouShuseiSentaku(f, p.X, p.Y);
  } else if (p.Button == kMiddleButton) {
    if (f.Senhozon2[0] != 0) SenchouShuseiTen(f, p.X, p.Y);
    else if (f.Enhozon2[0] != 0) EnkoShuseiTen(f, p.X, p.Y);
    f.SyuseiDankai = 0;
  } else if (p.Button == kRightButton) {
    if (f.Senhozon2[0] != 0) SenchouShusei(f);
    else if (f.Enhozon2[0] != 0) EnkoShusei(f);
    f.SyuseiDankai = 0;
  }
}

void partial_delete(Form1& f, MouseDownPress& p) {
  end_previous_change(f, false);
  if (p.Button == kLeftButton && first_pick(f)) {
    SenSentak(f, p.X, p.Y);
    Senhozon2Stock(f, p.X, p.Y);
    Senhozon2SentakIro(f);
    EnSentak(f, p.X, p.Y);
    Enhozon2Stock(f, p.X, p.Y);
    if (f.SenKouho[0] > 0 || f.EnKouho[0] > 0) f.SyuseiDankai = 1;
    Enhozon2SentakIro(f);
    SenhozonReset(f);
    EnhozonReset(f);
    f.KousaSenKazu = 1;
    f.KousaEnKazu = 1;
    if (f.Senhozon2[0] != 0 || f.Enhozon2[0] != 0)
      set_prompt(f, "トリムする位置の図形又は中央マウスで点を選べ");
  } else if (p.Button == kLeftButton) {
    BubunSakujoSentaku(f, p.X, p.Y);
  } else if (p.Button == kMiddleButton) {
    BatuTenStock(f, p.X, p.Y);
    BubunSakujoSentaku(f, p.X, p.Y);
  }
}

void stretch(Form1& f, MouseDownPress& p) {
  if (p.Button != kRightButton) return;
  const double dx = box_number(f.Textx), dy = box_number(f.Texty);
  if (dx != 0 || dy != 0) {
    f.SenKesuMode = 1;
    SenhozonWhite(f);
    f.EnKesuMode = 1;
    EnhozonWhite(f);
    f.TenKesuMode = 1;
    TenhozonWhite(f);
    HeikouIdou(f, dx, dy);
    StrechSen(f, dx, dy);
    StrechSunpou(f, dx, dy);
  }
  TextxSet(f);
}

}  // namespace

BlockFlow cut_trim_block(Form1& f, MouseDownPress& p) {
  switch (f.SyuseiShurui) {
    case SyuseiShurui::BreakAtCrossing: return cut_at_crossings(f, p);
    case SyuseiShurui::Cut: cut_at_point(f, p); break;
    case SyuseiShurui::LineLength: length_change(f, p); break;
    case SyuseiShurui::PartialDelete: partial_delete(f, p); break;
    case SyuseiShurui::Stretch: stretch(f, p); break;
    default: break;
  }
  return BlockFlow::kContinue;
}

}  // namespace vn
