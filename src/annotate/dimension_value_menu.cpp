#include "annotate/dimension_value_menu.h"

#include "annotate/dimension_lists.h"
#include "annotate/dimension_records.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"

namespace vn {

namespace {

void arm(Form1& f, std::uint8_t mode) {
  zukeibackcolorreset(f);
  f.SunpouHenkouMode = mode;
  Text1Kakudai(f);
  if (f.Text1)
    f.Text1->SetText("寸法値変更倍率を打ち込んで、変更した寸法を枠で囲み、右マウスを押せ。");
}

void frame_inside(Form1& f) {
  f.HaniSentak = 1;
  if (f.cmdHani) f.cmdHani->SetBackColor(kArmedButtonColour);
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

void SunpouBairituSet(Form1& f) {
  if (f.Sunpou2List[0] == 0) return;
  const std::uint8_t mode = f.SunpouHenkouMode;
  if (mode == 10) {
    const double factor = f.Textx != nullptr ? LeadingNumber(f.Textx->Text()) : 0;
    if (!(factor > 0)) return;
    f.SunpouChiBairitu = 1.0f;
    f.Sunpou2Hyouji = 1;
    Sunpou2Kirikae(f);
    f.SunpouChiBairitu = static_cast<float>(factor);
    Sunpou2Kirikae(f);
    f.SunpouChiBairitu = 1.0f;
  } else if (mode == 11) {
    SunpouJissunSet(f);
  }
}

}  // namespace vn
