// The look every solid built from the drawing starts with.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct Block3DRecord;

// Block b made a shown solid of kind `kata` with `vertices` vertices in its first run, in the
// current colour and the canvas's line type.
void ShowAsNewSolid(const Form1& f, Block3DRecord& b, std::uint8_t kata, std::int16_t vertices);

}  // namespace vn
