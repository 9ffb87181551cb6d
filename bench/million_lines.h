// The drawing of the open benchmarks: 10^6 lines of a sheet in six colours, as a user's
// largest cutting plans are.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "model/colors.h"
#include "model/tables.h"
#include "state/form1.h"

namespace vn::bench {

inline constexpr long kMillionLines = 1000000;

inline std::unique_ptr<Form1> MillionLineDrawing() {
  auto f = std::make_unique<Form1>();
  IroTableSet(*f);
  redim_lines(*f, kMillionLines);
  const std::int32_t colours[] = {0xFFFFFF, 0xFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000};
  unsigned seed = 11;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 1000000) / 1000000.0;
  };
  for (long i = 1; i <= kMillionLines; ++i) {
    const double x = next() * 4000, y = next() * 3000, a = next() * 6.283185307179586;
    const double len = 1 + next() * 50;
    double x2 = x + len * std::cos(a), y2 = y + len * std::sin(a);
    f->SenJoutai[i] = 1;
    f->SenX1[i] = std::min(x, x2), f->SenX2[i] = std::max(x, x2);
    f->SenY1[i] = x <= x2 ? y : y2, f->SenY2[i] = x <= x2 ? y2 : y;
    f->SenIro[i] = colours[i % 6];
  }
  f->SenKazu = f->SenSaigo = static_cast<std::int32_t>(kMillionLines);
  return f;
}

}  // namespace vn::bench
