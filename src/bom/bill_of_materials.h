// The bill of materials of the drawing.
#pragma once

namespace vn {

struct Form1;

// The menu item of the bill of materials.
void mnuzaiH_Click(Form1& f);

}  // namespace vn
