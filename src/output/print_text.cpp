// Text widths and the table print's line and text output.
#include "output/print_text.h"

#include "model/font_style.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "platform/printer.h"
#include "state/printing.h"

namespace vn {

namespace {

// The length in bytes of the first UTF-8 character of a text.
std::size_t char_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

std::int16_t MojiByteSu2(const std::string& text) { return ToInt16(Cp932ByteLength(text)); }

std::string MojiByteKiri(const std::string& text, std::int16_t n) {
  std::size_t fits = 0;  // bytes of the longest head that fits
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t next = at + char_length(static_cast<unsigned char>(text[at]));
    const std::size_t end = next > text.size() ? text.size() : next;
    if (MojiByteSu2(text.substr(0, end)) > n) break;
    fits = end;
    at = end;
  }
  return text.substr(0, fits);
}

void InsatuSenPrint(Printer& target, float x1, float y1, float x2, float y2) {
  target.Line(x1, y1, x2, y2, target.ForeColor());
}

void InsatuMojiPrint(Printer& target, const std::string& text, std::int32_t x, std::int32_t y,
                     std::int32_t& size, std::int32_t angle, std::int16_t style) {
  size = ToInt32(PrintVars().InsatuMojiBairitsu * size);
  if (size == 0) return;
  const FontSpec font = FontTurnFont("ＭＳ 明朝", size, size, angle, style);
  target.SetForeColor(0);
  if (font.height == 0) return;
  target.TextOut(x, y, text, font, 0);
}

}  // namespace vn
