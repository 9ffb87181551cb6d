// Chain tracing of closed outlines that the canvas figure commands call; not built yet (see
// PENDING.md). The traced chain goes into LoopGenzai with its length in LoopKazu.
#pragma once

namespace vn {

struct Form1;

// Traces the continuous chain of lines and arcs from the picked entity (first line candidate,
// else first circle candidate).
void LoopKrickRenzoku(Form1& f);
// The same trace, closing gaps up to the tolerance typed in Textx.
void LoopKrickGosaset(Form1& f);
// The rectangle of least area around the traced outline, searched over turns in 1 degree
// steps; stored and reported with its angle and area.
void LoopShikakuKakomi(Form1& f);

}  // namespace vn
