#include "annotate/dimension_value_menu.h"

#include "app/command_buttons_common.h"
#include "app/command_reset.h"
#include "app/value_boxes.h"
#include "input/value_focus.h"

namespace vn {

namespace {

constexpr std::int32_t kSentakActive = 0xFFFFC0;

void arm(Form1& f, std::uint8_t mode) {
  zukeibackcolorreset(f);
  f.SunpouHenkouMode = mode;
  Text1Kakudai(f);
  if (f.Text1) f.Text1->SetText("寸法値変更倍率を打ち込んで、変更した寸法を枠で囲み、右マウスを押せ。");
}

void frame_inside(Form1& f) {
  f.HaniSentak = 1;
  if (f.cmdHani) f.cmdHani->SetBackColor(kSentakActive);
}

}  // namespace

void mnuSunBai_Click(Form1& f) {
  arm(f, 10);
  ShowBox(f.Textx, f.lblx, "倍率");
  SetBoxText(f.Textx, "1");
  frame_inside(f);
  TextxSet(f);
}

void mnuJisun_Click(Form1& f) {
  arm(f, 11);
  frame_inside(f);
}

}  // namespace vn
