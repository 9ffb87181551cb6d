// Main-window services the file commands call that are not built yet (see PENDING.md).
#pragma once

#include <string>

#include "app/settings.h"  // FileMeiRyaku

namespace vn {

struct Form1;

// The command reset; does nothing yet.
void zukeibackcolorreset(Form1& f);
// Widens the prompt box to the top left corner; does nothing yet.
void Text1Kakudai(Form1& f);

}  // namespace vn
