// Text widths in half-width cells and the line and text output the table print uses.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

class Printer;

// The width of a text in half-width cells (its length in the Japanese code page), in 16 bits.
std::int16_t MojiByteSu2(const std::string& text);
// The longest head of the text at most n cells wide; a double-width character that would not
// fit is left out whole.
std::string MojiByteKiri(const std::string& text, std::int16_t n);
// A line on the printer in its own scale, colour, width and style.
void InsatuSenPrint(Printer& target, float x1, float y1, float x2, float y2);
// A text at device pixel (x, y) in the table font: the size is scaled by InsatuMojiBairitsu and
// comes back scaled; a size that scales to 0 prints nothing. style as FontTurnFont reads it.
void InsatuMojiPrint(Printer& target, const std::string& text, std::int32_t x, std::int32_t y,
                     std::int32_t& size, std::int32_t angle, std::int16_t style);

}  // namespace vn
