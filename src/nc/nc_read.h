// Reading NC programs back: the file's fields into program lines, the coordinate words of a
// block, the back-plot of each machine family into the drawing, and the preview of the open
// dialog, which reads into lines of its own and draws only into its box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/slots.h"

namespace vn {

struct Form1;
class PictureBox;
struct PreviewView;

// Colours of the back-plot and the preview.
inline constexpr std::int32_t kNcRapidColour = 0xFFFFFF;     // white: rapid moves
inline constexpr std::int32_t kNcContourColour = 0x00FFFF;   // yellow: cut contours
inline constexpr std::int32_t kNcLeadColour = 0x00FF00;      // green: compensated lead-ins, holes
inline constexpr std::int32_t kNcMarkingColour = 0xFF00FF;   // magenta: marking
inline constexpr std::int32_t kNcCircleColour = 0xFFFF00;    // cyan: counter-clockwise circles
inline constexpr std::int32_t kNcSubRapidColour = 0x0000FF;  // red: sub-program rapids (preview)

// Reads the program out of the file text (UTF-8) into `lines` from line 0 on: fields end at a
// line end or a comma, blanks before a field are skipped, a field in double quotes runs to the
// closing quote. Whatever stands before the start line ("%", "(#_)%(#_)" or a field holding
// "()") is skipped; reading stops after the end line ("%" or "(#_)%(#_)", not tested on line 1)
// or at the end of the text. A second line that begins with "(" gives the program name without
// its first and last character. Returns the number of lines stored. Raises error 62 when the
// text ends at or right after the start line (or holds none), error 9 past line 20000 and error
// 5 for a name line "(" alone; the lines stored until then stay.
std::int32_t NcFileYomikomi(std::string_view text, Slots<std::string>& lines, std::string& name);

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

// The moves of a main-program block from the current point (PenX1, PenY1), absolute words; an
// absent X or Y keeps the current coordinate. Lines go through DxfSenStock, points through
// DxfTenStock, arcs through NcEnkoStock.
// Rapid: a white dotted line; the current point is left for the walker to move.
void NcG00Print(Form1& f, const std::string& block);
// Straight move in the colour and line type set; the current point moves to its end.
void NcG01Print(Form1& f, const std::string& block);
// Clockwise and counter-clockwise arcs, radius from I and J, the centre fitted so that both
// ends lie on the arc; a chord longer than the diameter takes half the chord as the radius.
// A counter-clockwise full circle that does not start at angle 0 from its centre turns the
// colour cyan. The current point moves to the end.
void NcG02Print(Form1& f, const std::string& block);
void NcG03Print(Form1& f, const std::string& block);
// The centre on the bisector of the chord from (sx, sy) to (ex, ey) at radius PenR nearest the
// guess (gx, gy) into PenCX, PenCY; a chord longer than 2 PenR puts the centre at its middle and
// PenR becomes half the chord.
void NcEnChuushinHosei(Form1& f, double ex, double ey, double sx, double sy, double gx,
                       double gy);
// A punch: a point at the current point in the colour set.
void NcTenPrint(Form1& f);
// Appends the arc held in PenCX, PenCY, PenR, PenKaishiKaku, PenShuuryouKaku, PenSX..PenEY to
// the circle table with state 1, colour PenIro and line type Senshu, without drawing it.
void NcEnkoStock(Form1& f);

// The current point inside a called sub-program, and where the walk goes on after it.
struct NcSubPoint {
  double SubGenzaiX = 0, SubGenzaiY = 0;
  double ReturnX = 0, ReturnY = 0;
};
// The incremental moves of a sub-program block from the sub-program point: rapid and straight
// white dotted lines (the straight move also sets the return x), arcs green about the point
// plus (I, J).
void NcSubG00Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG01Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG02Print(Form1& f, NcSubPoint& s, const std::string& block);
void NcSubG03Print(Form1& f, NcSubPoint& s, const std::string& block);

// The back-plot walkers over NcGyou (NcGyouKazu lines): the origin block "G92", the first rapid,
// then the dialect's words: cut and marking sections, sub-program calls and punches. The machine
// code NcKishu decides the punch starts.
void NcFilePrintMitubisi(Form1& f);
void NcFilePrintSibuya(Form1& f);
void NcFilePrintKomatu(Form1& f);

// The preview's extents: those of the program's origin, rapid moves and cut sections, starting
// from -500 .. 500 on both axes.
struct NcPreviewExtents {
  double HaniXmax = -500, HaniXmin = 500, HaniYmax = -500, HaniYmin = 500;
};
// The extents of the program in `lines`.
NcPreviewExtents NcFilePicHani(const Slots<std::string>& lines, std::int32_t count);
// Draws the program in `lines` into the box in the view set (Mitsubishi words only): rapid moves
// white dashed, cut sections yellow (outer) or green, marking magenta, sub-programs green with
// their rapid moves red.
void NcFilePicPrint(const PreviewView& v, PictureBox& box, const Slots<std::string>& lines,
                    std::int32_t count);
// The whole preview of a file's text: read into lines of its own, extents, scale, drawing. It
// changes nothing outside the box and `v`; a failure ends the step it happens in.
void NcFilePreview(const Form1& f, PreviewView& v, PictureBox& box, const std::string& text);

}  // namespace vn
