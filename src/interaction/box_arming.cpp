#include "interaction/box_arming.h"

#include "base/color.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"

namespace vn {

void ShowBoxes(Form1& f, const ArmedBox* first, const ArmedBox* last) {
  for (; first != last && first->box != nullptr; ++first) {
    TextBox* box = f.*first->box;
    ShowBox(box, first->label != nullptr ? f.*first->label : nullptr, first->caption);
    if (first->text != nullptr) SetBoxText(box, first->text);
  }
}

void ArmBoxes(Form1& f, std::initializer_list<ArmedBox> boxes, double width, const char* prompt,
              void (*focus)(Form1&)) {
  zukeibackcolorreset(f);
  ShowBoxes(f, boxes);
  for (const ArmedBox& b : boxes)
    if (b.label == &Form1::Lbly2) Lbly2Colour(f, kBlack);
  ArmPrompt(f, width, prompt);
  if (focus) focus(f);
}

}  // namespace vn
