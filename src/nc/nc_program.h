// The NC programs: built from the cutting path by the writer of the selected machine, read
// back by its dialect, and the cutting conditions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct Form1;

// The number of path elements handed to the NC writers (NcPathKazu).
std::int32_t NcPathKazuOf(Form1& f);
// The NC program name (NcNamae).
std::string NcNamaeOf(Form1& f);
// Builds the NC program with the writer of the selected machine NcKishu and returns its lines
// (NcGyou).
std::vector<std::string> NcProgramBuild(Form1& f);
// Reads an NC program (the file's text, CP932) into NcGyou after clearing the NC working data,
// and back-plots it into the drawing by the dialect of NcKishu. Failures are
// raised for the open command's trap; what was stored until then stays.
void NcFileRead(Form1& f, const std::string& text);
// The cutting and marking lengths, the rapid-move length, the pierces and the minutes of the
// path (NcCutNagasa, NcKegakiNagasa, NcOkuriNagasa, NcPiasKazu, NcGoukeiJikan); a path of fewer
// than two elements keeps the last results. A speed of 0 raises error 11.
void NcJikanKeisan(Form1& f);
// The lead-in and the circumference of the hole that the rapid move i goes to, and its pierce.
void NcAnaNagasaTasu(Form1& f, std::int32_t i);
// The two lines of lengths, conditions and minutes the prompt box shows after a path is built.
std::string NcJikanText(Form1& f);
// The menu item "NC条件設定...": the cutting-condition dialog, modal; after it, on the Shibuya
// counter-clockwise machine, the D codes in the prompt box.
void mnuNC_Click(Form1& f);

}  // namespace vn
