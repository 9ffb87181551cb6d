#include "model/font_style.h"

#include "base/numeric.h"

namespace vn {

FontSpec FontTurnFont(const std::string& font_name, std::int32_t width, std::int32_t height,
                      std::int32_t angle, std::int16_t style) {
  FontSpec font;
  font.name = font_name;
  font.height = height;
  font.width = ToInt32(width / 2.0);
  font.escapement = FontEscapement(angle);
  font.weight = style / 1000 * 100;
  font.italic = style / 100 % 10 == 1;
  font.underline = style / 10 % 10 != 0;
  font.strikeout = style % 10 == 1;
  return font;
}

}  // namespace vn
