#include "geometry/point_link.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "geometry/curves.h"
#include "kernel/point_buckets.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "nc/nc_path.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/pen_set.h"
#include "state/state_codes.h"

namespace vn {

namespace {

constexpr int kChainSlots = 5001;  // slots 0..5000
constexpr int kMostChains = 5000;
constexpr double kRadiusBase = 1.1;

// The gap: the number textk begins with, whole (halves to even), 0..255.
int gap_of(const Form1& f) {
  const double g = RoundHalfEven(f.textk != nullptr ? BoxNumber(f.textk) : 0);
  if (!(g > 0)) return 0;
  return g > 255 ? 255 : static_cast<int>(g);
}

// The free points of a run, bucketed so that each search looks only near the chain's end.
// A point leaves the set when it is linked and comes back when its chain is traced again.
struct FreePoints {
  explicit FreePoints(int gap) : gap(gap), grid(static_cast<float>(gap + kRadiusBase)) {}
  int gap;
  PointBuckets grid;
  std::int32_t next_seed = 1;  // no free point lies below it
};

FreePoints* g_run = nullptr;  // the free points of the running run, else null

void collect_free(Form1& f, FreePoints& run) {
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] == kJoutaiPlain) run.grid.insert(i, {f.TenX[i], f.TenY[i]});
}

// Runs `body` with the run's free points, or with a set made for this call alone.
template <class Body>
void with_free_points(Form1& f, Body body) {
  if (g_run != nullptr) {
    body(*g_run);
    return;
  }
  FreePoints own(gap_of(f));
  collect_free(f, own);
  g_run = &own;
  try {
    body(own);
  } catch (...) {
    g_run = nullptr;
    throw;
  }
  g_run = nullptr;
}

void append_point(Form1& f, FreePoints& run, std::int32_t i) {
  f.TenJoutai[i] = kJoutaiLoop;
  run.grid.remove(i);
  f.LoopOwariX = f.TenX[i];
  f.LoopOwariY = f.TenY[i];
  f.LoopGenzai.Redim(f.LoopKazu);
  LoopRecord& r = f.LoopGenzai[f.LoopKazu];
  r = LoopRecord{};
  r.OwariX = f.TenX[i];
  r.OwariY = f.TenY[i];
  r.Bangou = i;
  ++f.LoopKazu;
}

void seed_chain(Form1& f, FreePoints& run, std::int32_t i) {
  f.LoopHajimeX = f.TenX[i];
  f.LoopHajimeY = f.TenY[i];
  append_point(f, run, i);
}

// Links one free point to the chain's end: for r = 0 .. gap the radius r + 1.1, the point of
// lowest index inside the first radius that holds any. RenketuHakken tells whether one was.
void link_one(Form1& f, FreePoints& run, int gap) {
  f.RenketuHakken = false;
  float radius = 0;
  const std::int32_t i =
      run.grid.stepped_lowest({f.LoopOwariX, f.LoopOwariY}, gap, kRadiusBase, radius);
  if (i < 0) return;
  append_point(f, run, i);
  f.RenketuHakken = true;
  f.RenketuHankei = radius;
}

void extend(Form1& f, FreePoints& run) {
  f.LoopTojiFlag = LoopTojiFlag::Open;
  do {
    link_one(f, run, run.gap);
  } while (f.RenketuHakken);
  if (f.LoopKazu <= 1) return;
  const double dx = f.LoopOwariX - f.LoopHajimeX, dy = f.LoopOwariY - f.LoopHajimeY;
  if (std::sqrt(dx * dx + dy * dy) <= f.RenketuHankei) f.LoopTojiFlag = LoopTojiFlag::Closed;
}

void trace(Form1& f, FreePoints& run) {
  LoopClear(f);
  f.LoopKazu = 0;
  std::int32_t seed = run.next_seed;
  while (seed <= f.TenSaigo && !run.grid.contains(seed)) ++seed;
  run.next_seed = seed;
  if (seed > f.TenSaigo) return;
  seed_chain(f, run, seed);
  extend(f, run);
  if (f.LoopTojiFlag == LoopTojiFlag::Closed || f.LoopKazu <= 1) return;
  // Open: traced from the seed one way only. Again from its far end, back along the same
  // points and on past the seed.
  const std::int32_t far_end = f.LoopGenzai[f.LoopKazu - 1].Bangou;
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const std::int32_t i = f.LoopGenzai[k].Bangou;
    f.TenJoutai[i] = kJoutaiPlain;
    run.grid.insert(i, {f.TenX[i], f.TenY[i]});
  }
  LoopClear(f);
  f.LoopKazu = 0;
  seed_chain(f, run, far_end);
  extend(f, run);
}

// The points of the traced chain leave the later searches.
void finish_chain(Form1& f) {
  for (std::int32_t k = 0; k <= f.LoopKazu - 1; ++k) {
    const std::int32_t i = f.LoopGenzai[k].Bangou;
    if (f.TenJoutai[i] == kJoutaiLoop) f.TenJoutai[i] = kJoutaiLoopDone;
  }
}

void linking_run(Form1& f, void (*reduce)(Form1&)) {
  NcPathClear(f);  // empties the marking-loop store, where the run keeps its chains
  f.EnAnaKazu = 0;
  f.RenketuTenMax = 0;
  FreePoints run(gap_of(f));
  collect_free(f, run);
  g_run = &run;
  try {
    while (true) {
      trace(f, run);
      finish_chain(f);
      if (f.LoopKazu == 0) break;
      reduce(f);
      if (f.RenketuTenKazu > f.RenketuTenMax) f.RenketuTenMax = f.RenketuTenKazu;
      RenketuLoopStock(f);
      ++f.EnAnaKazu;
      if (f.EnAnaKazu > kMostChains - 1) break;
    }
  } catch (...) {
    g_run = nullptr;
    LoopJoutaiClear(f);
    throw;
  }
  g_run = nullptr;
  if (f.Text1 != nullptr) f.Text1->SetText("連続線数=" + std::to_string(f.EnAnaKazu));
  LoopJoutaiClear(f);
}

// ---- the reductions

// The direction in degrees (0 <= a < 360) of the step from chain point a to chain point b.
double step_direction(const Form1& f, std::int32_t a, std::int32_t b) {
  const LoopRecord& p = f.LoopGenzai[a];
  const LoopRecord& q = f.LoopGenzai[b];
  return SenKakudoSeppen(p.OwariX, p.OwariY, q.OwariX, q.OwariY).SenKakudo;
}

void append_vertex(Form1& f, double x, double y, std::uint8_t kind = 0) {
  ++f.RenketuTenKazu;
  f.LoopHozonList.Redim(f.RenketuTenKazu + 1);
  LoopRecord& v = f.LoopHozonList[f.RenketuTenKazu];
  v = LoopRecord{};
  v.OwariX = x;
  v.OwariY = y;
  v.Shurui = kind;
}

void append_midpoint(Form1& f, std::int32_t a, std::int32_t b) {
  const LoopRecord& p = f.LoopGenzai[a];
  const LoopRecord& q = f.LoopGenzai[b];
  append_vertex(f, (p.OwariX + q.OwariX) / 2, (p.OwariY + q.OwariY) / 2);
}

// The steps common to the three reductions; false when the chain is too short for vertices.
bool start_reduction(Form1& f) {
  f.RenketuTenKazu = 0;
  if (f.LoopKazu < 3) return false;
  // The last point's outgoing step points back to the first point.
  f.LoopGenzai.Redim(f.LoopKazu);
  f.LoopGenzai[f.LoopKazu] = f.LoopGenzai[0];
  f.LoopHozonList.Redim(1);
  f.LoopHozonList[0] = f.LoopGenzai[0];
  f.LoopHozonList[0].Shurui = 0;
  return true;
}

// |a2 - a1| at chain point k, without wrapping round (359 against 1 is 358).
double turn_at(const Form1& f, std::int32_t k) {
  return std::fabs(step_direction(f, k, k + 1) - step_direction(f, k - 1, k));
}

}  // namespace

void TenRenketuKado(Form1& f) { linking_run(f, RenketuKadoSet); }
void TenRenketuChuuten(Form1& f) { linking_run(f, RenketuChuutenSet); }
void TenRenketuKadoChuuten(Form1& f) { linking_run(f, RenketuKadoChuutenSet); }

void TenRenketuHajime(Form1& f) {
  with_free_points(f, [&](FreePoints& run) { trace(f, run); });
}

void TenRenketuEnchou(Form1& f) {
  with_free_points(f, [&](FreePoints& run) { extend(f, run); });
}

void TenRenketuKensaku(Form1& f) {
  with_free_points(f, [&](FreePoints& run) { link_one(f, run, gap_of(f)); });
}

void RenketuKadoSet(Form1& f) {
  if (!start_reduction(f)) return;
  for (std::int32_t k = 1; k <= f.LoopKazu - 1; ++k)
    if (turn_at(f, k) > 1) append_vertex(f, f.LoopGenzai[k].OwariX, f.LoopGenzai[k].OwariY);
}

void RenketuChuutenSet(Form1& f) {
  if (!start_reduction(f)) return;
  std::int32_t m = 0;
  for (std::int32_t k = 1; k <= f.LoopKazu - 1; ++k) {
    if (turn_at(f, k) < 2) {
      ++m;
      continue;
    }
    append_midpoint(f, k - 1 - m, k);
    m = 0;
  }
  f.LoopHozonList.Redim(f.RenketuTenKazu + 1);
}

void RenketuKadoChuutenSet(Form1& f) {
  if (!start_reduction(f)) return;
  std::int32_t m = 0;
  bool held = false;
  double hx = 0, hy = 0;
  for (std::int32_t k = 1; k <= f.LoopKazu - 1; ++k) {
    if (turn_at(f, k) < 2) {
      ++m;
      continue;
    }
    if (m > 0 && held) append_vertex(f, hx, hy, 1);
    append_midpoint(f, k - 1 - m, k);
    if (m > 0) {
      held = true;
      hx = f.LoopGenzai[k].OwariX;
      hy = f.LoopGenzai[k].OwariY;
    } else {
      held = false;
    }
    m = 0;
  }
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    if (held) append_vertex(f, hx, hy, 1);
    f.LoopHozonList.Redim(f.RenketuTenKazu + 1);
    f.LoopHozonList[0] = f.LoopGenzai[0];
    f.LoopHozonList[0].Shurui = 0;
  }
}

void RenketuLoopStock(Form1& f) {
  LoopStoreTable& store = f.MurasakiLoopStore;
  if (store.Capacity() < kChainSlots - 1) store.Empty(kChainSlots - 1);
  const long long c = store.FreeSlot();
  const std::int32_t n = f.RenketuTenKazu;
  if (c < 0 || n == 0) return;
  LoopJouhouRecord& head = store.Jouhou[c];
  head.YousoKazu = n;
  head.TojiFlag = f.LoopTojiFlag == LoopTojiFlag::Closed ? -1 : 0;
  Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(c)];
  row.Fresh(static_cast<long long>(n) + 1);
  for (std::int32_t v = 0; v <= n; ++v) {
    const LoopRecord& src = f.LoopHozonList[v];
    row[v].OwariX = src.OwariX;
    row[v].OwariY = src.OwariY;
    row[v].Shurui = src.Shurui;
  }
  row[n + 1].OwariX = row[0].OwariX;
  row[n + 1].OwariY = row[0].OwariY;
}

namespace {

bool chain_of(const Form1& f, int c, std::int32_t& n, bool& closed) {
  const LoopStoreTable& store = f.MurasakiLoopStore;
  if (c < 0 || c > store.Capacity() || static_cast<std::size_t>(c) >= store.Rows.size())
    return false;
  n = store.Jouhou[c].YousoKazu;
  closed = store.Jouhou[c].TojiFlag == TojiFlag::Closed;
  return n > 0 && store.Rows[static_cast<std::size_t>(c)].Upper() >= static_cast<long long>(n) + 1;
}

Vec2 vertex(const Form1& f, int c, std::int32_t v) {
  const LoopRecord& r = f.MurasakiLoopStore.Rows[static_cast<std::size_t>(c)][v];
  return {r.OwariX, r.OwariY};
}

void store_line(Form1& f, Vec2 a, Vec2 b) {
  set_pen_line(f, a.x, a.y, b.x, b.y);
  f.MugenSenFlag = MugenSenFlag::Ordinary;
  SenStock(f);
}

}  // namespace

void RenketuSenStock(Form1& f) {
  for (int c = 0; c <= f.EnAnaKazu - 1; ++c) {
    std::int32_t n = 0;
    bool closed = false;
    if (!chain_of(f, c, n, closed)) continue;
    for (std::int32_t v = 0; v <= n - 1; ++v) store_line(f, vertex(f, c, v), vertex(f, c, v + 1));
    if (closed) store_line(f, vertex(f, c, n), vertex(f, c, 0));
  }
}

int RenketuKadoKensaku(Form1& f, int c, int k) {
  std::int32_t n = 0;
  bool closed = false;
  if (!chain_of(f, c, n, closed)) return 0;
  Slots<LoopRecord>& row = f.MurasakiLoopStore.Rows[static_cast<std::size_t>(c)];
  for (std::int32_t i = k; i <= n; ++i) {
    if (row[i].Shurui != kLoopLine) continue;
    row[i].Shurui = kLoopEmpty;
    return i - k;
  }
  return closed ? n + 1 - k : n - k;
}

void RenketuKyokusenStock(Form1& f) {
  for (int c = 0; c <= f.EnAnaKazu - 1; ++c) {
    std::int32_t n = 0;
    bool closed = false;
    if (!chain_of(f, c, n, closed) || n < 2) continue;
    int k = 0;
    int s = 0;
    Vec2 p0 = vertex(f, c, 0);
    do {
      s = RenketuKadoKensaku(f, c, k);
      f.TsukatenKazu = static_cast<std::int16_t>(s < 32767 ? s : 32767);
      Vec2 p2 = p0;
      if (s < 1) break;
      if (s == 1) {
        // A corner right after the last one: one step, drawn straight.
        p2 = vertex(f, c, k + 1);
        store_line(f, p0, p2);
      } else if (s == 2) {
        p2 = vertex(f, c, k + 2);
        quadratic_piece(f, p0, vertex(f, c, k + 1), p2);
      } else {
        Vec2 p1, p3;
        for (int j = 0; j <= s - 3; ++j) {
          p1 = vertex(f, c, k + j + 1);
          p3 = vertex(f, c, k + j + 2);
          p2 = {(p1.x + p3.x) / 2, (p1.y + p3.y) / 2};
          quadratic_piece(f, p0, p1, p2);
          p0 = p2;
        }
        p1 = p3;
        p2 = vertex(f, c, k + s);
        quadratic_piece(f, p0, p1, p2);
      }
      p0 = p2;
      k += s;
    } while (k <= n - 2);
    if (closed && s != n + 1) store_line(f, vertex(f, c, n), vertex(f, c, 0));
  }
}

}  // namespace vn
