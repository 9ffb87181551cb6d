// Tracing of closed outlines (loops) and chains of lines and arcs whose end points meet, and the
// passes that rewrite the state codes of traced entities. A trace fills LoopGenzai (LoopKazu
// elements in traversal order), LoopTojiFlag (1 closed) and marks its entities with state 4;
// finished loops carry state 5; entities set aside while a command works on one part carry 6.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Empties LoopGenzai and LoopHozonList (one empty slot each) and sets LoopKazu to 0.
void LoopClear(Form1& f);
// State 4 -> 1 in the line, circle and point tables.
void LoopKariClear(Form1& f);
// State 4 -> 5 in the line, circle and point tables.
void LoopSumiSet(Form1& f);
// States 4 and 5 -> 1 in the line, circle and point tables.
void LoopJoutaiClear(Form1& f);
// Yellow lines and arcs in state 5 -> 1.
void LoopKiiroClear(Form1& f);
// Every line, circle and point of state `from` gets state `to`; texts too while grouping, the
// same-figure check, figure composition or nesting is on.
void JoutaiOkikae(Form1& f, std::int32_t from, std::int32_t to);

// Start a chain at line i or circle/arc i (element 0, state 4).
void LoopSenKaishi(Form1& f, std::int32_t i);
void LoopEnKaishi(Form1& f, std::int32_t i);
// One step of the colour-bound trace: closure test, else the next entity of colour PenIro, state
// `wanted` and the line type of element 0 touching the chain end within `tol`.
void LoopTsugi(Form1& f, std::int32_t wanted, float tol);
// Steps until the chain closes or no entity continues it.
void LoopTsuiseki(Form1& f, float tol);
// Restarts an open chain from its last element, traversed backwards.
void LoopGyakuSaikai(Form1& f);
inline void LoopGyakuKaishi(Form1& f) { LoopGyakuSaikai(f); }

// The next loop of colour PenIro among the plain entities of the drawing (inside NcMado for the
// batch NC); LoopKazu 0 when none is left. Traps run-time errors.
void Loopkset(Form1& f);
// The nesting variant: starts only below the x axis, from the start entity's first point.
void loopknestset(Form1& f);
// The loop through the entity under the last click (line candidate first), in its colour and
// line type, tolerance 0.0008; restarted from the far end when open.
void LoopKrickset(Form1& f);
// The same with the tolerance typed in Textx.
void LoopKrickGosaset(Form1& f);

// The trace of the outer-contour check: any colour but magenta, states 1 and 3, any line type.
void GaikeiLoopKset(Form1& f);
void GaikeiLoopTsugi(Form1& f);

// The colour-blind chain through the picked line (else arc): every plain line and arc joining
// end to end, restarted once from the far end when open.
void LoopKrickRenzoku(Form1& f);
void LoopRenzokuSet(Form1& f);
void LoopRenzokuTuika(Form1& f);

}  // namespace vn
