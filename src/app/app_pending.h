// Main-window services the file commands call that are not built yet (see PENDING.md).
#pragma once

#include <string>

namespace vn {

struct Form1;

// The command reset; does nothing yet.
void zukeibackcolorreset(Form1& f);
// Widens the prompt box to the top left corner; does nothing yet.
void Text1Kakudai(Form1& f);
// The caption form of a path: its last two parts (folder and file name), "" for "".
std::string FileMeiRyaku(const std::string& path);

}  // namespace vn
