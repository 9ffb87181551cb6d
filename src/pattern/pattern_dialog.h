// The pattern-parts dialog, which the pattern-parts button opens.
#pragma once

namespace vn {

struct Form1;

// Shows the pattern-parts dialog modally; on closing it leaves its lines and arcs in PatYouso
// and sets PatSyugamen to -1 when the user chose to draw them into the main drawing.
void PatternDialogShow(Form1& f);

}  // namespace vn
