// The lines of a scenario's drawing as a user sees them: looked up by their ends (either way
// round), since a press may compact the line table and renumber the lines.
#pragma once

#include <cmath>
#include <cstdint>

#include "state/form1.h"
#include "model/stores.h"
#include "state/state_codes.h"

namespace vn::test {

struct LineAt {
  double x1, y1, x2, y2;
};

inline bool same_line(const Form1& f, std::int32_t i, LineAt e) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  const bool same = near(f.SenX1[i], e.x1) && near(f.SenY1[i], e.y1) && near(f.SenX2[i], e.x2) &&
                    near(f.SenY2[i], e.y2);
  const bool reversed = near(f.SenX1[i], e.x2) && near(f.SenY1[i], e.y2) &&
                        near(f.SenX2[i], e.x1) && near(f.SenY2[i], e.y1);
  return same || reversed;
}

// How many lines of the given state have these ends.
inline int count_lines(const Form1& f, std::int32_t state, LineAt e) {
  int n = 0;
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == state && same_line(f, i, e)) ++n;
  return n;
}

// The line with these ends that is not erased, 0 when there is none.
inline std::int32_t line_at(const Form1& f, LineAt e) {
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] != kJoutaiErased && same_line(f, i, e)) return i;
  return 0;
}

// A line of the drawing as a file would bring it: in its own colour (255), not new.
inline void plain_line(Form1& f, LineAt e) {
  SenStockPub(f, e.x1, e.y1, e.x2, e.y2, 255, 1);
  f.SenJoutai[line_at(f, e)] = kJoutaiPlain;
}

}  // namespace vn::test
