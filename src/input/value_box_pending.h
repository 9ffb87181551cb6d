// Value-box services the redraws and the zoom commands call; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

#include "input/figure_builders.h"  // PaternZukeiPrint, which the redraws call

namespace vn {

struct Form1;

// Focus into a value box with its whole text selected, TextFocusNo 1..10; do nothing yet.
void TextxSet(Form1& f);
void TextySet(Form1& f);
void TextrSet(Form1& f);
void TextkSet(Form1& f);
void TextbunSet(Form1& f);
void Textx2Set(Form1& f);
void Texty2Set(Form1& f);
void Textx3Set(Form1& f);
void Texty3Set(Form1& f);
void TextMojiSet(Form1& f);

}  // namespace vn
