#include "annotate/dimension_option_buttons.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"

namespace vn {

namespace {
constexpr std::int32_t kOn = 0xFFFFC0;
}  // namespace

void Commandjibairitu_GotFocus(Form1& f) {
  if (f.JidouBairitu == 1) {
    f.JidouBairitu = 0;
    if (f.Commandjibairitu) f.Commandjibairitu->SetBackColor(kButtonFace);
  } else {
    f.JidouBairitu = 1;
    if (f.Commandjibairitu) f.Commandjibairitu->SetBackColor(kOn);
  }
}

void Commandsunlenzoku_GotFocus(Form1& f) {
  Text1Kakudai(f);
  if (f.SunpouRenzokuMode == 1) {
    if (f.Commandsunlenzoku) f.Commandsunlenzoku->SetBackColor(kButtonFace);
    f.SunpouRenzokuMode = 0;
    return;
  }
  // Only the horizontal and vertical dimensions chain; a chain under way starts again.
  if (f.SunpouShurui != 1 && f.SunpouShurui != 2) return;
  if (f.Text1) f.Text1->SetText("相対寸法表示\r\n[Ctrl]キーを押さえながら寸法を表示すると、絶対連続表示となる。");
  if (f.Commandsunlenzoku) f.Commandsunlenzoku->SetBackColor(kOn);
  f.SunpouRenzokuMode = 1;
}

}  // namespace vn
