// The collectors of a picked part's green and magenta chains: each chain traced, stored with
// where the cut enters it and where the beam pierces, and the stored entries put in cutting order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/angle_orders.h"
#include "base/color.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "nc/lead_in.h"
#include "nc/nc_path.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

bool at_arc_start(const Form1& f, std::int32_t arc, double x, double y) {
  return std::fabs(x - f.EnSX[arc]) < 0.0008 && std::fabs(y - f.EnSY[arc]) < 0.0008;
}

// The header fields every store entry gets from the traced chain, and its elements copied.
LoopJouhouRecord& store_chain(Form1& f, LoopStoreTable& store, long long capacity, long long max,
                              long long& slot) {
  slot = LoopStoreSlot(store, capacity, max);
  LoopJouhouRecord& head = store.Jouhou[slot];
  head.YousoKazu = f.LoopKazu;
  head.ChuusinX = (f.HaniXmax + f.HaniXmin) / 2;
  head.ChuusinY = (f.HaniYmax + f.HaniYmin) / 2;
  head.TojiFlag = f.LoopTojiFlag == LoopTojiFlag::Closed ? -1 : 0;
  Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(slot)];
  if (row.Upper() < f.LoopKazu - 1) row.Redim(f.LoopKazu - 1);
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) row[k] = f.LoopGenzai[k];
  return head;
}

// Traces every plain chain of `colour`, handing each to `stock` once it is oriented.
template <class Stock>
void trace_all(Form1& f, std::int32_t colour, Stock&& stock) {
  // The tracer follows the pen colour; the user's own pen comes back afterwards.
  const std::int32_t pen = f.PenIro;
  f.PenIro = colour;
  try {
    for (;;) {
      Loopkset(f);
      if (f.LoopKazu == 0) break;
      LoopSumiSet(f);
      LoopHoukouSet(f);
      stock();
    }
  } catch (...) {
    f.PenIro = pen;
    throw;
  }
  f.PenIro = pen;
}

}  // namespace

void MidoriLoopStock(Form1& f) {
  std::int32_t open = 0;
  MidoriLoopStock(f, open);
}

void MidoriLoopStock(Form1& f, std::int32_t& open) {
  long long s = 0;
  LoopJouhouRecord& head = store_chain(f, f.MidoriLoopStore, kLoopStoreSlots,
                                       static_cast<long long>(f.MidoriMaxKazu), s);
  const LoopRecord& e0 = f.LoopGenzai[0];
  double ex = e0.HajimeX, ey = e0.HajimeY;
  double px = ex, py = ey;
  if (f.LoopTojiFlag != LoopTojiFlag::Closed) {
    open += 1;
  } else {
    f.LoopKosuu += 1;
    const double lead = f.NcAproachNagasa;
    // The pierce point lies on the left of element 0 as travelled, inside the hole: along u.
    Vec2 u{0, 0};
    if (e0.Shurui != kLoopArc) {
      // The midpoint of the first line.
      ex = (e0.HajimeX + e0.OwariX) / 2;
      ey = (e0.HajimeY + e0.OwariY) / 2;
      const double a =
          (SenKakudoSeppen(e0.HajimeX, e0.HajimeY, e0.OwariX, e0.OwariY).SenKakudo + 90) / 180 *
          kPi;
      u = {std::cos(a), std::sin(a)};
    } else {
      const std::int32_t arc = e0.Bangou;
      const double cx = f.EnCX[arc], cy = f.EnCY[arc], r = f.EnR[arc];
      const double s0 = f.EnKaishiKaku[arc], e = f.EnShuuryouKaku[arc];
      double m = (s0 + e) / 2;
      if (s0 > e) m += 180;
      const double a = RadiansDividedFirst(m);
      ex = cx + r * std::cos(a);
      ey = cy + r * std::sin(a);
      // Towards its centre when the arc runs counter-clockwise, away from it when clockwise.
      const Vec2 out{std::cos(a), std::sin(a)};
      if (at_arc_start(f, arc, e0.HajimeX, e0.HajimeY)) u = -out;
      else if (at_arc_start(f, arc, e0.OwariX, e0.OwariY)) u = out;
    }
    bool tight = false;
    const double l = u.x != 0 || u.y != 0 ? InnerLeadThatFits(f, {ex, ey}, u, lead, &tight) : lead;
    if (tight)
      f.NcLeadTight.push_back(
          TightLeadNote(f.HaniXmin, f.HaniYmin, f.HaniXmax, f.HaniYmax, {ex + l * u.x, ey + l * u.y}));
    px = ex + l * u.x;
    py = ey + l * u.y;
  }
  head.KaishiX = ex;
  head.KaishiY = ey;
  head.AproachX = px;
  head.AproachY = py;
}

void MurasakiLoopStock(Form1& f) {
  long long s = 0;
  LoopJouhouRecord& head = store_chain(f, f.MurasakiLoopStore, kMarkingStoreSlots,
                                       static_cast<long long>(f.MurasakiMaxKazu), s);
  // Marking needs no lead-in: it starts where its first element starts.
  head.KaishiX = head.AproachX = f.LoopGenzai[0].HajimeX;
  head.KaishiY = head.AproachY = f.LoopGenzai[0].HajimeY;
}

void NcMidoriLoopSet(Form1& f) {
  f.LoopKosuu = 0;
  std::int32_t open = 0;
  trace_all(f, kGreen, [&] {
    if (f.MidoriMaxKazu < f.LoopKazu) f.MidoriMaxKazu = f.LoopKazu;
    MidoriLoopStock(f, open);
  });
  // LoopKosuu now counts the closed green loops, the rest are open chains.
  f.LoopKazu = f.LoopKosuu + open;
  MidoriLoopJunban(f);
}

void NcMurasakiLoopSet(Form1& f) {
  f.EnAnaKazu = 0;
  trace_all(f, kMagenta, [&] {
    if (f.MurasakiMaxKazu < f.LoopKazu) f.MurasakiMaxKazu = static_cast<std::int16_t>(f.LoopKazu);
    MurasakiLoopStock(f);
    // Counted once stored, so the ordering only ever visits stored entries.
    f.EnAnaKazu += 1;
  });
  MurasakiLoopJunban(f);
}

}  // namespace vn
