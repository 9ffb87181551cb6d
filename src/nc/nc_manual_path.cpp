// The manual cutting path: each handler appends the path of one clicked figure to the end of
// the cutting path, with its rapid move, lead-in, cut elements, micro-joint and parking move.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "kernel/shapes.h"
#include "model/geometry.h"
#include "nc/lead_in.h"
#include "nc/nc_path.h"
#include "nc/nc_start.h"
#include "outline/loop_orient.h"
#include "outline/loop_shape.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kMeet = 0.0008;

struct Pt {
  double x = 0, y = 0;
};

bool meets(Pt p, Pt q) { return std::fabs(p.x - q.x) < kMeet && std::fabs(p.y - q.y) < kMeet; }
Pt start_of(const LoopRecord& e) { return {e.HajimeX, e.HajimeY}; }
Pt end_of(const LoopRecord& e) { return {e.OwariX, e.OwariY}; }

// The micro-joint length typed in the x box, as the machines that take one read it.
float typed_joint(const Form1& f, bool reads) {
  return reads ? static_cast<float>(BoxNumber(f.Textx)) : 0.0f;
}
// The lead-in length: the number the y box begins with, 0 when it begins with none.
double lead_in(const Form1& f) { return BoxNumber(f.Texty); }

Vec2 centre_of(Pt p) { return {p.x, p.y}; }

// A contour whose lead found no room: said under the prompt's own line.
void note_tight(Form1& f, double xmin, double ymin, double xmax, double ymax, Vec2 near) {
  f.Text1->SetText(f.Text1->Text() + "\r\n" + TightLeadNote(xmin, ymin, xmax, ymax, near));
}

// The outer contour's lead fitted into the scrap where the contour's own rule puts it, or on
// the other side of the contour there: shortened where it does not fit, the shortest with a
// note when nothing does. The picked contour is cut from where it was entered.
void fit_outer_lead(Form1& f, double lead, Pt& entry, Pt& pierce) {
  const ScrapInUse scrap(f);
  const std::vector<std::int32_t> own = LoopOwners(f);
  LeadSpot first = LoopLeadSpot(f, {entry.x, entry.y}, {pierce.x, pierce.y});
  first.own = &own;
  LeadSpot across = first;
  across.out = -first.out;
  across.arcless = false;
  const LeadChoice c = ChooseLead(*scrap, LeadKind::Outer, f.NcKishu, lead, {first, across});
  if (c.tight) note_tight(f, f.HaniXmin, f.HaniYmin, f.HaniXmax, f.HaniYmax, c.near);
  pierce = {c.pierce.x, c.pierce.y};
}

// A new last element of the path, every member empty.
long long append(Form1& f, Pt end) {
  ++f.NcPathKosuu;
  NcPathReDim(f);
  const long long k = f.NcPathKosuu;
  // A closing piece taken back leaves its slot behind: the new element starts from nothing.
  f.NcHankei[k] = f.NcKaishiKaku[k] = f.NcKakudo[k] = f.NcShurui[k] = f.NcIdou[k] = NcIdou::Cut;
  f.NcAnaBangou[k] = 0;
  f.NcPathByte[k] = 0;
  f.NcXSuuchi[k] = end.x;
  f.NcYSuuchi[k] = end.y;
  return k;
}
long long rapid(Form1& f, Pt end, double kind = 0) {
  const long long k = append(f, end);
  f.NcIdou[k] = NcIdou::Rapid;
  f.NcShurui[k] = kind;
  return k;
}
void set_arc(Form1& f, long long k, double r, double start_deg, double sweep_deg) {
  f.NcHankei[k] = r;
  f.NcKaishiKaku[k] = Radians(start_deg);
  f.NcKakudo[k] = Radians(sweep_deg);
}
void finish(Form1& f) {
  f.NcPathKazu = static_cast<float>(f.NcPathKosuu);
  NcPathPrint(f);
}

struct ArcOf {
  Pt c;
  double r, s, t;
  Pt as, ae;
};
ArcOf arc_of(const Form1& f, const LoopRecord& e) {
  const std::int32_t k = e.Bangou;
  return {{f.EnCX[k], f.EnCY[k]}, f.EnR[k],
          f.EnKaishiKaku[k],      f.EnShuuryouKaku[k],
          {f.EnSX[k], f.EnSY[k]}, {f.EnEX[k], f.EnEY[k]}};
}

// Element e as a path element ending at F(e): a line, or its arc forward when it ends on the
// arc's own end point, else backward.
long long append_element(Form1& f, const LoopRecord& e) {
  const long long k = append(f, end_of(e));
  if (e.Shurui != kLoopArc) return k;
  const ArcOf a = arc_of(f, e);
  const double span = a.s > a.t ? a.t + 360 - a.s : a.t - a.s;
  if (meets(end_of(e), a.ae)) set_arc(f, k, a.r, a.s, span);
  else set_arc(f, k, a.r, a.t, -span);
  return k;
}

// The angular middle of an arc element and the point on it there.
double middle_angle(const ArcOf& a) { return (a.s + a.t) / 2 + (a.s > a.t ? 180 : 0); }
Pt on_circle(Pt c, double r, double radians) {
  return {c.x + r * std::cos(radians), c.y + r * std::sin(radians)};
}
double direction_deg(Pt from, Pt to) {
  return SenKakudoSeppen(from.x, from.y, to.x, to.y).SenKakudo;
}

// The first piece of an arc e0 cut from the entry angle a (degrees) to F(e0).
void first_arc_piece(Form1& f, long long k, const LoopRecord& e0, const ArcOf& arc, double a) {
  double sweep = 0;
  if (meets(end_of(e0), arc.ae)) sweep = a > arc.t ? arc.t + 360 - a : arc.t - a;
  else sweep = arc.s > a ? -(a + 360 - arc.s) : -(a - arc.s);
  set_arc(f, k, arc.r, a, sweep);
}

Pt previous_end(const Form1& f, long long k) { return {f.NcXSuuchi[k - 1], f.NcYSuuchi[k - 1]}; }

double chord_of(const LoopRecord& e) {
  return std::hypot(e.OwariX - e.HajimeX, e.OwariY - e.HajimeY);
}

// Elements 1..n - 1 of the traced loop, each with its line type.
void append_rest(Form1& f) {
  for (std::int32_t i = 1; i <= f.LoopKazu - 1; ++i) {
    const long long k = append_element(f, f.LoopGenzai[i]);
    f.NcPathByte[k] = f.LoopGenzai[i].Senshu;
  }
}

// The rapid move to the pierce point and the lead-in of the given kind to the entry point.
void pierce_and_lead_in(Form1& f, Pt pierce, Pt entry, double kind) {
  rapid(f, pierce);
  const long long k = append(f, entry);
  f.NcShurui[k] = kind;
}

// The trace from the pick, oriented, started on the picked element, and given back to plain.
bool trace_from_pick(Form1& f) {
  LoopKrickset(f);
  if (f.LoopKazu == 0) return false;
  LoopHoukouSet(f);
  NcKaishiSet(f);
  LoopJoutaiClear(f);
  return true;
}

}  // namespace

void NcLoopPathSet(Form1& f) {
  LoopKrickset(f);
  const float joint = typed_joint(f, IsMitsubishiMachine(f.NcKishu));
  f.NcMJointNagasa = joint;
  const double m = joint;
  if (f.LoopKazu == 0) return;
  const bool composing = f.GouseiMode == GouseiMode::Compose;
  const bool closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
  f.Text1->SetText(closed ? "外形線はループだ" : "外形線はループで無い");
  if (!closed && composing) return;
  f.NcTokeiFlag = !composing && IsClockwiseMachine(f.NcKishu) ? -1 : 0;
  LoopHoukouSet(f);
  NcKaishiSet(f);
  LoopJoutaiClear(f);
  const double lead = lead_in(f);
  const int code = f.NcKishu;
  const std::int32_t n = f.LoopKazu;
  const LoopRecord e0 = f.LoopGenzai[0];
  const LoopRecord e1 = f.LoopGenzai[n > 1 ? 1 : 0];

  Pt entry, pierce;
  double theta = 0;
  ArcOf arc0{};
  double a = 0;  // the entry angle on an arc e0, degrees
  if (closed && e0.Shurui == kLoopLine) {
    if (composing) {
      f.GouseiKijunX = e1.HajimeX;
      f.GouseiKijunY = e1.HajimeY;
      f.GouseiKijunKaku = Atn2(e1.HajimeY - e0.HajimeY, e1.HajimeX - e0.HajimeX) - kPi / 2;
      return;
    }
    if (e1.Shurui == kLoopLine) {
      if (IsMitsubishiMachine(f.NcKishu)) {
        theta = Atn2(e0.OwariY - e0.HajimeY, e0.OwariX - e0.HajimeX) +
                (IsClockwiseMachine(code) ? kPi / 2 : -kPi / 2);
        entry = end_of(e0);
      } else {
        theta = Atn2(e1.OwariY - e1.HajimeY, e1.OwariX - e1.HajimeX) +
                (!IsClockwiseMachine(code) ? -kPi : kPi);
        entry = start_of(e1);
      }
    } else {
      const ArcOf arc1 = arc_of(f, e1);
      entry = start_of(e1);
      const double out = Atn2(entry.y - arc1.c.y, entry.x - arc1.c.x);
      const double in = Atn2(arc1.c.y - entry.y, arc1.c.x - entry.x);
      if (meets(entry, arc1.as)) theta = out;
      else if (code == NcKishu::KomatsuSub || code == NcKishu::KomatsuNoSub) theta = in;
      else if (!IsClockwiseMachine(code)) theta = in - kPi / 2;
      else theta = out;
    }
    pierce = {entry.x + lead * std::cos(theta), entry.y + lead * std::sin(theta)};
  } else if (closed) {
    arc0 = arc_of(f, e0);
    const double mid = Radians(middle_angle(arc0));
    entry = on_circle(arc0.c, arc0.r, mid);
    double r = arc0.r;
    if (meets(start_of(e0), arc0.as)) r = !IsClockwiseMachine(code) ? arc0.r + lead : arc0.r - lead;
    else if (meets(end_of(e0), arc0.as))
      r = IsClockwiseMachine(code) ? arc0.r + lead : arc0.r - lead;
    pierce = on_circle(arc0.c, r, mid);
  } else {
    entry = pierce = start_of(e0);
  }
  if (closed && lead > 0) fit_outer_lead(f, lead, entry, pierce);

  pierce_and_lead_in(f, pierce, entry, 1);

  if (e0.Shurui == kLoopArc) {
    if (!closed) arc0 = arc_of(f, e0);
    a = direction_deg(arc0.c, entry);
    if (359.9992 < a && a < 360.0008) a = 0;
    first_arc_piece(f, append(f, end_of(e0)), e0, arc0, a);
  } else if (!closed) {
    append(f, end_of(e0));
  }
  append_rest(f);

  if (closed) {
    const double chord = chord_of(e0);
    if (e0.Shurui == kLoopLine) {
      const long long k = append(
          f, {entry.x + m * std::cos(theta - kPi / 2), entry.y + m * std::sin(theta - kPi / 2)});
      f.NcPathByte[k] = e0.Senshu;
    } else {
      const long long k = append(f, entry);
      f.NcPathByte[k] = e0.Senshu;
      const double ac = a == 0 ? 360 : a;
      Pt end = entry;
      if (meets(previous_end(f, k), arc0.ae)) {
        set_arc(f, k, arc0.r, arc0.t, ac > arc0.t ? -(arc0.t + 360 - ac) : -(arc0.t - ac));
        if (2 * m < chord) end = on_circle(arc0.c, arc0.r, Radians(ac) + m / arc0.r);
      } else {
        const double a2 = arc0.s > ac ? ac + 360 : ac;
        set_arc(f, k, arc0.r, arc0.s, a2 - arc0.s);
        if (2 * m < chord) end = on_circle(arc0.c, arc0.r, Radians(a2) - m / arc0.r);
      }
      f.NcXSuuchi[k] = end.x;
      f.NcYSuuchi[k] = end.y;
      if (2 * m > chord) --f.NcPathKosuu;
    }
  }
  if (!IsClockwiseMachine(code)) rapid(f, {f.HaniXmax + lead + 3, f.HaniYmax});
  else rapid(f, {f.HaniXmin - lead - 3, f.HaniYmax});
  finish(f);
}

void NcNaikeiPathSet(Form1& f) {
  f.NcMJointNagasa =
      typed_joint(f, f.NcKishu == NcKishu::MitsubishiHvp || f.NcKishu == NcKishu::Mitsubishi);
  if (!trace_from_pick(f)) return;
  const double lead = lead_in(f);
  const bool closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
  const LoopRecord e0 = f.LoopGenzai[0];

  Pt entry, pierce;
  double theta = 0;
  ArcOf arc0{};
  if (e0.Shurui == kLoopArc) arc0 = arc_of(f, e0);
  // A closed loop is pierced on the left of element 0 as travelled, inside the hole, no
  // further in than the hole lets the lead-in be.
  if (closed && e0.Shurui == kLoopLine) {
    entry = {(e0.HajimeX + e0.OwariX) / 2, (e0.HajimeY + e0.OwariY) / 2};
    theta = Radians(90 + direction_deg(start_of(e0), end_of(e0)));
    const Vec2 in{std::cos(theta), std::sin(theta)};
    const double l = InnerLeadThatFits(f, {entry.x, entry.y}, in, lead);
    pierce = {entry.x + l * in.x, entry.y + l * in.y};
  } else if (closed) {
    const double mid = Radians(middle_angle(arc0));
    entry = on_circle(arc0.c, arc0.r, mid);
    const Vec2 out{std::cos(mid), std::sin(mid)};
    double r = arc0.r;
    if (meets(start_of(e0), arc0.as))
      r = arc0.r - InnerLeadThatFits(f, {entry.x, entry.y}, -out, lead);
    else if (meets(end_of(e0), arc0.as))
      r = arc0.r + InnerLeadThatFits(f, {entry.x, entry.y}, out, lead);
    pierce = on_circle(arc0.c, r, mid);
  } else {
    entry = pierce = start_of(e0);
  }
  pierce_and_lead_in(f, pierce, entry, closed ? 4 : 5);

  double a = 0;
  if (e0.Shurui == kLoopArc && closed) {
    a = direction_deg(arc0.c, entry);
    const long long k = append(f, end_of(e0));
    first_arc_piece(f, k, e0, arc0, a);
    f.NcPathByte[k] = e0.Senshu;
  } else {
    const long long k = append_element(f, e0);
    f.NcPathByte[k] = e0.Senshu;
  }
  append_rest(f);

  if (closed) {
    const double chord = chord_of(e0);
    if (e0.Shurui == kLoopLine) {
      if (2 * f.NcMJointNagasa > chord || e0.Senshu != 2) f.NcMJointNagasa = 0;
      const double m = f.NcMJointNagasa;
      const long long k = append(
          f, {entry.x - m * std::cos(theta - kPi / 2), entry.y - m * std::sin(theta - kPi / 2)});
      f.NcPathByte[k] = e0.Senshu;
    } else {
      if (e0.Senshu != 2) f.NcMJointNagasa = 0;
      const double m = f.NcMJointNagasa;
      const long long k = append(f, entry);
      f.NcPathByte[k] = e0.Senshu;
      Pt end;
      if (meets(previous_end(f, k), arc0.ae)) {
        set_arc(f, k, arc0.r, arc0.t, a > arc0.t ? -(arc0.t + 360 - a) : -(arc0.t - a));
        end = on_circle(arc0.c, arc0.r, Radians(a) + m / arc0.r);
      } else {
        const double a2 = arc0.s > a ? a + 360 : a;
        set_arc(f, k, arc0.r, arc0.s, a2 - arc0.s);
        f.NcKakudo[k] -= m / arc0.r;
        end = on_circle(arc0.c, arc0.r, Radians(a2) - m / arc0.r);
      }
      f.NcXSuuchi[k] = end.x;
      f.NcYSuuchi[k] = end.y;
      if (2 * m >= chord) --f.NcPathKosuu;
    }
  }
  finish(f);
}

void NcGaikeiEnPathSet(Form1& f) {
  f.Text1->SetText("ループだ ");
  f.NcMJointNagasa = typed_joint(f, IsMitsubishiMachine(f.NcKishu));
  const std::int32_t c = f.EnKouho[0];
  const Pt centre{f.EnCX[c], f.EnCY[c]};
  const double r = f.EnR[c], lead = lead_in(f);
  const bool ccw = !IsClockwiseMachine(f.NcKishu);
  const double first = static_cast<float>(ccw ? kPi / 4 : 3 * kPi / 4);
  // Entered where the lead fits beside what lies around the part.
  const ScrapInUse scrap(f);
  const std::vector<std::int32_t> own{-c};
  const std::vector<LeadSpot> spots = CircleLeadSpots(centre_of(centre), r, first, ccw, &own);
  const LeadChoice fit = ChooseLead(*scrap, LeadKind::Outer, f.NcKishu, lead, spots);
  const int turn = spots[static_cast<std::size_t>(std::max(fit.spot, 0))].element;
  const double theta = turn == 0 ? first : first + Radians(turn * 5);
  if (fit.tight) note_tight(f, centre.x - r, centre.y - r, centre.x + r, centre.y + r, fit.near);
  pierce_and_lead_in(f, on_circle(centre, r + fit.length, theta), on_circle(centre, r, theta), 1);
  if (f.EnSenshu[c] != 2) f.NcMJointNagasa = 0;
  const double m = f.NcMJointNagasa;
  const long long k = append(f, on_circle(centre, r, theta + m / r));
  f.NcHankei[k] = r;
  f.NcKaishiKaku[k] = theta;
  f.NcKakudo[k] = m / r - 2 * kPi;
  if (!IsClockwiseMachine(f.NcKishu)) rapid(f, {centre.x + r + 5, centre.y + r});
  else rapid(f, {centre.x - r - 5, centre.y + r});
  f.PenIro = kRed;
  finish(f);
}

void NcAnaEnPathSet(Form1& f) {
  const std::int32_t c = f.EnKouho[0];
  const Pt centre{f.EnCX[c], f.EnCY[c]};
  const double r = f.EnR[c];
  bool tight = false;
  const double lead =
      HoleLead(*ScrapInUse(f), f.NcKishu, centre_of(centre), r, lead_in(f), -c, tight);
  if (tight)
    note_tight(f, centre.x - r, centre.y - r, centre.x + r, centre.y + r, {centre.x + r, centre.y});
  pierce_and_lead_in(f, {centre.x + r - lead, centre.y}, {centre.x + r, centre.y}, 4);
  if (f.EnSenshu[c] != 2) f.NcMJointNagasa = 0;
  const double m = f.NcMJointNagasa;
  const long long k = append(f, {centre.x + r * std::cos(m / r), centre.y - r * std::sin(m / r)});
  f.NcHankei[k] = r;
  f.NcKaishiKaku[k] = 0;
  f.NcKakudo[k] = 2 * kPi - m / r;
  finish(f);
}

void NcKegakiEnPathSet(Form1& f) {
  const std::int32_t c = f.EnKouho[0];
  const Pt start{f.EnCX[c] + f.EnR[c], f.EnCY[c]};
  rapid(f, start);
  const long long k = append(f, start);
  f.NcShurui[k] = NcShurui::Marking;
  f.NcHankei[k] = f.EnR[c];
  f.NcKaishiKaku[k] = 0;
  f.NcKakudo[k] = 2 * kPi;
  finish(f);
}

void NcKegakiLoopPathSet(Form1& f) {
  if (!trace_from_pick(f)) return;
  const Pt start = start_of(f.LoopGenzai[0]);
  rapid(f, start);
  const long long k = append(f, start);
  f.NcShurui[k] = NcShurui::Marking;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) append_element(f, f.LoopGenzai[i]);
  finish(f);
}

void NcPunchTenSet(Form1& f) {
  rapid(f, {f.TenKensakuX[0], f.TenKensakuY[0]}, 3);
  finish(f);
}

void NcPathIdouStock(Form1& f, float x, float y) {
  rapid(f, {x, y});
  finish(f);
}

}  // namespace vn
