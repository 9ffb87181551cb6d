#include "nc/lead_in.h"
#include "base/angle_orders.h"
#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

#include "base/color.h"
#include "kernel/outline_overlap.h"
#include "outline/loop_shape.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// How much of a lead's end at the entry point is not held against the walls: the entry lies
// on the contour itself, and the walls that meet there are the contour's own.
constexpr double kEntryTrim = 0.06;
// The clearance as the walls are held to it: the scrap holds arcs in chords up to 0.01 inside
// them, the lead's own arcs are held in chords too, and the program's words round to 0.001.
constexpr double kClearanceHeld = kLeadClearance + 0.02;
// How near a wall of the contour passes the entry to count as meeting there: the scrap holds
// arcs in chords up to 0.01 inside them.
constexpr double kMeetsEntry = 0.011;
constexpr int kArcPieces = 12;

// The Komatsu arcs' proportions: the entry arc of radius 0.35 about (0.65, 0) touched by the
// straight lead at its tangent point, in units of the lead's length.
const double kTangentAngle = std::atan2(0.35, std::sqrt(0.65 * 0.65 - 0.35 * 0.35));

// Points of a lead's own frame: `along` and `left` in units of its length from the pierce.
struct LeadFrame {
  Vec2 p, u, v;
  double l;
  LeadFrame(Vec2 pierce, Vec2 entry) : p(pierce), l(distance(pierce, entry)) {
    u = l > 0 ? (1 / l) * (entry - pierce) : Vec2{1, 0};
    v = {-u.y, u.x};
  }
  [[nodiscard]] Vec2 at(double along, double left) const {
    return p + (along * l) * u + (left * l) * v;
  }
};

// The arc about (cx, 0) of radius r from angle a0 to a1 (radians, frame units), in chords.
void arc_chords(const LeadFrame& fr, double cx, double r, double a0, double a1,
                std::vector<std::pair<Vec2, Vec2>>& out) {
  Vec2 prev = fr.at(cx + r * std::cos(a0), r * std::sin(a0));
  for (int k = 1; k <= kArcPieces; ++k) {
    const double a = a0 + (a1 - a0) * k / kArcPieces;
    const Vec2 next = fr.at(cx + r * std::cos(a), r * std::sin(a));
    out.emplace_back(prev, next);
    prev = next;
  }
}

// The walls of the drawing's scrap, in the order they are laid: each yellow or green line, then
// each yellow, green or cyan arc (a whole circle when it sweeps a turn or nothing), as the
// degrees the tables hold turned to radians.
template <class Line, class Arc>
void each_scrap_wall(const Form1& f, Line&& line, Arc&& arc) {
  const std::int32_t lines = std::min(f.SenSaigo, static_cast<std::int32_t>(f.SenJoutai.Upper()));
  for (std::int32_t i = 1; i <= lines; ++i) {
    if (f.SenJoutai[i] == kJoutaiErased || f.SenMugen[i] != 0) continue;
    const std::int32_t c = f.SenIro[i];
    if (c != kYellow && c != kGreen) continue;
    line(i);
  }
  const std::int32_t arcs = std::min(f.EnSaigo, static_cast<std::int32_t>(f.EnJoutai.Upper()));
  for (std::int32_t i = 1; i <= arcs; ++i) {
    if (f.EnJoutai[i] == kJoutaiErased) continue;
    const std::int32_t c = f.EnIro[i];
    if (c != kYellow && c != kGreen && c != kCyan) continue;
    double from = f.EnKaishiKaku[i], to = f.EnShuuryouKaku[i];
    if (to - from >= 360 || to == from) to = from + 360;
    arc(i, RadiansByDegreeOf(from, kPi), RadiansByDegreeOf(to, kPi));
  }
}

}  // namespace

ScrapRegion DrawingScrap(const Form1& f, ScrapRegion room) {
  // Counted first, so that the walls of a full sheet (hundreds of thousands of chords) are laid
  // into memory taken once rather than copied from list to list as it grows.
  std::size_t walls = 0, ends = 0;
  each_scrap_wall(
      f,
      [&](std::int32_t) {
        walls += 1;
        ends += 2;
      },
      [&](std::int32_t i, double from, double to) {
        const auto chords = static_cast<std::size_t>(ScrapRegion::ArcChords(f.EnR[i], from, to));
        walls += chords;
        ends += chords + 1;
      });
  ScrapRegion scrap = std::move(room);
  scrap.Clear();
  scrap.Reserve(walls, ends);
  each_scrap_wall(
      f,
      [&](std::int32_t i) {
        scrap.AddWall({f.SenX1[i], f.SenY1[i]}, {f.SenX2[i], f.SenY2[i]}, true, i);
      },
      [&](std::int32_t i, double from, double to) {
        scrap.AddArc({f.EnCX[i], f.EnCY[i]}, f.EnR[i], from, to, true, -i);
      });
  return scrap;
}

std::vector<std::pair<Vec2, Vec2>> LeadSweep(LeadKind kind, std::uint8_t code, Vec2 pierce,
                                             Vec2 entry, Vec2 closing_from, bool arcless) {
  std::vector<std::pair<Vec2, Vec2>> out;
  const LeadFrame fr(pierce, entry);
  const double s = std::sqrt(0.65 * 0.65 - 0.35 * 0.35);
  const double ax = s * std::cos(kTangentAngle), ay = s * std::sin(kTangentAngle);
  // The angle of the tangent point seen from the entry arc's centre.
  const double a_tangent = std::atan2(ay, ax - 0.65);
  if (!IsKomatsuMachine(code) || fr.l == 0) {
    out.emplace_back(pierce, entry);
    return out;
  }
  if (kind == LeadKind::Outer) {
    // In: on the left of the lead, turning right into the contour, on the counter-clockwise
    // machines; mirrored on the clockwise ones. Out: a quarter circle of radius 0.6 about the
    // point 0.4 along the closing lead, to the machine's side.
    const double side = !IsClockwiseMachine(code) ? 1 : -1;
    if (arcless) {
      out.emplace_back(pierce, entry);
    } else {
      out.emplace_back(pierce, fr.at(ax, side * ay));
      arc_chords(fr, 0.65, 0.35, side * a_tangent, 0, out);
    }
    const LeadFrame closing(closing_from, entry);
    if (closing.l > 0) arc_chords(closing, 0.4, 0.6, 0, RadiansByDegreeOf(-side, kPi) * 90, out);
    return out;
  }
  // In: from the tangent point on the right, turning left into the contour. Out: on round
  // about (0.72, 0), radius 0.28, to the tangent point on the left, then back to 0.2 along.
  out.emplace_back(pierce, fr.at(ax, -ay));
  arc_chords(fr, 0.65, 0.35, -a_tangent, 0, out);
  arc_chords(fr, 0.72, 0.28, 0, a_tangent, out);
  const Vec2 a_out = fr.at(0.72 + 0.28 * std::cos(a_tangent), 0.28 * std::sin(a_tangent));
  out.emplace_back(a_out, fr.at(0.2, 0));
  return out;
}

bool LeadFits(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code, const LeadSpot& spot,
              double length, std::int32_t* hit, Vec2* at) {
  if (scrap.Empty() || !(length > 0)) return true;
  const Vec2 pierce = spot.entry + length * spot.out;
  // An inner lead is pierced inside its own loop (the caller makes sure of that), so with the
  // walls clear it is in the same scrap as the loop's inside; an outer one must be off every
  // part, its own included.
  if (kind == LeadKind::Outer && scrap.InMaterial(pierce)) {
    if (hit != nullptr) *hit = 0;
    if (at != nullptr) *at = pierce;
    return false;
  }
  // The closing arc of a contour that ends on a line is drawn from beside that line, on the
  // machine's side of it.
  Vec2 closing_from = pierce;
  if (spot.closes_on_line) {
    const Vec2 a = spot.arrive;
    const Vec2 side = !IsClockwiseMachine(code) ? Vec2{a.y, -a.x} : Vec2{-a.y, a.x};
    closing_from = spot.entry + length * side;
  }
  // The walls of the contour that meet at the entry, within half the lead of it, are the
  // contour the lead arrives at (the arcs of some machines meet it there at a tangent), and
  // beyond that the contour's own cut runs along them on the lead's side. Every other wall,
  // the contour's own ones that do not meet at the entry too (the sides of a narrow slot, a
  // tooth beside it), is kept the full clearance away. Without its contour's walls named, the
  // walls that meet at the entry are taken for them.
  const double exempt = std::max(kEntryTrim, length / 2);
  const std::vector<std::int32_t> meeting = scrap.OwnersNear(spot.entry, kMeetsEntry, spot.own);
  for (const auto& [a, b] : LeadSweep(kind, code, pierce, spot.entry, closing_from, spot.arcless))
    if (!scrap.Clear(a, b, kClearanceHeld, hit, at, &meeting, spot.entry, exempt,
                     kOwnWallClearance))
      return false;
  return true;
}

double LongestLeadAt(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code,
                     const LeadSpot& spot, double lead) {
  for (double l = lead; l >= kShortestLead - 1e-12; l *= 0.8)
    if (LeadFits(scrap, kind, code, spot, l)) return l;
  if (lead > kShortestLead && LeadFits(scrap, kind, code, spot, kShortestLead))
    return kShortestLead;
  return 0;
}

LeadChoice ChooseLead(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code, double lead,
                      const std::vector<LeadSpot>& spots) {
  LeadChoice c;
  if (spots.empty()) return c;
  auto take = [&](std::int32_t k, double l) {
    c.spot = k;
    c.entry = spots[static_cast<std::size_t>(k)].entry;
    c.length = l;
    c.pierce = c.entry + l * spots[static_cast<std::size_t>(k)].out;
    return c;
  };
  if (scrap.Empty() || !(lead > 0) || LeadFits(scrap, kind, code, spots[0], lead))
    return take(0, lead);
  // Shortened where the contour's own rule puts it, down to half the typed lead.
  for (double l = 0.8 * lead; l >= lead / 2; l *= 0.8)
    if (LeadFits(scrap, kind, code, spots[0], l)) return take(0, l);
  // The nearest other place where a lead of at least half the typed one fits, then the nearest
  // place where any lead fits.
  std::vector<std::size_t> order(spots.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin() + 1, order.end(), [&](std::size_t a, std::size_t b) {
    return spots[a].along < spots[b].along;
  });
  for (std::size_t n = 1; n < order.size(); ++n) {
    const LeadSpot& s = spots[order[n]];
    for (double l = lead; l >= lead / 2; l *= 0.8)
      if (LeadFits(scrap, kind, code, s, l)) return take(static_cast<std::int32_t>(order[n]), l);
  }
  for (const std::size_t k : order) {
    const double l = LongestLeadAt(scrap, kind, code, spots[k], lead / 2);
    if (l > 0) return take(static_cast<std::int32_t>(k), l);
  }
  // No room anywhere: the shortest lead, at the nearest place where it is at least pierced in
  // the scrap.
  const double shortest = std::min(lead, kShortestLead);
  std::int32_t at = 0;
  for (const std::size_t k : order) {
    const LeadSpot& s = spots[k];
    if (kind == LeadKind::Inner || !scrap.InMaterial(s.entry + shortest * s.out)) {
      at = static_cast<std::int32_t>(k);
      break;
    }
  }
  take(at, shortest);
  c.tight = true;
  (void)LeadFits(scrap, kind, code, spots[static_cast<std::size_t>(at)], c.length, &c.neighbour,
                 &c.near);
  return c;
}

double InnerLeadThatFits(const Form1& f, Vec2 entry, Vec2 inward, double lead, bool* tight) {
  if (tight != nullptr) *tight = false;
  if (!(lead > 0)) return lead;
  const double across = LoopRayReach(f, f.LoopGenzai, f.LoopKazu, entry, inward, 1e-6);
  if (across < 0) return lead;
  double fit = std::min(lead, across / 2);
  const std::vector<Vec2> loop = LoopCorners(f, f.LoopGenzai, f.LoopKazu);
  const ScrapInUse scrap(f);
  const std::vector<std::int32_t> own = LoopOwners(f);
  LeadSpot spot;
  spot.entry = entry;
  spot.out = inward;
  spot.own = &own;
  // Every point of the lead lies inside the loop, but for the last tenth by the entry, where the
  // arcs of some machines meet the loop at a tangent (and the loop's arcs are held in chords).
  auto inside = [&](double l) {
    for (const auto& [a, b] : LeadSweep(LeadKind::Inner, f.NcKishu, entry + l * inward, entry,
                                         entry, false))
      for (int k = 0; k < 10; ++k) {
        const Vec2 q = a + (k / 10.0) * (b - a);
        if (distance(q, entry) > 0.1 * l && outline_side(loop, q, 1e-6) != 1) return false;
      }
    return true;
  };
  double own_fit = fit;  // as long as the loop alone lets it be
  for (int k = 0; k < 40 && !inside(own_fit); ++k) own_fit *= 0.8;
  fit = own_fit;
  for (int k = 0; k < 40 && !LeadFits(*scrap, LeadKind::Inner, f.NcKishu, spot, fit); ++k)
    fit *= 0.8;
  const double shortest = std::min(own_fit, kShortestLead);
  if (fit < shortest) {
    if (tight != nullptr) *tight = true;
    return shortest;
  }
  return fit;
}

LeadSpot LoopLeadSpot(const Form1& f, Vec2 entry, Vec2 pierce) {
  LeadSpot first;
  first.entry = entry;
  const double l = distance(entry, pierce);
  first.out = l > 0 ? (1 / l) * (pierce - entry) : Vec2{1, 0};
  if (f.LoopKazu < 1) return first;
  const LoopRecord& e0 = f.LoopGenzai[0];
  first.closes_on_line = e0.Shurui != kLoopArc;
  if (!first.closes_on_line) return first;
  const Vec2 a{e0.HajimeX, e0.HajimeY}, b{e0.OwariX, e0.OwariY};
  if (distance(a, b) > 0) first.arrive = (1 / distance(a, b)) * (b - a);
  // Entered at the corner after element 0, the lead may run on along a straight element 1.
  if (f.LoopKazu < 2) return first;
  const LoopRecord& e1 = f.LoopGenzai[1];
  if (e1.Shurui != kLoopArc) {
    const double a1 = std::atan2(entry.y - pierce.y, entry.x - pierce.x);
    const double a2 = std::atan2(e1.OwariY - e1.HajimeY, e1.OwariX - e1.HajimeX);
    first.arcless = std::fabs(a2 - a1) < 0.1;
  }
  return first;
}

std::vector<LeadSpot> CircleLeadSpots(Vec2 c, double r, double first, bool ccw,
                                      const std::vector<std::int32_t>* own) {
  std::vector<LeadSpot> spots;
  for (int k = 0; k < 72; ++k) {
    const int turn = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
    const double a = first + RadiansByDegreeOf(turn * 5, kPi);
    LeadSpot s;
    s.out = {std::cos(a), std::sin(a)};
    s.entry = c + r * s.out;
    s.arrive = ccw ? Vec2{-s.out.y, s.out.x} : Vec2{s.out.y, -s.out.x};
    s.along = RadiansByDegreeOf(std::abs(turn) * 5, kPi) * r;
    s.element = turn;
    s.own = own;
    spots.push_back(s);
  }
  return spots;
}

double HoleLead(const ScrapRegion& scrap, std::uint8_t code, Vec2 centre, double r, double lead,
                std::int32_t owner, bool& tight) {
  tight = false;
  const double most = r < lead ? r : lead;
  if (scrap.Empty() || !(most > 0)) return most;
  const std::vector<std::int32_t> own{owner};
  LeadSpot spot;
  spot.own = &own;
  spot.entry = {centre.x + r, centre.y};
  spot.out = {-1, 0};
  spot.arrive = {0, 1};
  const double fit = LongestLeadAt(scrap, LeadKind::Inner, code, spot, most);
  if (fit > 0) return fit;
  tight = true;
  return std::min(most, kShortestLead);
}

std::vector<std::int32_t> LoopOwners(const Form1& f) {
  std::vector<std::int32_t> own;
  for (std::int32_t k = 0; k < f.LoopKazu; ++k) {
    const LoopRecord& e = f.LoopGenzai[k];
    own.push_back(e.Shurui == kLoopArc ? -e.Bangou : e.Bangou);
  }
  return own;
}

ScrapInUse::ScrapInUse(const Form1& f) : use_(&own_) {
  if (f.NcScrap) use_ = f.NcScrap.get();
  else own_ = DrawingScrap(f);
}

CuttingScrapHeld::CuttingScrapHeld(Form1& f) : f_(f) {
  std::shared_ptr<ScrapRegion> room = std::move(f_.NcScrapSpare);
  if (room) *room = DrawingScrap(f_, std::move(*room));
  else room = std::make_shared<ScrapRegion>(DrawingScrap(f_));
  f_.NcScrap = std::move(room);
  f_.NcLeadTight.clear();
}

CuttingScrapHeld::~CuttingScrapHeld() {
  // Kept for the next run when nothing else holds it (it was made writable, so its constness
  // may be taken back).
  if (f_.NcScrap.use_count() == 1) {
    f_.NcScrapSpare = std::const_pointer_cast<ScrapRegion>(std::move(f_.NcScrap));
    f_.NcScrapSpare->Clear();
  }
  f_.NcScrap.reset();
}

std::string TightLeadNote(double xmin, double ymin, double xmax, double ymax, Vec2 near) {
  char text[256];
  std::snprintf(text, sizeof text,
                "切込の入る隙間がない図形: (%.1f,%.1f)-(%.1f,%.1f)、隣の図形 (%.1f,%.1f)。"
                "最短の切込%.1fにしました。",
                xmin, ymin, xmax, ymax, near.x, near.y, kShortestLead);
  return text;
}

}  // namespace vn
