#include "select/colour_commands.h"

#include <array>

#include "base/angle_orders.h"
#include "base/assert.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "model/redraw.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"

namespace vn {

namespace {

constexpr std::int32_t kWhiteButtonOnBlack = 0xDDDDDD;
constexpr std::int32_t kWhiteButtonOnWhite = 0x888888;
constexpr std::int32_t kSunpouMojiIroBlack = 0xFF99FF;
constexpr std::int32_t kSunpouIroStart = 5614165;

// The seven pen colours by their black-and-white code 0..6.
constexpr std::array<std::int32_t, 7> kShirokuroColours = {0xFFFFFF, 0x00FFFF, 0x0000FF, 0x00FF00,
                                                           0xFFFF00, 0xFF0000, 0xFF00FF};

std::int32_t to_code(std::int32_t c) {
  for (std::int32_t k = 0; k < 7; ++k)
    if (kShirokuroColours[static_cast<std::size_t>(k)] == c) return k;
  return c;
}

// Back from a code. On the white canvas code 0 (and black) stays black.
std::int32_t from_code(std::int32_t c, bool to_white_canvas) {
  if (c == 0) return to_white_canvas ? 0 : kWhite;
  if (c >= 1 && c <= 6) return kShirokuroColours[static_cast<std::size_t>(c)];
  return c;
}

void set_background(Form1& f, std::int32_t c) {
  f.HaikeiIro = c;
  f.HaikeiIroL = c;
  if (f.picmain != nullptr) f.picmain->SetBackColor(c);
}

void white_button(Form1& f, const char* caption, std::int32_t face, bool set_face) {
  CommandButton* b = f.cmdIro[6];
  if (b == nullptr) return;
  if (set_face) b->SetBackColor(face);
  b->SetCaption(caption);
}

// Swaps colour `from` for `to` in the lines, circles, points and texts of the drawing.
void swap_colour(Form1& f, std::int32_t from, std::int32_t to) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenIro[i] == from) f.SenIro[i] = to;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnIro[i] == from) f.EnIro[i] = to;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenIro[i] == static_cast<double>(from)) f.TenIro[i] = to;
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai > kJoutaiErased && m.Iro == from) m.Iro = to;
  }
}

}  // namespace

void IroHenkanKirokuStock(Form1& f, std::uint8_t kind, std::int32_t index, std::int32_t old_colour,
                          std::uint8_t old_line_type) {
  f.IroHenkanKiroku.Redim(static_cast<long long>(f.IroHenkanKirokuKazu) + 5);
  for (std::int32_t k = 0; k <= f.IroHenkanKirokuKazu; ++k) {
    IroHenkanRecord& r = f.IroHenkanKiroku[k];
    if (r.Shurui != IroHenkanShurui::Empty) continue;
    r.Shurui = kind;
    r.Bangou = index;
    r.MotoIro = old_colour;
    r.MotoSenshu = old_line_type;
    break;
  }
  ++f.IroHenkanKirokuKazu;
  ++f.HenkouKaunta;  // a recolour is a change of the drawing, to be saved and undone
}

void IroHenkanKirokuClear(Form1& f) {
  f.IroHenkanKirokuKazu = 0;
  f.IroHenkanKiroku.Fresh(0);
}

void IroHenkanModosu(Form1& f) {
  if (f.IroHenkanKirokuKazu < 1) return;
  const std::int32_t kept = f.GenzaiIro;
  for (std::int32_t i = 0; i <= f.IroHenkanKirokuKazu && i <= f.IroHenkanKiroku.Upper(); ++i) {
    const IroHenkanRecord r = f.IroHenkanKiroku[i];
    if (r.Shurui == IroHenkanShurui::Empty) break;
    f.GenzaiIro = r.MotoIro;
    switch (r.Shurui) {
      case IroHenkanShurui::Line:
        f.ZukeiNo = r.Bangou;
        SenIroOkikae(f, r.MotoSenshu);
        break;
      case IroHenkanShurui::Circle:
        f.ZukeiNo = r.Bangou;
        EnIroOkikae(f, r.MotoSenshu);
        break;
      case IroHenkanShurui::Point:
        f.TenIro[r.Bangou] = f.GenzaiIro;
        f.PenCX = f.TenX[r.Bangou];
        f.PenCY = f.TenY[r.Bangou];
        TenPrint(f, f.PenCX, f.PenCY, f.GenzaiIro);
        break;
      case IroHenkanShurui::Text:
        JMojiPrint(f, r.Bangou, f.GenzaiIro);
        f.JMojiTable[r.Bangou].Iro = f.GenzaiIro;
        break;
      default: VN_ASSERT(false, "a colour change record of a kind never stocked");
    }
  }
  f.GenzaiIro = kept;
  ++f.HenkouKaunta;
}

// Only what a change alters is recorded, and counted as a change of the drawing: a figure that
// has the colour (and line type) already is drawn again as it is, and neither an undo record nor
// the question to save on closing speaks of a change that was not made.
void SenIroHenkan(Form1& f, std::uint8_t line_type) {
  const std::int32_t n = f.ZukeiNo;
  if (f.SenIro[n] != f.GenzaiIro || f.SenSenshu[n] != line_type)
    IroHenkanKirokuStock(f, IroHenkanShurui::Line, n, f.SenIro[n], f.SenSenshu[n]);
  SenIroOkikae(f, line_type);
}

void EnIroHenkan(Form1& f, std::uint8_t line_type) {
  const std::int32_t n = f.ZukeiNo;
  if (f.EnIro[n] != f.GenzaiIro || f.EnSenshu[n] != line_type)
    IroHenkanKirokuStock(f, IroHenkanShurui::Circle, n, f.EnIro[n], f.EnSenshu[n]);
  EnIroOkikae(f, line_type);
}

void SenIroOkikae(Form1& f, std::uint8_t line_type) {
  const std::int32_t n = f.ZukeiNo;
  f.SenPrintKakudo = RadiansDividedFirst(f.SenKakudoArr[n]);
  SenClipPrint(f, f.SenX1[n], f.SenY1[n], f.SenX2[n], f.SenY2[n], f.HaikeiIroL, 0,
               f.SenPrintKakudo);
  f.SenIro[n] = f.GenzaiIro;
  f.SenSenshu[n] = line_type;
  SenClipPrint(f, f.SenX1[n], f.SenY1[n], f.SenX2[n], f.SenY2[n], f.SenIro[n], f.SenSenshu[n],
               f.SenPrintKakudo);
}

void EnIroOkikae(Form1& f, std::uint8_t line_type) {
  const std::int32_t n = f.ZukeiNo;
  double cx = f.EnCX[n], cy = f.EnCY[n], r = f.EnR[n];
  double s = f.EnKaishiKaku[n], e = f.EnShuuryouKaku[n];
  EnkoPrint(f, cx, cy, r, f.HaikeiIroL, s, e, 0);
  f.EnIro[n] = f.GenzaiIro;
  f.EnSenshu[n] = line_type;
  EnPrint(f, n, f.EnIro[n]);
}

void TenIroHenkan(Form1& f, std::int32_t i) {
  if (f.TenIro[i] != static_cast<double>(f.GenzaiIro))
    IroHenkanKirokuStock(f, IroHenkanShurui::Point, i, ToInt32(f.TenIro[i]), 0);
  f.TenIro[i] = f.GenzaiIro;
  f.PenCX = f.TenX[i];
  f.PenCY = f.TenY[i];
  TenPrint(f, f.PenCX, f.PenCY, f.GenzaiIro);
}

void JMojiIroHenkan(Form1& f, std::int32_t i) {
  if (f.JMojiTable[i].Iro != f.GenzaiIro)
    IroHenkanKirokuStock(f, IroHenkanShurui::Text, i, f.JMojiTable[i].Iro, 0);
  JMojiPrint(f, i, f.GenzaiIro);
  f.JMojiTable[i].Iro = f.GenzaiIro;
}

void JoutaiIroHenkan(Form1& f, std::int32_t s) {
  const std::uint8_t style = canvas_line_type(f);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != s) continue;
    f.ZukeiNo = i;
    if (f.SenIro[i] != kLeaderIro) SenIroHenkan(f, style);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != s) continue;
    f.ZukeiNo = i;
    EnIroHenkan(f, style);
  }
}

void LoopIroHenkan(Form1& f) {
  if (f.LoopKazu == 0) return;
  const std::uint8_t style = canvas_line_type(f);
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopElement el = f.LoopGenzai[i];
    f.ZukeiNo = el.Bangou;
    if (el.Shurui == kLoopLine) SenIroHenkan(f, style);
    else if (el.Shurui == kLoopArc) EnIroHenkan(f, style);
  }
}

void cmdIro_GotFocus(Form1& f, std::int16_t index) {
  if (index < 0 || index > 6) return;
  SenhozonIroClear(f);
  const std::int32_t c = f.IroTable[index + 1];
  f.GenzaiIro = c;
  f.GenzaiIroR8 = c;
  CommandButton* b = f.cmdIro[static_cast<std::size_t>(index)];
  if (b != nullptr) b->SetBackColor(c);
  if (index == 6 && f.HaikeiIro == 0) {
    f.GenzaiIro = kWhite;
    f.GenzaiIroR8 = 16777215;
    white_button(f, "白", kWhiteButtonOnBlack, true);
  } else if (index == 6 && f.HaikeiIro == kWhite) {
    f.GenzaiIro = 0;
    f.GenzaiIroR8 = 0;
    white_button(f, "黒", kWhiteButtonOnWhite, true);
  }
}

void mnuGmenIro_Click(Form1& f) {
  RunCommandReset(f);
  if (f.HaikeiIro == 0) {
    set_background(f, kWhite);
    white_button(f, "黒", 0, false);
    swap_colour(f, kWhite, 0);
    if (f.GenzaiIro == kWhite) {
      f.GenzaiIro = 0;
      f.GenzaiIroR8 = 0;
    }
    f.SunpouMojiIro = 0;
  } else {
    set_background(f, 0);
    white_button(f, "白", 0, false);
    swap_colour(f, 0, kWhite);
    if (f.GenzaiIro == 0) {
      f.GenzaiIro = kWhite;
      f.GenzaiIroR8 = 16777215;
    }
    f.SunpouMojiIro = kSunpouMojiIroBlack;
  }
  SaigaCls(f);
}

void ShirokuroSet(Form1& f) {
  RunCommandReset(f);
  f.ShirokuroMaeHaikei = f.HaikeiIro;
  set_background(f, kWhite);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenIro[i] = to_code(f.SenIro[i]);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnIro[i] = to_code(f.EnIro[i]);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai > kJoutaiErased) m.Iro = to_code(m.Iro);
  }
  f.SunpouMojiIro = 0;
  f.SunpouIro = 0;
  SaigaCls(f);
  GentenBatuKesu(f);
}

void ShirokuroModosu(Form1& f) {
  // The copy was taken on a white canvas; the canvas goes back to the background it had before,
  // with the colours that belong to it.
  const bool white = f.ShirokuroMaeHaikei == kWhite;
  set_background(f, white ? kWhite : 0);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) f.SenIro[i] = from_code(f.SenIro[i], white);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) f.EnIro[i] = from_code(f.EnIro[i], white);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai > kJoutaiErased) m.Iro = from_code(m.Iro, white);
  }
  f.SunpouMojiIro = white ? 0 : kSunpouMojiIroBlack;
  f.SunpouIro = kSunpouIroStart;
  SaigaCls(f);
}

}  // namespace vn
