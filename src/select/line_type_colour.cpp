#include "select/line_type_colour.h"

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "select/groups.h"
#include "select/marked_sets.h"
#include "select/pick_list_ops.h"

namespace vn {

namespace {}  // namespace

void SenshuButtonClear(Form1& f) {
  for (CommandButton* b : f.cmdJissen)
    if (b != nullptr) b->SetBackColor(kButtonFace);
  Joutai3Kakutei(f);
  Joutai2Kakutei(f);
  clear_pick_lists_keeping_erase_modes(f);
}

void cmdJissen_GotFocus(Form1& f, std::int16_t n) {
  if (n < 0 || n > 4) return;
  SenshuButtonClear(f);
  if (f.picmain != nullptr) f.picmain->SetDrawStyle(n);
  f.GenzaiSenshu = static_cast<std::uint8_t>(n);
  CommandButton* b = f.cmdJissen[static_cast<std::size_t>(n)];
  if (b != nullptr) b->SetBackColor(kLineTypeButtonColour);
}

}  // namespace vn
