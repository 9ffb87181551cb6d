// Opening files: the open command and the reader behind it, which adds the file's entities to
// the current drawing by the file's extension (any case): DXF, NC programs, the program's own
// drawing files and undo snapshots, DWG, and parts (announced for a later middle click).
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;

// The open command (file menu item 0 and the parts recall).
void FileHirakuDialog(Form1& f);
// Reads OpenFileMei into the drawing. Run-time errors are shown in a box; what was read stays.
void FileYomikomi(Form1& f);
// Why a file to be read cannot be opened at all, in words naming the file (or the folder of a
// mistyped path, or a folder in the file's place); "" when it is there. The open refuses such a
// file before anything of the drawing or its history changes.
std::string MissingFileTrouble(const std::string& path);
// Fits the view to the drawing extents.
void ZentaiHyouji(Form1& f);
// How many characters of `text` equal `delimiter`.
std::int16_t countDelimiters(const std::string& text, char delimiter);

// The prompt box moved to the top left of the main window, 0.3 of its width wide and 0.048 of
// its height high, where the file commands prompt; nothing while there is no main window.
void prompt_to_top_left(Form1& f);

// The last three characters of a path in lower case (ASCII letters only), as the extension
// tests compare them.
std::string LastThreeLower(const std::string& path);

}  // namespace vn
