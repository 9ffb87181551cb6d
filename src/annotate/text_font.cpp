#include "annotate/text_font.h"

#include "base/numeric.h"
#include "geometry/text_strokes.h"

namespace vn {

void SenMojiTableSet(SenMojiGlyphs& table) {
  for (std::size_t code = 0; code < table.size(); ++code)
    table[code] = SenMojiGlyph(static_cast<int>(code));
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
