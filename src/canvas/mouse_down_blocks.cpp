// The command blocks. Their commands come with the parts of the program that own them; until
// then each block gives only the flow the chain expects of it.
#include "canvas/mouse_down_blocks.h"

#include "catalog/pipe_walls.h"
#include "catalog/piping_mode.h"
#include "catalog/steel_sections.h"
#include "develop/compose/composition.h"
#include "nc/commands/nc_path_commands.h"
#include "nest/nesting.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "solid/build/click_3d.h"
#include "solid/solid_step.h"
#include "state/form1.h"

namespace vn {

// The armed catalogue part at a middle click's raw point, or where a left click snaps to exactly
// one point; the part stays armed and the chain goes on.
BlockFlow catalogue_block(Form1& f, MouseDownPress& p) {
  double x = 0, y = 0;
  if (p.Button == kMiddleButton) {
    x = p.X;
    y = p.Y;
    ZaiHaichi(f, x, y);
  } else if (p.Button == kLeftButton && TakeSingleSnap(f, p, x, y)) {
    ZaiHaichi(f, x, y);
  }
  return BlockFlow::kContinue;
}

BlockFlow nc_auto_block(Form1& f, MouseDownPress& p) { return nc_auto_click(f, p); }
// Piping mode: the left and right buttons place fittings (the first click traces the route),
// the middle button draws the pipe walls; each snaps the raw point itself.
BlockFlow piping_block(Form1& f, MouseDownPress& p) {
  SenhozonClear(f);
  const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
  if (p.Button == kLeftButton) HaikanBuhinPrint(f, x, y, 1);
  else if (p.Button == kRightButton) HaikanBuhinPrint(f, x, y, 2);
  else if (p.Button == kMiddleButton) HaikanPipePrint(f, x, y);
  return BlockFlow::kContinue;
}
// A solid the last click left in the work block becomes a solid of its own first, so that
// every click starts on an empty work block.
BlockFlow solid_block(Form1& f, MouseDownPress& p) {
  Block0Stock(f);
  Krick3DSub(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
             p.Button == kMiddleButton);
  return BlockFlow::kContinue;
}
// The nesting traces outlines as the counter-clockwise machines do: a clockwise machine's code
// is held at 1 for the press and put back after it, also when the press ends in an error.
BlockFlow nesting_block(Form1& f, MouseDownPress& p) {
  struct KeptMachine {
    Form1& f;
    std::uint8_t code;
    ~KeptMachine() { f.NcKishu = code; }
  } kept{f, f.NcKishu};
  if (f.NcKishu >= 5) f.NcKishu = 1;
  NestKrick(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
            p.Button == kMiddleButton);
  if (f.ui != nullptr) f.ui->SetBusyCursor(false);
  return BlockFlow::kContinue;
}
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
