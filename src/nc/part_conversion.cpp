#include "nc/part_conversion.h"

#include <cstdint>

#include "base/color.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "nc/contour_entry.h"
#include "nc/lead_in.h"
#include "nc/nc_path.h"
#include "nc/nc_start.h"
#include "outline/measure.h"
#include "outline/part_pick.h"
#include "platform/controls.h"
#include "select/pick_list_ops.h"
#include "select/picks.h"
#include "select/snap.h"
#include "state/command_queries.h"
#include "state/form1.h"
#include "state/loop_element.h"

namespace vn {

namespace {

// The traced outline started on the picked element for the lead-in and kept in the loop store
// as the part's outer contour.
void keep_outline(Form1& f) {
  f.LoopMaxKazu = f.LoopKazu;
  NcKaishiSet(f);
  LoopStock(f, f.NcAproachNagasa);
}

// The picked circle as the only circular outer contour: entry 0, whatever an earlier collection
// left in the count.
void keep_circle(Form1& f) {
  f.EnAnaKazu = 0;
  f.StockNo = f.EnKouho[0];
  EnAnaStock(f);
}

void convert_circle(Form1& f) {
  NcHenkan(f);
  f.Text1->SetText("ループだ  ");
}

}  // namespace

ConversionSteps& conversion_steps() {
  static ConversionSteps steps{&NcPathSakusei, &NcPathPrint};
  return steps;
}

const MeasureSteps& CuttingPathMeasureSteps() {
  static const MeasureSteps steps{&NcPathClear, &GaikeiLoopSet, &EnAnaLoopSet};
  return steps;
}

void GaikeiLoopSet(Form1& f) {
  PickOutlinePart(f, {&keep_outline, LoopPickSkipsNc(f) ? nullptr : &NcHenkan});
}

void GaikeiLoopSetFrom(Form1& f, const LoopElement& first) {
  if (first.Shurui == kLoopArc) {
    f.EnKouho[0] = first.Bangou;
    f.SenKouho[0] = 0;
  } else {
    f.SenKouho[0] = first.Bangou;
    f.EnKouho[0] = 0;
  }
  GaikeiLoopSet(f);
}

void EnAnaLoopSet(Form1& f) {
  PickCirclePart(f, {&keep_circle, HolePickSkipsNc(f) ? nullptr : &convert_circle});
}

void NcHenkan(Form1& f) {
  f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  NcMurasakiEnSet(f);
  NcMurasakiLoopSet(f);
  NcTenSet(f);
  NcMidoriEnSet(f);
  NcMidoriLoopSet(f);
  // The area command reads the holes from the collectors' tables and builds no path.
  if (MeasuringAreaCentroid(f)) return;
  f.StockNo = 0;
  const ConversionSteps& steps = conversion_steps();
  steps.build(f);
  steps.show(f);
  f.NcTokeiFlag = NcTokeiFlagOf(f.NcKishu);
}

void NcKrick(Form1& f, double x, double y) {
  f.NcAproachNagasa = TypedLeadIn(f);
  // The part clicked is entered as the automatic path enters it, its leads fitted beside its
  // neighbours.
  const CuttingScrapHeld scrap(f);
  EnSentak(f, x, y);
  SenSentak(f, x, y);
  f.NcTokeiFlag = NcTokeiFlagOf(f.NcKishu);
  const std::int32_t k = f.EnKouho[0];
  if (k != 0) {
    const bool full = is_full_circle_entry(f, k);
    if (f.EnIro[k] == kCyan) {
      if (full) {
        EnAnaLoopSet(f);
        TextxSet(f);
      }
    } else if (f.EnIro[k] == kYellow) {
      GaikeiLoopSet(f);
      TextxSet(f);
    }
  } else if (f.SenKouho[0] != 0 && f.SenIro[f.SenKouho[0]] == kYellow) {
    GaikeiLoopSet(f);
    TextxSet(f);
  }
  f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  ShowTightLeads(f);
}

void LoopKrickJunbi(Form1& f, double x, double y) {
  EnhozonClear(f);
  SenhozonClear(f);
  TenhozonClear(f);
  EnSentak(f, x, y);
  TenKensaku(f, x, y);
  SenSentak(f, x, y);
  TedouNcBunki(f);
}

void TedouNcBunki(Form1& f) {
  if (f.EnKouhoKazu == 1) {
    const std::int32_t k = f.EnKouho[0];
    const bool full = is_full_circle_entry(f, k);
    void (*step)(Form1&) = nullptr;
    switch (f.EnIro[k]) {
      case kMagenta: step = full ? NcKegakiEnPathSet : NcKegakiLoopPathSet; break;
      case kGreen: step = full ? NcAnaEnPathSet : NcNaikeiPathSet; break;
      case kCyan: step = full ? NcGaikeiEnPathSet : nullptr; break;
      case kYellow: step = full ? nullptr : NcLoopPathSet; break;
      default: break;  // an arc or circle of another colour is on no path: the pick takes nothing
    }
    if (step) {
      step(f);
      TextxSet(f);
    }
    return;
  }
  if (f.TenKensakuSu == 1) {
    NcPunchTenSet(f);
    return;
  }
  if (f.SenKouhoKazu == 1) {
    void (*step)(Form1&) = nullptr;
    switch (f.SenIro[f.SenKouho[0]]) {
      case kMagenta: step = NcKegakiLoopPathSet; break;
      case kGreen: step = NcNaikeiPathSet; break;
      case kYellow: step = NcLoopPathSet; break;
      default: break;  // a line of another colour is on no path: the pick takes nothing
    }
    if (step) {
      step(f);
      TextxSet(f);
    }
  }
}

}  // namespace vn
