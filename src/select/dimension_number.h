// The number of a dimension: its value with a fixed number of decimals, the kind's symbol, the
// prefix and suffix of the record's extra text, the arc sign over arc lengths and the
// tolerance, drawn straight onto the canvas from the record as a rotated text.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/vec.h"
#include "model/dimension_text.h"  // the texts the number is made of

namespace vn {

struct Form1;
struct SunpouRecord;
class Surface;

// The arc length and the angle: their number stands on the dimension's arc and turns with it.
bool number_on_arc(std::int16_t kind);
// Where the number of a dimension stands: P2, or on the arc kinds the point at distance C from
// the centre P2 in direction A.
Vec2 number_anchor(const SunpouRecord& d, std::int16_t kind);

// Decimals from the digits box (kept in the record), then the number drawn.
void SunpouSuujiSet(Form1& f, std::int16_t kind, double size, std::int32_t number,
                    std::int32_t colour);
// The number drawn with the record's own decimals (used to blank it).
void SunpouSuujiKetaPrint(Form1& f, std::int16_t kind, double size, std::int32_t number,
                          std::int32_t colour);
// The number of decimals typed in the digits box: above 5 gives 5, below 0 gives 1 (the box
// then shows the corrected value).
std::uint8_t SunpouKetaGet(Form1& f);
// Computes and draws the number of record (kind, number); size is Bairitu / 40.
void suujikakusaub(Form1& f, std::int16_t kind, double size, std::int32_t number,
                   std::int32_t colour);
// The same for dimension (SunpouShurui, SunpouBangou), size MojiTakasa, colour PenIro.
void suujikakusaub(Form1& f);
// Builds the number text and its placement into the current-text variables; draws nothing.
void SunpouSuujiPrint(Form1& f, std::int16_t kind, double size, std::int32_t number,
                      std::int32_t colour, float value);
// Places the text of half width hw.
void SunpouSuujiIchi(Form1& f, std::int16_t kind, double size, std::int32_t number,
                     std::int32_t colour, double hw, const std::string& text);
// Draws MojiText with the current-text variables on the target.
void SunpouMojiPrint(Form1& f, Surface* target);
// Draws the tolerance after the number.
void SunpouKousaPrint(Form1& f, std::int16_t kind, double size, std::int32_t number,
                      std::int32_t colour, double angle);
// Repaints every dimension (numbers, lines, arcs and points) during a full redraw.
void SunpouRePrint(Form1& f);

}  // namespace vn
