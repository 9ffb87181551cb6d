// Offsets of a traced chain or closed outline (LoopGenzai): the side from the direction point,
// the offset copy of every element, the removal of dropped arcs and the joining of neighbouring
// copies at their corners.
#pragma once

namespace vn {

struct Form1;

void LoopOffsetGawa(Form1& f);
void RenzokuOffsetGawa(Form1& f);
void OffsetLoopSakusei(Form1& f);
void OffsetLoopTsume(Form1& f);
void LoopOffsetKouten(Form1& f);
void RenzokuOffsetKouten(Form1& f);
// One pass: the copies at OffsetRyou, the dropped ones removed, the corners joined (closed
// outline: also the last with the first). False when a closed outline keeps fewer than two.
bool chain_offset_pass(Form1& f);

}  // namespace vn
