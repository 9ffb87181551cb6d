// The traced outer outline kept in the outer-loop store, with where the cut enters it and where
// the beam pierces the sheet before it, at the lead-in length typed in the y box.
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "model/geometry.h"
#include "nc/nc_path.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kRightAngle = kPi / 2;

struct Point {
  double x = 0, y = 0;
};

// p moved by `length` in the direction `angle` (radians).
Point toward(Point p, double length, double angle) {
  return {p.x + length * std::cos(angle), p.y + length * std::sin(angle)};
}

double direction(Point a, Point b) { return Atn2(b.y - a.y, b.x - a.x); }

bool near_arc_start(const Form1& f, std::int32_t arc, Point p) {
  return std::fabs(p.x - f.EnSX[arc]) < 0.0008 && std::fabs(p.y - f.EnSY[arc]) < 0.0008;
}

Point start_of(const LoopRecord& e) { return {e.HajimeX, e.HajimeY}; }
Point end_of(const LoopRecord& e) { return {e.OwariX, e.OwariY}; }

// Element 0 a line: the entry corner and the pierce point from element 1 and the machine.
void after_line(const Form1& f, double lead, Point& entry, Point& pierce) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  const LoopRecord& e1 = f.LoopGenzai[1];
  const std::uint8_t code = f.NcKishu;
  if (e1.Shurui != kLoopArc) {
    if (IsMitsubishiMachine(code)) {
      entry = end_of(e0);
      const double side = !IsClockwiseMachine(code) ? -kRightAngle : kRightAngle;
      pierce = toward(entry, lead, direction(start_of(e0), end_of(e0)) + side);
    } else {
      entry = start_of(e1);
      pierce = toward(entry, lead, direction(start_of(e1), end_of(e1)) + kPi);
    }
    return;
  }
  entry = start_of(e1);
  const std::int32_t arc = e1.Bangou;
  const double to_centre = direction(entry, {f.EnCX[arc], f.EnCY[arc]});
  double turn = 0;
  if (near_arc_start(f, arc, entry)) {
    turn = !IsClockwiseMachine(code) ? kPi : kRightAngle;
  } else if (code == NcKishu::KomatsuSub || code == NcKishu::KomatsuNoSub) {
    turn = 0;
  } else if (!IsClockwiseMachine(code)) {
    turn = -kRightAngle;
  } else {
    turn = kPi;
  }
  pierce = toward(entry, lead, to_centre + turn);
}

// Element 0 an arc: the entry on the arc and the pierce point on its ray.
void on_arc(const Form1& f, double lead, Point& entry, Point& pierce) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  const std::int32_t arc = e0.Bangou;
  const Point c{f.EnCX[arc], f.EnCY[arc]};
  const double r = f.EnR[arc];
  const double s = f.EnKaishiKaku[arc], e = f.EnShuuryouKaku[arc];
  const bool runs_ccw = near_arc_start(f, arc, start_of(e0));
  const bool runs_cw = !runs_ccw && near_arc_start(f, arc, end_of(e0));
  if (f.KrickShurui == KrickShurui::Intersection || f.KrickShurui == KrickShurui::EndPoint) {
    entry = end_of(e0);
    pierce = entry;
    // Outward on the machines that cut counter-clockwise; the clockwise machines trace the
    // outline the other way round, so the same radius would pierce inside the part.
    const double out = !IsClockwiseMachine(f.NcKishu) ? lead : -lead;
    if (runs_ccw) pierce = toward(c, r + out, e * kPi / 180);
    else if (runs_cw) pierce = toward(c, r - out, s * kPi / 180);
    return;
  }
  double m = (s + e) / 2;
  if (s > e) m += 180;
  const double a = m * kPi / 180;
  entry = toward(c, r, a);
  double radius = r;
  if (runs_ccw) radius = !IsClockwiseMachine(f.NcKishu) ? r + lead : r - lead;
  else if (runs_cw) radius = !IsClockwiseMachine(f.NcKishu) ? r - lead : r + lead;
  pierce = toward(c, radius, a);
}

}  // namespace

void LoopStock(Form1& f) {
  if (f.LoopTojiFlag == LoopTojiFlag::Open || f.LoopKazu < 2) return;
  LoopStoreTable& store = f.LoopStore;
  // A lead-in that is no number is read as the number it begins with (0 when there is none),
  // as the collectors and the builder read it, so a stray letter can never leave a counted
  // entry without its elements.
  f.NcAproachNagasa = BoxNumber(f.Texty);
  const double lead = f.NcAproachNagasa;
  const long long s = LoopStoreSlot(store, kLoopStoreSlots, f.LoopMaxKazu);
  LoopJouhouRecord& head = store.Jouhou[s];
  head.YousoKazu = f.LoopKazu;
  head.ChuusinX = (f.HaniXmax + f.HaniXmin) / 2;
  head.ChuusinY = (f.HaniYmax + f.HaniYmin) / 2;
  head.Xmax = f.HaniXmax;
  head.Ymax = f.HaniYmax;
  head.Xmin = f.HaniXmin;
  head.Ymin = f.HaniYmin;
  head.TojiFlag = TojiFlag::Closed;
  f.LoopKosuu += 1;
  Point entry, pierce;
  if (f.LoopGenzai[0].Shurui == kLoopArc) on_arc(f, lead, entry, pierce);
  else after_line(f, lead, entry, pierce);
  head.KaishiX = entry.x;
  head.KaishiY = entry.y;
  head.AproachX = pierce.x;
  head.AproachY = pierce.y;
  Slots<LoopRecord>& row = store.Rows[static_cast<std::size_t>(s)];
  if (row.Upper() < f.LoopKazu - 1) row.Redim(f.LoopKazu - 1);
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) row[k] = f.LoopGenzai[k];
}

}  // namespace vn
