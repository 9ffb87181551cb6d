#include "app/command_buttons.h"

#include <cmath>
#include <string>

#include "interaction/command_reset.h"
#include "state/dialect.h"
#include "state/form1.h"
#include "interaction/box_arming.h"
#include "edit/transform.h"
#include "nc/nc_path.h"
#include "interaction/value_boxes.h"
#include "base/color.h"
#include "base/numeric.h"
#include "select/candidate_circles.h"
#include "interaction/value_focus.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"

namespace vn {

// ---- NC and measuring

void NcSetteiHyouji(Form1& f) {
  zukeibackcolorreset(f);
  NcPathClear(f);
  SaigaCls(f);
  const std::string lead(MachineRowOf(f.NcKishu).lead_in_text);
  ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "Mジョイント", "0"},
                {&Form1::Texty, &Form1::lbly, "切込長", lead.c_str()},
                {&Form1::Textr, &Form1::lblr, "NC番号", "1000"},
                {&Form1::TextMoji, nullptr, nullptr, ""}});
  TextMojiHaba(f, 0.1);
  Text1Kakudai(f);
  f.Text1->SetText(
      " 外形は黄,ケガキは紫,内形は緑,外形円は水色で描く事。(MJは点線)"
      " MJの長さを打ち、切り込み長さを打つ。自動はEnterキー、外は図形を左マウス。"
      " NC番号で[Enter]"
      "キーを押すと保存。F5でm99を文字textに書くとM30がM99に変わる。点線の緑色円は加工データ無し"
      "。");
  TextxSet(f);
}

void NcButton_GotFocus(Form1& f, int mode) {
  NcSetteiHyouji(f);
  f.NcMode = static_cast<std::uint8_t>(mode);
}

}  // namespace vn
