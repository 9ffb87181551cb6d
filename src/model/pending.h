// Calls from the model into parts of the main window that are not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Shows a stored text's origin in the third-point boxes Textx3 and Texty3.
void ShowTextOrigin(Form1& f, double x, double y);

}  // namespace vn
