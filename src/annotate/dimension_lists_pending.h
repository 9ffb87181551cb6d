// Emptying the selected-dimension and new-dimension lists, which the window selection's frames
// call; not built yet (see PENDING.md): each does nothing.
#pragma once

namespace vn {

struct Form1;

void Sunpou2Clear(Form1& f);
void Sunpou3Clear(Form1& f);

}  // namespace vn
