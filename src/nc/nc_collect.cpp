// The collectors of a picked part's inside and of the whole drawing: cyan full circles (round
// outer contours), green full circles grouped by size (holes), magenta full circles (marking)
// and points (punching), each list left in the order the path visits it.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/runtime_error.h"
#include "model/stores.h"
#include "nc/nc_path.h"
#include "outline/loop_states.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// A full circle of colour `colour` that no collector has taken yet.
bool collectable(const Form1& f, std::int32_t i, std::int32_t colour) {
  return f.EnIro[i] == colour && f.EnJoutai[i] == kJoutaiPlain && is_full_circle_entry(f, i);
}

EnAnaRecord circle_record(const Form1& f, std::int32_t i) {
  return {f.EnCX[i], f.EnCY[i], i, f.EnR[i], f.EnSenshu[i]};
}

double distance(const EnAnaRecord& a, double x, double y) {
  return std::hypot(a.X - x, a.Y - y);
}

// Calls fn(i) for every entity of table t, ascending, that may be plain: while a part's set-aside
// is kept as a ledger, the ones it keeps plain (every other one counts as set aside), else every
// entity up to `last`.
template <class Fn>
void each_maybe_plain(Form1& f, loop_states::Table t, std::int32_t last, Fn fn) {
  if (const std::vector<std::int32_t>* kept = loop_states::PlainCandidates(f, t)) {
    for (const std::int32_t i : *kept) fn(i);
    return;
  }
  for (std::int32_t i = 1; i <= last; ++i) fn(i);
}

void ensure_groups(Form1& f) {
  const std::size_t n = static_cast<std::size_t>(kHoleGroups + 1);
  if (f.MidoriEnHyou.size() != n)
    f.MidoriEnHyou.assign(n, Slots<EnAnaRecord>(static_cast<std::size_t>(kHoleGroupMembers + 1)));
}

}  // namespace

void EmptyHoleGroups(Form1& f) {
  const std::size_t n = static_cast<std::size_t>(kHoleGroups + 1);
  const std::size_t members = static_cast<std::size_t>(kHoleGroupMembers + 1);
  f.MidoriEnHyou.resize(n);
  // The collectors fill a group from its first entry on, every entry with its circle's number:
  // emptying the entries up to the first free one empties the group. The table is emptied for
  // every part of a sheet, and building it anew would cost as much as the part.
  for (Slots<EnAnaRecord>& group : f.MidoriEnHyou) {
    if (group.size() != members) {
      group.Fresh(static_cast<long long>(members) - 1);
      continue;
    }
    for (EnAnaRecord& r : group.vec()) {
      if (r.Bangou == 0) {
        r = {};
        break;
      }
      r = {};
    }
  }
  for (std::int16_t& k : f.MidoriEnKazu) k = 0;
}

void NcJunban(Slots<EnAnaRecord>& list, long long count) {
  if (count < 2) return;
  for (long long k = 1; k < count; ++k)
    if (distance(list[k], 0, 0) < distance(list[0], 0, 0)) std::swap(list[0], list[k]);
  for (long long m = 1; m + 1 < count; ++m) {
    for (long long k = m + 1; k < count; ++k) {
      const EnAnaRecord& prev = list[m - 1];
      if (distance(list[k], prev.X, prev.Y) < distance(list[m], prev.X, prev.Y))
        std::swap(list[m], list[k]);
    }
  }
}

void EnAnaStock(Form1& f) {
  const long long n = f.EnAnaKazu;
  if (f.EnAnaList.Upper() < n + 1) f.EnAnaList.Redim(n + 1);
  f.EnAnaList[n] = circle_record(f, f.StockNo);
}

void EnAnaSet(Form1& f) {
  f.EnAnaKazu = 0;
  const bool framed = f.NcMode == NcMode::Batch;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (!collectable(f, i, kCyan)) continue;
    if (framed && !(f.NcMadoXmin < f.EnCX[i] && f.EnCX[i] < f.NcMadoXmax &&
                    f.NcMadoYmin < f.EnCY[i] && f.EnCY[i] < f.NcMadoYmax))
      continue;
    f.EnJoutai[i] = kJoutaiLoopDone;
    f.StockNo = i;
    EnAnaStock(f);
    f.EnAnaKazu += 1;
  }
  // Nesting places the circles itself: it wants them in the order they were drawn.
  if (f.NestMode != NestMode::None) return;
  const long long n = f.EnAnaKazu;
  for (long long i = 0; i + 1 < n; ++i)
    for (long long j = i + 1; j < n; ++j)
      if (std::fabs(f.EnAnaList[j].X) < std::fabs(f.EnAnaList[i].X))
        std::swap(f.EnAnaList[i], f.EnAnaList[j]);
}

void MidoriEnStock(Form1& f, std::int32_t i) {
  ensure_groups(f);
  for (long long g = 0; g <= kHoleGroups; ++g) {
    Slots<EnAnaRecord>& group = f.MidoriEnHyou[static_cast<std::size_t>(g)];
    if (group[0].Bangou == 0) {
      group[0] = circle_record(f, i);
      f.MidoriEnKazu[g] = 1;
      f.EnAnaKazu += 1;
      return;
    }
    if (group[0].Hankei != f.EnR[i]) continue;
    for (long long m = 0; m <= kHoleGroupMembers; ++m) {
      if (group[m].Bangou != 0) continue;
      group[m] = circle_record(f, i);
      f.MidoriEnKazu[g] = static_cast<std::int16_t>(m + 1);
      return;
    }
  }
  // Leaving the hole out would cut a part with a hole missing: stop the conversion instead.
  RaiseError(kErrOverflow, "穴径の種類が" + std::to_string(kHoleGroups + 1) +
                               "を超えました。NC変換を中止します。");
}

void MidoriEnIrekae(Form1& f, long long a, long long b) {
  std::swap(f.MidoriEnHyou[static_cast<std::size_t>(a)],
            f.MidoriEnHyou[static_cast<std::size_t>(b)]);
  std::swap(f.MidoriEnKazu[a], f.MidoriEnKazu[b]);
}

void MidoriEnNarabe(Form1& f) {
  const long long n = f.EnAnaKazu;
  if (n < 2) return;
  for (long long i = 0; i + 1 < n; ++i)
    for (long long j = i + 1; j < n; ++j)
      if (f.MidoriEnHyou[static_cast<std::size_t>(i)][0].Hankei >
          f.MidoriEnHyou[static_cast<std::size_t>(j)][0].Hankei)
        MidoriEnIrekae(f, i, j);
}

void MidoriEnJunban(Form1& f) {
  for (long long g = 0; g < f.EnAnaKazu; ++g)
    NcJunban(f.MidoriEnHyou[static_cast<std::size_t>(g)], f.MidoriEnKazu[g]);
}

void NcMidoriEnSet(Form1& f) {
  f.EnAnaKazu = 0;
  EmptyHoleGroups(f);
  each_maybe_plain(f, loop_states::kArcs, f.EnSaigo, [&](std::int32_t i) {
    if (!collectable(f, i, kGreen)) return;
    f.EnJoutai[i] = kJoutaiLoopDone;
    MidoriEnStock(f, i);
  });
  MidoriEnNarabe(f);
  MidoriEnJunban(f);
}

void NcMurasakiEnSet(Form1& f) {
  f.MurasakiEnKazu = 0;
  each_maybe_plain(f, loop_states::kArcs, f.EnSaigo, [&](std::int32_t i) {
    if (!collectable(f, i, kMagenta)) return;
    f.EnJoutai[i] = kJoutaiLoopDone;
    const long long n = f.MurasakiEnKazu;
    if (f.MurasakiEnList.Upper() < n) f.MurasakiEnList.Redim(n);
    f.MurasakiEnList[n] = {f.EnCX[i], f.EnCY[i], i, f.EnR[i], 0};
    f.MurasakiEnKazu += 1;
  });
  NcJunban(f.MurasakiEnList, f.MurasakiEnKazu);
  f.MurasakiEnList.Redim(f.MurasakiEnKazu + 1);
  f.MurasakiEnList[f.MurasakiEnKazu] = {};
}

void NcTenSet(Form1& f) {
  f.TenKensakuSu = 0;
  each_maybe_plain(f, loop_states::kPoints, f.TenSaigo, [&](std::int32_t i) {
    if (f.TenJoutai[i] != kJoutaiPlain) return;
    f.TenJoutai[i] = static_cast<std::int16_t>(kJoutaiLoopDone);
    const long long n = f.TenKensakuSu;
    if (f.NcTenList.Upper() < n + 1) f.NcTenList.Redim(n + 1);
    f.NcTenList[n] = {f.TenX[i], f.TenY[i], i, 0, 0};
    f.TenKensakuSu += 1;
  });
  NcJunban(f.NcTenList, f.TenKensakuSu);
  // A longer list of an earlier run must not show through past the end.
  if (f.NcTenList.Upper() < f.TenKensakuSu) f.NcTenList.Redim(f.TenKensakuSu);
  f.NcTenList[f.TenKensakuSu] = {};
}

}  // namespace vn
