// One contour appended to the cutting path as the path builder cuts it (NcPathSakusei): the
// rapid move to its pierce point, its lead-in, its elements, its closing piece and the move off
// it. The manual path appends each clicked contour through these, so that it is cut exactly as
// the automatic path cuts it.
#pragma once

#include "state/nc_path.h"

namespace vn {

struct Form1;

// An outer contour stored as `h` and `row` (entered at KaishiX/Y, pierced at AproachX/Y), its
// closing piece ended the micro-joint `joint` short of the entry; the move off it clears the
// part by `lead` + 3.
void AppendOuterContour(Form1& f, const LoopJouhouRecord& h, const Slots<LoopRecord>& row,
                        double lead, double joint);
// An inner contour or open inner chain; a closed one drawn dotted ends `joint` short.
void AppendInnerContour(Form1& f, const LoopJouhouRecord& h, const Slots<LoopRecord>& row,
                        float joint);
// A round part entered where its lead of up to `lead` fits, ended `joint` short of its entry.
void AppendRoundPart(Form1& f, const EnAnaRecord& c, double lead, double joint);
// A group of holes of one size as a new hole size of the path: a rapid move to each pierce
// point, the lead the longest up to `lead` that fits in every member.
void AppendHoleGroup(Form1& f, const Slots<EnAnaRecord>& group, double lead);

}  // namespace vn
