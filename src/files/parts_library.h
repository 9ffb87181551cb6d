// The parts library and the figure clipboard. A part file (".bhn") is a drawing file holding the
// pending set — lines, circles, points and texts in state 3 or 3001..3199, and the solids in
// state 2 — with every 2D coordinate relative to the top-left corner of the box around it and
// no dimensions. Parts go in the folder "部品" under the program folder, the figure clipboard
// is "C_LBuhin.bhn" in the program folder; both are placed back by the drawing-file reader at
// the paste point HaritukeX/HaritukeY as one new pending group.
#pragma once

#include <string>

namespace vn {

struct Form1;

inline constexpr const char* kClipboardFileName = "C_LBuhin.bhn";
inline constexpr const char* kPartsFolderName = "部品";

// The box (HaniXmax, HaniXmin, HaniYmax, HaniYmin) around the lines, circles, points and texts
// in state `joutai` or in a pending group state (3001..3200) — circles only with a radius the
// part file keeps (0 < r < 1,000,000), so the box is that of what a part holds; HaniAri is 0 when
// nothing is found (the box then keeps its start values, maxima -1,000,000 and minima 1,000,000).
void JoutaiHani(Form1& f, int joutai);

// The part file of the pending set, as BuhinFileHozon writes it (the tables are not changed).
std::string BuhinFileBytes(Form1& f);

// Writes the pending set to the part file `path` (replacing the file only by a whole new one), then
// takes the written entities out of the pending set after a copy or a registration (plain, or
// back in their group; solids plain), or leaves them pending and marks the written solids for
// erasing after a cut. Failures are raised, and then no state is changed.
void BuhinFileHozon(Form1& f, const std::string& path);

// Right click while registering: asks for the part's name ("部品を保存") and saves the pending
// set there. A cancel or an error redraws everything and writes nothing, without a message; a
// name not ending in "bhn" writes nothing.
void BuhinHozon(Form1& f);

// Reads the part named in OpenFileMei at the paste point as one new pending group; nothing when
// OpenFileMei is empty.
void BuhinYobidashi(Form1& f);

// The prompt of the parts commands, in the prompt box at the top left, 0.3 of the window wide.
void parts_prompt(Form1& f, const std::string& text);

}  // namespace vn
