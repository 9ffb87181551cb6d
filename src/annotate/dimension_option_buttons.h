// The two dimension options of the palette; neither ends the armed dimension command.
#pragma once

namespace vn {

struct Form1;

// 自動倍率: switches the automatic dimension size on and off.
void Commandjibairitu_GotFocus(Form1& f);
// 連続: switches continuous horizontal or vertical dimensioning on and off.
void Commandsunlenzoku_GotFocus(Form1& f);

}  // namespace vn
