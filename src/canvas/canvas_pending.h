// Calls the mouse move and release make into parts not built yet (see PENDING.md). Each does
// nothing; the owning part's definition replaces it.
#pragma once

namespace vn {

struct Form1;

// The fence selection of the trim commands from the held corner to (x, y).
void KousaZukeiSentaku(Form1& f, float x, float y);
// Applies the armed dimension-value command to the framed dimensions.
void SunpouBairituSet(Form1& f);

}  // namespace vn
