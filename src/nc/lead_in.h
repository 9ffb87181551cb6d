// Where the beam pierces the sheet before a contour, and the lead-in and lead-out it cuts, fitted
// into the scrap around the contour: the sheet less every part's material, the contour's own
// part and every other part on the sheet. The typed lead is used where it fits; else it is
// shortened; else the pierce moves along the contour to the nearest place where a lead fits;
// when no place fits, the lead is the shortest the machines allow, on the scrap side, and the
// contour is named so that the prompt can say so. The dialects draw their leads differently
// (the Komatsu machines enter and leave by arcs beside the straight lead), and every lead is
// checked as its machine will cut it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/scrap_region.h"
#include "kernel/vec.h"

namespace vn {

struct Form1;

// The shortest lead the machines are given, about a kerf.
inline constexpr double kShortestLead = 0.2;
// How far every pierce, lead-in, lead-out and arc keeps from any part's material: the beam
// burns half its 0.2 mm kerf on either side of its path.
inline constexpr double kLeadClearance = 0.1;
// How far a lead keeps from the walls of its own contour that meet at its entry, beyond the
// stretch by the entry where its arcs touch them: the contour's own cut runs along them on the
// same side.
inline constexpr double kOwnWallClearance = 0.02;

enum class LeadKind : std::uint8_t {
  Outer,  // an outer contour, a round part or a slit: pierced off every part's material
  Inner,  // a closed inner contour or a hole: pierced inside it
};

// One place a contour can be entered: the entry point on the contour, the unit direction from
// it to the pierce point, the unit direction in which the cut arrives back at the entry at the
// end of the contour, and whether that last piece is straight (the Komatsu machines then draw
// their closing arc from beside it). `along` is where the place lies along the contour, for
// telling the nearest places; `arcless` says the lead runs on along a straight first element
// (the Komatsu machines then enter without an arc).
struct LeadSpot {
  Vec2 entry, out, arrive;
  bool closes_on_line = false;
  bool arcless = false;
  double along = 0;
  std::int32_t element = -1;  // the caller's tag of the place
  // The scrap's owners of the contour's own walls: near the entry they are the contour the
  // lead arrives at, not something in its way.
  const std::vector<std::int32_t>* own = nullptr;
};

// The lead decided for a contour.
struct LeadChoice {
  std::int32_t spot = -1;  // the place taken, an index into the places offered (0 the first)
  Vec2 entry, pierce;
  double length = 0;
  bool tight = false;         // no place fitted: the shortest lead on the scrap side
  std::int32_t neighbour = 0;  // when tight: the owner of the wall in the way
  Vec2 near;                   // when tight: where the wall in the way comes nearest
};

// The scrap of the drawing as the cutting path sees it: every yellow, green and cyan line,
// arc and circle bounds material (a sheet's white frame bounds no part: a lead beyond it cuts
// nothing). Erased entities and construction lines are left out. Each wall's owner is its entity (lines positive, circles
// negative). The region is laid in the memory of `room` (emptied first), when given one.
[[nodiscard]] ScrapRegion DrawingScrap(const Form1& f, ScrapRegion room = {});

// The segments a lead from `pierce` to `entry` sweeps on the machine `code`, lead-in and
// lead-out: the straight lead, and on the Komatsu machines the entry and leaving arcs in
// chords (an outer contour's closing arc drawn from `closing_from`).
[[nodiscard]] std::vector<std::pair<Vec2, Vec2>> LeadSweep(LeadKind kind, std::uint8_t code,
                                                           Vec2 pierce, Vec2 entry,
                                                           Vec2 closing_from, bool arcless);

// The place the traced loop's own rule enters it (LoopGenzai, entered at `entry` and pierced at
// `pierce`): how the cut arrives back at the entry and whether the lead runs on along a
// straight first element.
[[nodiscard]] LeadSpot LoopLeadSpot(const Form1& f, Vec2 entry, Vec2 pierce);

// The places a round part of centre c and radius r may be entered: from the angle `first`
// (radians) in steps of five degrees either way, nearest first; `ccw` the sense it is cut in.
// Each place's `element` is its step from the first (0, +1, -1, +2, ...).
[[nodiscard]] std::vector<LeadSpot> CircleLeadSpots(Vec2 c, double r, double first, bool ccw,
                                                    const std::vector<std::int32_t>* own);

// The lead of a round hole entered at its point of largest x: the longest up to `lead` and the
// radius that fits, or the shortest with `tight` set.
[[nodiscard]] double HoleLead(const ScrapRegion& scrap, std::uint8_t code, Vec2 centre, double r,
                              double lead, std::int32_t owner, bool& tight);

// The owners a loop's elements have in DrawingScrap.
[[nodiscard]] std::vector<std::int32_t> LoopOwners(const Form1& f);

// Whether the lead of `length` at `spot` lies in the scrap as the machine cuts it.
[[nodiscard]] bool LeadFits(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code,
                            const LeadSpot& spot, double length, std::int32_t* hit = nullptr,
                            Vec2* at = nullptr);

// The lead for a contour: `spots[0]` is the place the contour's own rule picks, the others
// where it may move to. An empty scrap takes the typed lead at the first place.
[[nodiscard]] LeadChoice ChooseLead(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code,
                                    double lead, const std::vector<LeadSpot>& spots);

// The longest lead up to `lead` that fits at `spot`, shortened step by step by a fifth (no
// shorter than kShortestLead; 0 when even that does not fit).
[[nodiscard]] double LongestLeadAt(const ScrapRegion& scrap, LeadKind kind, std::uint8_t code,
                                   const LeadSpot& spot, double lead);

// The lead-in into the closed inner loop just traced (LoopGenzai), entered at `entry` and
// pierced along the unit direction `inward` into it: the typed `lead` when it fits, else as
// long as the hole lets it be: at most half the way across along `inward` (a pierce point near
// or beyond the far side would be in the part), and shorter again by fifths until the lead-in
// and lead-out, as the machine cuts them, lie inside the loop and in the scrap (a part nested
// in the cut-out is not cut into). When what lies in the loop leaves no room for the shortest
// lead the loop itself would take, the lead is that shortest one and `tight` is set.
[[nodiscard]] double InnerLeadThatFits(const Form1& f, Vec2 entry, Vec2 inward, double lead,
                                       bool* tight = nullptr);

// The scrap the path of `f` is fitted into: the one held for the run, or the drawing's own.
class ScrapInUse {
 public:
  explicit ScrapInUse(const Form1& f);
  ScrapInUse(const ScrapInUse&) = delete;
  ScrapInUse& operator=(const ScrapInUse&) = delete;
  [[nodiscard]] const ScrapRegion& operator*() const { return *use_; }

 private:
  ScrapRegion own_;
  const ScrapRegion* use_;
};

// While held, every lead is fitted into the scrap of the whole drawing as it stands when the
// hold begins (a command that converts part after part), and the notes of the contours whose
// lead found no room start empty.
class CuttingScrapHeld {
 public:
  explicit CuttingScrapHeld(Form1& f);
  ~CuttingScrapHeld();
  CuttingScrapHeld(const CuttingScrapHeld&) = delete;
  CuttingScrapHeld& operator=(const CuttingScrapHeld&) = delete;

 private:
  Form1& f_;
};

// The line the prompt gives for a contour whose lead found no room: the contour's box and the
// neighbour in the way.
[[nodiscard]] std::string TightLeadNote(double xmin, double ymin, double xmax, double ymax,
                                        Vec2 near);

}  // namespace vn
