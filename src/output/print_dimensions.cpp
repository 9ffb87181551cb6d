// Dimension numbers on the printer. The number is laid out by the screen's own routine and
// printed with the printer's text output; the tolerances follow it.
#include "kernel/shapes.h"
#include "output/print_dimensions.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "model/construction.h"
#include "model/dimension_text.h"
#include "output/print_entities.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "select/dimension_number.h"

namespace vn {

namespace {

bool about_arc(std::int16_t kind) {
  return kind == SunpouShurui::ArcLength || kind == SunpouShurui::Angle;
}

// Where the number of a dimension stands: P2, or for arc lengths and angles the point at
// distance C from the centre P2 in direction A.
void number_position(const SunpouRecord& d, std::int16_t kind, double& x, double& y) {
  x = d.P2.X;
  y = d.P2.Y;
  if (about_arc(kind)) {
    x += d.C * std::cos(Radians(d.A));
    y += d.C * std::sin(Radians(d.A));
  }
}

// A tolerance with its sign: full-width signs but for the half-width plus of the lower one.
std::string tolerance_text(double v, const char* plus) {
  if (v > 0) return plus + FormatGeneral(std::fabs(v));
  if (v == 0) return "0";
  return "－" + FormatGeneral(std::fabs(v));
}

// The current text at the point p turned about b by the text's angle.
void print_turned(Form1& f, double bx, double by, double px, double py, const std::string& text) {
  TenKaiten(f, bx, by, px, py, f.MojiKakudo);
  f.MojiX = f.KaitenTenX;
  f.MojiY = f.KaitenTenY;
  f.MojiText = text;
  SunpouMojiInsatu(f);
}

}  // namespace

bool InsatuHaniNai(const Form1& f, double x, double y) {
  return f.GamenHidari < x && x < f.GamenMigi && f.GamenShita < y && y < f.GamenUe;
}

void SunpouMojiInsatu(Form1& f) {
  f.MojiHabaHi = 1.0;
  f.MojiFont = "ＭＳ ゴシック";
  f.MojiIro = 0;
  MojiInsatu(f);
}

void SunpouInsatu(Form1& f) {
  if (Printer* p = PrinterService()) {
    p->SetDrawWidth(2);
    p->SetDrawStyle(kDrawStyleSolid);
  }
  f.PenIro = f.HaikeiIroL;
  for (std::int16_t kind = 1; kind <= kSunpouKindUpper; ++kind) {
    for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n) {
      const SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      double x = 0, y = 0;
      number_position(d, kind, x, y);
      if (!InsatuHaniNai(f, x, y)) continue;
      f.SunpouBangou = n;
      double size = d.Bairitu / 50;
      SunpouSuujiInsatu(f, kind, size, n, f.PenIro);
    }
  }
  f.Sunpou2Hyouji = 0;
}

void SunpouSuujiInsatu(Form1& f, std::int16_t kind, double& size, std::int32_t number,
                       std::int32_t colour) {
  SunpouRecord& d = f.SunpouHyou(kind, number);
  size *= 0.9;
  // The number stands as on the canvas: across the radius of an arc's dimension, upright.
  f.MojiKakudo = ToInt32(about_arc(kind) ? d.A + 90 : d.B);
  f.SunpouKeta = ToInt16(d.P7.X - 1);
  // Decimals out of range are mended in the record and shown in the decimals box.
  if (f.SunpouKeta < 0) {
    f.SunpouKeta = 1;
    d.P7.X = 2;
    if (f.Txtketa != nullptr) f.Txtketa->SetText("1");
  } else if (f.SunpouKeta > 5) {
    f.SunpouKeta = 5;
    d.P7.X = 6;
    if (f.Txtketa != nullptr) f.Txtketa->SetText("5");
  }
  const float v = SunpouHyoujiChi(d, f.SunpouKeta);
  // The number is laid out as the screen lays it out (the dimensions' own routine).
  SunpouSuujiPrint(f, kind, size, number, colour, v);
  SunpouMojiInsatu(f);
  if (kind == SunpouShurui::ArcLength) {
    f.MojiX = f.KoKigouX;
    f.MojiY = f.KoKigouY;
    f.MojiText = "⌒";
    SunpouMojiInsatu(f);
  }
  SunpouKousaInsatu(f, kind, number, f.MojiKaitenKaku);
}

void SunpouKousaInsatu(Form1& f, std::int16_t kind, std::int32_t number, double angle) {
  const SunpouRecord& d = f.SunpouHyou(kind, number);
  // The tolerances the canvas shows, where it shows them; on paper in full-width signs but
  // for the lower plus.
  if (!SunpouKousaAri(d)) return;
  const std::string upper = tolerance_text(d.P8.X, "＋");
  const std::string lower = tolerance_text(d.P8.Y, "+");
  const double o = SunpouKousaKyori(kind, f.MojiText, f.MojiTakasa);
  double bx = 0, by = 0;
  number_position(d, kind, bx, by);
  bx += o * std::cos(angle);
  by += o * std::sin(angle);
  if (std::fabs(d.P8.X) != std::fabs(d.P8.Y)) {
    // One above the other, each half the number's height.
    const double h = f.MojiTakasa / 2;
    f.MojiTakasa = h;
    print_turned(f, bx, by, bx, by + 2 * h, upper);
    print_turned(f, bx, by, bx, by + h, lower);
  } else {
    print_turned(f, bx, by, bx, by + f.MojiTakasa, "±" + FormatGeneral(std::fabs(d.P8.X)));
  }
}

}  // namespace vn
