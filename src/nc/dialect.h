// Each maker's code: the writer of its programs and the walker that draws them back. A machine
// is its row (state/dialect.h); the row's maker chooses these, and the writer reads the rest of
// the row (its direction, sub-programs and words).
#pragma once

#include <cstdint>

#include "state/dialect.h"

namespace vn {

struct Form1;
class NcProgramText;
struct NcWalkEnd;

struct MakerCode {
  MachineMaker maker;
  // Fills the program for the machine of the row; writes nothing when there is no path.
  void (*write)(Form1& f, NcProgramText& t, const MachineRow& row);
  // Walks the first `count` lines of NcGyou into the drawing.
  NcWalkEnd (*back_plot)(Form1& f, std::int32_t count);
};

// The code of a maker; nullptr for a maker without a writer (a code that is no machine).
const MakerCode* MakerCodeOf(MachineMaker maker);

}  // namespace vn
