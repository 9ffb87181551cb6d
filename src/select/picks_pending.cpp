#include "select/picks_pending.h"

#include <cmath>

#include "app/form1.h"
#include "geometry/construction.h"
#include "model/geometry.h"
#include "platform/surface.h"

namespace vn {

namespace {

inline constexpr std::int32_t kJikuIro = 16746632;  // the axis lines of the 3D views
inline constexpr std::int32_t kKouhoUpper = 200;    // candidate slots 0..200

float visible_width_fraction(const Form1& f, double parts) {
  const double w = f.picmain ? f.picmain->ScaleWidth() : f.GamenHaba;
  return static_cast<float>(w / parts);
}

bool line_pickable(std::int32_t s) { return (s >= 1 && s <= 198) || (s >= 2000 && s <= 4999); }
bool circle_pickable(std::int32_t s) { return (s >= 1 && s <= 198) || s >= 2000; }

// Within SentakHaba of the infinite line and inside the ellipse whose foci are the ends.
bool passes_segment_test(Form1& f, std::int32_t i, double x, double y) {
  SuisenAshi(f, i, x, y);
  if (!(f.PenR < f.SentakHaba)) return false;
  const double d1 = std::hypot(x - f.SenX1[i], y - f.SenY1[i]);
  const double d2 = std::hypot(x - f.SenX2[i], y - f.SenY2[i]);
  const double len = std::hypot(f.SenX2[i] - f.SenX1[i], f.SenY2[i] - f.SenY1[i]);
  return d1 + d2 < len + 2.0 * f.SentakHaba;
}

double whole_millionths(double a) {
  return std::fmod(std::nearbyint(a * 1000000.0), 360000000.0) / 1000000.0;
}

}  // namespace

void SenSentak(Form1& f, double x, double y) {
  f.SenKouhoKazu = 0;
  f.SenKouho[0] = 0;
  f.SentakHaba = visible_width_fraction(f, 200);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (!line_pickable(f.SenJoutai[i]) || !passes_segment_test(f, i, x, y)) continue;
    if (f.SyuseiShurui <= 0 && f.SenIro[i] == kJikuIro && (f.KadoShurui > 0 || f.HaniSentak > 0))
      return;
    if (f.SenKouhoKazu <= kKouhoUpper) f.SenKouho[f.SenKouhoKazu++] = i;
  }
  if (f.SenKouho[0] != 0) SenhozonStock(f, x, y);
}

void EnSentak(Form1& f, double x, double y) {
  if ((f.Henshu3DKind >= 1 && f.Henshu3DKind <= 8) || f.Henshu3DKind == 17) return;
  f.EnKouhoKazu = 0;
  f.EnKouho[0] = 0;
  f.SentakHaba = visible_width_fraction(f, 200);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!circle_pickable(f.EnJoutai[i])) continue;
    const double r = f.EnR[i];
    const double d = std::hypot(x - f.EnCX[i], y - f.EnCY[i]);
    if (!(r - f.SentakHaba < d && d < r + f.SentakHaba)) continue;
    f.PenX1 = f.EnCX[i];
    f.PenY1 = f.EnCY[i];
    f.PenX2 = x;
    f.PenY2 = y;
    SenKakudoSeppen(f, f.PenX1, f.PenY1, f.PenX2, f.PenY2);
    const double a = f.SenKakudo;
    const double s = whole_millionths(f.EnKaishiKaku[i]);
    double e = whole_millionths(f.EnShuuryouKaku[i]);
    if (e == s) e = 360;
    const bool in_sweep = s > e ? (a > s || a < e) : (s < a && a < e);
    if (in_sweep && f.EnKouhoKazu <= kKouhoUpper) f.EnKouho[f.EnKouhoKazu++] = i;
  }
  EnhozonStock(f, x, y);
}

void SenhozonStock(Form1&, double, double) {}
void EnhozonStock(Form1&, double, double) {}
void SenhozonNozoku(Form1&) {}
void EnhozonNozoku(Form1&) {}
void SenhozonClear(Form1&) {}
void EnhozonClear(Form1&) {}
void Senhozon2Reset(Form1&) {}
void SenWhite(Form1&) {}
void EnSentakIroPrint(Form1&) {}
void BatuTenStock(Form1&, double, double) {}
void Joutai3Kakutei(Form1&) {}

}  // namespace vn
