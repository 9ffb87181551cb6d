// The copy step of manual placement: the clicked outline and what lies inside it copied once,
// in place, as a new group. Figure composition takes the same copy and places it itself.
#include "nest/manual_placement.h"

#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "nest/nesting.h"
#include "outline/loop_trace.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// The copy mode of the parallel copy: the newest copy of each source is marked 7.
constexpr std::int16_t kCopyEachOnce = -1;
constexpr const char* kTooManyGroups = "グループ番号が１００を越えました";

bool composing(const Form1& f) { return f.GouseiMode == GouseiMode::Compose; }

template <class Slots>
void select_plain(Slots& states, std::int32_t last) {
  for (std::int32_t i = 1; i <= last; ++i)
    if (states[i] == kJoutaiPlain) states[i] = kJoutaiSelected;
}

// The yellow lines and arcs inside the contour in ImtoTen (the picked outline's cut-outs, a part
// drawn in one): the trace sets them aside with what lies outside, being yellow, but they belong
// to the figure and are copied with it, where they were drawn.
void select_inner_outlines(Form1& f) {
  std::vector<Vec2> outline;
  for (std::int32_t k = 0; k <= f.ImtoKazu - 1; ++k)
    outline.push_back({f.ImtoTen[k].X, f.ImtoTen[k].Y});
  constexpr double kOnOutline = 1e-6;
  const auto inside = [&outline](double x, double y) {
    return outline_side(outline, {x, y}, kOnOutline) > 0;
  };
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] == kJoutaiSetAside && f.SenIro[i] == kYellow &&
        inside(f.SenX1[i], f.SenY1[i]) && inside(f.SenX2[i], f.SenY2[i]))
      f.SenJoutai[i] = kJoutaiSelected;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] == kJoutaiSetAside && f.EnIro[i] == kYellow && inside(f.EnSX[i], f.EnSY[i]) &&
        inside(f.EnEX[i], f.EnEY[i]))
      f.EnJoutai[i] = kJoutaiSelected;
}

}  // namespace

NestCopyStockStep NestCopyStock = nullptr;

void NestSentakSet(Form1& f) {
  select_plain(f.SenJoutai, f.SenSaigo);
  select_plain(f.EnJoutai, f.EnSaigo);
  select_plain(f.TenJoutai, f.TenSaigo);
  if (f.NestMode != NestMode::None || composing(f)) {
    for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
      if (f.JMojiTable[i].Joutai == kJoutaiPlain) f.JMojiTable[i].Joutai = kJoutaiSelected;
  }
}

void Joutai7Kesu(Form1& f) { ReplaceState(f, kJoutaiCopyWaiting, kJoutaiErased); }

void NestGroopBangouSet(Form1& f) {
  f.NestGroopBangou = 0;
  Groopkk2000(f);
  // 200 is no group number but the code of a dimension's graphic: a copy numbered 200 would
  // not be a group and would not be saved.
  if (f.Groopkk > kGroopLast) {
    f.Text1->SetText(kTooManyGroups);
    return;
  }
  const std::int32_t g = f.Groopkk;
  f.NestGroopBangou = static_cast<std::int16_t>(g);
  ReplaceState(f, kJoutaiCopyWaiting, g);
}

void NestGroopKa(Form1& f) {
  NestSentakSet(f);
  f.Sen2Flag = f.En2Flag = f.Ten2Flag = MarkDisplay::Shown;
  f.Moji2Flag = MarkDisplay::Shown;
  if (NestCopyStock) NestCopyStock(f, 0, 0, 1, kCopyEachOnce);
  Joutai2Kakutei(f);
  JoutaiOkikae(f, kJoutaiSetAside, kJoutaiPlain);
  NestGroopBangouSet(f);
  if (f.NestGroopBangou == 0) {
    Joutai7Kesu(f);
    f.Text1->SetText(kTooManyGroups);
    return;
  }
  if (composing(f)) return;
  // The turn centre from the extents the trace or the round contour left.
  f.NestCx = ToInt32(RoundHalfEven((f.HaniXmin + f.HaniXmax) / 2));
  f.NestCy = ToInt32(RoundHalfEven((f.HaniYmin + f.HaniYmax) / 2));
  ImtoSukimaSet(f);
}

void NestTeLoopSet(Form1& f) {
  f.ImtoKazu = f.LoopKazu;
  ImtoLoopSet(f, 0, f.LoopKazu);
  // The traced outline, which the trace has also stored as loop 0 of the cleared store.
  for (std::int32_t i = 0; i < f.LoopKazu && i <= f.LoopGenzai.Upper(); ++i) {
    const auto& e = f.LoopGenzai[i];
    if (e.Shurui == kLoopLine) f.SenJoutai[e.Bangou] = kJoutaiSelected;
    else f.EnJoutai[e.Bangou] = kJoutaiSelected;
  }
  if (!composing(f)) select_inner_outlines(f);
  NestGroopKa(f);
  if (composing(f) || f.NestGroopBangou == 0) return;
  NestTeOkiKaishi(f);
}

}  // namespace vn
