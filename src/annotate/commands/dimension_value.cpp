#include "annotate/commands/dimension_value.h"

#include "select/dimension_lists.h"
#include "select/dimension_records.h"
#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/redraw_mark_sets.h"
#include "select/value_rows.h"

namespace vn {

namespace {

void arm(Form1& f, std::uint8_t mode) {
  zukeibackcolorreset(f);
  f.SunpouHenkouMode = mode;
  Text1Kakudai(f);
  f.Text1->SetText("寸法値変更倍率を打ち込んで、変更した寸法を枠で囲み、右マウスを押せ。");
}

void frame_inside(Form1& f) {
  f.HaniSentak = HaniSentak::Inside;
  f.cmdHani->SetBackColor(kArmedButtonColour);
}

// The selected dimensions blanked as drawn with their plain values and drawn again with their
// values times `factor`; the factor is back to 1 afterwards.
void redraw_with_factor(Form1& f, float factor) {
  f.SunpouChiBairitu = 1.0f;
  f.Sunpou2Hyouji = 1;
  Sunpou2Kirikae(f);
  f.SunpouChiBairitu = factor;
  Sunpou2Kirikae(f);
  f.SunpouChiBairitu = 1.0f;
}

// The change ends: the selection is emptied and the factor box shows 1 again.
void end_change(Form1& f) {
  Sunpou2Clear(f);
  f.SunpouChiBairitu = 1.0f;
  f.Textx->SetText("1");
  f.SunpouHenkouMode = SunpouHenkouMode::None;
}

}  // namespace

void mnuSunBai_Click(Form1& f) {
  arm(f, SunpouHenkouMode::ChangeValue);
  ShowBox(f.Textx, f.lblx, "倍率");
  SetBoxText(f.Textx, "1");
  frame_inside(f);
  TextxSet(f);
}

void mnuJisun_Click(Form1& f) {
  arm(f, SunpouHenkouMode::TrueValue);
  frame_inside(f);
}

void SunpouBairituSet(Form1& f) {
  if (f.Sunpou2List[0] == 0) return;
  const std::uint8_t mode = f.SunpouHenkouMode;
  if (mode == SunpouHenkouMode::ChangeValue) {
    const double factor = BoxNumber(f.Textx);
    if (!(factor > 0)) return;
    redraw_with_factor(f, static_cast<float>(factor));
  } else if (mode == SunpouHenkouMode::TrueValue) {
    SunpouJissunSet(f);
  }
}

// A click while a dimension-value change is armed: the dimension under it gets the change.
StepFlow dimension_value_block(Form1& f, MouseDownPress& p) {
  Sunpou2Kesu(f);
  SunpouKrickSentak(f, p.X, p.Y);
  SunpouBairituSet(f);
  return StepFlow::kGoOn;
}

void dimension_value_frame_end(Form1& f) {
  JoutaiZenKakutei(f);
  SunpouBairituSet(f);
}

bool dimension_value_esc(Form1& f) {
  const double v = value_keys::number(f.Textx);
  if (v == 1) return false;
  // A factor of 0 or below was never applied (SunpouBairituSet refuses it): there is nothing to
  // undo, and the dimensions stay shown as they are.
  if (v > 0) redraw_with_factor(f, static_cast<float>(Divide(1.0, v)));
  end_change(f);
  return true;
}

void dimension_value_reset(Form1& f) {
  f.SunpouChiBairitu = 1.0f;
  f.SunpouHenkouMode = SunpouHenkouMode::None;
}

}  // namespace vn
