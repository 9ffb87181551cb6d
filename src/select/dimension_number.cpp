#include "select/dimension_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "select/dimension_records.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "kernel/shapes.h"
#include "base/runtime_error.h"
#include "model/construction.h"
#include "model/dimension_text.h"
#include "interaction/formula.h"
#include "model/primitives.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace vn {

namespace {

// Writes MojiX/MojiY from the point p turned about c by MojiKakudo.
void turn_origin(Form1& f, double cx, double cy, double px, double py) {
  TenKaiten(f, cx, cy, px, py, f.MojiKakudo);
  f.MojiX = f.KaitenTenX;
  f.MojiY = f.KaitenTenY;
}

}  // namespace

bool number_on_arc(std::int16_t kind) {
  return kind == SunpouShurui::ArcLength || kind == SunpouShurui::Angle;
}

Vec2 number_anchor(const SunpouRecord& d, std::int16_t kind) {
  const Vec2 p2{d.P2.X, d.P2.Y};
  return number_on_arc(kind) ? point_at(p2, d.C, d.A) : p2;
}

std::uint8_t SunpouKetaGet(Form1& f) {
  FormulaValue v = f.Txtketa->Text();
  SuusikiKeisan(v);
  double r = 1;
  if (const double* d = std::get_if<double>(&v)) r = *d;
  else if (std::holds_alternative<std::int16_t>(v)) r = std::get<std::int16_t>(v);
  else if (const std::string* s = std::get_if<std::string>(&v)) r = LeadingNumber(*s);
  if (r > 5) {
    f.Txtketa->SetText("5");
    return 5;
  }
  if (r < 0) {
    f.Txtketa->SetText("1");
    return 1;
  }
  return ToByte(r);
}

void SunpouSuujiSet(Form1& f, std::int16_t kind, double size, std::int32_t number,
                    std::int32_t colour) {
  const std::string box = f.Txtketa->Text();
  const auto typed = WholeNumber(box);
  // A digits box that holds no number keeps the decimals the dimension already has.
  if (!typed) {
    suujikakusaub(f, kind, size, number, colour);
    return;
  }
  f.SunpouKeta = ToInt16(*typed);
  if (f.SunpouKeta < 0 || f.SunpouKeta > 5) f.SunpouKeta = SunpouKetaGet(f);
  f.SunpouHyou(kind, number).P7.X = f.SunpouKeta + 1;
  suujikakusaub(f, kind, size, number, colour);
}

void SunpouSuujiKetaPrint(Form1& f, std::int16_t kind, double size, std::int32_t number,
                          std::int32_t colour) {
  f.SunpouKeta = ToInt16(f.SunpouHyou(kind, number).P7.X - 1);
  suujikakusaub(f, kind, size, number, colour);
}

void suujikakusaub(Form1& f) {
  if (f.SunpouShurui < SunpouShurui::Horizontal || f.SunpouShurui > kSunpouKindUpper) return;
  suujikakusaub(f, f.SunpouShurui, f.MojiTakasa, f.SunpouBangou, f.PenIro);
}

void suujikakusaub(Form1& f, std::int16_t kind, double size, std::int32_t number,
                   std::int32_t colour) {
  RunUnderErrorTrap(f.ui, DimensionErrorBox("suujikakusaub", kind), [&] {
    SunpouRecord& d = f.SunpouHyou(kind, number);
    if (kind == SunpouShurui::Angle && f.SunpouKeta < 3) {
      f.SunpouKeta = d.ChiMoji.find('.') != std::string::npos ? 3 : 1;
      d.P7.X = f.SunpouKeta + 1;
    } else {
      f.SunpouKeta = ToInt16(d.P7.X - 1);
    }
    if (f.SunpouKeta < 0) f.SunpouKeta = 0;
    if (f.SunpouKeta > 5) f.SunpouKeta = 5;
    const Vec2 at = number_anchor(d, kind);
    const double x = at.x, y = at.y;
    if (f.picmain != nullptr) {
      const double W = Single7(f.picmain->ScaleWidth());
      const double sl = Single7(f.picmain->ScaleLeft());
      const double st = Single7(f.picmain->ScaleTop());
      f.GamenHidari = sl - W;
      f.GamenMigi = sl + W;
      f.GamenUe = st + W;
      f.GamenShita = st + Single7(f.picmain->ScaleHeight());
      if (x < f.GamenHidari || x > f.GamenMigi || y > f.GamenUe || y < f.GamenShita) return;
    }
    f.MojiKakudo = ToInt32(number_on_arc(kind) ? d.A + 90 : d.B);
    // A factor of 0 would leave every value 0, beyond recovery by the factor's inverse: it is
    // not applied.
    if (kind != SunpouShurui::Angle && f.SunpouChiBairitu != 0)
      d.ChiMoji = SunpouChiMojiText(
          FormatGeneral(static_cast<double>(f.SunpouChiBairitu) * LeadingNumber(d.ChiMoji)));
    SunpouSuujiPrint(f, kind, size, number, colour, SunpouHyoujiChi(d, f.SunpouKeta));
    f.MojiIro = colour;
    SunpouMojiPrint(f, f.picmain);
    if (kind == SunpouShurui::ArcLength) {
      f.MojiX = f.KoKigouX;
      f.MojiY = f.KoKigouY;
      f.MojiText = "⌒";
      SunpouMojiPrint(f, f.picmain);
    }
    SunpouKousaPrint(f, kind, size, number, colour, f.MojiKaitenKaku);
  });
}

void SunpouSuujiPrint(Form1& f, std::int16_t kind, double size, std::int32_t number,
                      std::int32_t colour, float value) {
  const std::string t = SunpouHyoujiMoji(f.SunpouHyou(kind, number), kind, f.SunpouKeta, value);
  f.MojiTakasa = 50 * size;
  const double hw = f.MojiTakasa * MojiByteSu(t) / 4;
  if (SunpouMojiHanten(f.MojiKakudo)) f.MojiKakudo += 180;
  f.MojiKaitenKaku = Radians(f.MojiKakudo);
  SunpouSuujiIchi(f, kind, size, number, colour, hw, t);
  f.MojiText = t;
}

void SunpouSuujiIchi(Form1& f, std::int16_t kind, double, std::int32_t number, std::int32_t,
                     double hw, const std::string& text) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  const double c = std::cos(f.MojiKaitenKaku), s = std::sin(f.MojiKaitenKaku);
  const double H = f.MojiTakasa;
  const Vec2 at = number_anchor(d, kind);
  double X = at.x - hw * c, Y = at.y - hw * s;
  if (kind == SunpouShurui::Radius) {
    X = d.P2.X - 2 * hw * c;
    Y = d.P2.Y - 2 * hw * s;
  }
  const int code = static_cast<int>(d.P7.Y);
  if (kind != SunpouShurui::Diameter && code == 1) {
    X = d.P2.X - hw * c;
    Y = d.P2.Y - hw * s;
  }
  double shift = 0;
  if (code == 1) shift = -H;
  else if (code >= 64 && code <= 126 &&
           (kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical ||
            kind == SunpouShurui::Parallel || kind == SunpouShurui::Width))
    shift = -H / 2;
  turn_origin(f, X, Y, X + shift, Y + H);
  if (kind == SunpouShurui::ArcLength) {
    const double n = static_cast<double>(MojiByteSu(text));
    TenKaiten(f, X, Y, X + H * n / 4 - H / 2, Y + 1.3 * H, f.MojiKakudo);
    f.KoKigouX = f.KaitenTenX;
    f.KoKigouY = f.KaitenTenY;
  }
}

void SunpouMojiPrint(Form1& f, Surface* target) {
  f.MojiFont = "ＭＳ 明朝";
  if (target == nullptr || f.GamenHaba == 0) return;
  print_current_text(f, *target, f.PixelHaba / f.GamenHaba, 0.9);
}

void SunpouKousaPrint(Form1& f, std::int16_t kind, double, std::int32_t number, std::int32_t,
                      double angle) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  if (!SunpouKousaAri(d)) return;
  const std::string u = SunpouKousaMoji(d.P8.X);
  const std::string l = SunpouKousaMoji(d.P8.Y);
  const double H = f.MojiTakasa;
  const double off = SunpouKousaKyori(kind, f.MojiText, H);
  const Vec2 at = number_anchor(d, kind);
  double bx = at.x, by = at.y;
  bx += off * std::cos(angle);
  by += off * std::sin(angle);
  if (std::fabs(d.P8.Y) != std::fabs(d.P8.X)) {
    f.MojiTakasa = H / 2;
    turn_origin(f, bx, by, bx, by + H);
    f.MojiText = u;
    SunpouMojiPrint(f, f.picmain);
    turn_origin(f, bx, by, bx, by + H / 2);
    f.MojiText = l;
    SunpouMojiPrint(f, f.picmain);
  } else {
    turn_origin(f, bx, by, bx, by + H);
    f.MojiText = "±" + FormatGeneral(std::fabs(d.P8.X));
    SunpouMojiPrint(f, f.picmain);
  }
}

void SunpouRePrint(Form1& f) {
  for (std::int16_t kind = 1; kind <= kSunpouKindUpper; ++kind) {
    const SunpouRecord& p = f.SunpouHyou(kind, 0);
    if (f.SunpouKariHyouji == 1 && p.Joutai == kJoutaiPlain && f.Sunpou2Hyouji == 0) {
      f.SunpouBangou = 0;
      f.PenIro = f.SunpouMojiIro;
      suujikakusaub(f, kind, p.Bairitu / 40, 0, f.PenIro);
    }
    for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n) {
      const SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      f.SunpouBangou = n;
      f.PenIro = f.SunpouMojiIro;
      suujikakusaub(f, kind, d.Bairitu / 40, n, f.PenIro);
    }
  }
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (IsSunpouCode(f.SenJoutai[i])) SenPrint(f, i, f.SunpouIro);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (IsSunpouCode(f.EnJoutai[i])) EnPrint(f, i, f.SunpouIro);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenIro[i] != f.SunpouIro) continue;
    double x = f.TenX[i], y = f.TenY[i];
    TenPrint(f, x, y, f.SunpouIro);
  }
}

}  // namespace vn
