// Text services the main window's keys call, not built yet (see PENDING.md), and the dimension
// toggles of Esc.
#pragma once

#include <cstdint>

#include "annotate/dimension_lists.h"
#include "annotate/dimension_records.h"

namespace vn {

struct Form1;

// Deletes the text being edited (MojiHenshuuNo) and blanks it on the canvas; does nothing yet.
void MojiHenshuuKesu(Form1& f);
// Stores the current text inside a circle mark at `angle`; does nothing yet.
void MaruMojiStock(Form1& f, std::int32_t angle);

}  // namespace vn
