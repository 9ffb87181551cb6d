// The command blocks. Their commands come with the parts of the program that own them; until
// then each block gives only the flow the chain expects of it.
#include "canvas/mouse_down_blocks.h"

#include "state/form1.h"

namespace vn {

BlockFlow catalogue_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }

BlockFlow nc_auto_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow piping_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow solid_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nesting_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow composition_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }

}  // namespace vn
