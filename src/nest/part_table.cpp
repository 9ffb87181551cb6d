// The nesting part table: one column per figure of the run (fixed contours first, then the parts,
// then the placed copies; the sheet frame in the last column), the add, the sort by box area, the
// placement record and the column copy.
#include <utility>

#include "base/numeric.h"
#include "nest/nesting.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

constexpr std::int32_t kLastAddedColumn = 200;
constexpr const char* kTooManyFigures = "ネスティング図形が200を超えました";

// Extents and box area of the current contour into element 0 of a column.
void store_extents(Form1& f, NestPart& head) {
  ImtoMinMaxZ(f);
  head.Xmax = static_cast<float>(f.HaniXmax);
  head.Ymax = static_cast<float>(f.HaniYmax);
  head.Xmin = static_cast<float>(f.HaniXmin);
  head.Ymin = static_cast<float>(f.HaniYmin);
  head.Menseki = ToInt32((f.HaniXmax - f.HaniXmin) * (f.HaniYmax - f.HaniYmin));
}

void store_points(Form1& f, std::int32_t column) {
  for (std::int32_t k = 0; k <= f.ImtoKazu; ++k) {
    NestPart& e = f.NestPartTable(column, k);
    e.X = static_cast<float>(f.ImtoTen[k].X);
    e.Y = static_cast<float>(f.ImtoTen[k].Y);
  }
}

// The radius of the circle a round contour was made from: the round-hole contour leaves that
// circle in element 0 of loop 0 (each collected circle in turn, not always round hole 0).
double round_part_radius(const Form1& f) {
  if (!f.LoopStore.Rows.empty() && f.LoopStore.Rows[0].Upper() >= 0) {
    const LoopRecord& e = f.LoopStore.Rows[0][0];
    if (e.Shurui == kLoopArc && e.Bangou >= 1 && e.Bangou <= f.EnR.Upper()) return f.EnR[e.Bangou];
  }
  return f.EnAnaList[0].Hankei;
}

}  // namespace

void NestPartTableShokika(Form1& f) { f.NestPartTable.Fresh(kNestLastColumn, 0); }

void NestPartTableClear(Form1& f) {
  f.NestPartTable.Fresh(0, 0);
  f.NestPartKazu = 0;
}

void NestPartTenKazuClear(Form1& f, std::int32_t entry) {
  f.NestPartTable(entry, 0).BuhinTenKazu = 0;
}

bool NestBuhinTsuika(Form1& f) {
  std::int32_t n = 0;
  for (;; ++n) {
    const std::int16_t count = f.NestPartTable(n, 0).BuhinTenKazu;
    if (count == 0) break;
    if (count > f.NestMaxTen) f.NestMaxTen = count;
  }
  if (n > kLastAddedColumn) {
    f.Text1->SetText(kTooManyFigures);
    return false;
  }
  if (f.ImtoKazu > f.NestMaxTen) f.NestMaxTen = f.ImtoKazu;
  f.NestPartTable.RedimPoints(f.NestMaxTen);
  f.NestPartKazu = n + 1;
  f.NestPartTable(n, 0).BuhinTenKazu = ToInt16(f.ImtoKazu);
  store_points(f, n);
  NestPart& head = f.NestPartTable(n, 0);
  store_extents(f, head);
  head.Groop = f.NestGroopBangou;
  head.Waiting = false;
  if (f.ImtoTen[0].SenBangou == kContourRound) {
    head.EnFlag = EnFlag::Round;
    head.Chokkei = static_cast<float>(2 * round_part_radius(f));
  } else {
    head.EnFlag = EnFlag::Outline;
  }
  return true;
}

void NestBuhinKoukan(Form1& f, std::int32_t a, std::int32_t b, std::int32_t bound) {
  // Through the one-column buffer, as the sort sizes it; element 0 moves with every field.
  f.NestPartTmp.resize(static_cast<std::size_t>(bound < 0 ? 1 : bound + 1));
  NestPart& tmp = f.NestPartTmp[0];
  tmp = f.NestPartTable(a, 0);
  f.NestPartTable(a, 0) = f.NestPartTable(b, 0);
  f.NestPartTable(b, 0) = tmp;
  for (std::int32_t k = 1; k <= bound; ++k) {
    NestPart& pa = f.NestPartTable(a, k);
    NestPart& pb = f.NestPartTable(b, k);
    std::swap(pa.X, pb.X);
    std::swap(pa.Y, pb.Y);
  }
}

void NestMensekiJun(Form1& f, std::int32_t end) {
  f.NestPartTmp.assign(static_cast<std::size_t>(f.NestMaxTen + 1), NestPart{});
  // An exchange sort that starts over after each exchange: only a strictly smaller area moves,
  // so parts of equal area stay in the order they were added.
  std::int32_t i = f.NestSortStart;
  while (i < end) {
    if (f.NestPartTable(i, 0).Menseki < f.NestPartTable(i + 1, 0).Menseki) {
      NestBuhinKoukan(f, i, i + 1, f.NestMaxTen);
      i = f.NestSortStart;
    } else {
      ++i;
    }
  }
}

void NestOkiKiroku(Form1& f, std::int32_t column) {
  store_points(f, column);
  NestPart& head = f.NestPartTable(column, 0);
  store_extents(f, head);
  head.Groop = f.NestGroopBangou;
  head.OkiX = f.NestIchiX;
  head.OkiY = f.NestIchiY;
  head.MotoX = f.NestCx;
  head.MotoY = f.NestCy;
  head.Kakudo = f.NestKakudo;
  head.Waiting = false;
}

void NestBuhinCopy(Form1& f, std::int32_t source, std::int32_t target) {
  const NestPart s = f.NestPartTable(source, 0);
  NestPart& t = f.NestPartTable(target, 0);
  t.Menseki = s.Menseki;
  t.BuhinTenKazu = s.BuhinTenKazu;
  t.Xmax = s.Xmax;
  t.Ymax = s.Ymax;
  t.Xmin = s.Xmin;
  t.Ymin = s.Ymin;
  t.Waiting = s.Waiting;
  for (std::int32_t k = 0; k <= s.BuhinTenKazu; ++k) {
    const NestPart p = f.NestPartTable(source, k);
    NestPart& q = f.NestPartTable(target, k);
    q.X = p.X;
    q.Y = p.Y;
  }
}

}  // namespace vn
