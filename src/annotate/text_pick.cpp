/*
 * Finds the text under a click and passes it to the command in force. MojiKrick goes through the
 * text records in order, makes each plain or grouped one the current text, turns the click into
 * that text's own axes and tests its box. A hit fills the value boxes, either for editing or for
 * the change into strokes. Form1 holds the shared state, including the rotated point.
 */
#include "annotate/text_pick.h"

#include <cmath>

#include "state/form1.h"
#include "state/command_queries.h"
#include "base/numeric.h"
#include "model/construction.h"
#include "model/primitives.h"
#include "geometry/text_strokes.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "state/state_codes.h"

namespace vn {

namespace {

const char* const kDefaultFont = "ＭＳ Ｐ明朝";

bool pickable(std::int32_t state) { return IsPlainOrGroopCode(state); }

void set_text(TextBox* b, const std::string& t) {
  b->SetText(t);
}

void load_for_editing(Form1& f, std::int32_t i) {
  const JMojiRecord& r = f.JMojiTable[i];
  set_text(f.TextMoji, r.Text);
  // The height is cut, not rounded, to two decimals: 12.349 shows as 12.34.
  set_text(f.Textx, FormatGeneral(std::floor(r.Takasa * 100) / 100));
  // Stored first, because MojiIroHyouji reads MojiIro.
  f.MojiIro = r.Iro;
  MojiIroHyouji(f);
  set_text(f.Textx2, FormatGeneral(r.Kakudo));
  set_text(f.Texty, FormatGeneral(r.HabaHi));
  f.Lblfont->SetCaption(r.Font);
  f.MainFontName = r.Font;
  f.MojiHenshuuNo = i;
  TextxSet(f);
}

void turn_into_strokes(Form1& f, std::int32_t i) {
  const JMojiRecord& r = f.JMojiTable[i];
  set_text(f.TextMoji, r.Text);
  set_text(f.Textx, FormatGeneral(r.Takasa));
  set_text(f.Texty, FormatGeneral(r.HabaHi));
  f.MainFontName = r.Font.empty() ? std::string(kDefaultFont) : r.Font;
  f.Lblfont->SetCaption(f.MainFontName);
  // Read back from the boxes just filled, so size and ratio are the values shown.
  f.MainFontSize = BoxNumber(f.Textx);
  f.GaikeiHabaHi = BoxNumber(f.Texty);
  MojiSenka(f);
}

}  // namespace

void MojiKrick(Form1& f, double x, double y) {
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& r = f.JMojiTable[i];
    if (!pickable(r.Joutai)) continue;
    load_current_text(f, r);
    TenKaiten(f, f.MojiX, f.MojiY, x, y, -f.MojiKakudo);
    const double u = f.KaitenTenX, v = f.KaitenTenY;
    // Six bytes at height 20 and ratio 1 give a length of 60; a click exactly on an edge misses.
    const double length = RoundHalfEven(MojiByteSu(r.Text) * r.Takasa * 0.5 * r.HabaHi);
    const bool hit = f.MojiX < u && u < f.MojiX + length && f.MojiY - r.Takasa < v && v < f.MojiY;
    if (!hit) continue;
    // A hit that neither command wants does not end the search.
    if (ClickedTextOpensForEditing(f)) {
      load_for_editing(f, i);
      return;
    }
    if (ClickedTextTurnsIntoStrokes(f)) {
      turn_into_strokes(f, i);
      return;
    }
  }
}

void MojiIroHyouji(Form1& f) {
  struct Entry {
    std::int32_t colour;
    int number;
  };
  // In the order the colours are compared.
  static constexpr Entry kTable[] = {{255, 1},      {65535, 2},    {16711680, 5}, {16711935, 6},
                                     {16776960, 4}, {16777215, 7}, {65280, 3}};
  for (const Entry& e : kTable) {
    if (f.MojiIro != e.colour) continue;
    f.Texty2->SetText(std::to_string(e.number));
    Lbly2Colour(f, e.colour);
    return;
  }
}

}  // namespace vn
