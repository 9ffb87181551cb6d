// NC program text read back: the fields of a file into program lines, the coordinate words
// of a block and their values, and the colours the back-plot and the preview give the moves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/color.h"
#include "state/slots.h"

namespace vn {

// Colours of the back-plot and the preview.
inline constexpr std::int32_t kNcRapidColour = kWhite;      // rapid moves
inline constexpr std::int32_t kNcContourColour = kYellow;   // cut contours
inline constexpr std::int32_t kNcLeadColour = kGreen;       // compensated lead-ins, holes
inline constexpr std::int32_t kNcMarkingColour = kMagenta;  // marking
inline constexpr std::int32_t kNcCircleColour = kCyan;      // counter-clockwise circles
inline constexpr std::int32_t kNcSubRapidColour = kRed;     // sub-program rapids (preview)

// The most moves one program is drawn with, in the drawing or a preview: as many as a DXF file
// may put into the drawing. A sub-program without its return word runs on to the end of the
// file at every call, so that a program of 20,000 lines can ask for a hundred million moves.
inline constexpr std::uint64_t kNcMostMoves = 2000000;

// Reads the program out of the file text (UTF-8) into `lines` from line 0 on: fields end at a
// line end or a comma, blanks before a field are skipped, a field in double quotes runs to the
// closing quote. Whatever stands before the start line ("%", "(#_)%(#_)" or a field holding
// "()") is skipped; reading stops after the end line ("%" or "(#_)%(#_)", not tested on line 1)
// or at the end of the text. A second line that begins with "(" gives the program name without
// its first and last character. Returns the number of lines stored. Raises error 62 when the
// text ends at or right after the start line (or holds none) and error 5 for a name line "("
// alone; the lines stored until then stay. A program longer than `lines` holds is read up to
// its last entry: `longer` (when given) tells that more followed.
std::int32_t NcFileYomikomi(std::string_view text, Slots<std::string>& lines, std::string& name,
                            bool* longer = nullptr);

// Why a file's bytes hold no program that NcFileYomikomi reads whole, in words for the open's
// message ("" when they hold one): an empty file, a text in UTF-16 or binary bytes, no start
// line, nothing after the start line, a name line "(" alone.
std::string NcProgramTrouble(std::string_view bytes);

// The text of a block's X, Y, I or J word (letters found anywhere, case ignored): X up to the
// next Y (else the next G40, else the end), Y up to the next X (else G40), I up to the block's
// first J, J to the end. Empty when the letter is absent. IPoint raises error 5 when the block's
// first J stands before its first I.
std::string xPoint(std::string_view block);
std::string yPoint(std::string_view block);
std::string IPoint(std::string_view block);
std::string JPoint(std::string_view block);
// The number a word text begins with (blanks ignored, an "E" or "D" exponent); 0 when none.
double NcWordValue(std::string_view word);

// Whether a block contains a word, letter case ignored.
bool NcBlockHas(std::string_view block, std::string_view word);

// The modal move kind inside a cut or marking section.
enum class NcMoveMode { None, Straight, Clockwise, CounterClockwise };
// The kind a block sets: the last of "G01", "G03", "G02" it contains wins; a block with none of
// them keeps `mode`.
NcMoveMode NcBlockMode(std::string_view block, NcMoveMode mode);

// The section calls of a Mitsubishi program: a cut section ("P9010", "P9011"), and a marking
// section (the marking macros of every model, the clockwise and the 40CF ones included).
bool NcIsCutCall(std::string_view block);
bool NcIsMarkingCall(std::string_view block);

// The Mitsubishi sub-program a call block ("M98H" and a label) calls: the first of the lines
// `from` .. `count` - 1 whose text after its first "N" is the label exactly; 0 when none.
long long NcSubHLabelLine(const Slots<std::string>& lines, long long from, long long count);

}  // namespace vn
