#include "edit/chain_offsets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "state/form1.h"
#include "state/pen_set.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "select/intersections.h"
#include "edit/corner_pieces.h"
#include "edit/corners.h"
#include "edit/join.h"
#include "kernel/measure.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "model/stores.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {

// How far (degrees) before the corner an arc copy is picked: close enough that the other
// crossing of its carrier is not nearer the pick, clear enough to tell the side kept.
constexpr double kArcPickBack = 0.5;

Vec2 start_of(const OffsetRecord& r) { return {r.HajimeX, r.HajimeY}; }
Vec2 end_of(const OffsetRecord& r) { return {r.OwariX, r.OwariY}; }

// An arc element runs counter-clockwise when it starts at its arc's stored start point.
bool runs_ccw(const Form1& f, std::int32_t arc, Vec2 start) {
  return std::fabs(start.x - f.EnSX[arc]) < 0.0008 && std::fabs(start.y - f.EnSY[arc]) < 0.0008;
}

// The side of the direction point seen from one element.
void side_from(Form1& f, std::uint8_t kind, std::int32_t n, Vec2 s, Vec2 e) {
  const Vec2 h{f.OffsetHoukouX, f.OffsetHoukouY};
  if (kind == kLoopLine) {
    const double th = Radians(direction_deg(s, e));
    const Vec2 m{(s.x + e.x) / 2, (s.y + e.y) / 2};
    const double v = offset_from_line(m, th, h);
    if (v < 0) f.OffsetGawa = OffsetGawa::Right;
    else if (v > 0) f.OffsetGawa = OffsetGawa::Left;
  } else if (kind == kLoopArc) {
    const double d = distance(h, circle_centre(f, n));
    const double r = f.EnR[n];
    if (runs_ccw(f, n, s)) f.OffsetGawa = d > r ? OffsetGawa::Right : OffsetGawa::Left;
    else f.OffsetGawa = d <= r ? OffsetGawa::Right : OffsetGawa::Left;
  }
}

void pick_record(Form1& f, const OffsetRecord& r, Vec2 at) {
  if (r.Shurui == kLoopLine) {
    f.SenKouho[0] = r.Bangou;
    f.SenKouhoKazu = 1;
    f.EnKouhoKazu = 0;
    SenhozonStock(f, at.x, at.y);
  } else {
    f.EnKouho[0] = r.Bangou;
    f.EnKouhoKazu = 1;
    f.SenKouhoKazu = 0;
    EnhozonStock(f, at.x, at.y);
  }
}

void clear_lists(Form1& f) {
  f.SenKesuMode = SenKesuMode::Keep;
  f.EnKesuMode = EnKesuMode::Keep;
  SenhozonClear(f);
  EnhozonClear(f);
}

// The angle between two directions, 0 to pi radians.
double angle_apart(Vec2 u, Vec2 v) { return std::fabs(std::atan2(cross(u, v), dot(u, v))); }

// How far the crossing x lies from where the copy ends (at_end) or starts, along the copy: along
// its line, or round its circle the shorter way. The corner of two copies is the crossing of
// their carriers nearest along both to where they meet; the other crossing of a line and a
// circle, or of two circles, can lie nearer in the plane (a strongly bulging arc at a concave
// corner), but never nearer along the copies.
double along(const Form1& f, const OffsetRecord& r, Vec2 x, bool at_end) {
  const Vec2 from = at_end ? end_of(r) : start_of(r);
  if (r.Shurui == kLoopLine) return distance(from, x);
  const Vec2 c = circle_centre(f, r.Bangou);
  return f.EnR[r.Bangou] * angle_apart(from - c, x - c);
}

// Of two crossings found, the corner of the copies p (ending there) and q (starting there) into
// slot 0, the other into slot 1.
void corner_to_slot0(Form1& f, const OffsetRecord& p, const OffsetRecord& q) {
  if (f.TenKensakuSu != 2) return;
  auto gap = [&](Vec2 x) { return along(f, p, x, true) + along(f, q, x, false); };
  if (gap(found_point(f, 1)) < gap(found_point(f, 0))) {
    std::swap(f.TenKensakuX[0], f.TenKensakuX[1]);
    std::swap(f.TenKensakuY[0], f.TenKensakuY[1]);
  }
}

// A pick point on the part of the element to keep (at_end: the corner x lies at the element's
// end): on a line 0.9 of the way from its far end to the corner; on an arc just before the
// corner, nearer it than the other crossing `other` of the carriers (when there is one), where
// the corner routine, which takes the crossing nearest the arc's pick, finds the corner chosen
// here. Near a smooth joint the two crossings lie close together.
Vec2 keep_pick(const Form1& f, const OffsetRecord& r, Vec2 x, bool at_end,
               const Vec2* other) {
  const Vec2 from = at_end ? start_of(r) : end_of(r);
  const Vec2 to = at_end ? end_of(r) : start_of(r);
  if (r.Shurui == kLoopLine) {
    const double l = distance(from, to), a = distance(x, from), b = distance(x, to);
    const double t = (a + b <= l + 1e-6) ? 0.9 * a : 0.9 * l;
    const double th = Radians(direction_deg(from, to));
    return {from.x + t * std::cos(th), from.y + t * std::sin(th)};
  }
  const Vec2 c = circle_centre(f, r.Bangou);
  const bool ccw = runs_ccw(f, r.Bangou, start_of(r));
  const double a_from = direction_deg(c, from), a_x = direction_deg(c, x);
  // Travel from the far end towards the corner in the element's own sense.
  const bool forward = at_end ? ccw : !ccw;
  double sweep = forward ? a_x - a_from : a_from - a_x;
  sweep = std::fmod(sweep + 720, 360.0);
  double back = std::min(0.1 * sweep, kArcPickBack);
  if (other != nullptr) {
    back = std::min(back, Degrees(angle_apart(x - c, *other - c)) / 4);
  }
  const double w = Radians(forward ? a_x - back : a_x + back);
  return {c.x + f.EnR[r.Bangou] * std::cos(w), c.y + f.EnR[r.Bangou] * std::sin(w)};
}

// Joins records prev and cur at their corner; false when they do not meet.
bool join_pair(Form1& f, std::int32_t prev, std::int32_t cur) {
  OffsetRecord& p = f.OffsetYouso[prev];
  OffsetRecord& q = f.OffsetYouso[cur];
  f.TenKensakuSu = 0;
  // The corner first; the corner routine then cuts both copies to it.
  if (p.Shurui == kLoopLine && q.Shurui == kLoopLine) {
    SenSenKouten(f, p.Bangou, q.Bangou);
  } else if (p.Shurui == kLoopLine || q.Shurui == kLoopLine) {
    const OffsetRecord& line = p.Shurui == kLoopLine ? p : q;
    const OffsetRecord& arc = p.Shurui == kLoopLine ? q : p;
    SenEnKouten(f, line.Bangou, arc.Bangou);
    corner_to_slot0(f, p, q);
  } else {
    EnEnKoutenSet(f, p.Bangou, q.Bangou);
    corner_to_slot0(f, p, q);
  }
  if (f.TenKensakuSu == 0) return false;
  const Vec2 x = found_point(f, 0);
  const Vec2 other = found_point(f, 1);
  const Vec2* second = f.TenKensakuSu == 2 ? &other : nullptr;
  clear_lists(f);
  pick_record(f, p, keep_pick(f, p, x, true, second));
  pick_record(f, q, keep_pick(f, q, x, false, second));
  const std::int32_t old_p = p.Bangou, old_q = q.Bangou;
  std::int32_t new_p = 0, new_q = 0;
  if (p.Shurui == kLoopLine && q.Shurui == kLoopLine) {
    SenSenKado(f);
    new_p = static_cast<std::int32_t>(f.BatuTenX[9]);
    new_q = static_cast<std::int32_t>(f.BatuTenX[10]);
  } else if (p.Shurui == kLoopLine || q.Shurui == kLoopLine) {
    SenEnKado(f);
    const auto line_piece = static_cast<std::int32_t>(f.BatuTenX[9]);
    const auto arc_piece = static_cast<std::int32_t>(f.BatuTenX[10]);
    new_p = p.Shurui == kLoopLine ? line_piece : arc_piece;
    new_q = q.Shurui == kLoopLine ? line_piece : arc_piece;
  } else {
    EnEnKado(f);
    new_p = static_cast<std::int32_t>(f.BatuTenX[9]);
    new_q = static_cast<std::int32_t>(f.BatuTenX[10]);
  }
  if (f.TenKensakuSu == 0) return false;
  const Vec2 corner = found_point(f, 0);
  // A piece the store refused leaves its record on the old entity, which then stays.
  auto settle = [&](OffsetRecord& r, std::int32_t old, std::int32_t fresh) {
    if (fresh == 0) {
      if (r.Shurui == kLoopLine) f.SenWhiteFlag[old] = WhiteFlag::Shown;
      else f.EnWhiteFlag[old] = WhiteFlag::Shown;
      return;
    }
    r.Bangou = fresh;
    if (r.Shurui == kLoopLine) {
      f.SenJoutai[old] = kJoutaiErased;
      f.SenWhiteFlag[old] = WhiteFlag::Shown;
    } else {
      f.EnJoutai[old] = kJoutaiErased;
      f.EnWhiteFlag[old] = WhiteFlag::Shown;
    }
  };
  settle(p, old_p, new_p);
  settle(q, old_q, new_q);
  p.OwariX = corner.x;
  p.OwariY = corner.y;
  q.HajimeX = corner.x;
  q.HajimeY = corner.y;
  if (new_q != 0) f.KoutenSaigoNo = q.Bangou;
  clear_lists(f);
  return true;
}

void walk(Form1& f, bool closed) {
  const std::int32_t cnt = f.OffsetYousoKazu;
  if (cnt <= 0) return;
  f.OffsetYouso.resize(static_cast<std::size_t>(cnt) + 1);
  f.OffsetYouso[cnt] = f.OffsetYouso[0];
  clear_lists(f);
  const std::int32_t last = closed ? cnt : cnt - 1;
  std::int32_t pending = -1;
  bool closing_joined = false;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    for (std::int32_t i = 0; i <= last; ++i) {
      if (f.OffsetYouso[i].Shurui != kLoopEmpty) {
        // A corner without a crossing stays open, but the element after it still joins the
        // next one: the current element is the previous of the next corner either way.
        if (pending >= 0) {
          const bool joined = join_pair(f, pending, i);
          if (!joined) clear_lists(f);
          if (i == cnt) closing_joined = joined;
        }
        pending = i;
      }
      if (closed) f.OffsetYouso[cnt] = f.OffsetYouso[0];
    }
    // The first element's entity is the piece the closing corner cut, when it was cut.
    if (closed && closing_joined && f.KoutenSaigoNo != 0)
      f.OffsetYouso[0].Bangou = f.KoutenSaigoNo;
  });
  clear_lists(f);
}

}  // namespace

void LoopOffsetGawa(Form1& f) {
  if (f.LoopKazu < 1) return;
  const std::vector<ChainPoints> pts = chain_points(f);
  side_from(f, f.LoopGenzai[0].Shurui, f.LoopGenzai[0].Bangou, pts[0].start, pts[0].end);
}

void RenzokuOffsetGawa(Form1& f) {
  std::uint8_t kind = 0;
  std::int32_t n = 0;
  if (f.Senhozon[0] != 0) {
    kind = kLoopLine;
    n = f.Senhozon[0];
  } else if (f.Enhozon[0] != 0) {
    kind = kLoopArc;
    n = f.Enhozon[0];
  } else {
    return;
  }
  const std::vector<ChainPoints> pts = chain_points(f);
  std::int32_t found = -1;
  for (std::int32_t i = 0; i < f.LoopKazu; ++i)
    if (f.LoopGenzai[i].Shurui == kind && f.LoopGenzai[i].Bangou == n) found = i;
  if (found < 0) return;
  side_from(f, kind, n, pts[found].start, pts[found].end);
}

void OffsetLoopSakusei(Form1& f) {
  const std::vector<ChainPoints> pts = chain_points(f);
  f.OffsetYouso.assign(static_cast<std::size_t>(f.LoopKazu), OffsetRecord{});
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    const LoopElement e = f.LoopGenzai[i];
    f.OffsetYouso[i] = {pts[i].start.x, pts[i].start.y, pts[i].end.x,
                        pts[i].end.y,   e.Shurui,       e.Bangou};
  }
  if (f.OffsetGawa != OffsetGawa::Right && f.OffsetGawa != OffsetGawa::Left) return;
  const double d = f.OffsetRyou;
  for (std::int32_t i = 0; i < f.LoopKazu; ++i) {
    OffsetRecord& r = f.OffsetYouso[i];
    const std::int32_t n = r.Bangou;
    if (r.Shurui == kLoopLine) {
      const double th = direction_deg(pts[i].start, pts[i].end);
      const double phi = Radians(f.OffsetGawa == OffsetGawa::Right ? th - 90 : th + 90);
      const double vx = d * std::cos(phi), vy = d * std::sin(phi);
      r.HajimeX += vx;
      r.HajimeY += vy;
      r.OwariX += vx;
      r.OwariY += vy;
      set_pen_line(f, f.SenX1[n] + vx, f.SenY1[n] + vy, f.SenX2[n] + vx, f.SenY2[n] + vy);
      f.MugenSenFlag = f.SenMugen[n];
      SenStock(f);
      r.Bangou = f.StockNo;
    } else if (r.Shurui == kLoopArc) {
      const bool ccw = runs_ccw(f, n, pts[i].start);
      const double nr = (ccw == (f.OffsetGawa == OffsetGawa::Right)) ? f.EnR[n] + d : f.EnR[n] - d;
      if (nr <= 0) {
        r.Bangou = 0;
        r.Shurui = 0;
        continue;
      }
      set_pen_arc(f, f.EnCX[n], f.EnCY[n], nr, f.EnKaishiKaku[n], f.EnShuuryouKaku[n]);
      f.PenZentaiKaku = 0;
      EnStock(f);
      const std::int32_t k = f.StockNo;
      r.Bangou = k;
      const Vec2 s{f.EnSX[k], f.EnSY[k]}, e{f.EnEX[k], f.EnEY[k]};
      const Vec2 from = ccw ? s : e, to = ccw ? e : s;
      r.HajimeX = from.x;
      r.HajimeY = from.y;
      r.OwariX = to.x;
      r.OwariY = to.y;
    }
  }
}

void OffsetLoopTsume(Form1& f) {
  f.OffsetYousoKazu = f.LoopKazu;
  if (f.LoopKazu < 2) return;
  std::vector<OffsetRecord> kept;
  for (std::int32_t i = 0; i < f.LoopKazu; ++i)
    if (f.OffsetYouso[i].Shurui != kLoopEmpty) kept.push_back(f.OffsetYouso[i]);
  f.OffsetYousoKazu = static_cast<std::int32_t>(kept.size());
  f.OffsetYouso = kept;
}

void LoopOffsetKouten(Form1& f) {
  f.KoutenSaigoNo = 0;
  walk(f, true);
}
void RenzokuOffsetKouten(Form1& f) {
  f.KoutenSaigoNo = 0;
  walk(f, false);
}

bool chain_offset_pass(Form1& f) {
  OffsetLoopSakusei(f);
  OffsetLoopTsume(f);
  if (f.LoopTojiFlag == LoopTojiFlag::Closed) {
    if (f.OffsetYousoKazu < 2) return false;
    LoopOffsetKouten(f);
  } else {
    RenzokuOffsetKouten(f);
  }
  return true;
}

}  // namespace vn
