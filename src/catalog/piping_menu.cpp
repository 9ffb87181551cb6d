#include "catalog/piping_menu.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"

namespace vn {

void mnuHaikan_Click(Form1& f) {
  const bool was_on = f.HaikanMode;
  FocusOn(f, f.Optclear);
  zukeibackcolorreset(f);  // ends piping mode when it was on
  if (was_on) return;
  f.mnuHaikan->SetCaption("配管ON");
  f.HaikanMode = true;
  Text1Haba(f, 0.4);
  f.Text1->SetText("作成した配管中心線をクリックせよ。");
}

}  // namespace vn
