// Dimension repaints the redraws and the marked sets call; not built yet (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Redraws every dimension: its number and the entities of its dimension state; does nothing yet.
void SunpouRePrint(Form1& f);
// Toggles the display of the selected-dimension list by Sunpou2Hyouji; does nothing yet.
void Sunpou2Kirikae(Form1& f);

}  // namespace vn
