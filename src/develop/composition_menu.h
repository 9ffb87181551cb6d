// The menu item that switches figure composition on: two development figures joined along a
// bend with the plate thickness, neutral-plane distance and bend angle typed in the boxes.
#pragma once

namespace vn {

struct Form1;

void mnuGOUSEIGo_Click(Form1& f);

}  // namespace vn
