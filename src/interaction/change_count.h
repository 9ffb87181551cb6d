// Whether the drawing changed since it was last saved. Every change of a table, text, dimension
// or solid raises the change count HenkouKaunta (kept with the file state); every save of the
// whole drawing records it here through ZukeiHozonZumi. The close question compares the two, so
// an edit that leaves the number of entities unchanged is not lost.
#pragma once

#include <cstdint>

#include "state/main_form.h"

namespace vn {

struct Form1;

// Called by every completed save of the whole drawing (not by backups, snapshots or exports).
void ZukeiHozonZumi(Form1& f);
// True when the drawing changed since the last save.
bool ZukeiHenkouAri(const Form1& f);

}  // namespace vn
