#include "model/extents.h"

#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/cp932.h"
#include "model/stores.h"
#include "state/form1.h"
#include "base/numeric.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void widen(double v, double& mx, double& mn) {
  if (v > mx) mx = v;
  if (v < mn) mn = v;
}

// The box widened to take the point (x, y).
void widen_point(Form1& f, double x, double y) {
  widen(x, f.HaniXmax, f.HaniXmin);
  widen(y, f.HaniYmax, f.HaniYmin);
}

// A selected or new entity counts while the display of its set is on.
bool shown_mark(std::int32_t s, std::int16_t selected_flag, std::int16_t new_flag) {
  return (s == kJoutaiSelected && selected_flag == MarkDisplay::Shown) ||
         (s == kJoutaiNew && new_flag == MarkDisplay::Shown);
}

void start_box(Form1& f, double sentinel) {
  f.HaniXmax = -sentinel;
  f.HaniYmax = -sentinel;
  f.HaniXmin = sentinel;
  f.HaniYmin = sentinel;
}

void found_flag(Form1& f, double sentinel) {
  f.HaniAri = (f.HaniXmax == -sentinel || f.HaniYmax == -sentinel || f.HaniXmin == sentinel ||
               f.HaniYmin == sentinel)
                  ? 0
                  : 1;
}

// Whether the direction a (degrees) lies on the counter-clockwise arc from s to e.
bool on_arc(double a, double s, double e) {
  if (e <= s) e += 360;
  return (a >= s && a <= e) || (a + 360 >= s && a + 360 <= e);
}

void widen_text(Form1& f, std::int32_t i) {
  const JMojiRecord& m = f.JMojiTable[i];
  const double a = RadiansDividedFirst(m.Kakudo);
  const double n = static_cast<double>(Utf8CharCount(m.Text));
  const double xe = m.X + n * m.Takasa * std::cos(a);
  if (xe > f.HaniXmax) f.HaniXmax = xe;
  if (m.X < f.HaniXmin) f.HaniXmin = m.X;
  widen(m.Y, f.HaniYmax, f.HaniYmin);
}

}  // namespace

void SenHani(Form1& f, std::int32_t i) {
  auto x = [&](double v) {
    if (std::fabs(v) != 1000000) widen(v, f.HaniXmax, f.HaniXmin);
  };
  auto y = [&](double v) {
    if (std::fabs(v) != 1000000) widen(v, f.HaniYmax, f.HaniYmin);
  };
  x(f.SenX1[i]);
  x(f.SenX2[i]);
  y(f.SenY1[i]);
  y(f.SenY2[i]);
}

void EnHani(Form1& f, std::int32_t i) {
  const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
  const double s = f.EnKaishiKaku[i], e = f.EnShuuryouKaku[i];
  widen_point(f, f.EnSX[i], f.EnSY[i]);
  widen_point(f, f.EnEX[i], f.EnEY[i]);
  const bool full = is_full_circle_entry(f, i);
  if (full || on_arc(0, s, e)) widen(cx + r, f.HaniXmax, f.HaniXmin);
  if (full || on_arc(90, s, e)) widen(cy + r, f.HaniYmax, f.HaniYmin);
  if (full || on_arc(180, s, e)) widen(cx - r, f.HaniXmax, f.HaniXmin);
  if (full || on_arc(270, s, e)) widen(cy - r, f.HaniYmax, f.HaniYmin);
}

void ZentaiHani(Form1& f) {
  constexpr double kSentinel = 10000000;
  start_box(f, kSentinel);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    const bool counts =
        s == kJoutaiPlain || s >= kGroopFirst || shown_mark(s, f.Sen2Flag, f.Sen3Flag);
    if (counts && f.SenMugen[i] == 0) SenHani(f, i);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (s == kJoutaiPlain || s >= kGroopFirst || shown_mark(s, f.En2Flag, f.En3Flag)) EnHani(f, i);
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] <= kJoutaiErased) continue;
    widen_point(f, f.TenX[i], f.TenY[i]);
  }
  if (f.SetsuEnKouhoKazu != 0) {
    for (std::int32_t k = 0; k <= f.SetsuEnKouhoKazu - 1; ++k) {
      const double x = f.SetsuEnKouhoX[k], y = f.SetsuEnKouhoY[k], r = f.SetsuEnKouhoR[k];
      widen_point(f, x + r, y + r);
      widen_point(f, x - r, y - r);
    }
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (f.JMojiTable[i].Joutai != kJoutaiErased) widen_text(f, i);
  found_flag(f, kSentinel);
}

void SenEnHani(Form1& f) {
  constexpr double kSentinel = 1000000;
  start_box(f, kSentinel);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    const std::int32_t s = f.SenJoutai[i];
    const bool counts = IsPlainOrGroopCode(s) || shown_mark(s, f.Sen2Flag, f.Sen3Flag);
    if (counts && f.SenMugen[i] == 0) SenHani(f, i);
  }
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    const std::int32_t s = f.EnJoutai[i];
    if (IsPlainOrGroopCode(s) || shown_mark(s, f.En2Flag, f.En3Flag)) EnHani(f, i);
  }
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    const std::int32_t s = f.TenJoutai[i];
    if (s <= kJoutaiErased || s >= kSunpouCodeBase) continue;
    widen_point(f, f.TenX[i], f.TenY[i]);
  }
  found_flag(f, kSentinel);
}

void GroopHani(Form1& f, std::int32_t g) {
  constexpr double kSentinel = 1000000;
  start_box(f, kSentinel);
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == g) SenHani(f, i);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == g) EnHani(f, i);
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i) {
    if (f.TenJoutai[i] != g) continue;
    widen_point(f, f.TenX[i], f.TenY[i]);
  }
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (m.Joutai != g) continue;
    widen_point(f, m.X, m.Y);
  }
  found_flag(f, kSentinel);
  if (f.HaniAri == 1) {
    f.DaisyouChuusinX = (f.HaniXmax + f.HaniXmin) / 2;
    f.DaisyouChuusinY = (f.HaniYmax + f.HaniYmin) / 2;
  } else {
    f.DaisyouChuusinX = 0;
    f.DaisyouChuusinY = 0;
  }
}

void SentakGroopNo(Form1& f) {
  auto below200 = [](std::int32_t s) { return s < kSunpouCodeBase ? s : 0; };
  std::int32_t L = 0, C = 0, P = 0, T = 0;
  const std::int32_t sen = f.SenKouho[0];
  if (sen > 0) L = below200(f.SenJoutai[sen]);
  const std::int32_t en = f.EnKouho[0];
  if (en > 0) C = below200(f.EnJoutai[en]);
  const std::int32_t ten = ToInt32(f.TenKouho[0]);
  if (ten > 0) P = below200(f.TenJoutai[ten]);
  if (f.SentakNo > 0) T = below200(f.JMojiTable[f.SentakNo].Joutai);
  std::int32_t g = 0;
  for (std::int32_t v : {L, C, P, T})
    if (v > g) g = v;
  f.Groopkk = g;
}

}  // namespace vn
