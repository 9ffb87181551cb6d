// Print frames the redraws end with; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// The paper frame; does nothing yet.
void YoushiWakuPrint(Form1& f);
// The print-range frame; does nothing yet.
void InsatuWaku(Form1& f);

}  // namespace vn
