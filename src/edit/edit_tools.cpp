#include "edit/edit_tools.h"

#include <cmath>
#include <string>

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "base/runtime_error.h"
#include "model/primitives.h"
#include "model/redraw_mark_sets.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/erase_commands.h"
#include "select/selection_buttons.h"
#include "select/value_rows.h"

namespace vn {

namespace {

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Line j lies on line i with the same ends, in either order.
bool same_ends(const Form1& f, std::int32_t i, std::int32_t j) {
  if (near(f.SenX1[j], f.SenX1[i]))
    return near(f.SenX2[j], f.SenX2[i]) && near(f.SenY1[j], f.SenY1[i]) &&
           near(f.SenY2[j], f.SenY2[i]);
  return near(f.SenX1[j], f.SenX2[i]) && near(f.SenX2[j], f.SenX1[i]) &&
         near(f.SenY1[j], f.SenY2[i]) && near(f.SenY2[j], f.SenY1[i]);
}

}  // namespace

void mnuDouble_Click(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("mnuDouble  "), [&] {
    zukeibackcolorreset(f);
    if (f.SenKazu <= 1) {
      value_keys::prompt(f, "除去すべき線は無い");
      return;
    }
    std::int32_t removed = 0;
    for (std::int32_t i = 1; i <= f.SenKazu - 1; ++i) {
      if (f.SenJoutai[i] != kJoutaiPlain) continue;
      for (std::int32_t j = i + 1; j <= f.SenKazu; ++j) {
        if (f.SenJoutai[j] == kJoutaiErased || !same_ends(f, i, j)) continue;
        f.SenJoutai[j] = kJoutaiErased;
        ++f.HenkouKaunta;  // the drawing changed since it was last saved
        ++removed;
        f.lblStatus->SetCaption(std::to_string(removed));
      }
    }
    zukeibackcolorreset(f);
    value_keys::prompt(f, "除去した線の数=" + std::to_string(removed));
  });
}

void CmdEnkesu_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KesuShurui = kEraseCircle;
  GamenSentak(f);
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i) {
    if (f.EnJoutai[i] != kJoutaiNew) continue;
    if (f.EnSenshu[i] == f.GenzaiSenshu && f.EnIro[i] == f.GenzaiIro) {
      EnPrint(f, i, f.HaikeiIroL);
      f.EnWhiteFlag[i] = WhiteFlag::Blanked;
      f.En3Flag = MarkDisplay::Blanked;
    } else {
      f.EnJoutai[i] = kJoutaiPlain;
      EnPrint(f, i, f.EnIro[i]);
    }
  }
  JoutaiZenKakutei(f);
}

}  // namespace vn
