// The command reset as the colour commands run it; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Runs the command reset; does nothing yet.
void RunCommandReset(Form1& f);

}  // namespace vn
