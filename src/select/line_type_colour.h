// The five line-type buttons (実線, 破線, 点線, 一点, 二点) and the colour change 変換.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

inline constexpr std::int32_t kLineTypeButtonColour = 0xAAFFAA;  // the pressed line-type button

// Settles the marked sets and empties the edit and pick lists (their erase switches kept); the
// five line-type buttons get the button face.
void SenshuButtonClear(Form1& f);
// The line-type button n (0..4): the current line type and the canvas draw style become n; the
// armed command stays armed.
void cmdJissen_GotFocus(Form1& f, std::int16_t n);

}  // namespace vn
