// The eccentric cone's half, unfolded facet by facet from the points its dialog left on the
// plate's mid-surface, and drawn as its outline with the marking lines along every c-th
// generator for the press brake.
#include <cstdint>

#include "base/numeric.h"
#include "base/color.h"
#include "base/scoped_set.h"
#include "develop/development.h"
#include "model/stores.h"
#include "nest/nesting.h"
#include "platform/error_trap.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

std::int32_t first_numbered(const Form1& f, std::int32_t number) {
  for (std::int32_t i = 0; i <= f.ImtoKazu; ++i)
    if (f.ImtoTen[i].SenBangou == number) return i;
  return -1;
}

void line_between(Form1& f, std::int32_t a, std::int32_t b) {
  const GaikeiRecord &p = f.ImtoTen[a], &q = f.ImtoTen[b];
  set_pen_line(f, p.X, p.Y, q.X, q.Y);
  SenStock(f);
}

void draw(Form1& f) {
  const std::int32_t sen = f.GaikeiSenBangou;
  const std::int32_t half = sen / 2;
  std::int32_t step = 0;
  // A marking count of 0 asks for the outline alone.
  if (f.IMTKegakiSuu > 0) {
    if (half < f.IMTKegakiSuu) {
      f.IMTKegakiSuu = static_cast<std::int16_t>(half);
      step = 1;
    } else {
      step = IntDiv(IntDiv(sen + 2, f.IMTKegakiSuu), 2);
    }
  }
  f.PenIro = kYellow;
  f.PenSenshu = 0;
  for (std::int32_t i = 0; i <= f.ImtoKazu - 2; ++i) line_between(f, i, i + 1);
  if (f.ImtoKazu >= 1) line_between(f, f.ImtoKazu - 1, 0);
  if (step <= 0) return;
  f.PenIro = kMagenta;
  for (std::int32_t h = step; h <= half; h += step) {
    const std::int32_t a = first_numbered(f, h), b = first_numbered(f, sen - h + 1);
    if (a >= 0 && b >= 0) line_between(f, a, b);
  }
}

}  // namespace

// The lines take the pen's colour and line type while the drawing flag is up, whoever calls.
void HEnsuiPrint(Form1& f) {
  const ScopedSet drawing(f.ImtoSenPrintChu, -1, 0);
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { draw(f); });
}

void HEnsuiTenkaizu(Form1& f) {
  HEnsuiMageKakudo(f, 0);
  ImtoMinMaxZ(f);
  f.IMTBunkatuSuu = f.TenkaiU1;
  f.IMTKegakiSuu = ToInt16(f.TenkaiBunkatu);
  HEnsuiPrint(f);
}

}  // namespace vn
