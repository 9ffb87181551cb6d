#include "interaction/box_arming.h"

#include "base/color.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"

namespace vn {

void ShowBoxes(std::initializer_list<ShownBox> boxes) {
  for (const ShownBox& b : boxes) {
    b.box->SetVisible(true);
    if (b.label) {
      b.label->SetVisible(true);
      if (b.caption) b.label->SetCaption(b.caption);
    }
    if (b.text) b.box->SetText(b.text);
  }
}

void ArmBoxes(Form1& f, std::initializer_list<ShownBox> boxes, double width, const char* prompt,
              void (*focus)(Form1&)) {
  zukeibackcolorreset(f);
  ShowBoxes(boxes);
  for (const ShownBox& b : boxes)
    if (b.label == f.Lbly2) b.label->SetForeColor(kBlack);
  Text1Haba(f, width);
  f.Text1->SetText(prompt);
  if (focus) focus(f);
}

}  // namespace vn
