// Dimension repaints the redraws and the marked sets call; not built yet (see PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Redraws every dimension: its number and the entities of its dimension state; does nothing yet.
void SunpouRePrint(Form1& f);
// Toggles the display of the selected-dimension list by Sunpou2Hyouji; does nothing yet.
void Sunpou2Kirikae(Form1& f);

// Enters dimension graphic `code` into the selected-dimension list; does nothing yet.
void Sunpou2Stock(Form1& f, std::int32_t code, double a, double b, double c);
// Takes dimension graphic `code` out of the selected-dimension list; does nothing yet.
void Sunpou2Nozoku(Form1& f, std::int32_t code);

}  // namespace vn
