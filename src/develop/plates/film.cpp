// The film of an ellipsoidal dished head: one of H equal gores from pole to pole, laid out along
// its centre meridian; its length is the meridian's arc length, its width the H-th part of the
// circumference at each point.
#include <cmath>

#include "base/numeric.h"
#include "develop/development.h"
#include "develop/plates/film_gore.h"
#include "model/stores.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

FilmGore KagamiFilmGore(double sd, double d, double h) {
  FilmGore g;
  const double step = kPi / FilmGore::kSteps;
  const double chord = kPi / 360;
  g.s[0] = 0;
  for (int i = 0; i <= FilmGore::kSteps; ++i) {
    const double phi = i * step;
    if (i > 0) {
      double len = 0;
      for (int j = 0; j < 8; ++j) {
        const double a = (i - 1) * step + j * chord, b = a + chord;
        const double dc = (sd / 2) * (std::cos(b) - std::cos(a));
        const double ds = (d / 2) * (std::sin(b) - std::sin(a));
        len += std::sqrt(dc * dc + ds * ds);
      }
      g.s[i] = g.s[i - 1] + len;
    }
    g.w[i] = kPi * d * std::sin(phi) / (2 * h);
  }
  return g;
}

void KagamiFilmTenkaizu(Form1& f) {
  const double sd = f.TenkaiSD, d = f.TenkaiD, h = f.TenkaiH;
  if (d < 1 || d > 1000000 || h < 1) return;
  const FilmGore g = KagamiFilmGore(sd, d, h);
  constexpr int n = FilmGore::kSteps;
  f.PenIro = 65535;
  for (int i = 0; i < n; ++i) {
    set_pen_line(f, g.s[i], g.w[i], g.s[i + 1], g.w[i + 1]);
    SenStock(f);
  }
  for (int i = 0; i < n; ++i) {
    set_pen_line(f, g.s[i], -g.w[i], g.s[i + 1], -g.w[i + 1]);
    SenStock(f);
  }
  f.PenIro = 16776960;
  f.PenSenshu = 3;
  set_pen_line(f, 0, 0, g.s[n], 0);
  SenStock(f);
  // Across the gore at the middle point, 45 / 2 made whole with ties to even: 22.
  const int m = static_cast<int>(RoundHalfEven(n / 2.0));
  set_pen_line(f, g.s[m], g.w[m], g.s[m], -g.w[m]);
  SenStock(f);
}

}  // namespace vn
