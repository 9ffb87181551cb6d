// The fence of the edit commands: a straight line dragged with the middle button that lists
// every plain line it crosses, or, when it crosses none, every plain circle and arc it cuts once.
#include <cmath>

#include "state/form1.h"
#include "base/numeric.h"
#include "edit/corner_pieces.h"
#include "edit/trims.h"
#include "kernel/shapes.h"
#include "model/colors.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "select/pick_list_ops.h"
#include "state/colours.h"

namespace vn {

namespace {

// Is the direction a (degrees) inside the sweep of circle c?
bool on_sweep(const Form1& f, std::int32_t c, double a) {
  const double s = f.EnKaishiKaku[c], e = f.EnShuuryouKaku[c];
  return (s == 0 && e == 360) || angle_on_sweep(a, s, e, 0, true);
}

// The crossing of the segment a-b with circle c on its sweep, when there is exactly one: a
// fence that cuts a circle or an arc twice leaves open which side is meant, so it takes nothing.
bool fence_meets_circle(const Form1& f, std::int32_t c, Vec2 a, Vec2 b, Vec2& out) {
  const double len = distance(a, b);
  if (len == 0) return false;
  const Vec2 u{(b.x - a.x) / len, (b.y - a.y) / len};
  const Vec2 w{a.x - f.EnCX[c], a.y - f.EnCY[c]};
  const double p = u.x * w.x + u.y * w.y;
  const double disc = p * p - (w.x * w.x + w.y * w.y - f.EnR[c] * f.EnR[c]);
  if (disc < 0) return false;
  const double sq = std::sqrt(disc);
  int found = 0;
  for (double t : {-p - sq, -p + sq}) {
    if (t < 0 || t > len) continue;
    const Vec2 q{a.x + t * u.x, a.y + t * u.y};
    if (on_sweep(f, c, direction_deg(circle_centre(f, c), q))) {
      out = q;
      ++found;
    }
    if (sq == 0) break;  // a touching fence meets the circle once
  }
  return found == 1;
}

}  // namespace

void KousaZukeiSentaku(Form1& f, float x, float y) {
  const Vec2 a{f.WakuKaishiX, f.WakuKaishiY}, b{x, y};
  f.KousaSenKazu = 0;
  f.KousaEnKazu = 0;
  // The fence as the scratch line 0.
  const SenKakudoSeppenResult r = SenKakudoSeppen(a.x, a.y, b.x, b.y);
  f.SenX1[0] = a.x;
  f.SenY1[0] = a.y;
  f.SenX2[0] = b.x;
  f.SenY2[0] = b.y;
  f.SenKakudoArr[0] = r.SenKakudo;
  f.SenSeppenArr[0] = r.SenSeppen;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i) {
    if (f.SenJoutai[i] != kJoutaiPlain || f.SenIro[i] == kJikuIro) continue;
    SenbunKoutenKeisan(f, i, 0);
    if (f.TenKensakuSu == 0) continue;
    f.SenKouho[0] = i;
    f.SenKouhoKazu = 1;
    Senhozon2Stock(f, f.PenCX, f.PenCY);
    ++f.KousaSenKazu;
    SenIroPrint(f, i, kSentakIro);
  }
  f.TenKensakuSu = 0;
  if (f.KousaSenKazu > 0) return;
  for (std::int32_t c = 1; c <= f.EnSaigo; ++c) {
    if (f.EnJoutai[c] != kJoutaiPlain) continue;
    Vec2 q;
    if (!fence_meets_circle(f, c, a, b, q)) continue;
    f.SenKouhoKazu = 0;
    f.EnKouho[0] = c;
    f.EnKouhoKazu = 1;
    Enhozon2Stock(f, q.x, q.y);
    ++f.KousaEnKazu;
    EnIroPrint(f, c, kSentakIro);
  }
}

}  // namespace vn
