#include "select/picked_loop.h"

#include <algorithm>

#include "state/form1.h"
#include "model/colors.h"
#include "model/primitives.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// Whether the kept element still names an entity of the tables. The kept loop outlives the
// trace that made it: an undo, an open or a compaction without a command reset can shorten
// the tables under it, and such an element is passed over rather than read out of range.
bool in_tables(const Form1& f, const LoopElement& el) {
  const long long n = el.Bangou;
  if (el.Shurui == kLoopLine)
    return n >= 1 && n <= f.SenSaigo && n <= f.SenJoutai.Upper() && n <= f.SenIro.Upper() &&
           n <= f.SenWhiteFlag.Upper();
  if (el.Shurui == kLoopArc)
    return n >= 1 && n <= f.EnSaigo && n <= f.EnJoutai.Upper() && n <= f.EnIro.Upper() &&
           n <= f.EnWhiteFlag.Upper();
  return false;
}

bool erased(const Form1& f, const LoopElement& el) {
  return (el.Shurui == kLoopLine ? f.SenJoutai[el.Bangou] : f.EnJoutai[el.Bangou]) ==
         kJoutaiErased;
}

// Draws element el in colour c and sets its blank flag as given.
void draw_element(Form1& f, const LoopElement& el, std::int32_t c, std::uint8_t blank) {
  if (!in_tables(f, el)) return;
  if (el.Shurui == kLoopLine) {
    SenPrint(f, el.Bangou, c);
    f.SenWhiteFlag[el.Bangou] = blank;
  } else if (el.Shurui == kLoopArc) {
    EnPrint(f, el.Bangou, c);
    f.EnWhiteFlag[el.Bangou] = blank;
  }
}

std::int32_t own_colour(const Form1& f, const LoopElement& el) {
  return el.Shurui == kLoopLine ? f.SenIro[el.Bangou] : f.EnIro[el.Bangou];
}

}  // namespace

void LoopSentakHozon(Form1& f) {
  const long long last = static_cast<long long>(f.LoopKazu) - 1;
  if (f.LoopHozonList.Upper() < last) f.LoopHozonList.Redim(last);
  for (long long i = 0; i <= last; ++i) f.LoopHozonList[i] = f.LoopGenzai[i];
  f.LoopSentakFlag = LoopSentakFlag::Shown;
}

void LoopSentakDraw(Form1& f) {
  if (f.LoopKazu < 1) return;
  const std::uint8_t blank = f.PenIro == f.HaikeiIroL ? 1 : 0;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1 && i <= f.LoopHozonList.Upper(); ++i)
    draw_element(f, f.LoopHozonList[i], f.PenIro, blank);
}

void LoopSentakIroPrint(Form1& f) {
  f.PenIro = kSentakIro;
  LoopSentakDraw(f);
}

void LoopSentakWhite(Form1& f) {
  f.PenIro = f.HaikeiIroL;
  LoopSentakDraw(f);
  f.LoopSentakFlag = LoopSentakFlag::Blanked;
}

void LoopSentakPrint(Form1& f) {
  if (f.LoopKazu < 1) return;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1 && i <= f.LoopHozonList.Upper(); ++i) {
    const LoopElement el = f.LoopHozonList[i];
    // An entity erased since the trace stays off the screen.
    if (in_tables(f, el) && !erased(f, el)) draw_element(f, el, own_colour(f, el), 0);
  }
  f.LoopSentakFlag = LoopSentakFlag::Shown;
}

void LoopSentakKirikae(Form1& f) {
  if (f.LoopSentakFlag == LoopSentakFlag::Shown) LoopSentakWhite(f);
  else if (f.LoopSentakFlag == LoopSentakFlag::Blanked) LoopSentakPrint(f);
}

void LoopSentakKakutei(Form1& f) {
  if (f.LoopKazu < 1) return;
  if (f.LoopSentakFlag == LoopSentakFlag::Blanked) {
    for (std::int32_t i = 0; i <= f.LoopKazu - 1 && i <= f.LoopHozonList.Upper(); ++i) {
      const LoopElement el = f.LoopHozonList[i];
      if (!in_tables(f, el)) continue;
      if (el.Shurui == kLoopLine) f.SenJoutai[el.Bangou] = kJoutaiErased;
      else if (el.Shurui == kLoopArc) f.EnJoutai[el.Bangou] = kJoutaiErased;
    }
  }
  f.LoopKazu = 0;
  f.LoopSentakFlag = LoopSentakFlag::None;
}

void LoopMotoIroPrint(Form1& f) {
  if (f.LoopSentakFlag == LoopSentakFlag::Blanked || f.LoopKazu < 1 || f.TenRenketuMode) return;
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopElement el = f.LoopGenzai[i];
    draw_element(f, el, own_colour(f, el), 0);
  }
}

void LoopJoutai3Set(Form1& f) {
  for (std::int32_t i = 0; i <= f.LoopKazu - 1; ++i) {
    const LoopElement el = f.LoopGenzai[i];
    if (el.Shurui == kLoopLine) {
      f.SenJoutai[el.Bangou] = kJoutaiNew;
      f.Sen3Flag = MarkDisplay::Shown;
    } else if (el.Shurui == kLoopArc) {
      f.EnJoutai[el.Bangou] = kJoutaiNew;
      f.En3Flag = MarkDisplay::Shown;
    }
  }
}

}  // namespace vn
