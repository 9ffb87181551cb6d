// The operations on the three loop stores that the storing and the orderings share: finding a
// free slot, exchanging entries and element rows, reversing a chain, keeping a copy.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "nc/nc_path.h"
#include "state/form1.h"

namespace vn {

namespace {

void swap_rows(Form1& f, LoopStoreTable& store, long long i, long long j) {
  if (i == j) return;
  // Through the one-row scratch store, so the rows keep their own element bounds.
  f.LoopStoreScratch.Rows.resize(1);
  Slots<LoopRecord>& scratch = f.LoopStoreScratch.Rows[0];
  Slots<LoopRecord>& a = store.Rows[static_cast<std::size_t>(i)];
  Slots<LoopRecord>& b = store.Rows[static_cast<std::size_t>(j)];
  scratch = std::move(a);
  a = std::move(b);
  b = std::move(scratch);
  scratch.Fresh(0);
}

void reverse_chain(LoopStoreTable& store, std::int16_t i, std::int16_t last) {
  Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(i)];
  LoopJouhouRecord& head = store.Jouhou[i];
  const LoopRecord& end = row[last];
  head.AproachX = head.KaishiX = end.OwariX;
  head.AproachY = head.KaishiY = end.OwariY;
  std::vector<LoopRecord> reversed;
  reversed.reserve(static_cast<std::size_t>(last) + 1);
  for (long long n = 0; n <= last; ++n) {
    LoopRecord e = row[last - n];
    std::swap(e.HajimeX, e.OwariX);
    std::swap(e.HajimeY, e.OwariY);
    reversed.push_back(e);
  }
  for (long long n = 0; n <= last; ++n) {
    const std::uint8_t senshu = row[n].Senshu;
    row[n] = reversed[static_cast<std::size_t>(n)];
    row[n].Senshu = senshu;
  }
}

}  // namespace

long long LoopStoreSlot(LoopStoreTable& store, long long capacity, long long max) {
  if (store.Capacity() < capacity) {
    store.Jouhou.Redim(capacity);
    store.Rows.resize(static_cast<std::size_t>(capacity + 1), Slots<LoopRecord>(1));
  }
  if (max > 0) {
    for (Slots<LoopRecord>& r : store.Rows)
      if (r.Upper() < max) r.Redim(max);
  }
  const long long s = store.FreeSlot();
  // Storing nothing would leave the outline out of the path without a word, and the part
  // would never be cut: stop the conversion and say why.
  if (s < 0)
    RaiseError(kErrOverflow, "ループの数が" + std::to_string(capacity + 1) +
                                 "を超えました。NC変換を中止します。");
  return s;
}

void LoopStoreIrekae(Form1& f, LoopStoreTable& store, long long i, long long j) {
  if (i == j) return;
  std::swap(store.Jouhou[i], store.Jouhou[j]);
  swap_rows(f, store, i, j);
}

void LoopIrekae(Form1& f, long long i, long long j) { swap_rows(f, f.LoopStore, i, j); }
void MidoriLoopIrekae(Form1& f, long long i, long long j) {
  swap_rows(f, f.MidoriLoopStore, i, j);
}
void MurasakiLoopIrekae(Form1& f, long long i, long long j) {
  swap_rows(f, f.MurasakiLoopStore, i, j);
}

void MidoriLoopHanten(Form1& f, std::int16_t i, std::int16_t last) {
  reverse_chain(f.MidoriLoopStore, i, last);
}
void MurasakiLoopHanten(Form1& f, std::int16_t i, std::int16_t last) {
  reverse_chain(f.MurasakiLoopStore, i, last);
}

void LoopStoreHozonSet(Form1& f) { f.LoopStoreHozon = f.LoopStore.Rows; }

}  // namespace vn
