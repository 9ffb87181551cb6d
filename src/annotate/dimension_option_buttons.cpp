#include "annotate/dimension_option_buttons.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"

namespace vn {

void Commandjibairitu_GotFocus(Form1& f) {
  if (f.JidouBairitu == 1) {
    f.JidouBairitu = 0;
    if (f.Commandjibairitu) f.Commandjibairitu->SetBackColor(kButtonFace);
  } else {
    f.JidouBairitu = 1;
    if (f.Commandjibairitu) f.Commandjibairitu->SetBackColor(kArmedButtonColour);
  }
}

void Commandsunlenzoku_GotFocus(Form1& f) {
  Text1Kakudai(f);
  if (f.SunpouRenzokuMode == SunpouRenzokuMode::On) {
    if (f.Commandsunlenzoku) f.Commandsunlenzoku->SetBackColor(kButtonFace);
    f.SunpouRenzokuMode = SunpouRenzokuMode::None;
    return;
  }
  // Only the horizontal and vertical dimensions chain; a chain under way starts again.
  if (f.SunpouShurui != SunpouShurui::Horizontal && f.SunpouShurui != SunpouShurui::Vertical)
    return;
  if (f.Text1)
    f.Text1->SetText(
        "相対寸法表示\r\n[Ctrl]キーを押さえながら寸法を表示すると、絶対連続表示となる。");
  if (f.Commandsunlenzoku) f.Commandsunlenzoku->SetBackColor(kArmedButtonColour);
  f.SunpouRenzokuMode = SunpouRenzokuMode::On;
}

}  // namespace vn
