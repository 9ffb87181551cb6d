// The automatic cutting path: every yellow outline traced and stored, then every circular and
// outlined part of the drawing converted into one path in the machine's cutting order.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "nc/nc_path.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/part_pick.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

// The outlines kept while the store is refilled: rows 0..500 until the first copy.
constexpr std::size_t kKeptOutlineRows = 501;

bool nesting(const Form1& f) { return f.NestMode != NestMode::None; }

// Two lines traced as a loop are one line drawn twice over, not a part to place.
bool doubled_line(const Form1& f) {
  return f.LoopKazu == 2 && f.LoopGenzai[0].Shurui == kLoopLine &&
         f.LoopGenzai[1].Shurui == kLoopLine;
}

void busy(Form1& f, bool on) {
  if (f.ui != nullptr) f.ui->SetBusyCursor(on);
}

// The cyan full circles, each converted as a circular part with what lies inside it.
void circular_parts(Form1& f) {
  EnAnaSet(f);
  std::vector<std::int32_t> circles;
  for (long long k = 0; k <= f.EnAnaList.Upper() && f.EnAnaList[k].Bangou != 0; ++k)
    circles.push_back(f.EnAnaList[k].Bangou);
  f.EnAnaList.Fresh(0);
  for (const std::int32_t c : circles) {
    LoopStockClear(f);
    f.EnKouho[0] = c;
    EnAnaLoopSet(f);
  }
}

// The stored outlines, each traced again from its first element and converted as a part with
// what lies inside it, in the order they were stored.
void outlined_parts(Form1& f) {
  LoopAllSet(f);
  LoopKiiroClear(f);
  LoopStoreHozonSet(f);
  // Each conversion refills the store and recounts it: the bound is the count found here.
  const std::int32_t stored = f.LoopKosuu;
  for (std::int32_t i = 0; i < stored; ++i) {
    LoopStockClear(f);
    const LoopRecord& first = f.LoopStoreHozon[static_cast<std::size_t>(i)][0];
    if (first.Shurui == kLoopArc) {
      f.EnKouho[0] = first.Bangou;
      f.SenKouho[0] = 0;
    } else {
      f.SenKouho[0] = first.Bangou;
      f.EnKouho[0] = 0;
    }
    GaikeiLoopSet(f);
  }
}

}  // namespace

void NcJidouset(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" NcJidouset "), [&] {
    f.NcAproachNagasa = BoxNumber(f.Texty);
    busy(f, true);
    f.LoopStoreHozon.assign(kKeptOutlineRows, Slots<LoopRecord>(1));
    f.NcPathKosuu = 0;
    f.NcPathKazu = 0;
    f.NcAnaKeiKazu = 0;
    NcPathClear(f);
    f.NcTokeiFlag = f.NcKishu > 4 ? -1 : 0;
    circular_parts(f);
    outlined_parts(f);
    LoopStockClear(f);
    LoopJoutaiClear(f);
    NcPathSakusei(f);
    NcPathMojiHenkan(f);
    busy(f, false);
    NcJikanHyouji(f);
    f.NcTokeiFlag = 0;
  });
  // After a failure the pointer must not go on saying the program is busy: what was built so
  // far stays, and the user can work on.
  busy(f, false);
}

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
