// The start element of a traced outline for the lead-in of the cutting path, which the manual
// cutting-path steps own and which is not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Chooses the start element of LoopGenzai for the lead-in and rotates the list to begin there;
// does nothing yet (the loop keeps the start its orientation gave it).
void NcKaishiSet(Form1& f);

}  // namespace vn
