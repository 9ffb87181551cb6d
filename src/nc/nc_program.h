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
// What the path cuts, marks and travels in rapid moves (mm), with its pierces, sharp corners and
// rapid moves: the walk of the time estimate, which reads the path and changes nothing.
struct NcPathNagasa {
  float cut = 0, mark = 0, send = 0;
  std::int32_t pierces = 0, corners = 0, rapids = 0;
};
// With `holes` the lengths of the Mitsubishi program as written: each hole's sub-program cuts
// its circle short of the micro-joint and leaves the head where its cut ends, whence the next
// rapid move starts (without `holes`, a hole is its full circle, and the next rapid move starts
// at its pierce point).
struct NcHoleCut {
  double joint = 0;        // the micro-joint length of the holes drawn dashed
  bool clockwise = false;  // the holes cut clockwise
};
NcPathNagasa NcPathNagasaKeisan(const Form1& f, const NcHoleCut* holes = nullptr);
// The holes as the program cuts them: the micro-joint of the value box, clockwise when Ctrl
// asked for it. The estimate the prompt shows and the program's trailer both walk the path so,
// and give the lengths of the moves the program makes.
NcHoleCut NcProgramHoleCut(const Form1& f);
// The inner contours of the path whose lead-in is shorter than the typed one: shortened to keep
// the pierce point inside a narrow hole.
std::int32_t NcShortenedLeadKazu(const Form1& f);
// The two lines of lengths, conditions and minutes the prompt box shows after a path is built.
std::string NcJikanText(Form1& f);
// The menu item "NC条件設定...": the cutting-condition dialog, modal; after it, on the Shibuya
// counter-clockwise machine, the D codes in the prompt box.
void mnuNC_Click(Form1& f);

}  // namespace vn
