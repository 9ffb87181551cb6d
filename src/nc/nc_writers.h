// The NC program writers: the program text they fill line by line, the number texts with three
// decimals, the sheet size of the path, and the writers of the Mitsubishi and Shibuya machines.
#pragma once

#include <cstdint>
#include <string>

#include "state/slots.h"

namespace vn {

struct Form1;
struct MachineRow;

// The longest program that is saved, in lines; a longer one is refused as a whole, since a
// machine given a program without its end would stop mid-sheet with the beam state unknown.
inline constexpr long long kNcProgramMaxLines = 20000;

// The program a writer fills (NcLines): the lines NcGyou (an empty line is free) and the texts
// the writers share while they write.
class NcProgramText {
 public:
  explicit NcProgramText(Slots<std::string>& lines) : NcGyou(lines) {}

  Slots<std::string>& NcGyou;
  std::string NcSheetX, NcSheetY;  // width and height of the box around the path
  std::string NcAnaCode;           // the code of the hole size being written
  std::string NcMaeFGyou;          // the last speed line of the Shibuya program

  // A line at a fixed index (the header lines).
  void Set(long long index, const std::string& text);
  // The line into the first free line at or after `start`, whose index it returns; dropped,
  // with -1, when none is free. The text is moved in: a writer's line is made for the program
  // and not kept elsewhere.
  long long Append(long long start, std::string text);
  // Whether a line found no free line and was dropped.
  bool Dropped() const { return dropped_; }
  // The lines from 0 up to, not including, the first free line.
  long long Length() const;

 private:
  // Lines only fill while a program is written, so the first free line at or after a start
  // line never moves back: each start line's search goes on from where it last stopped, and
  // a program of n lines costs n tests, not n²/2.
  static constexpr long long kStarts = 16;
  long long resume_[kStarts] = {};
  bool dropped_ = false;
};

// The Mitsubishi append routine: from line 8.
void NcGyouTsuika(NcProgramText& t, std::string line);
// The Shibuya append routine: from line 6; a line with an "F" that repeats the last one is
// left out.
void NcSibuyaFGyou(NcProgramText& t, std::string line);

// The NC number text of a value with three decimals: thousandths rounded half up, "-" before a
// negative result (NcKeta3Set); the text form reads the number the text holds.
std::string NcKeta3Set(double value);
std::string NcKeta3Set(const std::string& number_text);
// The same for a single-precision value; a value that rounds to 0 is "0.000" (NcKeta3Moji).
std::string NcKeta3Moji(float value);
// The plain decimal text of a number without its sign (15 significant digits, 7 for a single).
std::string NcMagnitudeText(double value);
std::string NcMagnitudeTextSingle(float value);
// The three-decimal text of a magnitude: NcKeta3Set of its magnitude text.
std::string NcKeta3Magnitude(double value);

// The sheet size of the path into t.NcSheetX and t.NcSheetY.
void NcSheetSize(Form1& f, NcProgramText& t);
// The size M-code of a hole of the diameter into t.NcAnaCode: M103 below 4, M104 below 10,
// M105 below 20, M106 from 20.
void NcAnaMcodeSet(NcProgramText& t, double diameter);
// The speed line of a round hole of the diameter into t.NcAnaCode.
void NcSibuyaAnaGyou(Form1& f, NcProgramText& t, double diameter);

// The writers of the Mitsubishi and the Shibuya machines, in the words of the machine's row.
// Each writes nothing when there is no path.
void NcMitubisi(Form1& f, NcProgramText& t, const MachineRow& row);
void NcSibuya(Form1& f, NcProgramText& t, const MachineRow& row);

}  // namespace vn
