#include "annotate/dimension_option_buttons.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"

namespace vn {

void Commandjibairitu_GotFocus(Form1& f) {
  if (f.JidouBairitu == JidouBairitu::On) {
    f.JidouBairitu = JidouBairitu::Off;
    f.Commandjibairitu->SetBackColor(kButtonFace);
  } else {
    f.JidouBairitu = JidouBairitu::On;
    f.Commandjibairitu->SetBackColor(kArmedButtonColour);
  }
}

}  // namespace vn
