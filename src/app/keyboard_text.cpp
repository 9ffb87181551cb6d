// The function keys of the text command: underline, double underline and frame about the text
// placed last, the next origin one line down or to the right of the current text, and the
// current text encircled; and the keeping of TextMoji's text for F12 and F11.

#include "annotate/text_entry.h"
#include "annotate/dimension_lists.h"
#include "annotate/dimension_records.h"
#include "state/form1.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/construction.h"
#include "edit/figure_builders.h"
#include "interaction/value_focus.h"
#include "model/stores.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/point_markers.h"

namespace vn {

namespace {

// Width of a text at height h: half the height per half-width character cell.
std::int32_t text_width(const std::string& text, double h) {
  return ToInt32(h / 2 * MojiByteSu(text));
}

struct LastTextOrigin {
  float x, y;
};

LastTextOrigin last_text(const Form1& f) {
  return {static_cast<float>(f.BatuTenX[kLastTextMarkerSlot]),
          static_cast<float>(f.BatuTenY[kLastTextMarkerSlot])};
}

// A horizontal line at height y below the text placed last, from half a height before it to half
// a height after its end, turned with the text.
void text_rule(Form1& f, LastTextOrigin o, float h, float w, float y) {
  const auto a = static_cast<float>(f.MojiKakudo);
  MojiSenStock(f, o.x, o.y, o.x - h / 2, y, o.x + w + h / 2, y, a);
}

}  // namespace

void TextMojiKrok(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("TextMojiKrok  "), [&] {
    if (f.TextMoji == nullptr) return;
    const std::string& t = f.TextMoji->Text();
    if (t.find_first_not_of(' ') != std::string::npos) f.TextMojiHozon = t;
  });
}

void MojiIchiIdou(Form1& f, float dx, float dy) {
  BatuTenClear(f);
  f.MojiY = f.MojiY + dy;
  f.MojiX = f.MojiX + dx;
  BatuTenStock(f, f.MojiX, f.MojiY);
  if (f.Textx3 != nullptr) f.Textx3->SetText(FormatGeneral(f.MojiX));
  if (f.Texty3 != nullptr) f.Texty3->SetText(FormatGeneral(f.MojiY));
  TextMojiSet(f);
}

void MojiSenStock(Form1& f, float cx, float cy, float x1, float y1, float x2, float y2, float a) {
  TenKaiten(f, cx, cy, x1, y1, a);
  f.PenX1 = f.KaitenTenX;
  f.PenY1 = f.KaitenTenY;
  TenKaiten(f, cx, cy, x2, y2, a);
  f.PenX2 = f.KaitenTenX;
  f.PenY2 = f.KaitenTenY;
  SenStock(f);
}

void MojiKasenStock(Form1& f, float h, std::uint8_t n) {
  // The origin is read once: the marker clear between the two lines leaves it alone, but the
  // second line must run under the same text as the first whatever happens to the slot.
  const LastTextOrigin o = last_text(f);
  f.MojiHaba = text_width(f.MojiText, h);
  const auto w = static_cast<float>(f.MojiHaba);
  text_rule(f, o, h, w, o.y - h);
  BatuTenClear(f);
  if (n == 1) return;
  text_rule(f, o, h, w, static_cast<float>(o.y - 1.1 * h));
}

void MojiWakuStock(Form1& f, float h) {
  BatuTenClear(f);
  const LastTextOrigin o = last_text(f);
  f.MojiHaba = text_width(f.MojiText, h);
  const auto w = static_cast<float>(f.MojiHaba);
  const auto a = static_cast<float>(f.MojiKakudo);
  const float left = o.x - h / 2;
  const float right = o.x + w + h / 2;
  const auto bottom = static_cast<float>(o.y - 1.1 * h);
  const auto top = static_cast<float>(o.y + 0.2 * h);
  MojiSenStock(f, o.x, o.y, left, bottom, right, bottom, a);
  MojiSenStock(f, o.x, o.y, left, top, right, top, a);
  MojiSenStock(f, o.x, o.y, left, bottom, left, top, a);
  MojiSenStock(f, o.x, o.y, right, bottom, right, top, a);
}

void KeyTextCommand(Form1& f, int key) {
  f.MojiHaba = text_width(f.MojiText, f.MojiTakasa);
  const auto h = static_cast<float>(f.MojiTakasa);
  switch (key) {
    case kKeyF6:
      MojiIchiIdou(f, static_cast<float>(f.MojiHaba + f.MojiTakasa),
                   static_cast<float>(f.BatuTenY[kLastTextMarkerSlot] - f.MojiY));
      break;
    case kKeyF1: MojiKasenStock(f, h, 1); break;
    case kKeyF2: MojiKasenStock(f, h, 2); break;
    case kKeyF3: MojiWakuStock(f, h); break;
    case kKeyF4: MojiIchiIdou(f, 0, -h); break;
    case kKeyF5:
      if (f.MojiHenshuuNo != 0) {
        const JMojiRecord& r = f.JMojiTable[f.MojiHenshuuNo];
        if (r.X == f.MojiX && r.Y == f.MojiY) {
          MojiHenshuuKesu(f);
          MaruMojiStock(f, f.MojiKakudo);
        }
      }
      break;
    default: break;
  }
}

}  // namespace vn
