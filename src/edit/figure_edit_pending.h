// Editing services the figure builders and the canvas figure commands call; not built yet (see
// PENDING.md).
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Stores `count` copies of the selection, copy j displaced by j * (dx, dy); mode -1 copies,
// 0 moves. The newest copies wait in state 7 for CopySentakSet.
void HeikouCopyStock(Form1& f, double dx, double dy, std::int32_t count, std::int32_t mode);
// Makes the waiting copies the new selection and moves the base marker on by `count` steps.
void CopySentakSet(Form1& f, std::int32_t count);

}  // namespace vn
