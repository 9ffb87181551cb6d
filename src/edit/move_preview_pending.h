// The move-rotate preview the zoom overlay draws again; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Draws the selection moved by (dx, dy) and turned by `angle` about (cx, cy) in the inverting
// mode; does nothing yet.
void SentakIdouPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);

}  // namespace vn
