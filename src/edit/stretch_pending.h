// The stretch of dimensions, waiting for the dimension records (see PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Re-stores every dimension of the selected-dimension list with its framed points moved by
// (dx, dy); does nothing yet.
void StrechSunpou(Form1& f, double dx, double dy);

}  // namespace vn
