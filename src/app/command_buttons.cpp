#include "app/command_buttons.h"

#include <cmath>
#include <string>

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "edit/transform.h"
#include "nc/nc_path.h"
#include "interaction/value_boxes.h"
#include "base/color.h"
#include "base/numeric.h"
#include "geometry/candidate_circles.h"
#include "interaction/value_focus.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"

namespace vn {

namespace {

// Back colour of the selection-mode buttons while a pick-then-act command is armed.

void cap(Label* l, const char* caption) {
  if (l) l->SetCaption(caption);
}
void val(TextBox* t, const std::string& text) {
  if (t) t->SetText(text);
}
void shown(Control* c) {
  if (c) c->SetVisible(true);
}
void prompt(Form1& f, double width, const std::string& text) {
  Text1Haba(f, width);
  if (f.Text1) f.Text1->SetText(text);
}
// A box with its label, the label given its caption.
void box(TextBox* t, Label* l, const char* caption) {
  shown(t);
  shown(l);
  cap(l, caption);
}
void lbly2_black(Form1& f) {
  if (f.Lbly2) f.Lbly2->SetForeColor(kBlack);
}
void pick_then_act(Form1& f) {
  f.HaniSentak = 1;
  f.SentakMode = SentakMode::Add;
}
}  // namespace

// ---- Drawing commands

void OptH_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Horizontal;
  box(f.Texty, f.lbly, "y座標");
  prompt(f, 0.32,
         "左マウスで点を選ぶか、座標値をテキストに打て。任意の点は中央マウスクリックせよ。");
  TextySet(f);
}

void OptV_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Vertical;
  box(f.Textx, f.lblx, "x座標");
  prompt(f, 0.32,
         "左マウスで点を選ぶか、座標値をテキストで打て。任意の点は中央マウスクリックせよ。");
  TextxSet(f);
}

void OptK_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::AngleLine;
  f.KakudoSenKijunFlag = 0;
  f.KijunSenFlag = 0;  // a new angle line measures from the horizontal until a line is picked
  HyoujiXYK(f);
  shown(f.Textx2);
  shown(f.Lblx2);
  cap(f.lblx, "x座標");
  cap(f.lbly, "y座標");
  cap(f.lblk, "角度");
  cap(f.Lblx2, "長さ");
  val(f.Textx2, "500");
  prompt(f, 0.22,
         "左、中マウスで点をクリックするか、座標値をキーボードで打て。作図前にF5を押すと終点が始点"
         "になる。 ");
  TextxSet(f);
}

void Optsen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Line;
  box(f.Textx, f.lblx, "x座標");
  box(f.Texty, f.lbly, "y座標");
  box(f.Textx2, f.Lblx2, "x2座標");
  box(f.Texty2, f.Lbly2, "y2座標");
  lbly2_black(f);
  prompt(f, 0.22, "左、中マウスで点をクリックするか、座標値をキーボードで打て。");
  TextxSet(f);
}

void Opten_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Circle;
  HyoujiXYR(f);
  cap(f.lblr, "半径");
  cap(f.lblx, "x座標");
  cap(f.lbly, "y座標");
  prompt(f, 0.22, "中心点か,接線か、円周点をクリックせよ。");
  TextxSet(f);
}

void Optsenbun_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Segment;
  HyoujiXYXY2(f);
  cap(f.lblx, "x座標");
  cap(f.lbly, "y座標");
  cap(f.Lblx2, "x距離");
  cap(f.Lbly2, "y距離");
  lbly2_black(f);
  prompt(f, 0.22, "左、中マウスで点をクリックするか、座標値をキーボードで打て。");
  TextxSet(f);
}

void Optenko_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Arc;
  HyoujiXYR(f);
  cap(f.lblr, "半径");
  cap(f.lblx, "x座標");
  cap(f.lbly, "y座標");
  prompt(f, 0.32,
         "円周点を３個クリックせよ。又は、左クリックで中心線を選択して、半径を打ち込んで、[Enter]"
         "を押した後、通過する二つの任意点を中マウスでクリックせよ。");
}

void Optdaen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Ellipse;
  HyoujiXYXY2(f);
  shown(f.textk);
  shown(f.lblk);
  shown(f.Textbun);
  shown(f.lblxx);
  cap(f.lblx, "中心x");
  cap(f.lbly, "中心y");
  cap(f.Lblx2, "長軸長さ");
  cap(f.Lbly2, "短軸長さ");
  lbly2_black(f);
  cap(f.lblk, "長軸傾き");
  val(f.Textbun, "48");
  prompt(f, 0.125,
         "中心点を選ベ。そして、ｘ軸とｙ軸の楕円交点を左マウスクリックか、テキストに長さを打て。");
  TextxSet(f);
}

void Optten_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Point;
  box(f.Textx, f.lblx, "x座標");
  box(f.Texty, f.lbly, "y座標");
  prompt(f, 0.32,
         "左マウスで点を選ぶか、座標値をテキストに打て。任意の点は中央マウスクリックせよ。");
  TextxSet(f);
}

void OptTenbunkatu_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::PointDivide;
  shown(f.Textbun);
  shown(f.lblxx);
  prompt(f, 0.125, "線、円を選択して分割数を打て");
  TextbunSet(f);
}

void Optheikou_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Parallel;
  box(f.Textx, f.lblx, "x座標");
  box(f.Texty, f.lbly, "y座標");
  prompt(f, 0.22, "平行線を選んだ後、マウスで点か円を選べ");
  TextxSet(f);
}

void Optsuisen_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Perpendicular;
  box(f.Textx, f.lblx, "x座標");
  box(f.Texty, f.lbly, "y座標");
  prompt(f, 0.22, "垂直線を選んだ後、マウスで点か円を選べ");
  TextxSet(f);
}

void Optshikaku_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Rectangle;
  HyoujiXYXY2(f);
  cap(f.lblx, "x座標");
  val(f.Textx, "0");
  cap(f.lbly, "y座標");
  val(f.Texty, "0");
  cap(f.Lblx2, "xの長さ");
  cap(f.Lbly2, "yの長さ");
  lbly2_black(f);
  prompt(f, 0.22,
         "テキストに始点の座標を打つか、マウスで始点をクリックせよ。 "
         "F5を押したら始点が四角形の中心となる。再度押すと解消する。(F12はクリック線に平行な四角)");
  TextxSet(f);
}

void Optnagaana_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Slot;
  HyoujiXYXY2(f);
  cap(f.lblx, "x座標");
  val(f.Textx, "0");
  cap(f.lbly, "y座標");
  val(f.Texty, "0");
  cap(f.Lblx2, "x長さ");
  cap(f.Lbly2, "y長さ");
  lbly2_black(f);
  prompt(f, 0.22, "マウスで長穴の中心点をクリックするか、テキストボックスに座標を打て");
  TextxSet(f);
}

void Optpoli_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Spline;
  f.TsukatenKazu = 0;
  box(f.Textx, f.lblx, "種類");
  val(f.Textx, "1");
  prompt(f, 0.3,
         "1-通過sp  2-ベーゼ曲線  3-制御sp  4-y1価通過sp  5-y1価ラグランジュ補間\r\n"
         "マウスで三点以上クリックして[Enter]キー又は右マウスを押せ。");
  TextxSet(f);
}

void Optfrangi_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Flange;
  HyoujiXYK(f);
  shown(f.Textx2);
  shown(f.Lblx2);
  cap(f.lblx, "穴直径");
  cap(f.lbly, "穴の数");
  cap(f.lblk, " 始角度");
  cap(f.Lblx2, "  PCD");
  prompt(f, 0.22, "左、中マウスで中心点をクリックしてからキーボードでテキストに値を打て。 ");
}

void Optkoushi_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZukeiShurui = ZukeiShurui::Grid;
  f.IdouMode = IdouMode::RotateCopy;
  pick_then_act(f);
  if (f.cmdHani) f.cmdHani->SetBackColor(kArmedButtonColour);
  HyoujiXYK(f);
  shown(f.Textx2);
  shown(f.Lblx2);
  shown(f.Texty2);
  shown(f.Lbly2);
  cap(f.lblx, "x数");
  cap(f.lbly, "xピッチ");
  cap(f.lblk, "傾き");
  cap(f.Lblx2, "y数");
  cap(f.Lbly2, "yピッチ");
  lbly2_black(f);
  prompt(f, 0.22, "左マウス、又は中マウスで枠を作り図形を選択して右マウスで決定せよ。 ");
}

void OptBitMap_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.TenRenketuMode = true;
  HyoujiXYK(f);
  cap(f.lblx, "点処理");
  cap(f.lbly, "線 形");
  cap(f.lblk, "点間隔");
  prompt(f, 0.32,
         "点処理:  0-角有り  1-線の中点     2-角と線中\r\n"
         "線形  :   1-直線    2-ポリゴン曲線 \r\n"
         "点間隔:    つなぐ事の出来る最大間隔。");
  TextxSet(f);
}

// ---- NC and measuring

void NcSetteiHyouji(Form1& f) {
  zukeibackcolorreset(f);
  NcPathClear(f);
  SaigaCls(f);
  HyoujiXYR(f);
  cap(f.lblx, "Mジョイント");
  cap(f.lbly, "切込長");
  cap(f.lblr, "NC番号");
  val(f.Textx, "0");
  val(f.Textr, "1000");
  shown(f.TextMoji);
  TextMojiHaba(f, 0.1);
  val(f.TextMoji, "");
  const bool komatsu = f.NcKishu == 3 || f.NcKishu == 4 || f.NcKishu == 7 || f.NcKishu == 8;
  val(f.Texty, komatsu ? "8" : "3");
  Text1Kakudai(f);
  if (f.Text1) {
    f.Text1->SetText(
        " 外形は黄,ケガキは紫,内形は緑,外形円は水色で描く事。(MJは点線)"
        " MJの長さを打ち、切り込み長さを打つ。自動はEnterキー、外は図形を左マウス。"
        " NC番号で[Enter]"
        "キーを押すと保存。F5でm99を文字textに書くとM30がM99に変わる。点線の緑色円は加工データ無し"
        "。");
  }
  TextxSet(f);
}

void NcButton_GotFocus(Form1& f, int mode) {
  NcSetteiHyouji(f);
  f.NcMode = static_cast<std::uint8_t>(mode);
}

}  // namespace vn
