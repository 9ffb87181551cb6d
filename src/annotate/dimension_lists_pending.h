// The selected-dimension and new-dimension lists the window selection and the stretch frame fill;
// not built yet (see PENDING.md): each does nothing.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Enters a dimension code (kind * 200 + number) with a point and an end code; a code already
// listed is ignored.
void Sunpou2Stock(Form1& f, std::int32_t code, double x, double y, std::int32_t end_code);
// Removes a dimension code from the selected-dimension list.
void Sunpou2Nozoku(Form1& f, std::int32_t code);
// Empties the selected-dimension list, the new-dimension list.
void Sunpou2Clear(Form1& f);
void Sunpou3Clear(Form1& f);

}  // namespace vn
