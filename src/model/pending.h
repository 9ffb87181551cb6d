// Calls from the model into the main window's value boxes (defined with them in src/input/).
#pragma once

namespace vn {

struct Form1;

// Shows a stored text's origin in the third-point boxes Textx3 and Texty3.
void ShowTextOrigin(Form1& f, double x, double y);

}  // namespace vn
