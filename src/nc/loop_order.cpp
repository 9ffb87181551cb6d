// The cutting order of the three loop stores: outer outlines in rows from the top of the sheet,
// inner chains and marking linked end to end by their nearest ends, closed inner loops by their
// nearest pierce points.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/assert.h"
#include "model/geometry.h"
#include "nc/nc_path.h"
#include "state/form1.h"

namespace vn {

namespace {

struct Ends {
  double px, py;  // the pierce point, the first point of a chain
  double zx, zy;  // where the last element ends
};

Ends ends_of(const LoopStoreTable& store, long long i) {
  const LoopJouhouRecord& h = store.Jouhou[i];
  const LoopRecord& last = store.Rows[static_cast<std::size_t>(i)][h.YousoKazu - 1];
  return {h.AproachX, h.AproachY, last.OwariX, last.OwariY};
}

double from_origin(double x, double y) { return std::sqrt(x * x + y * y); }
double between(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Whether b's pierce point lies nearer the sheet's origin than a's.
bool pierced_nearer_origin(const LoopJouhouRecord& a, const LoopJouhouRecord& b, long long) {
  return from_origin(b.AproachX, b.AproachY) < from_origin(a.AproachX, a.AproachY);
}

void reverse(Form1& f, LoopStoreTable& store, long long i) {
  const auto last = static_cast<std::int16_t>(store.Jouhou[i].YousoKazu - 1);
  if (&store == &f.MidoriLoopStore) MidoriLoopHanten(f, static_cast<std::int16_t>(i), last);
  else MurasakiLoopHanten(f, static_cast<std::int16_t>(i), last);
}

// The exchange sort every order here is made by: each slot i of from..to-1 in turn against
// every later slot j, the two exchanged where `j_first(record i, record j, i)` says j's loop
// is cut first.
template <class JFirst>
void exchange_sort(Form1& f, LoopStoreTable& store, long long from, long long to, JFirst j_first) {
  for (long long i = from; i + 1 < to; ++i)
    for (long long j = i + 1; j < to; ++j)
      if (j_first(store.Jouhou[i], store.Jouhou[j], i)) LoopStoreIrekae(f, store, i, j);
}

// Slots from..to-1 linked so that each chain starts at the end nearest to where the chain
// before it ended: for every slot the nearest end of the chains left is brought there.
void link_by_nearest_end(Form1& f, LoopStoreTable& store, long long from, long long to) {
  for (long long i = from; i + 1 < to; ++i) {
    const Ends before = ends_of(store, i - 1);
    for (long long j = i + 1; j < to; ++j) {
      const Ends a = ends_of(store, i), b = ends_of(store, j);
      const auto d1 = static_cast<float>(between(before.zx, before.zy, a.px, a.py));
      const auto d2 = static_cast<float>(between(before.zx, before.zy, a.zx, a.zy));
      const auto d3 = static_cast<float>(between(before.zx, before.zy, b.px, b.py));
      const auto d4 = static_cast<float>(between(before.zx, before.zy, b.zx, b.zy));
      switch (Saishou4(d1, d2, d3, d4)) {
        case 1: break;
        case 2: reverse(f, store, i); break;
        case 3: LoopStoreIrekae(f, store, i, j); break;
        case 4:
          reverse(f, store, j);
          LoopStoreIrekae(f, store, i, j);
          break;
        default: VN_ASSERT(false, "Saishou4 names one of its four values");
      }
    }
  }
}

}  // namespace

void LoopJunban(Form1& f) {
  LoopStoreTable& store = f.LoopStore;
  const long long n = f.LoopKosuu;
  if (n < 2) return;
  // The exchanges are made on the slots' numbers and keys, and the store arranged once at the
  // end: the same order, without moving every outline's row at every exchange.
  struct Key {
    double top, cx, cy;
    long long slot;
  };
  std::vector<Key> k(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i) {
    const LoopJouhouRecord& h = store.Jouhou[i];
    k[static_cast<std::size_t>(i)] = {h.Ymax, h.ChuusinX, h.ChuusinY, i};
  }
  const auto u = [](long long i) { return static_cast<std::size_t>(i); };
  bool exchanged = false;
  const auto exchange = [&](long long i, long long j) {
    std::swap(k[u(i)], k[u(j)]);
    exchanged = true;
  };
  for (long long i = 0; i + 1 < n; ++i)
    for (long long j = i + 1; j < n; ++j)
      if (k[u(i)].top < k[u(j)].top) exchange(i, j);
  // Outlines whose centres lie within 20 of each other in height form one row, cut in the
  // machine's own sense across the sheet.
  const bool counter_clockwise = !IsClockwiseMachine(f.NcKishu);
  for (long long i = 0; i + 1 < n; ++i) {
    for (long long j = i + 1; j < n; ++j) {
      const Key& a = k[u(i)];
      const Key& b = k[u(j)];
      if (!(std::fabs(a.cy - b.cy) < 20)) continue;
      if (counter_clockwise ? b.cx < a.cx : b.cx > a.cx) exchange(i, j);
    }
  }
  std::vector<long long> from(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i) from[u(i)] = k[u(i)].slot;
  LoopStorePermute(f, store, from, exchanged);
}

void MidoriLoopJunban(Form1& f) {
  LoopStoreTable& store = f.MidoriLoopStore;
  const long long n = f.LoopKazu;
  if (n < 2) return;
  exchange_sort(f, store, 0, n,
                [](const LoopJouhouRecord& a, const LoopJouhouRecord& b, long long) {
                  return a.TojiFlag == TojiFlag::Closed && b.TojiFlag == TojiFlag::Open;
                });
  // The open chains now fill the first slots.
  long long h = 0;
  while (h < n && store.Jouhou[h].TojiFlag == TojiFlag::Open) ++h;
  if (h > 2) {
    for (long long i = 0; i < h; ++i) {
      const Ends e = ends_of(store, i);
      if (from_origin(e.zx, e.zy) < from_origin(e.px, e.py)) reverse(f, store, i);
    }
    exchange_sort(f, store, 0, h, pierced_nearer_origin);
    link_by_nearest_end(f, store, 1, h);
  }
  exchange_sort(f, store, h, n, pierced_nearer_origin);
  exchange_sort(f, store, h + 1, n,
                [&](const LoopJouhouRecord& a, const LoopJouhouRecord& b, long long i) {
                  const LoopJouhouRecord& p = store.Jouhou[i - 1];
                  return between(b.AproachX, b.AproachY, p.AproachX, p.AproachY) <
                         between(a.AproachX, a.AproachY, p.AproachX, p.AproachY);
                });
}

void MurasakiLoopJunban(Form1& f) {
  LoopStoreTable& store = f.MurasakiLoopStore;
  const long long n = f.EnAnaKazu;
  if (n < 2) return;
  // Only the first slot: the loop pierced nearest the origin is cut first, the rest follow by
  // their nearest ends.
  for (long long j = 1; j < n; ++j)
    if (pierced_nearer_origin(store.Jouhou[0], store.Jouhou[j], 0)) LoopStoreIrekae(f, store, 0, j);
  if (n > 2) link_by_nearest_end(f, store, 1, n);
  const Ends before = ends_of(store, n - 2), last = ends_of(store, n - 1);
  if (between(before.zx, before.zy, last.px, last.py) >
      between(before.zx, before.zy, last.zx, last.zy))
    reverse(f, store, n - 1);
}

}  // namespace vn
