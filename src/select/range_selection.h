// The end of a range selection, shared by the command reset and the commands that finish one
// themselves.
#pragma once

namespace vn {

struct Form1;

// The new sets of lines, circles and points wait for their display to be decided again, the
// group members leave their new-or-picked display and the selection buttons are reset
// (SentakButtonReset).
void range_selection_end(Form1& f);

}  // namespace vn
