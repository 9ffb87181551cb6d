#include "app/menu.h"

#include <span>
#include <vector>

#include "state/form1.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/text.h"
#include "app/machine_menu.h"
#include "app/main_form_members.h"
#include "develop/bend_table_dialog.h"
#include "output/printing.h"
#include "output/moving_figure.h"
#include "solid/solid_menu.h"
#include "files/parts_library.h"
#include "select/colour_commands.h"
#include "nc/nc_program.h"
#include "annotate/symbol_weld.h"
#include "annotate/drawing_frame.h"
#include "bom/bill_of_materials.h"
#include "bom/table_editor.h"
#include "catalog/standard_parts.h"
#include "app/help.h"
#include "interaction/settings.h"
#include "annotate/commands/dimension_value.h"
#include "catalog/piping_menu.h"
#include "develop/composition_menu.h"
#include "edit/commands/clipboard.h"
#include "edit/commands/files.h"
#include "edit/commands/attributes.h"
#include "edit/edit_tools.h"
#include "geometry/figure_menu.h"
#include "files/file_save.h"

namespace vn {

namespace {

const MainMenuRow kMenus[] = {
    {"mnufile", -1, Member<&MainFormControls::mnufile>(), "", "ファイル(&F)...", true, kNoHandler},
    {"mnuF", 0, Member<&MainFormControls::mnuF>(), "mnufile", "ファイルを開く(&O)...", true,
     OnClick(mnuF_Click)},
    {"mnuF", 1, Member<&MainFormControls::mnuF>(), "mnufile", "ファイル名を付けて保存(&H)...", true,
     OnClick(mnuF_Click)},
    {"mnuF", 2, Member<&MainFormControls::mnuF>(), "mnufile", "ファイルの上書き保存(&U)", true,
     OnClick(mnuF_Click)},
    {"mnuF", 3, Member<&MainFormControls::mnuF>(), "mnufile", "DWG⇔DXF変換(&C)...", true,
     OnClick(mnuF_Click)},
    {"mnuFileSep1", -1, Member<&MainFormControls::mnuFileSep1>(), "mnufile", "-", true, kNoHandler},
    {"mnuPrinterWaku", -1, Member<&MainFormControls::mnuPrinterWaku>(), "mnufile", "印刷範囲描画",
     true, OnClick(mnuPrinterWaku_Click)},
    {"mnuPrinterWakuJ", -1, Member<&MainFormControls::mnuPrinterWakuJ>(), "mnufile",
     "実長印刷範囲描画", true, OnClick(mnuPrinterWakuJ_Click)},
    {"mnuHiduke", -1, Member<&MainFormControls::mnuHiduke>(), "mnufile", "日付印刷", true,
     kNoHandler},
    {"mnuHidukeOn", -1, Member<&MainFormControls::mnuHidukeOn>(), "mnuHiduke", "日付印刷する", true,
     OnClick(mnuHidukeOn_Click)},
    {"mnuHidukeoff", -1, Member<&MainFormControls::mnuHidukeoff>(), "mnuHiduke", "日付印刷しない",
     true, OnClick(mnuHidukeoff_Click)},
    {"mnuFileSep2", -1, Member<&MainFormControls::mnuFileSep2>(), "mnufile", "-", true, kNoHandler},
    {"mnuExit", -1, Member<&MainFormControls::mnuExit>(), "mnufile", "終了(&X)", true,
     OnClick(mnuExit_Click)},
    {"mnuHensyu", -1, Member<&MainFormControls::mnuHensyu>(), "", "編集(&E)", true, kNoHandler},
    {"mnuCC", -1, Member<&MainFormControls::mnuCC>(), "mnuHensyu", "画像コピー", true,
     OnClick(mnuCC_Click)},
    {"mnuSirokuro", -1, Member<&MainFormControls::mnuSirokuro>(), "mnuHensyu", "白黒画像コピー",
     true, OnClick(mnuSirokuro_Click)},
    {"mnuHensyuSep", -1, Member<&MainFormControls::mnuHensyuSep>(), "mnuHensyu", "-", true,
     kNoHandler},
    {"mnuCut", -1, Member<&MainFormControls::mnuCut>(), "mnuHensyu", "図形切取(&N)", true,
     OnClick(mnuCut_Click)},
    {"mnuZcopy", -1, Member<&MainFormControls::mnuZcopy>(), "mnuHensyu", "図形コピー(&C)", true,
     OnClick(mnuZcopy_Click)},
    {"mnuHarituke", -1, Member<&MainFormControls::mnuHarituke>(), "mnuHensyu", "図形貼り付け(&P)",
     true, OnClick(mnuHarituke_Click)},
    {"mnutext", 0, Member<&MainFormControls::mnutext>(), "mnuHensyu", "-", true,
     OnClick(mnutext_Click)},
    {"mnutext", 1, Member<&MainFormControls::mnutext>(), "mnuHensyu", "テキスト", true,
     OnClick(mnutext_Click)},
    {"mnutext", 2, Member<&MainFormControls::mnutext>(), "mnuHensyu", "文字外形", true,
     OnClick(mnutext_Click)},
    {"mnutext", 3, Member<&MainFormControls::mnutext>(), "mnuHensyu", "矢印文字", true,
     OnClick(mnutext_Click)},
    {"mnuZukei", -1, Member<&MainFormControls::mnuZukei>(), "", "図形作図", true, kNoHandler},
    {"mnuZu", 0, Member<&MainFormControls::mnuZu>(), "mnuZukei", "角溝カット", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 1, Member<&MainFormControls::mnuZu>(), "mnuZukei", "V溝カット", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 2, Member<&MainFormControls::mnuZu>(), "mnuZukei", "U溝カット", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 3, Member<&MainFormControls::mnuZu>(), "mnuZukei", "-", true, OnClick(mnuZu_Click)},
    {"mnuZu", 4, Member<&MainFormControls::mnuZu>(), "mnuZukei", "図形を四角で囲む", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 5, Member<&MainFormControls::mnuZu>(), "mnuZukei", "ハッチング", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 6, Member<&MainFormControls::mnuZu>(), "mnuZukei", "円内接正多角形", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 7, Member<&MainFormControls::mnuZu>(), "mnuZukei", "円外接正多角形", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 8, Member<&MainFormControls::mnuZu>(), "mnuZukei", "不描画四角形", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 9, Member<&MainFormControls::mnuZu>(), "mnuZukei", "海老管", true,
     OnClick(mnuZu_Click)},
    {"mnuZu", 10, Member<&MainFormControls::mnuZu>(), "mnuZukei", "線連結", true,
     OnClick(mnuZu_Click)},
    {"mnuBuhin", -1, Member<&MainFormControls::mnuBuhin>(), "", "部品", true, kNoHandler},
    {"mnutouroku", -1, Member<&MainFormControls::mnutouroku>(), "mnuBuhin", "部品登録...", true,
     OnClick(mnutouroku_Click)},
    {"mnuyobidashi", -1, Member<&MainFormControls::mnuyobidashi>(), "mnuBuhin", "部品呼び出し...",
     true, OnClick(mnuyobidashi_Click)},
    {"mnuSettei", -1, Member<&MainFormControls::mnuSettei>(), "", "設定(&S)", true, kNoHandler},
    {"mnuGmenIro", -1, Member<&MainFormControls::mnuGmenIro>(), "mnuSettei", "画面色（黒又は白）",
     true, OnClick(mnuGmenIro_Click)},
    {"mnuR", -1, Member<&MainFormControls::mnuR>(), "mnuSettei", "レーザ選択", true, kNoHandler},
    {"mnuMitubisi", -1, Member<&MainFormControls::mnuMitubisi>(), "mnuR", "　　三菱", true,
     OnClick(mnuMitubisi_Click)},
    {"mnuHV2", -1, Member<&MainFormControls::mnuHV2>(), "mnuR", "　　三菱(HV2-R)", true,
     OnClick(mnuHV2_Click)},
    {"mnu40CFL", -1, Member<&MainFormControls::mnu40CFL>(), "mnuR", "　　三菱(40CF反時計回り)",
     true, OnClick(mnu40CFL_Click)},
    {"mnuHVP", -1, Member<&MainFormControls::mnuHVP>(), "mnuR", "　　三菱(HVP35CX)", true,
     OnClick(mnuHVP_Click)},
    {"mnuHVPR", -1, Member<&MainFormControls::mnuHVPR>(), "mnuR", "　　三菱(HVP35CX)時計回り", true,
     OnClick(mnuHVPR_Click)},
    {"mnuSibuya3530", -1, Member<&MainFormControls::mnuSibuya3530>(), "mnuR", "　　渋谷SPL3530C",
     true, kNoHandler},
    {"mnuSibuyaHantokei", -1, Member<&MainFormControls::mnuSibuyaHantokei>(), "mnuSibuya3530",
     "反時計回り", true, OnClick(mnuSibuyaHantokei_Click)},
    {"mnuSibuyaTokei", -1, Member<&MainFormControls::mnuSibuyaTokei>(), "mnuSibuya3530", "時計周り",
     true, OnClick(mnuSibuyaTokei_Click)},
    {"mnuKomatu", -1, Member<&MainFormControls::mnuKomatu>(), "mnuR", "　こまつTFP3051反時計", true,
     kNoHandler},
    {"mnuKomatuSubari", -1, Member<&MainFormControls::mnuKomatuSubari>(), "mnuKomatu", "サブ有り",
     true, OnClick(mnuKomatuSubari_Click)},
    {"mnuKomatuSubNasi", -1, Member<&MainFormControls::mnuKomatuSubNasi>(), "mnuKomatu", "サブなし",
     true, OnClick(mnuKomatuSubNasi_Click)},
    {"mnuKomatuTokeisabunasi", -1, Member<&MainFormControls::mnuKomatuTokeisabunasi>(), "mnuR",
     "　コマツ時計回りサブ無", true, OnClick(mnuKomatuTokeisabunasi_Click)},
    {"mnuKomatuTokeiSubari", -1, Member<&MainFormControls::mnuKomatuTokeiSubari>(), "mnuR",
     "　コマツ時計回りサブ有", true, OnClick(mnuKomatuTokeiSubari_Click)},
    {"mnuNC", -1, Member<&MainFormControls::mnuNC>(), "mnuSettei", "NC条件設定...", true,
     OnClick(mnuNC_Click)},
    {"mnuSetteiSep1", -1, Member<&MainFormControls::mnuSetteiSep1>(), "mnuSettei", "-", true,
     kNoHandler},
    {"mnuWell", -1, Member<&MainFormControls::mnuWell>(), "mnuSettei", "溶接記号(&W)...", true,
     OnClick(mnuWell_Click)},
    {"mnuDouble", -1, Member<&MainFormControls::mnuDouble>(), "mnuSettei", "多重線除去", true,
     OnClick(mnuDouble_Click)},
    {"mnuSunBai", -1, Member<&MainFormControls::mnuSunBai>(), "mnuSettei", "寸法値変更(&B)", true,
     OnClick(mnuSunBai_Click)},
    {"mnuJisun", -1, Member<&MainFormControls::mnuJisun>(), "mnuSettei", "実寸法値に変更(&J)", true,
     OnClick(mnuJisun_Click)},
    {"mnuSetteiSep2", -1, Member<&MainFormControls::mnuSetteiSep2>(), "mnuSettei", "-", true,
     kNoHandler},
    {"mnuFont", -1, Member<&MainFormControls::mnuFont>(), "mnuSettei", "フォント(&F),,,", true,
     OnClick(mnuFont_Click)},
    {"mnuPrinter", -1, Member<&MainFormControls::mnuPrinter>(), "mnuSettei", "プリンター(&P)...",
     true, OnClick(mnuPrinter_Click)},
    {"mnuMaisu", -1, Member<&MainFormControls::mnuMaisu>(), "mnuSettei", "印刷枚数指定", true,
     OnClick(mnuMaisu_Click)},
    {"mnuSonota", -1, Member<&MainFormControls::mnuSonota>(), "", "その他機能", true, kNoHandler},
    {"mnuGOUSEIGo", -1, Member<&MainFormControls::mnuGOUSEIGo>(), "mnuSonota", "図形合成", true,
     OnClick(mnuGOUSEIGo_Click)},
    {"mnuGouseiSet", -1, Member<&MainFormControls::mnuGouseiSet>(), "mnuSonota", "図形合成設定",
     true, OnClick(mnuGouseiSet_Click)},
    {"mnuzaiH", -1, Member<&MainFormControls::mnuzaiH>(), "mnuSonota", "材料表作成", true,
     OnClick(mnuzaiH_Click)},
    {"mnuTable", -1, Member<&MainFormControls::mnuTable>(), "mnuSonota", "簡易表(&T)...", true,
     OnClick(mnuTable_Click)},
    {"mnuWaku", -1, Member<&MainFormControls::mnuWaku>(), "mnuSonota", "図面枠作成...", true,
     OnClick(mnuWaku_Click)},
    {"mnuCheckD", -1, Member<&MainFormControls::mnuCheckD>(), "mnuSonota", "同一図形チェック", true,
     OnClick(mnuCheckD_Click)},
    {"mnuHaikan", -1, Member<&MainFormControls::mnuHaikan>(), "mnuSonota", "配管OFF", true,
     OnClick(mnuHaikan_Click)},
    {"mnuMoveOnOFF", -1, Member<&MainFormControls::mnuMoveOnOFF>(), "mnuSonota", "MoveOFF", true,
     OnClick(mnuMoveOnOFF_Click)},
    {"mnuBmptoAvi", -1, Member<&MainFormControls::mnuBmptoAvi>(), "mnuSonota", "連番bmpからAVI作成",
     true, OnClick(mnuBmptoAvi_Click)},
    {"mnuKouzai", -1, Member<&MainFormControls::mnuKouzai>(), "", "工業材料(&K)", true, kNoHandler},
    {"mnuzai", 0, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "等辺山形鋼...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 1, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "不等辺山形鋼...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 2, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "みぞ形鋼...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 3, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "鋼管...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 4, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "H形鋼...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 5, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "Ｉ ビーム...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 6, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "JISレール...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 7, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "エルボ...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 8, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "六角ボルト...", true,
     OnClick(mnuzai_Click)},
    {"mnuzai", 9, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "鋼製管フランジ...", true,
     OnClick(mnuzai_Click)},
    {"mnu3DMenu", -1, Member<&MainFormControls::mnu3DMenu>(), "", "3D(&D)", true, kNoHandler},
    {"mnu3D", 0, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "切断(&C)", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 1, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "3D回転", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 2, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "色分け表示(&I)...", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 3, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "見取り図表示", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 4, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "3D属性表示", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 5, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体距離", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 6, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体曲面", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 7, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "-", true, OnClick(mnu3D_Click)},
    {"mnu3D", 8, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体点全消去", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 9, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体図形全消去", true,
     OnClick(mnu3D_Click)},
    {"mnu3D", 10, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "回転体の球を展開球に変換", true,
     OnClick(mnu3D_Click)},
    {"mnuhelp", -1, Member<&MainFormControls::mnuhelp>(), "", "Help(&H)", true,
     OnClick(mnuhelp_Click)},
    {"mnuPopup", -1, Member<&MainFormControls::mnuPopup>(), "", "ポップアップ", false, kNoHandler},
    {"mnupop", 0, Member<&MainFormControls::mnupop>(), "mnuPopup", "画像コピー", true,
     OnClick(mnupop_Click)},
    {"mnupop", 1, Member<&MainFormControls::mnupop>(), "mnuPopup", "白黒画像コピー", true,
     OnClick(mnupop_Click)},
    {"mnupop", 2, Member<&MainFormControls::mnupop>(), "mnuPopup", "-", true,
     OnClick(mnupop_Click)},
    {"mnupop", 3, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形切り取り", true,
     OnClick(mnupop_Click)},
    {"mnupop", 4, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形コピー", true,
     OnClick(mnupop_Click)},
    {"mnupop", 5, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形貼り付け", true,
     OnClick(mnupop_Click)},
};

}  // namespace

void mnuExit_Click(Form1& f) { f.form.RequestClose(0); }

std::span<const MainMenuRow> MainMenuRows() { return kMenus; }

std::span<const MainMenuDesign> MainMenuDesigns() {
  static const std::vector<MainMenuDesign> designs = [] {
    std::vector<MainMenuDesign> d;
    for (const MainMenuRow& r : kMenus)
      d.push_back({r.name, r.index, r.parent, r.caption, r.visible});
    return d;
  }();
  return designs;
}

void mnutext_Click(Form1& f, int index) {
  switch (index) {
    case 1: OptTEXT_GotFocus(f); break;
    case 2: OptMoji_GotFocus(f); break;
    case 3: OptYajirushi_GotFocus(f); break;
    default: break;  // item 0 is a separator
  }
}

}  // namespace vn
