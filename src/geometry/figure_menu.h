// The figure menu: grooves, enclosing rectangle, hatching, regular polygons, non-drawn
// rectangle, lobster-back pipe and line join. Each item ends the previous command and arms its
// own with its boxes and prompt.
#pragma once

namespace vn {

struct Form1;

void mnuZu_Click(Form1& f, int index);
// The boxes and prompt of the two regular polygons.
void TakakukeiShijiHyouji(Form1& f);

}  // namespace vn
