#include "app/command_buttons.h"

#include <cmath>
#include <string>

#include "interaction/command_reset.h"
#include "state/form1.h"
#include "app/reset_pending.h"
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
void pick_then_act(Form1& f) {
  f.HaniSentak = 1;
  f.SentakMode = SentakMode::Add;
}
void sentak_colours(Form1& f) {
  if (f.cmdHani) f.cmdHani->SetBackColor(kArmedButtonColour);
  if (f.cmdTuika) f.cmdTuika->SetBackColor(kArmedButtonColour);
}
std::string whole(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void KrickShuruiSet(Form1& f, int kind) {
  if (f.Picmain) f.form.SetFocus(*f.Picmain);
  f.KrickShurui = static_cast<std::int16_t>(kind);
  SetsuEnKouhoKettei(f);
}

// ---- Corners, offsets, trims

void OptKad_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KadoShurui = KadoShurui::Corner;
  prompt(f, 0.22, "線又は円を選択");
}

void Optmaru_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KadoShurui = KadoShurui::Round;
  box(f.Textr, f.lblr, "半径");
  prompt(f, 0.32,
         "テキストｒに半径打ち込んで線や円を選択せよ。ループ図形を選択するには[Ctrl]"
         "キーを押したまま,線をマウス左クリックせよ。");
  TextrSet(f);
}

void Optmentori_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KadoShurui = KadoShurui::Chamfer;
  HyoujiXY(f);
  cap(f.lblx, "x長さ");
  cap(f.lbly, "y長さ");
  prompt(f, 0.32,
         "テキストに面取り長さｘとｙを打ち込んで、線又は円を選択せよ。\r\n"
         "　初めにクリックした線（円）がｘの角長さとなる。");
  TextxSet(f);
}

void Optkakugiri_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KadoShurui = KadoShurui::Notch;
  HyoujiXY(f);
  cap(f.lblx, "x長さ");
  cap(f.lbly, "y長さ");
  prompt(f, 0.32,
         "テキストｘ、ｙに数字を打ち込んで,交差する線を選べ。最初にクリックした線がｘ座標値である");
  TextxSet(f);
}

void Optshikarap_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KadoShurui = KadoShurui::LapCorner;
  shown(f.Textr);
  shown(f.lblr);
  prompt(f, 0.32, "テキストｒに半径打ち込んで線や円を選択せよ。　－の値は反対の円弧。");
  TextrSet(f);
}

void Optabu_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.OffsetShurui = OffsetShurui::Absolute;
  shown(f.Texty);
  shown(f.Lblofsetx);
  prompt(f, 0.3,
         "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。\r\n"
         "連続した図形のオフセットは、[Ctrl]キーを押してから図形を選択する。");
}

void Optsoutai_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.OffsetShurui = OffsetShurui::Relative;
  shown(f.Textx);
  shown(f.Lblofsetx);
  val(f.Textx, "1");
  shown(f.Texty);
  shown(f.Lblkaisu);
  prompt(f, 0.3,
         "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。");
}

void Optryougawa_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.OffsetShurui = OffsetShurui::BothSides;
  shown(f.Texty);
  shown(f.Lblofsetx);
  Text1Haba30(f);
  if (f.Text1)
    f.Text1->SetText(
        "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。");
}

void OptTencut_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SyuseiShurui = SyuseiShurui::Cut;
  prompt(f, 0.32, "カットする線又は円を左マウスでクリックせよ。");
}

void Optsencut_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SyuseiShurui = SyuseiShurui::BreakAtCrossing;
  f.HaniSentak = 1;
  prompt(f, 0.32,
         "カットする図形を左マウスで選択するか、中マウスで白線を表示して交差する線を選択せよ。（円"
         "は左マウスで選択するのみ）");
}

void Optsensyusei_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SyuseiShurui = SyuseiShurui::LineLength;
  f.HaniSentak = 1;
  box(f.Textx, f.lblx, "修正長");
  prompt(f, 0.32,
         "長さを変えたい線、円を左マウスでクリックするか、枠で囲め、任意の位置を中マウスでクリック"
         "するか、交差する線又は円を左マウスでクリックせよ\r\n"
         "修正長さ又は修正角度を打て");
  TextxSet(f);
}

void OptBubunsakujo_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SyuseiShurui = SyuseiShurui::PartialDelete;
  f.HaniSentak = 1;
  prompt(f, 0.32,
         "線又は円の切り取りたい部分を左マウスでクリックするか、中マウスで白線を交差させよ。");
}

void Optstrech_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SyuseiShurui = SyuseiShurui::Stretch;
  f.HaniSentak = 1;
  box(f.Textx, f.lblx, "x移動量");
  box(f.Texty, f.lbly, "y移動量");
  prompt(f, 0.32,
         "ストレッチしたい図の部分を中央マウスを用いて枠で囲み選択せよ。そしてテキストに移動量を打"
         "て。");
}

// ---- Transforms

namespace {

void transform_arm(Form1& f, std::uint8_t mode, bool colours = true) {
  zukeibackcolorreset(f);
  f.IdouMode = mode;
  pick_then_act(f);
  if (colours) sentak_colours(f);
}

constexpr const char* kWakuSentak =
    "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。";

}  // namespace

void Optheikouidou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::Move);
  HyoujiXY(f);
  cap(f.lblx, "X移動量");
  val(f.Textx, "0");
  cap(f.lbly, "Y移動量");
  val(f.Texty, "0");
  prompt(
      f, 0.32,
      "図形を白枠選択か、クリックする。そして、決定(Enterキー又はマウス右クリック)"
      "せよ。y座標エンターキーの前に、[F5]"
      "を押して左マウスで移動点をクリックすると、移動点からｘ座標値、ｙ座標値に基準点が移動する。");
}

void Optkaitenidou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::RotateMove);
  HyoujiXYK(f);
  cap(f.lblx, "中心ｘ");
  cap(f.lbly, "中心y");
  cap(f.lblk, "回転角");
  val(f.textk, "30");
  prompt(f, 0.22,
         "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。  "
         "[Ctrl]キーを押した状態で線を左クリックすると水平。[Shift]キーでは垂直になる。");
}

void Optmirroridou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::MirrorMove);
  prompt(f, 0.22, kWakuSentak);
}

void Optdaisyouidou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::ScaleMove);
  HyoujiXYK(f);
  cap(f.lblx, "x倍率");
  cap(f.lbly, "y倍率");
  cap(f.lblk, "寸倍率");
  prompt(f, 0.32,
         "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。カーソルの"
         "位置が中心位置である｡ \r\n"
         "寸法の値を其のままにしたい場合は、寸法倍率を1とする事。");
}

void Optheikoucopy_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::Copy);
  HyoujiXY(f);
  shown(f.Textx2);
  shown(f.Lblx2);
  cap(f.lblx, "X移動量");
  val(f.Textx, "0");
  cap(f.lbly, "Y移動量");
  val(f.Texty, "0");
  cap(f.Lblx2, "コピー数");
  val(f.Textx2, "1");
  prompt(f, 0.22,
         "図形を枠か左クリックで選択してEnterキー又はマウス右クリックせよ。[Ctrl]"
         "を押してコピー数を表示して、右マウスクリックすると寸法も移動する。");
}

void Optkaitencopy_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::RotateCopy);
  HyoujiXYK(f);
  shown(f.Textx2);
  shown(f.Lblx2);
  cap(f.lblx, "中心ｘ");
  cap(f.lbly, "中心y");
  cap(f.lblk, "回転角");
  cap(f.Lblx2, "コピー数");
  val(f.Textx2, "1");
  prompt(f, 0.22, kWakuSentak);
}

void Optmirrorcopy_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::MirrorCopy);
  prompt(f, 0.22, kWakuSentak);
}

void Optdaisyoucopy_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::ScaleCopy);
  box(f.Textx, f.lblx, "倍率");
  prompt(f, 0.22, std::string(kWakuSentak) + " ");
}

void Optcopykaiten_GotFocus(Form1& f) {
  // Armed before the reset too, so that the reset settles a pending move-rotate by the copy
  // branch and ends the MoveON recording.
  f.IdouMode = IdouMode::MoveRotateCopy;
  transform_arm(f, IdouMode::MoveRotateCopy);
  f.IdouKaitenKaku = 0;
  prompt(f, 0.22,
         "図形を枠か左クリックで選択せよ。F5を押して基準点を端点で選んで移動点も端点を選ぶと線が重"
         "なる");
}

void Optgentenidou_GotFocus(Form1& f) {
  transform_arm(f, IdouMode::MoveOrigin, false);
  prompt(f, 0.36,
         "全図形の→右上が原点↓右下が原点、←左下が原点↑左上が原点となる\r\n"
         "又は基準点を左マウス\r\n"
         "又は[Ctrl]+２つの直線を選択するとその交点が原点");
}

// ---- Dimensions, texts, symbols

void SunpouButtonSet(Form1& f) {
  zukeibackcolorreset(f);
  Text1Kakudai(f);
  if (f.Text1) {
    f.Text1->SetText(
        " 線分か線又は円,"
        "円弧などを左マウスでクリックせよ。必要ならばテキストに公差又は嵌合記号を打ち込め\r\n"
        " F12は文字を消す。F11は再文字表示。　[を押した場合　()が付き、]を押したら□が前に付く。\r\n"
        "「,」で区切ると「,」の前の文が寸法の前に付く,又「,」の後ろの文が寸法の後ろに付く。");
  }
  box(f.Textx, f.lblx, "+交差");
  val(f.Textx, "0");
  box(f.Texty, f.lbly, "-交差");
  val(f.Texty, "0");
  shown(f.TextMoji);
  TextMojiHaba(f, 0.24);
  cap(f.Lblfont, "文字,嵌合");
  val(f.TextMoji, "");
  TextxSet(f);
}

void SunpouButton_GotFocus(Form1& f, int kind) {
  SunpouButtonSet(f);
  f.SunpouShurui = static_cast<std::int16_t>(kind);
}

void OptTEXT_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.MojiMode = MojiMode::Text;
  f.MojiHenshuuNo = 0;
  box(f.Textx, f.lblx, "高さ");
  val(f.Textx, whole(f.GamenHaba / 60));
  box(f.Textx2, f.Lblx2, "角度");
  val(f.Textx2, "0");
  box(f.Texty, f.lbly, "幅比率");
  val(f.Texty, "1");
  box(f.Texty2, f.Lbly2, "色");
  if (f.Lbly2) f.Lbly2->SetForeColor(kWhite);
  val(f.Texty2, "7");
  shown(f.TextMoji);
  prompt(f, 0.22,
         "中・左マウスで画面の位置をクリック、高さ、角度、文字を書き込む。文字の左上が原点,[Enter]"
         "又は[F5](○囲む)を押す。右マウスはjpg画像表示\r\n"
         "[F1]--下線 [F2]--二重下線 [F3]--四角で囲む [F6]--原点を後ろに移動");
}

void OptMoji_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.MojiMode = MojiMode::Outline;
  HyoujiXY(f);
  cap(f.lblx, "高さ");
  val(f.Textx, FormatGeneral(f.MainFontSize));
  cap(f.lbly, "幅比率");
  val(f.Texty, "1");
  shown(f.TextMoji);
  prompt(f, 0.22,
         "マウスクリックして位置を決め、文字テキストに文字を書いてEnterキーを打て\r\n"
         "文字の左下が原点。Ctrlキーを押すと数字の単線、再度押すと解除する");
}

void OptYajirushi_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.SunpouShurui = SunpouShurui::LeaderText;
  box(f.Textx, f.lblx, "高さ");
  val(f.Textx, whole(f.GamenHaba / 60));
  box(f.Texty, f.lbly, "幅比率");
  val(f.Texty, "1");
  box(f.Texty2, f.Lbly2, "色");
  if (f.Lbly2) f.Lbly2->SetForeColor(kCyan);
  val(f.Texty2, "4");
  shown(f.TextMoji);
  prompt(f, 0.22,
         "矢印の位置を中、左マウスで画面をクリックした後、更に引き出し線の位置をクリックして、文字"
         "を描く\r\n"
         "溶接記号記入はメニュー[設定]ー[溶接記号]を選択せよ。");
}

void OptKigou_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.KigouMode = 1;
  HyoujiXYK(f);
  cap(f.lblx, "高さ");
  val(f.Textx, FormatGeneral(Round15(f.GamenHaba / 60)));
  cap(f.lbly, "番号");
  val(f.Texty, "1");
  cap(f.lblk, "精度μ");
  prompt(f, 0.22, "0-波型 : １～４-三角記号\r\n精度を打ち込め");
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

void Optzokusei_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::Attributes;
  prompt(f, 0.32,
         "円､線を左マウスでクリックすると、図形の属性がテキストに表示される。\r\n"
         "[Ctrl]キーを押しながら図形をクリックすると全長が表示される。");
}

void OptMenseki_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.ZokuseiMode = ZokuseiMode::AreaCentroid;
  box(f.Textx, f.lblx, "厚mm");
  box(f.Texty, f.lbly, "比重");
  val(f.Texty, "7.85");
  prompt(f, 0.32,
         "黄色ループ図形又は水色の円を左マウスでクリックせよ。緑の図形がループ図形内にある場合は穴"
         "として計算される。重量単位はKg");
  TextxSet(f);
}

}  // namespace vn
