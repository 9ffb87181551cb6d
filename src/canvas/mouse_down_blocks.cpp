// The command blocks. Their commands come with the parts of the program that own them; until
// then each block gives only the flow the chain expects of it.
#include "canvas/mouse_down_blocks.h"

#include "app/form1.h"

namespace vn {

BlockFlow catalogue_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }

BlockFlow corner_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow hatching_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow offset_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow cut_trim_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow distance_dimension_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow other_dimension_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow leader_text_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow transform_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow origin_move_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow attribute_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow centre_line_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nc_manual_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nc_semi_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nc_auto_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow piping_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow solid_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nesting_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow dimension_value_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow composition_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow same_figure_block(Form1&, MouseDownPress&) { return BlockFlow::kEndPress; }

}  // namespace vn
