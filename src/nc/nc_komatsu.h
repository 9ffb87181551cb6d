// The Komatsu programs' shared kit: the block writer that drops the words a motion block
// repeats, the lines it remembers, the lead-in and lead-out arcs, and a contour's cut length.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/runtime_error.h"

namespace vn {

struct Form1;
struct MachineRow;
class NcProgramText;

// The block writer's fields, its memory of the last motion block, the lines handed to it and
// the results of the last lead-in or lead-out geometry. One writer run owns one.
struct NcKomatsuKit {
  // The block to build: its motion word ("G00".."G03"; anything else writes the line as it is
  // handed over), its X, Y, I and J texts with a point, and the words that close it.
  std::string NcBlockG, NcBlockX, NcBlockY, NcBlockI, NcBlockJ, NcBlockMatsubi;
  // The motion word and X and Y texts of the last motion block.
  std::string NcMaeG, NcMaeX, NcMaeY;
  // The last line handed over and the one before it, as handed over; where the last one went.
  std::string NcSaigoGyou, NcMaeGyou;
  std::int32_t NcSaigoGyouBangou = 0;
  // The last geometry's point A, point Q (the lead-out's end) and centre offset, as NC texts.
  std::string NcAproachX, NcAproachY, NcAproachQX, NcAproachQY, NcAproachI, NcAproachJ;

  void ClearBlock();
  void ClearMemory();
};

// A run-time error of a routine that names itself in its error box ("ncinputK  ",
// "GaikeiEnd  "): the writer that called it ends with that box instead of its own.
struct NcTaggedError : RuntimeError {
  NcTaggedError(const RuntimeError& e, std::string box_tag)
      : RuntimeError(e), tag(std::move(box_tag)) {}
  std::string tag;
};

// Appends `line` at the first free line from 7 on; a block (NcBlockG a motion word) is written
// from its fields without the words that repeat the last motion block and without the trailing
// zeros of its numbers. The fields are emptied afterwards. A field that is not a number with a
// point raises an NcTaggedError; nothing is written then.
void ncinputK(NcProgramText& t, NcKomatsuKit& k, const std::string& line);
// Appends `line` as it is at the first free line from 6 on and remembers it like ncinputK.
void NcGyouTsuikaSub(NcProgramText& t, NcKomatsuKit& k, const std::string& line);
// The three decimals of a number text without their trailing zeros ("500" -> "5", "000" -> "");
// a text of any other length comes back as it is.
std::string NcZeroKesu(const std::string& fraction);

// The arcs between a pierce point P1 and the point P2 where a contour starts and ends, for a
// lead-in P1-P2 of length L; results into k's NcAproach texts. The cutting direction of the
// machine code's row decides the side of the outer contours' arcs.
// NcAproach1: the lead-in turning left into an inner contour or hole, tangent point A and the
// centre offset from A.
void NcAproach1(NcKomatsuKit& k, float x1, float y1, float x2, float y2, float l);
// NcAproach2: the outer contour's lead-in: A on the left on a counter-clockwise machine, on the
// right on a clockwise one.
void NcAproach2(NcKomatsuKit& k, std::uint8_t code, float x1, float y1, float x2, float y2,
                float l);
// NcAproach3: the inner contour's or hole's lead-out: the arc from P2 to A (offset from P2),
// then back to Q on the lead-in line.
void NcAproach3(NcKomatsuKit& k, float x1, float y1, float x2, float y2, float l);
// GaikeiEnd: the outer contour's closing quarter circle from P2 to A (offset from P2); its
// errors raise an NcTaggedError.
void GaikeiEnd(NcKomatsuKit& k, std::uint8_t code, float x1, float y1, float x2, float y2,
               float l);

// The cut length of the contour that begins at path element `start`, up to the next rapid
// move. A start angle just short of a full turn is set to 0 on the way.
float NcLoopNagasa(Form1& f, std::int32_t start);
// The first hole size of the same diameter as size k (k itself when there is none before it).
std::int32_t NcAnaDouituBangou(Form1& f, std::int32_t k);

// The Komatsu programs, with sub-programs or without as the machine's row has it, in its words.
// A run-time error shows the writer's box (or that of the routine it met it in) and raises
// NcProgramFailed: no program is handed on.
void NcKomatu(Form1& f, NcProgramText& t, const MachineRow& row);

}  // namespace vn
