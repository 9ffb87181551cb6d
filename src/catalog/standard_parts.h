// The standard-part and steel-section catalogues.
#pragma once

namespace vn {

struct Form1;

// The menu items of the standard-part catalogues.
void mnuzai_Click(Form1& f, int index);

}  // namespace vn
