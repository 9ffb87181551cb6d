// The 3D menu.
#pragma once

namespace vn {

struct Form1;

// The items of the 3D menu.
void mnu3D_Click(Form1& f, int index);

}  // namespace vn
