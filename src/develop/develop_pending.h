// Development figures that the canvas figure commands call; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// The lobster-back elbow between the two picked pipe centre lines, from the division count
// (Textx), the pipe's outside diameter (Texty), the plate thickness (textk) and the elbow
// radius (Textx2).
void EbikanZu(Form1& f);

}  // namespace vn
