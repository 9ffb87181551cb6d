// Tracing of closed outlines and chains, which the closed-outlines part of the program owns and
// which is not built yet (see PENDING.md). Each routine here does nothing yet: nothing is traced
// (LoopKazu stays 0, LoopTojiFlag 0) and no entity is put aside.
#pragma once

namespace vn {

struct Form1;

// The continuous chain of lines and arcs from the first line candidate (else the first circle
// candidate) into LoopGenzai with LoopKazu elements, members in state 4; restarted from the far
// end when open; LoopTojiFlag 1 when it closes.
void LoopKrickRenzoku(Form1& f);
// Selects the members of the traced chain (state 2, drawn in the selection colour).
void LoopSentaku(Form1& f);
// The closed outline of the picked line's colour with the gap tolerance 0.0008, members in
// state 4 or 5; restarted from the far end when open.
void LoopKrickset(Form1& f);
// The outline through the picked line and the inside test: every plain entity put aside
// (state 6) except those inside the outline; nothing when the first circle candidate is a full
// circle; "外形がループで無い。" when the outline does not close.
void GaikeiLoopSet(Form1& f);
// The picked circle as a hole: every plain entity put aside (state 6) except those inside it.
void EnAnaLoopSet(Form1& f);

// False while the inside tests above are stand-ins: grouping by a Ctrl-click on a full circle
// would otherwise take every plain entity of the drawing, since nothing was put aside.
inline constexpr bool kInsideTestBuilt = false;

}  // namespace vn
