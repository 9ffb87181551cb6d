// Where each contour of the cutting path is entered, which way it runs, where the beam pierces
// and how long its lead is: one rule for the automatic, the semi-automatic and the manual paths
// and for every kind of contour (outer outlines, inner outlines, round parts, holes). The
// lead is fitted into the scrap (nc/lead_in.h); a contour whose lead found no room anywhere
// gets the shortest one and a note in NcLeadTight, which the command shows under its prompt.
#pragma once

#include <cstdint>

#include "kernel/vec.h"
#include "nc/lead_in.h"
#include "state/nc_path.h"

namespace vn {

struct Form1;

// The lead-in length typed in the y box: the number its text begins with (0 when none); a
// negative one is refused with a run-time error that names the box (it would put the pierce
// points inside the parts).
[[nodiscard]] double TypedLeadIn(const Form1& f);
// The micro-joint length typed in the x box on the machines whose row takes one, 0 on the
// others (their x box holds no joint and is not read); a negative one is refused as the lead-in
// is.
[[nodiscard]] float TypedJoint(const Form1& f);

struct ContourEntry {
  Vec2 entry, pierce;
};

// The closed outer loop just traced, oriented and started (LoopGenzai, LoopHoukouSet and
// NcKaishiSet): the entry the machine's rule takes after element 0 or on it, pierced outside
// the part. With `fit` the lead is fitted into the scrap (ScrapInUse): shortened, or moved
// along the loop, which then starts on the element it moved to (LoopGenzai changes).
[[nodiscard]] ContourEntry OuterLoopEntry(Form1& f, double lead, bool fit);

// The closed inner loop just traced and oriented counter-clockwise: entered at the middle of
// element 0, pierced inside it on its left, the lead as long as the loop and the scrap let it
// be.
[[nodiscard]] ContourEntry InnerLoopEntry(Form1& f, double lead);

// A round part (the circle c, cut in the machine's sense): entered at 45 degrees (135 on the
// clockwise machines) when the lead fits there, else shortened, else turned in steps of five
// degrees to the nearest angle where it fits. The angle comes back in `theta`.
[[nodiscard]] LeadChoice RoundPartEntry(Form1& f, const ScrapRegion& scrap, const EnAnaRecord& c,
                                        double lead, double& theta);

// The lead of a hole size: the longest up to `lead` and the radius that keeps clear of
// whatever lies in each hole of the group (one sub-program cuts them all).
[[nodiscard]] double HoleGroupLead(Form1& f, const ScrapRegion& scrap,
                                   const Slots<EnAnaRecord>& group, double lead);

// A straight open cut between `a` and `b` (a slit) that may be entered at either end: its lead
// runs on along the slit's line beyond the end it enters at, pierced off every part's material.
// The choice's spot is 0 when it enters at `a` and runs to `b`, 1 when it enters at `b`. `own`
// names the walls of the scrap that the slit's own cut runs along.
[[nodiscard]] LeadChoice SlitEntry(const ScrapRegion& scrap, std::uint8_t code, Vec2 a, Vec2 b,
                                   double lead, const std::vector<std::int32_t>* own);

// Where the head moves to after a contour of the box (xmin..xmax, top ymax) cut with the lead
// `lead`: clear of it on the side the machine `code` leaves its contours, beyond the lead.
[[nodiscard]] Vec2 ClearOfContour(std::uint8_t code, double xmin, double xmax, double ymax,
                                  double lead);

// The notes of the contours whose lead found no room, under the prompt, and emptied.
void ShowTightLeads(Form1& f);

}  // namespace vn
