#include "develop/composition_menu.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "model/view.h"
#include "select/pick_list_ops.h"

namespace vn {

void mnuGOUSEIGo_Click(Form1& f) {
  TrappedNoTag(f, [&] {
    start_menu_command(f);
    f.GouseiMode = GouseiMode::Compose;
    HyoujiXYR(f);
    f.lblx->SetCaption("板厚");
    f.lbly->SetCaption("面距離");
    f.lblr->SetCaption("曲角度");
    Text1Kakudai(f);
    f.Text1->SetText(
        "板厚と内から中立面までの距離と曲げ角度を打ち込め。\r\n"
        " 合成したい図形の外形線を左クリックせよ（結合したい点に近い方の線上）\r\n"
        "[Ctrl]キーで主図形は＋板厚寸法になる。　F10で立体図形表示");
    SetBoxText(f.Textx, FormatSingle(f.GouseiItaatu));
    SetBoxText(f.Texty, FormatSingle(f.GouseiKyori));
    if (f.GouseiMageKaku == 0) f.GouseiMageKaku = 90;
    SetBoxText(f.Textr, FormatGeneral(f.GouseiMageKaku));
    TextxSet(f);
    f.GouseiBlockKazu = 0;
    // Every block, the work block included, becomes the blank template again.
    for (int k = 0; k < kBlankBlock; ++k) f.Block3DTable[k] = f.Block3DTable[kBlankBlock];
  });
}

}  // namespace vn
