// The automatic cutting path: every yellow outline traced and stored, then every circular and
// outlined part of the drawing converted into one path in the machine's cutting order.
#include <algorithm>
#include <cstdint>

#include "base/color.h"
#include "nc/nc_path.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "state/form1.h"

namespace vn {

namespace {

bool nesting(const Form1& f) { return f.NestMode != NestMode::None; }

// Two lines traced as a loop are one line drawn twice over, not a part to place.
bool doubled_line(const Form1& f) {
  return f.LoopKazu == 2 && f.LoopGenzai[0].Shurui == kLoopLine &&
         f.LoopGenzai[1].Shurui == kLoopLine;
}

}  // namespace

void LoopAllSet(Form1& f) {
  f.PenIro = kYellow;
  f.LoopKosuu = 0;
  for (;;) {
    f.LoopTojiFlag = 0;
    if (nesting(f) && f.NcMode != NcMode::Batch) loopknestset(f);
    else Loopkset(f);
    if (nesting(f) && doubled_line(f)) f.LoopTojiFlag = 0;
    // Every trace takes its entities out of the plain state, so the drawing runs out of
    // outlines and the loop ends.
    if (f.LoopKazu == 0) break;
    LoopSumiSet(f);
    LoopHoukouSet(f);
    f.LoopMaxKazu = std::max(f.LoopMaxKazu, f.LoopKazu);
    LoopStock(f);
  }
  f.LoopKazu = f.LoopKosuu;
  if (!nesting(f)) LoopJunban(f);
}

}  // namespace vn
