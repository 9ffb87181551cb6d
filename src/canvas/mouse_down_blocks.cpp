// The command blocks. Their commands come with the parts of the program that own them; until
// then each block gives only the flow the chain expects of it.
#include "canvas/mouse_down_blocks.h"

#include "develop/compose/composition.h"
#include "select/pick_list_ops.h"
#include "state/form1.h"

namespace vn {

BlockFlow catalogue_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }

BlockFlow nc_auto_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow piping_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow solid_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
BlockFlow nesting_block(Form1&, MouseDownPress&) { return BlockFlow::kContinue; }
// Every press first erases the edges the last joining blanked; a middle click after the 3D
// window was closed with yes draws the development blocks beside the drawing.
BlockFlow composition_block(Form1& f, MouseDownPress& p) {
  Block3DPoint& offset = f.Block3DTable[0].Chouten[2002];
  offset.Z = 0;
  SenhozonClear(f);
  if (p.Button == kMiddleButton && f.View3DKotae == -1) {
    offset.X = static_cast<float>(f.HaniXmax + p.X);
    offset.Y = static_cast<float>(f.HaniYmax + p.Y);
    composition_3d_steps().draw_blocks(f);
  }
  if (p.Button == kLeftButton) ZukeiGousei(f, p.X, p.Y);
  return BlockFlow::kContinue;
}

}  // namespace vn
