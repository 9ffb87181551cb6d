#include "geometry/figure_menu.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "edit/commands/corner.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/hatching.h"
#include "geometry/commands/polygon.h"
#include "select/value_rows.h"

namespace vn {

namespace {

}  // namespace

void TakakukeiShijiHyouji(Form1& f) {
  FocusOn(f, f.Optclear);
  HyoujiXY(f);
  f.lblx->SetCaption("円半径");
  f.lbly->SetCaption("角  数");
  Text1Haba30(f);
  value_keys::prompt(f, kPolygonPrompt);
}

void mnuZu_Click(Form1& f, int index) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    FocusOn(f, f.Optclear);  // no command option button stays pressed
    switch (index) {
      case 0:
      case 1:
      case 2: groove_arm(f, index); break;
      case 4: enclosing_rectangle_arm(f); break;
      case 5: hatching_arm(f); break;
      case 6:
      case 7: polygon_arm(f, index == 6); break;
      case 8: pattern_rectangle_arm(f); break;
      case 9: lobster_back_arm(f); break;
      case 10: line_join_arm(f); break;
      default: break;  // 3 is the separator
    }
  });
}

}  // namespace vn
