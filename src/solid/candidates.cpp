// The candidate solids of a construction with several answers: block 110 + n, the current one
// highlighted in red, the highlight taken off by drawing it in the background colour.
#include <cmath>

#include "base/color.h"
#include "base/runtime_error.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "state/form1.h"

namespace vn {

namespace {

// Candidate n drawn in `colour` with a solid line, whatever style the candidate carries.
void draw_candidate(Form1& f, double n, std::int32_t colour) {
  if (!std::isfinite(n)) RaiseError(kErrOverflow);
  const long long block = kFirstCandidateBlock + std::llround(n);
  CheckIndex(block, kBlock3DUpper);
  Block3DRecord& b = f.Block3DTable[block];
  const std::uint8_t style = b.SenShu;
  b.SenShu = 0;
  f.PenIro = colour;
  Block3DIroPrint(f, static_cast<int>(block), colour);
  b.SenShu = style;
}

}  // namespace

void PatQKaku(Form1& f, double no) { draw_candidate(f, no, kRed); }

void PatQKakuKesu(Form1& f, double n) { draw_candidate(f, n, f.HaikeiIroL); }

void PatQKouhoKettei(Form1& f) {
  if (f.PatQKouhoKazu > 1) {
    if (!std::isfinite(f.PatQKouhoNo)) RaiseError(kErrOverflow);
    const long long block = kFirstCandidateBlock + std::llround(f.PatQKouhoNo);
    CheckIndex(block, kBlock3DUpper);
    Block3DRecord& work = f.Block3DTable[0];
    work = f.Block3DTable[block];
    work.Joutai = Block3DJoutai::Shown;
    BLOCK0DRAW(f, 0);
  }
  f.PatQKouhoKazu = 0;
}

}  // namespace vn
