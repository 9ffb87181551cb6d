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
#include "nc/contour_entry.h"
#include "nc/lead_in.h"
#include "nc/path_build.h"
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

Vec2 centre_of(Pt p) { return {p.x, p.y}; }

// The typed lead-in, read once for the click and kept for the program's writers (the Komatsu
// ones draw their lead arcs to it).
double read_lead(Form1& f) {
  f.NcAproachNagasa = TypedLeadIn(f);
  return f.NcAproachNagasa;
}

// The store header of the contour just traced, entered and pierced at `at`.
LoopJouhouRecord traced_header(const Form1& f, const ContourEntry& at, bool closed) {
  LoopJouhouRecord h;
  h.KaishiX = at.entry.x;
  h.KaishiY = at.entry.y;
  h.AproachX = at.pierce.x;
  h.AproachY = at.pierce.y;
  h.TojiFlag = closed ? TojiFlag::Closed : TojiFlag::Open;
  LoopHeadFromTrace(f, h);
  return h;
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
  const double lead = read_lead(f);
  const bool composing = f.GouseiMode == GouseiMode::Compose;
  // The figure composition traces the outline for its reference and cuts nothing: its x box
  // holds no joint.
  const float joint = composing ? 0.0F : TypedJoint(f);
  LoopKrickset(f);
  f.NcMJointNagasa = joint;
  if (f.LoopKazu == 0) return;
  const bool closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
  f.Text1->SetText(closed ? "外形線はループだ" : "外形線はループで無い");
  if (!closed && composing) return;
  f.NcTokeiFlag =
      composing ? std::int16_t{NcTokeiFlag::CounterClockwise} : NcTokeiFlagOf(f.NcKishu);
  LoopHoukouSet(f);
  NcKaishiSet(f);
  LoopJoutaiClear(f);
  const std::int32_t n = f.LoopKazu;
  const LoopRecord e0 = f.LoopGenzai[0];
  const LoopRecord e1 = f.LoopGenzai[n > 1 ? 1 : 0];
  if (closed && e0.Shurui == kLoopLine && composing) {
    f.GouseiKijunX = e1.HajimeX;
    f.GouseiKijunY = e1.HajimeY;
    f.GouseiKijunKaku = Atn2(e1.HajimeY - e0.HajimeY, e1.HajimeX - e0.HajimeX) - kPi / 2;
    return;
  }
  // A closed outline is cut as the automatic path cuts it: the same entry, side, lead and
  // closing piece, fitted into the scrap beside its neighbours.
  if (closed) {
    const ContourEntry at = OuterLoopEntry(f, lead, true);
    AppendOuterContour(f, traced_header(f, at, true), f.LoopGenzai, lead, joint);
    ShowTightLeads(f);
    finish(f);
    return;
  }
  // An open chain is cut from its first point to its last.
  const Pt start = start_of(e0);
  pierce_and_lead_in(f, start, start, 1);
  if (e0.Shurui == kLoopArc) {
    const ArcOf arc0 = arc_of(f, e0);
    double a = direction_deg(arc0.c, start);
    if (359.9992 < a && a < 360.0008) a = 0;
    first_arc_piece(f, append(f, end_of(e0)), e0, arc0, a);
  } else {
    append(f, end_of(e0));
  }
  append_rest(f);
  const Vec2 off = ClearOfContour(f.NcKishu, f.HaniXmin, f.HaniXmax, f.HaniYmax, lead);
  rapid(f, {off.x, off.y});
  finish(f);
}

void NcNaikeiPathSet(Form1& f) {
  // The joint is taken on every machine that takes one, as the automatic path takes it for an
  // inner contour, not on the counter-clockwise ones only.
  f.NcMJointNagasa = TypedJoint(f);
  const double lead = read_lead(f);
  // An inner outline is traced counter-clockwise on every machine, as the collectors of the
  // automatic path trace it, whatever the outer outline clicked before left behind.
  const std::int16_t direction = f.NcTokeiFlag;
  f.NcTokeiFlag = NcTokeiFlag::CounterClockwise;
  const bool traced = trace_from_pick(f);
  f.NcTokeiFlag = direction;
  if (!traced) return;
  const bool closed = f.LoopTojiFlag == LoopTojiFlag::Closed;
  const Pt first = start_of(f.LoopGenzai[0]);
  const ContourEntry at =
      closed ? InnerLoopEntry(f, lead) : ContourEntry{centre_of(first), centre_of(first)};
  const LoopJouhouRecord h = traced_header(f, at, closed);
  const LoopRecord& e0 = f.LoopGenzai[0];
  // The micro-joint is left only on a dotted first element at most half as long as it.
  if (closed && (e0.Senshu != 2 || (e0.Shurui == kLoopLine && 2 * f.NcMJointNagasa > chord_of(e0))))
    f.NcMJointNagasa = 0;
  AppendInnerContour(f, h, f.LoopGenzai, f.NcMJointNagasa);
  ShowTightLeads(f);
  finish(f);
}

void NcGaikeiEnPathSet(Form1& f) {
  f.Text1->SetText("ループだ ");
  f.NcMJointNagasa = TypedJoint(f);
  const double lead = read_lead(f);
  const std::int32_t c = f.EnKouho[0];
  if (f.EnSenshu[c] != 2) f.NcMJointNagasa = 0;
  // Cut as the automatic path cuts a round part: in the machine's sense, entered where its
  // lead fits.
  const EnAnaRecord part{f.EnCX[c], f.EnCY[c], c, f.EnR[c], f.EnSenshu[c]};
  AppendRoundPart(f, part, lead, f.NcMJointNagasa);
  ShowTightLeads(f);
  f.PenIro = kRed;
  finish(f);
}

void NcAnaEnPathSet(Form1& f) {
  const double lead = read_lead(f);
  const std::int32_t c = f.EnKouho[0];
  // Cut as the automatic path cuts a hole: one more hole of its size, by the machine's own
  // hole program, its lead the longest that fits.
  Slots<EnAnaRecord> group(2);
  group[0] = {f.EnCX[c], f.EnCY[c], c, f.EnR[c], f.EnSenshu[c]};
  AppendHoleGroup(f, group, lead);
  ShowTightLeads(f);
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
