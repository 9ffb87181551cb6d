// Line drawing for the full redraw, which has already worked out what SenClipPrint works out of
// a line before it draws it.
#pragma once

#include <cstdint>

#include "model/primitives.h"

namespace vn {

struct Form1;

// SenPrint of line i of the table, for a line whose frame the caller has worked out (SenFrame
// of its ends and its direction as SenPrint hands it on) and that the canvas's
// LineOffCanvasTest did not find off the canvas: the same drawing and the same values left as
// SenPrint, without working out either again.
void SenPrintInFrame(Form1& f, std::int32_t i, std::int32_t colour, const LineFrame& l);

}  // namespace vn
