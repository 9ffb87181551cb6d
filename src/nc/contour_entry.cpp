#include "nc/contour_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "outline/loop_shape.h"
#include "platform/controls.h"
#include "state/form1.h"
#include "state/kinds.h"

namespace vn {

namespace {

constexpr double kRightAngle = kPi / 2;

// p moved by `length` in the direction `angle` (radians).
Vec2 toward(Vec2 p, double length, double angle) {
  return {p.x + length * std::cos(angle), p.y + length * std::sin(angle)};
}

double direction(Vec2 a, Vec2 b) { return Atn2(b.y - a.y, b.x - a.x); }

bool near_arc_start(const Form1& f, std::int32_t arc, Vec2 p) {
  return std::fabs(p.x - f.EnSX[arc]) < 0.0008 && std::fabs(p.y - f.EnSY[arc]) < 0.0008;
}

Vec2 start_of(const LoopRecord& e) { return {e.HajimeX, e.HajimeY}; }
Vec2 end_of(const LoopRecord& e) { return {e.OwariX, e.OwariY}; }

// Element 0 a line: the entry corner and the pierce point from element 1 and the machine.
void after_line(const Form1& f, double lead, Vec2& entry, Vec2& pierce) {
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
  } else if (IsKomatsuMachine(code) && !IsClockwiseMachine(code)) {
    turn = 0;
  } else if (!IsClockwiseMachine(code)) {
    turn = -kRightAngle;
  } else {
    turn = kPi;
  }
  pierce = toward(entry, lead, to_centre + turn);
}

// Element 0 an arc: the entry on the arc and the pierce point on its ray.
void on_arc(const Form1& f, double lead, Vec2& entry, Vec2& pierce) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  const std::int32_t arc = e0.Bangou;
  const Vec2 c{f.EnCX[arc], f.EnCY[arc]};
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
    if (runs_ccw) pierce = toward(c, r + out, Radians(e));
    else if (runs_cw) pierce = toward(c, r - out, Radians(s));
    return;
  }
  double m = (s + e) / 2;
  if (s > e) m += 180;
  const double a = Radians(m);
  entry = toward(c, r, a);
  double radius = r;
  if (runs_ccw) radius = !IsClockwiseMachine(f.NcKishu) ? r + lead : r - lead;
  else if (runs_cw) radius = !IsClockwiseMachine(f.NcKishu) ? r - lead : r + lead;
  pierce = toward(c, radius, a);
}

// The length of a loop element along its travel.
double travel_length(const Form1& f, const LoopRecord& e) {
  if (e.Shurui != kLoopArc) return std::hypot(e.OwariX - e.HajimeX, e.OwariY - e.HajimeY);
  const std::int32_t a = e.Bangou;
  double span = f.EnShuuryouKaku[a] - f.EnKaishiKaku[a];
  while (span <= 0) span += 360;
  return Radians(f.EnR[a] * span);
}

// Whether the traced loop runs counter-clockwise: its corners enclose a positive area.
bool runs_counter_clockwise(const Form1& f) {
  const std::vector<Vec2> c = LoopCorners(f, f.LoopGenzai, f.LoopKazu);
  double area = 0;
  for (std::size_t i = 0; i < c.size(); ++i) area += cross(c[i], c[(i + 1) % c.size()]);
  return area > 0;
}

// The outward side of the travel direction t: right of a loop that runs counter-clockwise.
Vec2 outward(bool ccw, Vec2 t) { return ccw ? Vec2{t.y, -t.x} : Vec2{-t.y, t.x}; }

// A place on element k of the traced loop, at fraction q of its travel, `start` along the loop.
LeadSpot spot_on(const Form1& f, bool loop_ccw, std::int32_t k, double q, double start) {
  const LoopRecord& e = f.LoopGenzai[k];
  LeadSpot s;
  s.element = k;
  s.closes_on_line = e.Shurui != kLoopArc;
  if (e.Shurui != kLoopArc) {
    const Vec2 a{e.HajimeX, e.HajimeY}, b{e.OwariX, e.OwariY};
    const double len = distance(a, b);
    s.entry = a + q * (b - a);
    s.arrive = len > 0 ? (1 / len) * (b - a) : Vec2{1, 0};
  } else {
    const std::int32_t arc = e.Bangou;
    const Vec2 c{f.EnCX[arc], f.EnCY[arc]};
    const double r = f.EnR[arc];
    const bool ccw = near_arc_start(f, arc, start_of(e));
    const double from = std::atan2(e.HajimeY - c.y, e.HajimeX - c.x);
    double span = f.EnShuuryouKaku[arc] - f.EnKaishiKaku[arc];
    while (span <= 0) span += 360;
    const double at = from + Radians((ccw ? 1 : -1) * q * span);
    s.entry = {c.x + r * std::cos(at), c.y + r * std::sin(at)};
    s.arrive = ccw ? Vec2{-std::sin(at), std::cos(at)} : Vec2{std::sin(at), -std::cos(at)};
  }
  s.out = outward(loop_ccw, s.arrive);
  s.along = start + q * travel_length(f, e);
  return s;
}

// The places the lead may move to: along every element of the traced loop, about every two
// units of its length (at most sixteen to an element).
std::vector<LeadSpot> other_spots(const Form1& f) {
  std::vector<LeadSpot> spots;
  const bool ccw = runs_counter_clockwise(f);
  double start = 0;
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) {
    const double len = travel_length(f, f.LoopGenzai[k]);
    const int m = std::clamp(static_cast<int>(len / 2), 1, 16);
    for (int i = 0; i < m; ++i) spots.push_back(spot_on(f, ccw, k, (i + 0.5) / m, start));
    start += len;
  }
  return spots;
}

// The traced loop entered at `spot` instead: it starts with the element the place lies on, a
// line split at the entry point (its first piece, up to the entry, is cut last).
void enter_at(Form1& f, const LeadSpot& spot) {
  const std::int32_t n = f.LoopKazu, k = spot.element;
  std::vector<LoopRecord> row;
  const LoopRecord& e = f.LoopGenzai[k];
  if (e.Shurui != kLoopArc) {
    LoopRecord first = e, second = e;
    first.OwariX = second.HajimeX = spot.entry.x;
    first.OwariY = second.HajimeY = spot.entry.y;
    row.push_back(first);
    row.push_back(second);
  } else {
    row.push_back(e);
  }
  for (std::int32_t i = 1; i < n; ++i) row.push_back(f.LoopGenzai[(k + i) % n]);
  const auto count = static_cast<std::int32_t>(row.size());
  if (f.LoopGenzai.Upper() < count - 1) f.LoopGenzai.Redim(count - 1);
  for (std::int32_t i = 0; i < count; ++i) f.LoopGenzai[i] = row[static_cast<std::size_t>(i)];
  f.LoopKazu = count;
  f.LoopMaxKazu = std::max(f.LoopMaxKazu, count);
}

// The lead of the traced loop fitted into the scrap: the place and length its own rule gives
// where that fits, else shortened, moved along the loop, or, with no room anywhere, the
// shortest lead, noted for the prompt.
void fit_lead(Form1& f, double lead, Vec2& entry, Vec2& pierce) {
  if (!(lead > 0)) return;
  const ScrapInUse scrap(f);
  const std::vector<std::int32_t> own = LoopOwners(f);
  LeadSpot first = LoopLeadSpot(f, entry, pierce);
  first.own = &own;
  // Where the contour's own rule puts the lead and it fits, the other places are not needed.
  if (LeadFits(*scrap, LeadKind::Outer, f.NcKishu, first, lead)) return;
  const LoopRecord& e0 = f.LoopGenzai[0];
  std::vector<LeadSpot> spots = other_spots(f);
  double perimeter = 0;
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) perimeter += travel_length(f, f.LoopGenzai[k]);
  // How far along the loop the first place lies: the entry after element 0, or on it.
  const double at = e0.Shurui != kLoopArc || (e0.OwariX == entry.x && e0.OwariY == entry.y)
                        ? travel_length(f, e0)
                        : travel_length(f, e0) / 2;
  for (LeadSpot& s : spots) {
    const double d = std::fabs(s.along - at);
    s.along = std::min(d, std::max(0.0, perimeter - d));
  }
  for (LeadSpot& s : spots) s.own = &own;
  spots.insert(spots.begin(), first);
  const LeadChoice c = ChooseLead(*scrap, LeadKind::Outer, f.NcKishu, lead, spots);
  if (c.tight)
    f.NcLeadTight.push_back(TightLeadNote(f.HaniXmin, f.HaniYmin, f.HaniXmax, f.HaniYmax, c.near));
  if (c.spot > 0) enter_at(f, spots[static_cast<std::size_t>(c.spot)]);
  entry = c.entry;
  pierce = c.pierce;
}

bool at_arc_start(const Form1& f, std::int32_t arc, double x, double y) {
  return std::fabs(x - f.EnSX[arc]) < 0.0008 && std::fabs(y - f.EnSY[arc]) < 0.0008;
}

}  // namespace

double TypedLeadIn(const Form1& f) {
  const double v = BoxNumber(f.Texty);
  if (v < 0) RaiseError(kErrInvalidArgument, "切込長に負の値は使えません。NC変換を中止します。");
  return v;
}

float TypedJoint(const Form1& f) {
  if (!MachineRowOf(f.NcKishu).typed_joint) return 0.0F;
  // A negative joint would run the closing pieces past their entry points.
  const double v = BoxNumber(f.Textx);
  if (v < 0)
    RaiseError(kErrInvalidArgument, "Mジョイントに負の値は使えません。NC変換を中止します。");
  return static_cast<float>(v);
}

ContourEntry OuterLoopEntry(Form1& f, double lead, bool fit) {
  Vec2 entry, pierce;
  if (f.LoopGenzai[0].Shurui == kLoopArc) on_arc(f, lead, entry, pierce);
  else after_line(f, lead, entry, pierce);
  if (fit) fit_lead(f, lead, entry, pierce);
  return {entry, pierce};
}

ContourEntry InnerLoopEntry(Form1& f, double lead) {
  const LoopRecord& e0 = f.LoopGenzai[0];
  double ex = e0.HajimeX, ey = e0.HajimeY;
  // The pierce point lies on the left of element 0 as travelled, inside the hole: along u.
  Vec2 u{0, 0};
  if (e0.Shurui != kLoopArc) {
    // The midpoint of the first line.
    ex = (e0.HajimeX + e0.OwariX) / 2;
    ey = (e0.HajimeY + e0.OwariY) / 2;
    const double a =
        RadiansDividedFirst(SenKakudoSeppen(e0.HajimeX, e0.HajimeY, e0.OwariX, e0.OwariY).SenKakudo + 90);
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
    f.NcLeadTight.push_back(TightLeadNote(f.HaniXmin, f.HaniYmin, f.HaniXmax, f.HaniYmax,
                                          {ex + l * u.x, ey + l * u.y}));
  return {{ex, ey}, {ex + l * u.x, ey + l * u.y}};
}

LeadChoice RoundPartEntry(Form1& f, const ScrapRegion& scrap, const EnAnaRecord& c, double lead,
                          double& theta) {
  const bool ccw = !IsClockwiseMachine(f.NcKishu);
  const double first = ccw ? kPi / 4 : 9.42477796076937 / 4;
  const double r = c.Hankei;
  const std::vector<std::int32_t> own{-c.Bangou};
  const std::vector<LeadSpot> spots = CircleLeadSpots({c.X, c.Y}, r, first, ccw, &own);
  const LeadChoice choice = ChooseLead(scrap, LeadKind::Outer, f.NcKishu, lead, spots);
  if (choice.tight)
    f.NcLeadTight.push_back(TightLeadNote(c.X - r, c.Y - r, c.X + r, c.Y + r, choice.near));
  const int turn = spots[static_cast<std::size_t>(std::max(choice.spot, 0))].element;
  theta = turn == 0 ? first : first + Radians(turn * 5);
  return choice;
}

Vec2 ClearOfContour(std::uint8_t code, double xmin, double xmax, double ymax, double lead) {
  if (!IsClockwiseMachine(code)) return {xmax + lead + 3, ymax};
  return {xmin - lead - 3, ymax};
}

LeadChoice SlitEntry(const ScrapRegion& scrap, std::uint8_t code, Vec2 a, Vec2 b, double lead,
                     const std::vector<std::int32_t>* own) {
  const double l = distance(a, b);
  // A slit of no length has no line to run on along: its lead leaves in +x.
  const Vec2 out = l > 0 ? (a - b) * (1 / l) : Vec2{1, 0};
  LeadSpot at_a, at_b;
  at_a.entry = a;
  at_a.out = out;
  at_a.own = own;
  at_b.entry = b;
  at_b.out = -out;
  at_b.own = own;
  return ChooseLead(scrap, LeadKind::Outer, code, lead, {at_a, at_b});
}

double HoleGroupLead(Form1& f, const ScrapRegion& scrap, const Slots<EnAnaRecord>& group,
                     double lead) {
  const double r0 = group[0].Hankei;
  double l = r0 < lead ? r0 : lead;
  for (long long m = 0; m <= group.Upper() && m <= kHoleGroupMembers; ++m) {
    const EnAnaRecord& h = group[m];
    if (h.Bangou == 0) break;
    bool tight = false;
    l = HoleLead(scrap, f.NcKishu, {h.X, h.Y}, h.Hankei, l, -h.Bangou, tight);
    if (tight)
      f.NcLeadTight.push_back(TightLeadNote(h.X - h.Hankei, h.Y - h.Hankei, h.X + h.Hankei,
                                            h.Y + h.Hankei, {h.X + h.Hankei, h.Y}));
  }
  return l;
}

void ShowTightLeads(Form1& f) {
  if (f.NcLeadTight.empty()) return;
  if (f.Text1 != nullptr) {
    std::string text = f.Text1->Text();
    for (const std::string& note : f.NcLeadTight) text += "\r\n" + note;
    f.Text1->SetText(text);
  }
  f.NcLeadTight.clear();
}

}  // namespace vn
