#include "annotate/text_font.h"

#include "base/numeric.h"
#include "geometry/text_strokes.h"

namespace vn {

void SenMojiTableSet(SenMojiGlyphs& table) {
  for (std::size_t code = 0; code < table.size(); ++code)
    table[code] = SenMojiGlyph(static_cast<int>(code));
}

FontSpec FontTurnFont(const std::string& font_name, std::int32_t width, std::int32_t height,
                      std::int32_t angle, std::int16_t style) {
  FontSpec font;
  font.name = font_name;
  font.height = height;
  font.width = ToInt32(width / 2.0);
  font.escapement = angle * 10;
  font.weight = style / 1000 * 100;
  font.italic = style / 100 % 10 == 1;
  font.underline = style / 10 % 10 != 0;
  font.strikeout = style % 10 == 1;
  return font;
}

void FontTurnOut(Surface* target, const std::string& text, const std::string& font_name,
                 std::int32_t width, std::int32_t height, std::int32_t angle, std::int16_t style,
                 std::int32_t colour, std::int32_t x, std::int32_t y) {
  if (target == nullptr) return;
  const FontSpec font = FontTurnFont(font_name, width, height, angle, style);
  target->SetForeColor(colour);
  // A font of no height cannot be made: the target stays untouched.
  if (font.height == 0) return;
  target->TextOut(x, y, text, font, colour);
}

}  // namespace vn
