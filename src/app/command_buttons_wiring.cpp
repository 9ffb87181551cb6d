// Connects the command and option buttons of the main window to their arming handlers: each
// arms when it gets the focus, so a click and a Tab onto it do the same.
#include <functional>

#include "annotate/dimension_option_buttons.h"
#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/linear_dimension.h"
#include "annotate/commands/symbol.h"
#include "annotate/commands/text.h"
#include "app/command_buttons.h"
#include "edit/commands/attributes.h"
#include "edit/commands/transform.h"
#include "state/form1.h"
#include "output/printing.h"
#include "solid/solid_menu.h"
#include "files/parts_library.h"
#include "files/file_save.h"
#include "files/undo.h"
#include "model/zoom.h"

namespace vn {

namespace {

struct ButtonWiring {
  Control* button;
  const char* tool_tip;  // empty: the button keeps the tip it has
  std::function<void(Form1&)> arm;
};

}  // namespace

void mnutext_Click(Form1& f, int index) {
  switch (index) {
    case 1: OptTEXT_GotFocus(f); break;
    case 2: OptMoji_GotFocus(f); break;
    case 3: OptYajirushi_GotFocus(f); break;
    default: break;  // item 0 is a separator
  }
}

void WireCommandButtons(Form1& f) {
  auto sunpou = [](int kind) { return [kind](Form1& g) { SunpouButton_GotFocus(g, kind); }; };
  auto nc = [](int mode) { return [mode](Form1& g) { NcButton_GotFocus(g, mode); }; };
  const ButtonWiring wiring[] = {
      {f.OptH, "水平線を描く", OptH_GotFocus},
      {f.OptV, "垂直線を描く", OptV_GotFocus},
      {f.OptK, "水平からの角度を持った線を描く", OptK_GotFocus},
      {f.Optsen, "二点を結ぶ直線", Optsen_GotFocus},
      {f.Opten, "円を描く", Opten_GotFocus},
      {f.Optsenbun, "二点を結ぶ線分を描く", Optsenbun_GotFocus},
      {f.Optenko, "", Optenko_GotFocus},
      {f.Optdaen, "", Optdaen_GotFocus},
      {f.Optten, "点を描く", Optten_GotFocus},
      {f.OptTenbunkatu, "円、線に等分点を表示", OptTenbunkatu_GotFocus},
      {f.Optheikou, "平行線を描く", Optheikou_GotFocus},
      {f.Optsuisen, "垂線を描く", Optsuisen_GotFocus},
      {f.Optshikaku, "二点を角に持つ四角を描く", Optshikaku_GotFocus},
      {f.Optnagaana, "長穴の中心で長穴を描く", Optnagaana_GotFocus},
      {f.Optpoli, "ｎ個の点を結ぶスプライン曲線を描く", Optpoli_GotFocus},
      {f.Optfrangi, "円をフランジ状に配列", Optfrangi_GotFocus},
      {f.Optkoushi, "選択図形を格子状に配列。", Optkoushi_GotFocus},
      {f.Optcyusen, "円、四角に中心線を描く", Optcyusen_GotFocus},
      {f.OptBitMap, "BMP図形取り込み外形点のポリゴン曲線を描く。", OptBitMap_GotFocus},
      {f.OptKouten, "交点のみの点を選ぶ", OptKouten_GotFocus},
      {f.OptTanten, "端点のみ選ぶ", OptTanten_GotFocus},
      {f.Optencyu, "中点のみ選ぶ", Optencyu_GotFocus},
      {f.Optsessen, "接線のみ選ぶ", Optsessen_GotFocus},
      {f.OptT, "点のみ選ぶ", OptT_GotFocus},
      {f.OptNoten, "交点、端点、点、接線の順番に選ぶ", OptNoten_GotFocus},
      {f.OptKad, "", OptKad_GotFocus},
      {f.Optmaru, "", Optmaru_GotFocus},
      {f.Optmentori, "", Optmentori_GotFocus},
      {f.Optkakugiri, "", Optkakugiri_GotFocus},
      {f.Optshikarap, "", Optshikarap_GotFocus},
      {f.Optabu, "線、円からの絶対オフセットを描く", Optabu_GotFocus},
      {f.Optsoutai, "線、円からの相対オフセットを描く", Optsoutai_GotFocus},
      {f.Optryougawa, "線円からの両側にオフセット線、円を書く。", Optryougawa_GotFocus},
      {f.OptTencut, "任意の点で図形を切断する", OptTencut_GotFocus},
      {f.Optsencut, "交点で図形を切断する。", Optsencut_GotFocus},
      {f.Optsensyusei, "線を伸縮する。", Optsensyusei_GotFocus},
      {f.OptBubunsakujo, "線の部分を削除する", OptBubunsakujo_GotFocus},
      {f.Optstrech, "図形を伸縮する。", Optstrech_GotFocus},
      {f.Optheikouidou, "平行移動する", Optheikouidou_GotFocus},
      {f.Optkaitenidou, "回転移動する", Optkaitenidou_GotFocus},
      {f.Optmirroridou, "ミラー移動する", Optmirroridou_GotFocus},
      {f.Optdaisyouidou, "拡大縮小する", Optdaisyouidou_GotFocus},
      {f.Optheikoucopy, "平行コピーをする", Optheikoucopy_GotFocus},
      {f.Optkaitencopy, "回転コピーをする", Optkaitencopy_GotFocus},
      {f.Optmirrorcopy, "ミラーコピーをする", Optmirrorcopy_GotFocus},
      {f.Optdaisyoucopy, "拡大縮小コピーをする", Optdaisyoucopy_GotFocus},
      {f.Optcopykaiten, "任意の位置に移動回転コピーをする", Optcopykaiten_GotFocus},
      {f.Optgentenidou, "全図形を原点移動する", Optgentenidou_GotFocus},
      {f.Optidoukaiten, "任意の位置に移動回転をする", Optidoukaiten_GotFocus},
      {f.Optclear, "", Optclear_GotFocus},
      {f.Optsunhol, "水平寸法の表示", sunpou(1)},
      {f.OptSunVal, "垂直寸法表示", sunpou(2)},
      {f.Optsunpal, "線の距離又は２点間の距離", sunpou(3)},
      {f.Optsunark, "円弧の長さ表示", sunpou(4)},
      {f.Optsunang, "角度寸法表示", sunpou(5)},
      {f.Optsundai, "円の直径表示", sunpou(6)},
      {f.Optsunrad, "円の半径寸法表示", sunpou(7)},
      {f.OptSunhaba, "２線間の幅寸法", sunpou(8)},
      {f.OptTEXT, "テキスト文字を書く", OptTEXT_GotFocus},
      {f.OptMoji, "フォント文字の外形を円弧で表示", OptMoji_GotFocus},
      {f.OptYajirushi, "矢印付きの文字を描く", OptYajirushi_GotFocus},
      {f.OptKigou, "仕上げ記号の表示", OptKigou_GotFocus},
      {f.OptNc, "自動で三菱レーザＮｃ変換", nc(1)},
      {f.OptNcTedou, "手動によるNc変換", nc(2)},
      {f.OptNchanjidou, "外形線の四角で囲む部分だけ自動Ｎｃ変換", nc(3)},
      {f.Optzokusei, "線、円の寸法をテキストに表示", Optzokusei_GotFocus},
      {f.OptMenseki, "ループ図形の面積を求める", OptMenseki_GotFocus},
      {f.Opttenkai, "展開図形を作成", Opttenkai_GotFocus},
      {f.OptPatern, "パターン図形のＮｃ変換", OptPatern_GotFocus},
      {f.Cmd3d, "", Cmd3d_GotFocus},
      {f.CmdBlock, "", CmdBlock_GotFocus},
      {f.CmdBlockTen, "", CmdBlockTen_GotFocus},
      {f.OptPrint, "", OptPrint_GotFocus},
      {f.CmdNest, "", CmdNest_GotFocus},
      {f.CmdIMT, "第三角投影図の立体表示と展開", CmdIMT_GotFocus},
      {f.Commandjibairitu, "", Commandjibairitu_GotFocus},
      {f.Commandsunlenzoku, "", Commandsunlenzoku_GotFocus},
      {f.Opt3dHeikouI, "3Dの平行移動", Opt3dHeikouI_GotFocus},
      {f.Opt3dHeikouC, "3Dの平行コピー", Opt3dHeikouC_GotFocus},
      {f.Opt3dKaitenI, "3Dの回転", Opt3dKaitenI_GotFocus},
      {f.Opt3dKaitenC, "3Dの回転コピー", Opt3dKaitenC_GotFocus},
      {f.Opt3DMirror, "ミラー移動", Opt3DMirror_GotFocus},
      {f.Opt3DMirrorC, "ミラーコピー", Opt3DMirrorC_GotFocus},
      {f.Opt3DKakudai, "拡大縮小", Opt3DKakudai_GotFocus},
      {f.Opt3DKakudaiC, "拡大縮小コピー", Opt3DKakudaiC_GotFocus},
      {f.Opt3Dmaru, "3Dの角を丸にする", Opt3Dmaru_GotFocus},
      {f.Opt3DAna, "パイプの穴を開ける。", Opt3DAna_GotFocus},
      {f.Opt3Dkakugiri, "板の厚みを変更する。", Opt3Dkakugiri_GotFocus},
      {f.Opt3Dmen, "立体図形の長さを他の立体図形の位置まで変更する。", Opt3Dmen_GotFocus},
      {f.Opt3Ddock, "２つのパイプ形を連結する", Opt3Ddock_GotFocus},
      {f.Opt3Dhenkei, "立体図形の展開", Opt3Dhenkei_GotFocus},
      {f.Opt3dHyouji, "三次元の表示", Opt3dHyouji_GotFocus},
      {f.Opt3dDanmen, "板厚の無い面で立体を切る", Opt3dDanmen_GotFocus},
      {f.Opt3DIK, "移動回転", Opt3DIK_GotFocus},
      {f.Opt3DM, "三点で球を作成。", Opt3DM_GotFocus},
      {f.Optprintblack, "", Optprintblack_GotFocus},
  };
  for (const ButtonWiring& w : wiring) {
    if (w.button == nullptr) continue;
    if (*w.tool_tip) w.button->SetToolTipText(w.tool_tip);
    auto arm = w.arm;
    w.button->GotFocus = [&f, arm] { arm(f); };
  }
  // The undo steps and the overwrite save act on a click, not on the focus.
  if (f.Optback) f.Optback->Click = [&f] { Optback_Click(f); };
  if (f.Optgo) f.Optgo->Click = [&f] { Optgo_Click(f); };
  if (f.CmdUwagaki) f.CmdUwagaki->Click = [&f] { UwagakiHozon(f); };
}

}  // namespace vn
