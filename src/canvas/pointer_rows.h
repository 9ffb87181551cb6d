// The mouse move and release over the canvas run their ordered rows the same way.
#pragma once

#include <span>

#include "interaction/event_rows.h"

namespace vn {

// Runs the rows for the pointer at (x, y) in drawing units under the program's error trap: a
// fault in a step shows the numbered error box and never reaches the event loop.
void RunPointerRows(Form1& f, std::span<const EventRow<CanvasPointer>> rows, int button, float x,
                    float y);

}  // namespace vn
