// A dimension is one record of the dimension table plus its graphic: ordinary lines, arcs and
// points of the drawing tables whose state is the dimension code kind * 200 + number. These are
// the routines that store that graphic, commit the provisional dimension (number 0) under a
// free number, and blank, redraw or erase one dimension.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/error_trap.h"

namespace vn {

struct Form1;
struct SunpouRecord;

// ---- the table
// Splits the dimension code in Groopkk into SunpouShurui (code / 200) and SunpouBangou
// (code mod 200).
void SunpouBangouSet(Form1& f);
// A measured value as a dimension stores and shows it: rounded half up to five decimals.
double dimension_value(double measured);
// A value text as the record holds it: cut or padded with blanks to 20 characters.
std::string SunpouChiMojiText(const std::string& value);
// The first number 1..199 of the kind that is free; 200 (with the message in the prompt box)
// when the kind is full.
std::int32_t SunpouAkiBangou(Form1& f, std::int16_t kind);
// Stores the provisional record (number 0) of a kind. `text` is the extra text typed (prefix,
// comma, suffix); the held key becomes a symbol before the number. The caller's text is emptied.
void SunpouKariStock(Form1& f, std::string& text, std::int16_t kind, double a, double b, double p1x,
                     double p1y, double p2x, double p2y, double p3x, double p3y, double p4x,
                     double p4y, double p5x, double p5y, double p6x, double p6y, double p7x,
                     double p7y, double p8x, double p8y, double c, const std::string& value,
                     double factor);
// A new dimension as the place routines measure it: the record's A, B, P1..P5, C, the measured
// value (P6X) and the number text.
struct NewSunpou {
  double a = 0, b = 0;
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0, p4x = 0, p4y = 0, p5x = 0, p5y = 0;
  double value = 0, c = 0;
  std::string value_text;
};
using SunpouDraw = void (*)(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);
// Stores a new dimension as the provisional record of its kind, with the size in TxtBairitu, the
// tolerances in Textx and Texty and the extra text in TextMoji, and draws it in yellow through
// `draw`. False (nothing stored) when the kind is full.
bool SunpouShinkiStock(Form1& f, std::int16_t kind, const NewSunpou& d, SunpouDraw draw);
// Resets every record of every kind.
void SunpouZenKesu(Form1& f);

// ---- the graphic
// One line of dimension (kind, number); a provisional dimension's colour becomes SunpouIro.
void SunpouSenStock(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour,
                    double x1, double y1, double x2, double y2);
// One arc of dimension (kind, number); the angles come back reduced into 0..360.
void SunpouEnStock(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour,
                   double cx, double cy, double r, double& start, double& end);
// One point of dimension (kind, number), carried at single precision.
void SunpouTenStock(Form1& f, float x, float y, std::int32_t number, std::uint8_t kind);
// P5 of the record as a point of the dimension.
void SunpouP5TenStock(Form1& f, std::int16_t kind, std::int32_t number);
// P5 and then P1 of the record as points of the dimension (the ends of its dimension line).
void SunpouRyoutanTenStock(Form1& f, std::int16_t kind, double size, std::int32_t number,
                           std::int32_t colour);

// ---- draw routines by kind
// Runs the steps of a draw routine on record (kind, number) under the dimensions' error trap,
// once the record's drawing size is set (SunpouSize).
void SunpouDrawTrapped(Form1& f, const char* routine, const std::int16_t& kind, std::int32_t number,
                       const std::function<void(const SunpouRecord&)>& draw);
// Draws record (kind, number) through the kind's draw routine; other kinds draw nothing.
void SunpouHyoujiKind(Form1& f, std::int16_t kind, std::int32_t number, std::int32_t& colour);

// ---- commit, toggle, blank, redraw, erase
// Copies record 0 of the kind into its first free number; 200 when none is free.
std::int32_t SunpouKakutei(Form1& f, std::int16_t kind);
// Ends the provisional dimension of the kind: a shown one is committed, a blanked one dropped.
void SunpouKariKettei(Form1& f, std::int16_t kind, std::uint8_t arc_number);
// Toggles the display of the provisional dimension.
void SunpouKirikae(Form1& f, std::int16_t kind, std::int32_t number);
// Blanks one dimension: its graphic leaves the tables, the record stays (used flag 2).
void SunpouWhite(Form1& f, std::int16_t kind, std::int32_t number);
// Redraws one dimension from its record at the size typed in TxtBairitu (used flag 1).
void SunpouPrint(Form1& f, std::int16_t kind, std::int32_t number);
// Removes one dimension's graphic from the tables and the canvas; the record stays.
void SunpouZukeiKesu(Form1& f, std::int16_t kind, std::int32_t number);
// The value text of one dimension back to its measured value.
void SunpouJissunStock(Form1& f, std::int16_t kind, std::int32_t number);
// Every dimension of the selected-dimension list back to its measured value, redrawn.
void SunpouJissunSet(Form1& f);
// Draws the provisional dimension of a kind, commits it and lists it as a new dimension.
void SunpouKariPrint(Form1& f, std::int16_t kind, std::int32_t& colour, std::int32_t number);
// Rebuilds the graphic of every used dimension (after a drawing file was read).
void sunpouallhyoji(Form1& f);

// ---- errors
// The error box of a draw routine of the dimensions: the number, " <routine> sunf=<kind> " and
// the description, with the kind as it is when the error comes.
ErrorBoxFormatter DimensionErrorBox(const char* routine, const std::int16_t& kind);

}  // namespace vn
