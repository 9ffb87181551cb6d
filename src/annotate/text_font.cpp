#include "annotate/text_font.h"

#include "base/numeric.h"

namespace vn {

namespace {

struct Glyph {
  int code;
  const char* points;
};

constexpr Glyph kGlyphs[] = {
    {42, "0,2,4,6,2,4,0,6,4,2,99"},
    {43, "0,4,4,4,2,4,2,6,2,2,99"},
    {45, "0,4,4,4,99"},
    {47, "0,0,4,8,99"},
    {48, "1,0,3,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,99"},
    {49, "1,0,3,0,2,0,2,8,1,7,99"},
    {50, "0,7,1,8,3,8,4,7,4,6,0,0,4,0,99"},
    {51, "0,7,1,8,3,8,4,7,4,5,2,4,4,3,4,1,3,0,1,0,0,1,99"},
    {52, "3,0,3,8,0,2,4,2,99"},
    {53, "4,8,0,8,0,4,3,4,4,3,4,1,3,0,1,0,0,1,99"},
    {54, "4,8,1,8,0,7,0,1,1,0,3,0,4,1,4,3,3,4,0,4,99"},
    {55, "0,0,4,6,4,8,0,8,99"},
    {56, "1,4,0,3,0,1,1,0,3,0,4,1,4,3,3,4,4,5,4,7,3,8,1,8,0,7,0,5,1,4,3,4,99"},
    {57, "0,0,3,0,4,1,4,7,3,8,1,8,0,7,0,5,1,4,4,4,99"},
    {60, "4,8,0,4,4,0,99"},
    {62, "0,8,4,4,0,0,99"},
    {65, "0,0,2,8,4,0,3,4,1,4,99"},
    {66, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,3,4,4,3,4,1,3,0,0,0,99"},
    {67, "4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,99"},
    {68, "0,0,0,8,3,8,4,7,4,1,3,0,0,0,99"},
    {69, "4,8,0,8,0,4,4,4,0,4,0,0,4,0,99"},
    {70, "4,8,0,8,0,4,4,4,0,4,0,0,99"},
    {71, "4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,4,0,4,4,2,4,99"},
    {72, "0,0,0,8,0,4,4,4,4,8,4,0,99"},
    {73, "1,8,3,8,2,8,2,0,1,0,3,0,99"},
    {74, "4,8,4,1,3,0,1,0,0,1,0,2,99"},
    {75, "0,0,0,8,0,4,4,8,0,4,4,0,99"},
    {76, "4,0,0,0,0,8,99"},
    {77, "0,0,0,8,2,0,4,8,4,0,99"},
    {78, "0,0,0,8,4,0,4,8,99"},
    {79, "1,0,3,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,99"},
    {80, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,99"},
    {81, "5,0,4,1,4,7,3,8,1,8,0,7,0,1,1,0,3,0,4,1,2,2,99"},
    {82, "0,0,0,8,3,8,4,7,4,5,3,4,0,4,4,0,99"},
    {83, "0,1,1,0,3,0,4,1,4,3,3,4,1,4,0,5,0,7,1,8,3,8,4,7,99"},
    {84, "0,8,4,8,2,8,2,0,99"},
    {85, "0,8,0,1,1,0,3,0,4,1,4,8,99"},
    {86, "0,8,2,0,4,8,99"},
    {87, "0,8,1,0,2,8,3,0,4,8,99"},
    {88, "0,8,4,0,2,4,4,8,0,0,99"},
    {89, "0,8,2,4,2,0,2,4,4,8,99"},
    {90, "0,8,4,8,0,0,4,0,99"},
};

}  // namespace

void SenMojiTableSet(SenMojiGlyphs& table) {
  table.fill("99");
  for (const Glyph& g : kGlyphs) table[static_cast<std::size_t>(g.code)] = g.points;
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
