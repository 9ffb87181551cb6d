#include "input/value_box_pending.h"

namespace vn {

void Textx2Set(Form1&) {}
void Texty2Set(Form1&) {}
void Textx3Set(Form1&) {}
void Texty3Set(Form1&) {}
void TextMojiSet(Form1&) {}

}  // namespace vn
