// The 3D window.
#pragma once

namespace vn {

struct Form1;

// Shows the 3D window modally for TenkaiSyurui; leaves the user's answer in View3DKotae
// (-1 Y, 0 N).
void Form4ShowModal(Form1& f);

}  // namespace vn
