// The automatic-size option of the dimension palette; it does not end the armed dimension
// command.
#pragma once

namespace vn {

struct Form1;

// 自動倍率: switches the automatic dimension size on and off.
void Commandjibairitu_GotFocus(Form1& f);

}  // namespace vn
