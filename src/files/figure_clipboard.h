// The figure clipboard: copy and cut write the pending set to "C_LBuhin.bhn" in the program
// folder, paste reads it back at the middle click.
#pragma once

namespace vn {

struct Form1;

// Right click while copying or cutting to the clipboard (for a cut the caller blanks the
// pending set first). Any error ends it silently, the prompt keeping its text.
void ZukeiKiritoriCopy(Form1& f);

// Middle click while pasting: places the clipboard at HaritukeX/HaritukeY, or shows
// "ファイル無し" in the status label when there is none.
void BuhinHarituke(Form1& f);

}  // namespace vn
