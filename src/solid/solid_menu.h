// The 3D menu and the 3D display button.
#pragma once

namespace vn {

struct Form1;

// The 3D display button: the solids shown in the 3D window.
void Opt3dHyouji_GotFocus(Form1& f);
// The items of the 3D menu.
void mnu3D_Click(Form1& f, int index);

}  // namespace vn
