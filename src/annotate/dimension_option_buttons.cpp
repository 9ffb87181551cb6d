#include "annotate/dimension_option_buttons.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"

namespace vn {

void Commandjibairitu_GotFocus(Form1& f) {
  if (f.JidouBairitu == 1) {
    f.JidouBairitu = 0;
    f.Commandjibairitu->SetBackColor(kButtonFace);
  } else {
    f.JidouBairitu = 1;
    f.Commandjibairitu->SetBackColor(kArmedButtonColour);
  }
}

}  // namespace vn
