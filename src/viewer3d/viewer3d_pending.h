// The 3D window as the F10 key opens it; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Shows the 3D window modally for TenkaiSyurui; leaves the user's answer in View3DKotae
// (-1 Y, 0 N). Does nothing yet (the answer stays 0).
void Form4ShowModal(Form1& f);

}  // namespace vn
