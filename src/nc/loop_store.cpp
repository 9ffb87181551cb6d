// The operations on the three loop stores that the storing and the orderings share: finding a
// free slot, exchanging entries and element rows, reversing a chain, keeping a copy.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "nc/nc_path.h"
#include "outline/loop_search.h"
#include "outline/loop_states.h"
#include "state/form1.h"

namespace vn {

namespace {

// What the automatic path knows of a store it emptied: whether it was written since, the first
// slot that may be free (every one below is taken) and how many elements every row holds at
// least. Kept for the pass that emptied it; any exchange of headers brings the free slot back.
struct StoreHint {
  const LoopStoreTable* store = nullptr;
  unsigned long long pass = 0;
  bool untouched = false;
  long long free_from = 0;
  long long rows_at_least = 0;
};

StoreHint hints[3];

StoreHint* hint_of(const LoopStoreTable& store) {
  const unsigned long long pass = LoopPlacesHeld::epoch();
  if (pass == 0) return nullptr;
  for (StoreHint& h : hints)
    if (h.store == &store && h.pass == pass) return &h;
  return nullptr;
}

void written(const LoopStoreTable& store) {
  if (StoreHint* h = hint_of(store)) h->untouched = false;
}

void swap_rows(Form1& f, LoopStoreTable& store, long long i, long long j) {
  if (i == j) return;
  // Rows of at least so many elements each exchange places: every row still has them.
  written(store);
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
  written(store);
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

void LoopHeadFromTrace(const Form1& f, LoopJouhouRecord& head) {
  head.YousoKazu = f.LoopKazu;
  head.ChuusinX = (f.HaniXmax + f.HaniXmin) / 2;
  head.ChuusinY = (f.HaniYmax + f.HaniYmin) / 2;
  head.Xmax = f.HaniXmax;
  head.Ymax = f.HaniYmax;
  head.Xmin = f.HaniXmin;
  head.Ymin = f.HaniYmin;
}

long long LoopStoreSlot(LoopStoreTable& store, long long capacity, long long max) {
  StoreHint* h = hint_of(store);
  if (h != nullptr) h->untouched = false;
  if (store.Capacity() < capacity) {
    store.Jouhou.Redim(capacity);
    store.Rows.resize(static_cast<std::size_t>(capacity + 1), Slots<LoopRecord>(1));
    if (h != nullptr) h->rows_at_least = 0;
  }
  if (max > 0 && (h == nullptr || h->rows_at_least < max)) {
    for (Slots<LoopRecord>& r : store.Rows)
      if (r.Upper() < max) r.Redim(max);
    if (h != nullptr) h->rows_at_least = max;
  }
  long long s = -1;
  for (long long k = h != nullptr ? h->free_from : 0; k <= store.Capacity(); ++k)
    if (store.Jouhou[k].YousoKazu == 0) {
      s = k;
      break;
    }
  if (h != nullptr) h->free_from = s < 0 ? store.Capacity() + 1 : s;
  // Storing nothing would leave the outline out of the path without a word, and the part
  // would never be cut: stop the conversion and say why.
  if (s < 0)
    RaiseError(kErrOverflow, "ループの数が" + std::to_string(capacity + 1) +
                                 "を超えました。NC変換を中止します。");
  return s;
}

void LoopStoreIrekae(Form1& f, LoopStoreTable& store, long long i, long long j) {
  if (i == j) return;
  // A free slot may come down to the lower of the two.
  if (StoreHint* h = hint_of(store)) h->free_from = std::min({h->free_from, i, j});
  std::swap(store.Jouhou[i], store.Jouhou[j]);
  swap_rows(f, store, i, j);
}

void LoopStorePermute(Form1& f, LoopStoreTable& store, const std::vector<long long>& from,
                      bool exchanged) {
  if (!exchanged) return;
  if (StoreHint* h = hint_of(store)) h->free_from = 0;
  written(store);
  std::vector<LoopJouhouRecord> heads;
  std::vector<Slots<LoopRecord>> rows;
  heads.reserve(from.size());
  rows.reserve(from.size());
  for (const long long s : from) {
    heads.push_back(store.Jouhou[s]);
    rows.push_back(std::move(store.Rows[static_cast<std::size_t>(s)]));
  }
  for (std::size_t k = 0; k < from.size(); ++k) {
    store.Jouhou[static_cast<long long>(k)] = heads[k];
    store.Rows[k] = std::move(rows[k]);
  }
  // The exchanges go through the one-row scratch store and leave it empty.
  f.LoopStoreScratch.Rows.resize(1);
  f.LoopStoreScratch.Rows[0].Fresh(0);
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

void LoopStoreEmpty(Form1& f, LoopStoreTable& store, long long capacity) {
  const unsigned long long pass = loop_states::Tracked(f) ? LoopPlacesHeld::epoch() : 0;
  StoreHint* h = pass != 0 ? hint_of(store) : nullptr;
  if (h != nullptr && h->untouched && store.Capacity() == capacity) return;
  store.Empty(capacity);
  if (pass == 0) return;
  if (h == nullptr) {
    // The hint of a store of an earlier pass, or a free one, serves this store now.
    h = &hints[0];
    for (StoreHint& k : hints)
      if (k.pass != pass) {
        h = &k;
        break;
      }
  }
  *h = {&store, pass, true, 0, 0};
}

}  // namespace vn
