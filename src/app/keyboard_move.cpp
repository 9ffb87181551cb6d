// The arrow keys inside the commands that use them: turning the 3D-move preview and placing a
// nesting figure again.

#include "interaction/arrow_turn.h"
#include "interaction/command_reset.h"
#include "state/form1.h"
#include "app/keyboard.h"
#include "app/keyboard_steps.h"
#include "nest/nesting.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "annotate/commands/dimension_value.h"
#include "bom/table_editor.h"
#include "edit/trims.h"
#include "edit/transform.h"
#include "files/file_open.h"
#include "model/extents.h"
#include "model/redraw_mark_sets.h"
#include "select/marked_sets.h"
#include "solid/solid_display.h"

namespace vn {

void Idou3DKeyKaiten(Form1& f, std::int16_t step) {
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
  f.IdouKaitenKaku = f.IdouKaitenKaku + step;
  Block3DDragPrint(f, f.KaitenChuusinX, f.KaitenChuusinY, f.IdouDX, f.IdouDY, f.IdouKaitenKaku);
}

bool Key3DMove(Form1& f, int key) {
  return TurnByArrows(f, key, 10, 5,
                      [&](double step) { Idou3DKeyKaiten(f, static_cast<std::int16_t>(step)); });
}

void KeyNestArrows(Form1& f, int key) {
  switch (key) {
    case kKeyLeft: NestTeOki(f, 0, static_cast<float>(f.NestMasuY + 1)); break;
    case kKeyUp:
      f.NestKaitenKaku = ToInt32(f.NestKaitenKaku + BoxNumber(f.textk));
      NestTeOki(f, 0, 0);
      break;
    case kKeyRight:
      NestTeOki(f, static_cast<float>(f.NestMasuX + 1), static_cast<float>(f.NestMasuY));
      break;
    case kKeyDown:
      f.NestKaitenKaku = ToInt32(f.NestKaitenKaku + 5.0);
      NestTeOki(f, 0, 0);
      break;
    default: break;  // any other key leaves the placed figure where it is
  }
}

}  // namespace vn
