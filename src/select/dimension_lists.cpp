#include "select/dimension_lists.h"

#include <cmath>
#include <string>

#include "select/dimension_number.h"
#include "select/dimension_records.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "platform/surface.h"

namespace vn {

namespace {

// A listed code names a record only for kinds 1..8 (leader texts have none).
bool split_listed(Form1& f, std::int32_t code) {
  if (code <= kGroopLast) return false;
  f.Groopkk = code;
  SunpouBangouSet(f);
  return f.SunpouShurui >= SunpouShurui::Horizontal && f.SunpouShurui <= kSunpouKindUpper;
}

void toggle(Form1& f, Slots<std::int32_t>& list, std::uint8_t& state) {
  if (state == 0) return;
  if (state == 1) {
    for (int e = 0; e <= kSunpouListUpper; ++e)
      if (split_listed(f, list[e])) SunpouWhite(f, f.SunpouShurui, f.SunpouBangou);
    state = 2;
  } else if (state == 2) {
    for (int e = 0; e <= kSunpouListUpper; ++e)
      if (split_listed(f, list[e])) SunpouPrint(f, f.SunpouShurui, f.SunpouBangou);
    state = 1;
  }
  f.SunpouShurui = SunpouShurui::None;
}

void end_list(Form1& f, Slots<std::int32_t>& list, std::uint8_t& state) {
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    if (list[e] <= 199) continue;
    if (state == 2 && split_listed(f, list[e]))
      f.SunpouHyou(f.SunpouShurui, f.SunpouBangou).Joutai = kJoutaiErased;
    list[e] = 0;
  }
  state = 0;
}

double pick_width(const Form1& f) {
  return static_cast<float>((f.picmain != nullptr ? f.picmain->ScaleWidth() : f.GamenHaba) / 200);
}

}  // namespace

void Sunpou2Stock(Form1& f, std::int32_t code, double x, double y, double point_code) {
  if (code < kSunpouCodeBase) return;
  for (int e = 0; e <= kSunpouListUpper; ++e)
    if (f.Sunpou2List[e] == code) return;
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    if (f.Sunpou2List[e] != 0) continue;
    f.Sunpou2List[e] = code;
    f.Sunpou2ListX[e] = x;
    f.Sunpou2ListY[e] = y;
    f.Sunpou2ListTen[e] = ToInt16(point_code);
    return;
  }
}

void Sunpou2Nozoku(Form1& f, std::int32_t code) {
  if (code < kSunpouCodeBase) return;
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    if (f.Sunpou2List[e] == code) {
      f.Sunpou2List[e] = 0;
      return;
    }
  }
}

void Sunpou2Clear(Form1& f) {
  for (auto& c : f.Sunpou2List) c = 0;
}

void Sunpou3Stock(Form1& f, std::int16_t kind, std::int32_t number) {
  for (int e = 0; e <= kSunpouListUpper; ++e) {
    if (f.Sunpou3List[e] != 0) continue;
    f.Sunpou3List[e] = kind * kSunpouCodeBase + number;
    return;
  }
}

void Sunpou3Clear(Form1& f) {
  for (auto& c : f.Sunpou3List) c = 0;
}

void Sunpou2Kirikae(Form1& f) { toggle(f, f.Sunpou2List, f.Sunpou2Hyouji); }
void Sunpou3Kirikae(Form1& f) { toggle(f, f.Sunpou3List, f.Sunpou3Hyouji); }
void Sunpou2Kesu(Form1& f) { end_list(f, f.Sunpou2List, f.Sunpou2Hyouji); }
void Sunpou3Kesu(Form1& f) { end_list(f, f.Sunpou3List, f.Sunpou3Hyouji); }

void SunpouZenSentak(Form1& f) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (IsSunpouCode(f.SenJoutai[i])) Sunpou2Stock(f, f.SenJoutai[i], 0, 0, 0);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (IsSunpouCode(f.EnJoutai[i])) Sunpou2Stock(f, f.EnJoutai[i], 0, 0, 0);
}

void SunpouKrickSentak(Form1& f, double x, double y) {
  Sunpou2Kesu(f);
  SunpouKensaku(f, x, y);
  if (f.Groopkk > 200) Sunpou2Stock(f, f.Groopkk, 0, 0, 0);
}

std::int32_t SunpouKensakuMojiSu(double value, int k) {
  const double scale = std::pow(10.0, k);
  const double v = std::floor(0.5 + scale * value) / scale;
  const std::string t = with_decimals(FormatGeneral(v), k);
  return static_cast<std::int32_t>(t.size());
}

void SunpouKensaku(Form1& f, double x, double y) {
  f.SentakHaba = static_cast<float>(pick_width(f));
  f.Groopkk = 0;
  f.SenKouho[0] = 0;
  const double tol = f.SentakHaba;

  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    if (s <= kSunpouCodeBase || s > kSunpouCodeLast) continue;
    SuisenAshi(f, i, x, y);
    if (!(f.PenR < tol)) continue;
    const double x1 = f.SenX1[i], y1 = f.SenY1[i], x2 = f.SenX2[i], y2 = f.SenY2[i];
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double d1 = std::hypot(x - x1, y - y1);
    const double d2 = std::hypot(x - x2, y - y2);
    if (d1 + d2 < len + 2 * tol) {
      f.Groopkk = s;
      f.SenKouho[0] = i;
      return;
    }
  }

  f.SentakHaba = static_cast<float>(pick_width(f));
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (s < 201 || s > 1699) continue;
    const double D = std::hypot(x - f.EnCX[i], y - f.EnCY[i]);
    const double r = f.EnR[i];
    if (!(D > r - tol && D < r + tol)) continue;
    const double a = SenKakudoSeppen(f.EnCX[i], f.EnCY[i], x, y).SenKakudo;
    const double st = f.EnKaishiKaku[i], en = f.EnShuuryouKaku[i];
    const bool hit = st > en ? (a > st || a < en) : (st < a && a < en);
    if (hit) {
      f.Groopkk = s;
      return;
    }
  }

  for (std::int16_t kind = 1; kind <= kSunpouKindUpper; ++kind) {
    for (std::int32_t n = 1; n <= kSunpouNumberUpper; ++n) {
      const SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      const Vec2 at = number_anchor(d, kind);
      const double ox = at.x, oy = at.y;
      const double angle = number_on_arc(kind) ? d.A - 90 : d.B;
      std::int32_t a = static_cast<std::int32_t>(RoundHalfEven(angle)) % 180;
      if (a > 110) a -= 180;
      const double h = d.Bairitu;
      int k = static_cast<int>(RoundHalfEven(d.P7.X - 1));
      if (k < 0) k = 1;
      if (k > 5) k = 5;
      f.SunpouKeta = static_cast<std::int16_t>(k);
      const std::int32_t chars = SunpouKensakuMojiSu(LeadingNumber(d.ChiMoji), k);
      const double w = RoundHalfEven(0.3 * chars * h);
      f.MojiX = ox;
      f.MojiY = oy;
      f.MojiKakudo = a;
      f.MojiTakasa = h;
      TenKaiten(f, ox, oy, x, y, -a);
      const double X = f.KaitenTenX, Y = f.KaitenTenY;
      if (ox - w < X && X < ox + w && oy < Y && Y < oy + h) {
        f.Groopkk = kind * 200 + n;
        return;
      }
    }
  }
}

std::int32_t Sunpou2ListTop(const Form1& f) {
  for (int e = 0; e <= kSunpouListUpper; ++e)
    if (f.Sunpou2List[e] != 0) return f.Sunpou2List[e];
  return 0;
}

}  // namespace vn
