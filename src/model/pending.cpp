#include "model/pending.h"

namespace vn {

// The third-point boxes belong to the main window's value boxes, not built yet.
void ShowTextOrigin(Form1&, double, double) {}

}  // namespace vn
