// Selection services the file commands call that are not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Erase-all. Until the selection subsystem's own version exists (which marks every entity for
// erasing so that the command reset and the compaction empty the tables), this stand-in empties
// the tables, the dimensions and the user's solids at once, so that the undo reload replaces
// the drawing; it keeps FileMei while a snapshot is loaded, empties it otherwise.
void ZenKesu(Form1& f);

}  // namespace vn
