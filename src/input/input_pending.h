// Value-box calls the canvas makes before the value boxes are built (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Focus into the x box (TextFocusNo 1) and into the angle box textk (TextFocusNo 4).
void TextxSet(Form1& f);
void TextkSet(Form1& f);

}  // namespace vn
