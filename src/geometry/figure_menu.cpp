#include "geometry/figure_menu.h"

#include "interaction/arming_steps.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"

namespace vn {

namespace {

void prompt(Form1& f, const char* text) {
  if (f.Text1) f.Text1->SetText(text);
}

}  // namespace

void MizoShijiHyouji(Form1& f) {
  HyoujiXYR(f);
  if (f.lblx) f.lblx->SetCaption("距離");
  if (f.lbly) f.lbly->SetCaption("　幅");
  if (f.lblr) f.lblr->SetCaption("深さ");
  Text1Haba30(f);
  prompt(f,
         "角溝を付けたい線を左マウスでクリックして、溝が付く方を中マウスでクリックせよ、線端と溝中"
         "心の距離と幅と深さを打ち込んで[Enter]か右マウスをクリックせよ。");
}

void TakakukeiShijiHyouji(Form1& f) {
  FocusOn(f, f.Optclear);
  HyoujiXY(f);
  if (f.lblx) f.lblx->SetCaption("円半径");
  if (f.lbly) f.lbly->SetCaption("角  数");
  Text1Haba30(f);
  prompt(f, "画面を左・中マウスでクリックして、半径を打ち込んで角数を打て。");
}

void mnuZu_Click(Form1& f, int index) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    FocusOn(f, f.Optclear);  // no command option button stays pressed
    switch (index) {
      case 0:
      case 1:
      case 2:
        f.KadoShurui = static_cast<std::int16_t>(KadoShurui::SquareGroove + index);
        MizoShijiHyouji(f);
        break;
      case 4:
        f.ZukeiShurui = ZukeiShurui::EncloseRectangle;
        prompt(f, "図形を左クリックすると、最小面積の二点鎖線の四角が現れる。");
        break;
      case 5:
        f.HachinguMode = 1;
        HyoujiXY(f);
        if (f.lblx) f.lblx->SetCaption("本数");
        SetBoxText(f.Textx, "50");
        if (f.lbly) f.lbly->SetCaption("傾き角度");
        SetBoxText(f.Texty, "45");
        Text1Haba30(f);
        prompt(f,
               "ループ図形をクリックして、八チングの幅寸法を打ち、[Enter]"
               "キー又は右マウスをクリックせよ｡");
        break;
      case 6:
      case 7:
        f.TakakukeiMode = index == 6 ? TakakukeiMode::Inscribed : TakakukeiMode::Circumscribed;
        TakakukeiShijiHyouji(f);
        break;
      case 8:
        f.ZukeiShurui = ZukeiShurui::PlacedRectangle;
        HyoujiXYK(f);
        if (f.lblx) f.lblx->SetCaption("x長さ");
        if (f.lbly) f.lbly->SetCaption("y長さ");
        if (f.lblk) f.lblk->SetCaption(" 厚み");
        prompt(f, "四角形のx長さ,y長さ,厚みを打ち込んで、原点を左マウスでクリックせよ。");
        TextxSet(f);
        break;
      case 9:
        f.ZukeiShurui = ZukeiShurui::LobsterBack;
        Hyouji8(f.Textx, f.Texty, f.lblx, f.lbly, f.textk, f.Textx2, f.lblk, f.Lblx2);
        if (f.lblx) f.lblx->SetCaption("  分割数");
        if (f.lbly) f.lbly->SetCaption("  管外径");
        if (f.lblk) f.lblk->SetCaption("   板厚");
        if (f.Lblx2) f.Lblx2->SetCaption("海老管半径");
        prompt(f,
               "海老管分割数、管外径、板厚,"
               "海老管半径を打ち込んで、二つの枝管中心線をを左マウスでクリックせよ");
        TextxSet(f);
        break;
      case 10:
        f.ZukeiShurui = ZukeiShurui::LineJoin;
        ShowBox(f.Textx, f.lblx, "最小隙間");
        SetBoxText(f.Textx, "0.01");
        prompt(f, "最小隙間を打ち込んで、左マウスで線をクリックせよ。");
        TextxSet(f);
        break;
      default: break;  // 3 is the separator
    }
  });
}

}  // namespace vn
