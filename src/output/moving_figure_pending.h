// The moving-figure recording the move-rotate command feeds; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Records the current move-rotate step as an animation step; does nothing yet.
void UgokuZukeiToroku(Form1& f);
// Prepares the value boxes for a recorded step of the moving figure; does nothing yet.
void UgokuZukeiLblSet(Form1& f);

}  // namespace vn
