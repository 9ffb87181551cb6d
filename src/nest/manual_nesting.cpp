// Manual nesting: the clicked part's copy placed at the first free place on the sheet, placed
// again from the arrow keys, and the table column a copy holds found by its group.
#include <string>

#include "base/numeric.h"
#include "model/redraw_mark_sets.h"
#include "nest/auto_nesting.h"
#include "nest/group_transform.h"
#include "nest/manual_placement.h"
#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/nesting.h"
#include "state/state_codes.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr const char* kNextPart = "次のネスティングする図形をクリックせよ";
constexpr const char* kKeysHelp = "[Esc]-取り消し [↑↓]-図形角度変更 [→←]-図形の移動";

double rotation_step(Form1& f) { return f.textk != nullptr ? LeadingNumber(f.textk->Text()) : 0; }

// The angle and cell the arrow keys step on from: those of the placement just found.
void keep_for_keys(Form1& f) {
  f.NestKaitenKaku = f.NestKakudo;
  f.NestMasuX = NestSearch(f).NestOkiIchi[0];
  f.NestMasuY = NestSearch(f).NestOkiIchi[1];
}

// The copy carried from its turn centre to the place found, turned by NestKakudo.
void carry_copy(Form1& f, std::int32_t g) {
  keep_for_keys(f);
  GroopKaitenIdouKaku(f, g, f.NestKakudo, f.NestIchiX - f.NestCx, f.NestIchiY - f.NestCy, f.NestCx,
                      f.NestCy);
}

}  // namespace

std::int32_t NestGroopColumn(Form1& f, std::int32_t g) {
  if (!IsGroopCode(g)) return -1;
  const long long last = f.NestPartTable.ColumnUpper() < kNestSheetColumn - 1
                             ? f.NestPartTable.ColumnUpper()
                             : kNestSheetColumn - 1;
  const auto holds = [&f, g](long long k) {
    const NestPart& head = f.NestPartTable(k, 0);
    return head.BuhinTenKazu != 0 && head.Groop == g;
  };
  // The column added last holds the copy being placed; a press dissolves the copies placed
  // before it, so an earlier part's column may carry the same number.
  const long long newest = static_cast<long long>(f.NestPartKazu) - 1;
  if (newest >= 0 && newest <= last && holds(newest)) return static_cast<std::int32_t>(newest);
  for (long long k = last; k >= 0; --k)
    if (holds(k)) return static_cast<std::int32_t>(k);
  return -1;
}

void NestTeKaijo(Form1& f, std::int32_t g) {
  const std::int32_t own = NestGroopColumn(f, g);
  if (own >= 0) NestPartTenKazuClear(f, own);
  if (f.NestGrid.ColumnUpper() < 0) return;
  NestMasuClear(f, static_cast<std::uint8_t>(g));
  // Parts placed earlier under the same number keep their cells.
  const long long last = f.NestPartTable.ColumnUpper() < kNestSheetColumn - 1
                             ? f.NestPartTable.ColumnUpper()
                             : kNestSheetColumn - 1;
  for (long long k = 0; k <= last; ++k) {
    const NestPart& head = f.NestPartTable(k, 0);
    if (head.BuhinTenKazu != 0 && head.Groop == g)
      NestMasuSet(f, static_cast<std::int16_t>(k), static_cast<std::int16_t>(g),
                  static_cast<std::int16_t>(g));
  }
}

void NestTeEnSet(Form1& f) {
  f.EnJoutai[f.EnAnaList[0].Bangou] = kJoutaiSelected;
  ImtoEnAnaSet(f, 0);
  f.ImtoTen[0].SenBangou = kContourRound;
  ShowStatus(f.lblStatus, std::to_string(f.ImtoKazu));
  NestGroopKa(f);
  if (f.NestGroopBangou == 0) return;
  NestTeOkiKaishi(f);
  SetBusyCursor(f.ui, false);
}

void NestTeOkiKaishi(Form1& f) {
  const std::int32_t g = f.NestGroopBangou;
  SetBusyCursor(f.ui, true);
  ImtoKaiten(f, 0);
  const char* failure = nullptr;
  if (!NestWakuHantei(f)) failure = "枠内に入りません0";
  else if (!nesthantei2(f, 0, 0, rotation_step(f))) failure = "枠内に入りません02";
  else if (!NestBuhinTsuika(f)) failure = "";
  if (failure != nullptr) {
    if (*failure != '\0') value_keys::prompt(f, failure);
    GroopKesu(f, g);
    return;
  }
  NestMasuSet(f, static_cast<std::int16_t>(f.NestPartKazu - 1), static_cast<std::int16_t>(g),
              static_cast<std::int16_t>(g));
  carry_copy(f, g);
  value_keys::prompt(f, std::to_string(g) + "--" + kNextPart + "\r\n" + kKeysHelp);
}

void NestTeOki(Form1& f, float column, float row) {
  const std::int32_t g = f.NestGroopBangou;
  GroopBackPrint(f, static_cast<std::uint8_t>(g));
  NestTeKaijo(f, g);
  f.NestCx = f.NestIchiX;
  f.NestCy = f.NestIchiY;
  f.ImtoMoto = f.ImtoTen;
  // The arrow keys have turned the angle on; the search starts there.
  f.NestKakudo = f.NestKaitenKaku;
  SetBusyCursor(f.ui, true);
  if (!nesthantei2(f, column, row, rotation_step(f))) {
    value_keys::prompt(f, "枠内に入りません(再)");
    GroopKesu(f, g);
    SetBusyCursor(f.ui, false);
    return;
  }
  if (!NestBuhinTsuika(f)) {
    GroopKesu(f, g);
  } else {
    NestMasuSet(f, static_cast<std::int16_t>(f.NestPartKazu - 1), static_cast<std::int16_t>(g),
                static_cast<std::int16_t>(g));
    carry_copy(f, g);
    value_keys::prompt(f, std::to_string(g) + kNextPart);
  }
  SetBusyCursor(f.ui, false);
}

}  // namespace vn
