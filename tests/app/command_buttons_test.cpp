// Every command and option button of the main window arms its command when it gets the focus:
// the command state, the boxes shown with their labels' captions and starting values, the
// width of the prompt box, the exact prompt and where the focus ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/color.h"
#include "command_window.h"
#include "interaction/command_reset.h"
#include "base/runtime_error.h"
#include "model/stores.h"
#include "select/erase_commands.h"
#include "select/point_markers.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "state/colours.h"

namespace vn::command_buttons_test {
namespace {

using test::CommandWindow;

constexpr const char* kAny = "\x01";  // shown; caption or text not checked

struct ButtonCase {
  const char* button;
  std::function<bool(const Form1&)> state;
  std::vector<std::pair<const char*, const char*>> shown;  // control, caption or text
  double width;
  std::string prompt;
  const char* focus;
};

const char* const kValueControls[] = {
    "Textx",  "Texty",   "Textr",    "textk", "Textx2", "Texty2",    "Textx3",
    "Texty3", "Textbun", "TextMoji", "lblx",  "lbly",   "lblr",      "lblk",
    "Lblx2",  "Lbly2",   "Lblx3",    "Lbly3", "lblxx",  "Lblofsetx", "Lblkaisu"};

const std::string kWaku =
    "図形を枠で選択するか、クリックせよ。そして、Enterキー又はマウス右クリックせよ。";
const std::string kOffset =
    "図形を選択して、オフセット方向をマウス中央ボタンでクリックして、オフセットを打て。";
const std::string kSunpou =
    " 線分か線又は円,"
    "円弧などを左マウスでクリックせよ。必要ならばテキストに公差又は嵌合記号を打ち込め\r\n"
    " F12は文字を消す。F11は再文字表示。　[を押した場合　()が付き、]を押したら□が前に付く。\r\n"
    "「,」で区切ると「,」の前の文が寸法の前に付く,又「,」の後ろの文が寸法の後ろに付く。";
const std::string kNc =
    " 外形は黄,ケガキは紫,内形は緑,外形円は水色で描く事。(MJは点線)"
    " MJの長さを打ち、切り込み長さを打つ。自動はEnterキー、外は図形を左マウス。"
    " NC番号で[Enter]"
    "キーを押すと保存。F5でm99を文字textに書くとM30がM99に変わる。点線の緑色円は加工データ無し。";

ButtonCase sunpou_case(const char* button, int kind) {
  return {button,
          [kind](const Form1& f) { return f.SunpouShurui == kind; },
          {{"Textx", "0"}, {"lblx", "+交差"}, {"Texty", "0"}, {"lbly", "-交差"}, {"TextMoji", ""}},
          0.32,
          kSunpou,
          "Textx"};
}

ButtonCase nc_case(const char* button, int mode) {
  return {button,
          [mode](const Form1& f) { return f.NcMode == mode; },
          {{"Textx", "0"},
           {"lblx", "Mジョイント"},
           {"Texty", "3"},
           {"lbly", "切込長"},
           {"Textr", "1000"},
           {"lblr", "NC番号"},
           {"TextMoji", ""}},
          0.32,
          kNc,
          "Textx"};
}

ButtonCase transform_case(const char* button, int mode,
                          std::vector<std::pair<const char*, const char*>> shown, double width,
                          std::string prompt) {
  return {button,
          [mode](const Form1& f) {
            return f.IdouMode == mode && f.HaniSentak == HaniSentak::Inside &&
                   f.SentakMode == SentakMode::Add && f.cmdHani->BackColor() == 0xFFFFC0 &&
                   f.cmdTuika->BackColor() == 0xFFFFC0;
          },
          std::move(shown),
          width,
          std::move(prompt),
          "Picmain"};
}

std::vector<ButtonCase> cases() {
  auto zukei = [](int k) { return [k](const Form1& f) { return f.ZukeiShurui == k; }; };
  auto kado = [](int k) { return [k](const Form1& f) { return f.KadoShurui == k; }; };
  auto offset = [](int k) { return [k](const Form1& f) { return f.OffsetShurui == k; }; };
  auto syusei = [](int k, int hani) {
    return [k, hani](const Form1& f) {
      return f.SyuseiShurui == k && f.HaniSentak == hani &&
             f.SyuseiDankai == SyuseiDankai::NothingPicked;
    };
  };
  return {
      {"OptH",
       zukei(1),
       {{"Texty", kAny}, {"lbly", "y座標"}},
       0.32,
       "左マウスで点を選ぶか、座標値をテキストに打て。任意の点は中央マウスクリックせよ。",
       "Texty"},
      {"OptV",
       zukei(2),
       {{"Textx", kAny}, {"lblx", "x座標"}},
       0.32,
       "左マウスで点を選ぶか、座標値をテキストで打て。任意の点は中央マウスクリックせよ。",
       "Textx"},
      {"OptK",
       [](const Form1& f) {
         return f.ZukeiShurui == ZukeiShurui::AngleLine && f.KakudoSenKijunFlag == KakudoSenKijunFlag::None;
       },
       {{"Textx", kAny},
        {"Texty", kAny},
        {"textk", kAny},
        {"Textx2", "500"},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"lblk", "角度"},
        {"Lblx2", "長さ"}},
       0.22,
       "左、中マウスで点をクリックするか、座標値をキーボードで打て。作図前にF5を押すと終点が始点に"
       "なる。 ",
       "Textx"},
      {"Optsen",
       zukei(4),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"Lblx2", "x2座標"},
        {"Lbly2", "y2座標"}},
       0.22,
       "左、中マウスで点をクリックするか、座標値をキーボードで打て。",
       "Textx"},
      {"Opten",
       zukei(5),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textr", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"lblr", "半径"}},
       0.22,
       "中心点か,接線か、円周点をクリックせよ。",
       "Textx"},
      {"Optsenbun",
       zukei(6),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"Lblx2", "x距離"},
        {"Lbly2", "y距離"}},
       0.22,
       "左、中マウスで点をクリックするか、座標値をキーボードで打て。",
       "Textx"},
      {"Optenko",
       zukei(7),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textr", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"lblr", "半径"}},
       0.32,
       "円周点を３個クリックせよ。又は、左クリックで中心線を選択して、半径を打ち込んで、[Enter]"
       "を押した後、通過する二つの任意点を中マウスでクリックせよ。",
       "Picmain"},
      {"Optdaen",
       zukei(8),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"textk", kAny},
        {"Textbun", "48"},
        {"lblx", "中心x"},
        {"lbly", "中心y"},
        {"Lblx2", "長軸長さ"},
        {"Lbly2", "短軸長さ"},
        {"lblk", "長軸傾き"},
        {"lblxx", "分割数"}},
       0.125,
       "中心点を選ベ。そして、ｘ軸とｙ軸の楕円交点を左マウスクリックか、テキストに長さを打て。",
       "Textx"},
      {"Optten",
       zukei(9),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x座標"}, {"lbly", "y座標"}},
       0.32,
       "左マウスで点を選ぶか、座標値をテキストに打て。任意の点は中央マウスクリックせよ。",
       "Textx"},
      {"OptTenbunkatu",
       zukei(10),
       {{"Textbun", kAny}, {"lblxx", "分割数"}},
       0.125,
       "線、円を選択して分割数を打て",
       "Textbun"},
      {"Optheikou",
       zukei(11),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x座標"}, {"lbly", "y座標"}},
       0.22,
       "平行線を選んだ後、マウスで点か円を選べ",
       "Textx"},
      {"Optsuisen",
       zukei(12),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x座標"}, {"lbly", "y座標"}},
       0.22,
       "垂直線を選んだ後、マウスで点か円を選べ",
       "Textx"},
      {"Optshikaku",
       zukei(13),
       {{"Textx", "0"},
        {"Texty", "0"},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"Lblx2", "xの長さ"},
        {"Lbly2", "yの長さ"}},
       0.22,
       "テキストに始点の座標を打つか、マウスで始点をクリックせよ。 "
       "F5を押したら始点が四角形の中心となる。再度押すと解消する。(F12はクリック線に平行な四角)",
       "Textx"},
      {"Optnagaana",
       zukei(14),
       {{"Textx", "0"},
        {"Texty", "0"},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"lblx", "x座標"},
        {"lbly", "y座標"},
        {"Lblx2", "x長さ"},
        {"Lbly2", "y長さ"}},
       0.22,
       "マウスで長穴の中心点をクリックするか、テキストボックスに座標を打て",
       "Textx"},
      {"Optpoli",
       [](const Form1& f) { return f.ZukeiShurui == ZukeiShurui::Spline && f.TsukatenKazu == 0; },
       {{"Textx", "1"}, {"lblx", "種類"}},
       0.3,
       "1-通過sp  2-ベーゼ曲線  3-制御sp  4-y1価通過sp  "
       "5-y1価ラグランジュ補間\r\nマウスで三点以上クリックして[Enter]キー又は右マウスを押せ。",
       "Textx"},
      {"Optfrangi",
       zukei(16),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"textk", kAny},
        {"Textx2", kAny},
        {"lblx", "穴直径"},
        {"lbly", "穴の数"},
        {"lblk", " 始角度"},
        {"Lblx2", "  PCD"}},
       0.22,
       "左、中マウスで中心点をクリックしてからキーボードでテキストに値を打て。 ",
       "Picmain"},
      {"Optkoushi",
       [](const Form1& f) {
         return f.ZukeiShurui == ZukeiShurui::Grid && f.IdouMode == IdouMode::RotateCopy &&
                f.HaniSentak == HaniSentak::Inside && f.SentakMode == SentakMode::Add &&
                f.cmdHani->BackColor() == 0xFFFFC0;
       },
       {{"Textx", kAny},
        {"Texty", kAny},
        {"textk", kAny},
        {"Textx2", kAny},
        {"Texty2", kAny},
        {"lblx", "x数"},
        {"lbly", "xピッチ"},
        {"lblk", "傾き"},
        {"Lblx2", "y数"},
        {"Lbly2", "yピッチ"}},
       0.22,
       "左マウス、又は中マウスで枠を作り図形を選択して右マウスで決定せよ。 ",
       "Picmain"},
      {"Optcyusen",
       [](const Form1& f) { return f.CyusenMode && f.ZukeiShurui == ZukeiShurui::None; },
       {},
       0.32,
       "円又は四角を左マウスでクリックせよ。円弧の中マウスクリックでは上下左右の十字\r\nループ図形"
       "は重心中心線。二つの線をクリックすると垂直二等分線を描く",
       "Picmain"},
      {"OptBitMap",
       [](const Form1& f) { return f.TenRenketuMode; },
       {{"Textx", kAny},
        {"Texty", kAny},
        {"textk", kAny},
        {"lblx", "点処理"},
        {"lbly", "線 形"},
        {"lblk", "点間隔"}},
       0.32,
       "点処理:  0-角有り  1-線の中点     2-角と線中\r\n線形  :   1-直線    2-ポリゴン曲線 "
       "\r\n点間隔:    つなぐ事の出来る最大間隔。",
       "Textx"},
      // Corners.
      {"OptKad", kado(1), {}, 0.22, "線又は円を選択", "Picmain"},
      {"Optmaru",
       kado(2),
       {{"Textr", kAny}, {"lblr", "半径"}},
       0.32,
       "テキストｒに半径打ち込んで線や円を選択せよ。ループ図形を選択するには[Ctrl]キーを押したまま,"
       "線をマウス左クリックせよ。",
       "Textr"},
      {"Optmentori",
       kado(3),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x長さ"}, {"lbly", "y長さ"}},
       0.32,
       "テキストに面取り長さｘとｙを打ち込んで、線又は円を選択せよ。\r\n　初めにクリックした線（円"
       "）がｘの角長さとなる。",
       "Textx"},
      {"Optkakugiri",
       kado(4),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x長さ"}, {"lbly", "y長さ"}},
       0.32,
       "テキストｘ、ｙに数字を打ち込んで,交差する線を選べ。最初にクリックした線がｘ座標値である",
       "Textx"},
      {"Optshikarap",
       kado(5),
       {{"Textr", kAny}, {"lblr", kAny}},
       0.32,
       "テキストｒに半径打ち込んで線や円を選択せよ。　－の値は反対の円弧。",
       "Textr"},
      // Offsets.
      {"Optabu",
       offset(1),
       {{"Texty", kAny}, {"Lblofsetx", "オフセット"}},
       0.3,
       kOffset + "\r\n連続した図形のオフセットは、[Ctrl]キーを押してから図形を選択する。",
       "Picmain"},
      {"Optsoutai",
       offset(2),
       {{"Textx", "1"}, {"Lblofsetx", "オフセット"}, {"Texty", kAny}, {"Lblkaisu", "回数"}},
       0.3,
       kOffset,
       "Picmain"},
      {"Optryougawa",
       offset(3),
       {{"Texty", kAny}, {"Lblofsetx", "オフセット"}},
       0.3,
       kOffset,
       "Picmain"},
      // Trims.
      {"OptTencut",
       syusei(2, 0),
       {},
       0.32,
       "カットする線又は円を左マウスでクリックせよ。",
       "Picmain"},
      {"Optsencut",
       syusei(1, 1),
       {},
       0.32,
       "カットする図形を左マウスで選択するか、中マウスで白線を表示して交差する線を選択せよ。（円は"
       "左マウスで選択するのみ）",
       "Picmain"},
      {"Optsensyusei",
       syusei(3, 1),
       {{"Textx", kAny}, {"lblx", "修正長"}},
       0.32,
       "長さを変えたい線、円を左マウスでクリックするか、枠で囲め、任意の位置を中マウスでクリックす"
       "るか、交差する線又は円を左マウスでクリックせよ\r\n修正長さ又は修正角度を打て",
       "Textx"},
      {"OptBubunsakujo",
       syusei(4, 1),
       {},
       0.32,
       "線又は円の切り取りたい部分を左マウスでクリックするか、中マウスで白線を交差させよ。",
       "Picmain"},
      {"Optstrech",
       syusei(5, 1),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "x移動量"}, {"lbly", "y移動量"}},
       0.32,
       "ストレッチしたい図の部分を中央マウスを用いて枠で囲み選択せよ。そしてテキストに移動量を打て"
       "。",
       "Picmain"},
      // Transforms.
      transform_case("Optheikouidou", 1,
                     {{"Textx", "0"}, {"Texty", "0"}, {"lblx", "X移動量"}, {"lbly", "Y移動量"}},
                     0.32,
                     "図形を白枠選択か、クリックする。そして、決定(Enterキー又はマウス右クリック)"
                     "せよ。y座標エンターキーの前に、[F5]"
                     "を押して左マウスで移動点をクリックすると、移動点からｘ座標値、ｙ座標値に基準"
                     "点が移動する。"),
      transform_case(
          "Optkaitenidou", 2,
          {{"Textx", kAny},
           {"Texty", kAny},
           {"textk", "30"},
           {"lblx", "中心ｘ"},
           {"lbly", "中心y"},
           {"lblk", "回転角"}},
          0.22,
          kWaku +
              "  [Ctrl]キーを押した状態で線を左クリックすると水平。[Shift]キーでは垂直になる。"),
      transform_case("Optmirroridou", 3, {}, 0.22, kWaku),
      transform_case("Optdaisyouidou", 4,
                     {{"Textx", kAny},
                      {"Texty", kAny},
                      {"textk", kAny},
                      {"lblx", "x倍率"},
                      {"lbly", "y倍率"},
                      {"lblk", "寸倍率"}},
                     0.32,
                     kWaku + "カーソルの位置が中心位置である｡ "
                             "\r\n寸法の値を其のままにしたい場合は、寸法倍率を1とする事。"),
      transform_case("Optheikoucopy", 5,
                     {{"Textx", "0"},
                      {"Texty", "0"},
                      {"Textx2", "1"},
                      {"lblx", "X移動量"},
                      {"lbly", "Y移動量"},
                      {"Lblx2", "コピー数"}},
                     0.22,
                     "図形を枠か左クリックで選択してEnterキー又はマウス右クリックせよ。[Ctrl]"
                     "を押してコピー数を表示して、右マウスクリックすると寸法も移動する。"),
      transform_case("Optkaitencopy", 6,
                     {{"Textx", kAny},
                      {"Texty", kAny},
                      {"textk", kAny},
                      {"Textx2", "1"},
                      {"lblx", "中心ｘ"},
                      {"lbly", "中心y"},
                      {"lblk", "回転角"},
                      {"Lblx2", "コピー数"}},
                     0.22, kWaku),
      transform_case("Optmirrorcopy", 7, {}, 0.22, kWaku),
      transform_case("Optdaisyoucopy", 8, {{"Textx", kAny}, {"lblx", "倍率"}}, 0.22, kWaku + " "),
      transform_case("Optidoukaiten", 9, {}, 0.22, "図形を枠かマウス左で選択せよ。"),
      transform_case("Optcopykaiten", 10, {}, 0.22,
                     "図形を枠か左クリックで選択せよ。F5を押して基準点を端点で選んで移動点も端点を"
                     "選ぶと線が重なる"),
      {"Optgentenidou",
       [](const Form1& f) {
         return f.IdouMode == IdouMode::MoveOrigin && f.HaniSentak == HaniSentak::Inside &&
                f.SentakMode == SentakMode::Add && f.cmdHani->BackColor() != 0xFFFFC0;
       },
       {},
       0.36,
       "全図形の→右上が原点↓右下が原点、←左下が原点↑左上が原点となる\r\n又は基準点を左マウス\r\n又"
       "は[Ctrl]+２つの直線を選択するとその交点が原点",
       "Picmain"},
      // Dimensions.
      sunpou_case("Optsunhol", 1),
      sunpou_case("OptSunVal", 2),
      sunpou_case("Optsunpal", 3),
      sunpou_case("Optsunark", 4),
      sunpou_case("Optsunang", 5),
      sunpou_case("Optsundai", 6),
      sunpou_case("Optsunrad", 7),
      sunpou_case("OptSunhaba", 8),
      // Texts and symbols (view width 1200).
      {"OptTEXT",
       [](const Form1& f) {
         return f.MojiMode == MojiMode::Text && f.MojiHenshuuNo == 0 &&
                f.Lbly2->ForeColor() == kWhite;
       },
       {{"Textx", "20"},
        {"lblx", "高さ"},
        {"Textx2", "0"},
        {"Lblx2", "角度"},
        {"Texty", "1"},
        {"lbly", "幅比率"},
        {"Texty2", "7"},
        {"Lbly2", "色"},
        {"TextMoji", kAny}},
       0.22,
       "中・左マウスで画面の位置をクリック、高さ、角度、文字を書き込む。文字の左上が原点,[Enter]"
       "又は[F5](○囲む)を押す。右マウスはjpg画像表示\r\n[F1]--下線 [F2]--二重下線 [F3]--四角で囲む "
       "[F6]--原点を後ろに移動",
       "Picmain"},
      {"OptMoji",
       [](const Form1& f) { return f.MojiMode == MojiMode::Outline; },
       {{"Textx", "9"}, {"lblx", "高さ"}, {"Texty", "1"}, {"lbly", "幅比率"}, {"TextMoji", kAny}},
       0.22,
       "マウスクリックして位置を決め、文字テキストに文字を書いてEnterキーを打て\r\n文字の左下が原点"
       "。Ctrlキーを押すと数字の単線、再度押すと解除する",
       "Picmain"},
      {"OptYajirushi",
       [](const Form1& f) {
         return f.SunpouShurui == SunpouShurui::LeaderText &&
                f.Lbly2->ForeColor() == Rgb(0, 255, 255);
       },
       {{"Textx", "20"},
        {"lblx", "高さ"},
        {"Texty", "1"},
        {"lbly", "幅比率"},
        {"Texty2", "4"},
        {"Lbly2", "色"},
        {"TextMoji", kAny}},
       0.22,
       "矢印の位置を中、左マウスで画面をクリックした後、更に引き出し線の位置をクリックして、文字を"
       "描く\r\n溶接記号記入はメニュー[設定]ー[溶接記号]を選択せよ。",
       "Picmain"},
      {"OptKigou",
       [](const Form1& f) { return f.KigouMode == KigouMode::On; },
       {{"Textx", "20"},
        {"lblx", "高さ"},
        {"Texty", "1"},
        {"lbly", "番号"},
        {"textk", kAny},
        {"lblk", "精度μ"}},
       0.22,
       "0-波型 : １～４-三角記号\r\n精度を打ち込め",
       "Picmain"},
      // NC and measuring.
      nc_case("OptNc", 1),
      nc_case("OptNcTedou", 2),
      nc_case("OptNchanjidou", 3),
      {"Optzokusei",
       [](const Form1& f) { return f.ZokuseiMode == ZokuseiMode::Attributes; },
       {},
       0.32,
       "円､線を左マウスでクリックすると、図形の属性がテキストに表示される。\r\n[Ctrl]"
       "キーを押しながら図形をクリックすると全長が表示される。",
       "Picmain"},
      {"OptMenseki",
       [](const Form1& f) { return f.ZokuseiMode == ZokuseiMode::AreaCentroid; },
       {{"Textx", kAny}, {"lblx", "厚mm"}, {"Texty", "7.85"}, {"lbly", "比重"}},
       0.32,
       "黄色ループ図形又は水色の円を左マウスでクリックせよ。緑の図形がループ図形内にある場合は穴と"
       "して計算される。重量単位はKg",
       "Textx"},
  };
}

// After a button or menu item armed its command: the state, every value box and label shown or
// hidden with its caption or text, the prompt box's place and width, the prompt and the focus.
void expect_armed(CommandWindow& w, const ButtonCase& c) {
  Form1& f = *w.f;
  EXPECT_TRUE(c.state(f));
  for (const char* name : kValueControls) {
    auto it = std::find_if(c.shown.begin(), c.shown.end(),
                           [&](const auto& s) { return std::string(s.first) == name; });
    Control* ctl = w.find(name);
    ASSERT_NE(ctl, nullptr) << name;
    EXPECT_EQ(ctl->Visible(), it != c.shown.end()) << name;
    if (it == c.shown.end() || std::string(it->second) == kAny) continue;
    if (auto* l = dynamic_cast<Label*>(ctl)) {
      EXPECT_EQ(l->Caption(), it->second) << name;
    }
    if (auto* t = dynamic_cast<TextBox*>(ctl)) {
      EXPECT_EQ(t->Text(), it->second) << name;
    }
  }
  EXPECT_NEAR(f.Text1->Width(), c.width * f.MadoHaba, 1);
  EXPECT_EQ(f.Text1->Left(), 0);
  EXPECT_EQ(f.Text1->Top(), 0);
  EXPECT_EQ(f.Text1->Text(), c.prompt);
  EXPECT_EQ(w.focused(), c.focus);
}

TEST(CommandButtons, EachButtonArmsItsCommandWithItsBoxesPromptAndFocus) {
  CommandWindow w;
  Form1& f = *w.f;
  f.GamenHaba = 1200;
  for (const ButtonCase& c : cases()) {
    SCOPED_TRACE(c.button);
    Control* b = w.find(c.button);
    ASSERT_NE(b, nullptr);
    w.press(b);
    expect_armed(w, c);
  }
}

TEST(CommandButtons, SizesOfTheTextBoxByCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optsunhol);
  EXPECT_NEAR(f.TextMoji->Width(), 0.24 * f.MadoHaba, 1);
  EXPECT_EQ(f.Lblfont->Caption(), "文字,嵌合");
  w.press(f.OptNc);
  EXPECT_NEAR(f.TextMoji->Width(), 0.1 * f.MadoHaba, 1);
  f.TextMoji->SetText("kept");
  w.press(f.OptYajirushi);
  EXPECT_NEAR(f.TextMoji->Width(), 0.337 * f.MadoHaba, 1);
  EXPECT_EQ(f.TextMoji->Text(), "kept");  // the text commands show what it held
}

TEST(CommandButtons, HeightsFromTheViewWidth) {
  CommandWindow w;
  Form1& f = *w.f;
  f.GamenHaba = 100;
  w.press(f.OptTEXT);
  EXPECT_EQ(f.Textx->Text(), "1");
  w.press(f.OptKigou);
  EXPECT_EQ(f.Textx->Text(), "1.66666666666667");
}

TEST(CommandButtons, LeadInOfTheNcButtonsByMachineFamily) {
  for (int kishu : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    CommandWindow w;
    w.f->NcKishu = static_cast<std::uint8_t>(kishu);
    w.press(w.f->OptNcTedou);
    const bool komatsu = kishu == 3 || kishu == 4 || kishu == 7 || kishu == 8;
    EXPECT_EQ(w.f->Texty->Text(), komatsu ? "8" : "3") << kishu;
  }
}

TEST(CommandButtons, CaptionsLeftByOneCommandShowInTheNext) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.OptNc);  // lblr "NC番号"
  w.press(f.Optshikarap);
  EXPECT_EQ(f.lblr->Caption(), "NC番号");
  w.press(f.Optdaen);
  w.press(f.Optshikaku);
  EXPECT_EQ(f.lblx->Caption(), "x座標");
  EXPECT_EQ(f.Lbly2->Caption(), "yの長さ");
  f.textk->SetText("45");
  w.press(f.Optkaitencopy);
  EXPECT_EQ(f.textk->Text(), "45");  // only its label is set
  f.Textx->SetText("2.3");
  w.press(f.OptMenseki);
  EXPECT_EQ(f.Textx->Text(), "2.3");  // the thickness typed before stays
}

TEST(CommandButtons, PressingTheSameButtonTwiceRunsTwoResets) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optsenbun);
  EXPECT_EQ(f.lblKazu->Caption(), "2D0:3D0");
  f.lblKazu->SetCaption("");
  f.F5Flag = true;
  f.KrickJoutai = KrickJoutai::PointHeld;
  w.press(f.Optsenbun);
  EXPECT_EQ(f.lblKazu->Caption(), "2D0:3D0");
  EXPECT_FALSE(f.F5Flag);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);
}

TEST(CommandButtons, TheSecondPressOfTheSegmentEndsTheFirstCleanlyAndKeepsItsSegment) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optsenbun);
  // Half-way through the command: a segment stored, the next start point marked.
  SenStockPub(f, 0, 0, 100, 0, 255, 0);
  const std::int32_t seg = f.StockNo;
  ASSERT_EQ(f.SenJoutai[seg], 3);
  BatuTenStock(f, 100, 0);
  f.KrickJoutai = KrickJoutai::PointHeld;
  f.Textx2->SetVisible(false);
  w.press(f.Optsenbun);
  EXPECT_EQ(f.SenJoutai[seg], kJoutaiPlain);  // now a plain line
  EXPECT_EQ(f.BatuTenFlag[0], BatuTenFlag::Free);
  EXPECT_EQ(f.KrickJoutai, KrickJoutai::Waiting);
  EXPECT_EQ(f.GomuMode, GomuMode::None);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment);
  EXPECT_TRUE(f.Textx2->Visible());  // re-armed with its boxes
  EXPECT_EQ(w.focused(), "Textx");
}

TEST(CommandButtons, SnapButtonsRunNoResetAndKeepTheArmedCommand) {
  const std::pair<const char*, int> snaps[] = {{"OptKouten", 1}, {"OptTanten", 2},
                                               {"Optencyu", 3},  {"Optsessen", 4},
                                               {"OptT", 5},      {"OptNoten", 10}};
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optsenbun);
  f.KrickJoutai = KrickJoutai::PointHeld;
  for (const auto& [name, kind] : snaps) {
    f.lblKazu->SetCaption("");
    w.press(w.find(name));
    EXPECT_EQ(f.KrickShurui, kind) << name;
    EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment) << name;
    EXPECT_EQ(f.KrickJoutai, KrickJoutai::PointHeld) << name;
    EXPECT_TRUE(f.Textx->Visible()) << name;
    EXPECT_EQ(f.lblKazu->Caption(), "") << name;
    EXPECT_EQ(w.focused(), "Picmain") << name;
  }
}

TEST(CommandButtons, TheBlankOptionOnlyEndsTheTransform) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optheikouidou);
  f.lblKazu->SetCaption("");
  w.press(f.Optclear);
  EXPECT_EQ(f.IdouMode, IdouMode::None);
  EXPECT_EQ(f.HaniSentak, HaniSentak::Inside);
  EXPECT_EQ(f.lblKazu->Caption(), "");
}

// The angle-line button forgets the reference line the last angle line measured from.
TEST(CommandButtons, TheAngleLineStartsWithoutAReferenceLine) {
  CommandWindow w;
  Form1& f = *w.f;
  f.KijunSenFlag = KijunSenFlag::Picked;
  f.KakudoSenKijunFlag = KakudoSenKijunFlag::OnPickedLine;
  w.press(f.OptK);
  EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::AngleLine);
  EXPECT_EQ(f.KijunSenFlag, KijunSenFlag::None);
  EXPECT_EQ(f.KakudoSenKijunFlag, 0);
}

TEST(CommandButtons, TheEditMenuTextItemsArmLikeTheButtons) {
  CommandWindow w;
  Form1& f = *w.f;
  const std::pair<int, const char*> items[] = {{1, "OptTEXT"}, {2, "OptMoji"}, {3, "OptYajirushi"}};
  for (const auto& [index, button] : items) {
    CommandWindow by_button;
    by_button.press(by_button.find(button));
    f.mnutext[index]->Click();
    EXPECT_EQ(f.Text1->Text(), by_button.f->Text1->Text()) << button;
    EXPECT_EQ(f.MojiMode, by_button.f->MojiMode) << button;
    EXPECT_EQ(f.SunpouShurui, by_button.f->SunpouShurui) << button;
  }
}

// ---- Menu items that arm a command

struct MenuCase {
  const char* item;
  int index;
  ButtonCase armed;
};

const std::string kClipTail =
    "\r\n又は、左マウスでコピーしたい図形の対角線上の特異点をクリックする。\r\nそして、その画像をワ"
    "ードやエクセルに貼り付ける事が出来る｡";
const std::string kClipSelect =
    "コピーしたい図形を中マウスで作った白枠で囲うか、左マウスで図形をクリックせよ｡\r\nそして、右マ"
    "ウスをクリックせよ｡\r\n又、フォームを右マウスクリックしてもポップアップが現れるぞ｡";
const std::string kGroove =
    "角溝を付けたい線を左マウスでクリックして、溝が付く方を中マウスでクリックせよ、線端と溝中心の距"
    "離と幅と深さを打ち込んで[Enter]か右マウスをクリックせよ。";
const std::string kPolygon = "画面を左・中マウスでクリックして、半径を打ち込んで角数を打て。";
const std::string kSunpouChi =
    "寸法値変更倍率を打ち込んで、変更した寸法を枠で囲み、右マウスを押せ。";

std::vector<MenuCase> menu_cases() {
  auto clip = [](int mode, int sentak) {
    return [mode, sentak](const Form1& f) {
      return f.ClipMode == mode && f.HaniSentak == HaniSentak::Inside && f.SentakMode == sentak &&
             f.IdouMode == IdouMode::None;
    };
  };
  auto groove = [](int kind) {
    return ButtonCase{"",
                      [kind](const Form1& f) { return f.KadoShurui == kind; },
                      {{"Textx", kAny},
                       {"Texty", kAny},
                       {"Textr", kAny},
                       {"lblx", "距離"},
                       {"lbly", "　幅"},
                       {"lblr", "深さ"}},
                      0.3,
                      kGroove,
                      "Optclear"};
  };
  auto polygon = [](int mode) {
    return ButtonCase{"",
                      [mode](const Form1& f) { return f.TakakukeiMode == mode; },
                      {{"Textx", kAny}, {"Texty", kAny}, {"lblx", "円半径"}, {"lbly", "角  数"}},
                      0.3,
                      kPolygon,
                      "Optclear"};
  };
  return {
      {"mnuCC",
       -1,
       {"",
        clip(1, 0),
        {},
        0.35,
        "コピーしたい部分を中マウスで作った白枠で囲うと枠内の画像がコピーされる。" + kClipTail,
        "Optclear"}},
      {"mnuSirokuro",
       -1,
       {"",
        clip(5, 0),
        {},
        0.35,
        "コピーしたい部分を中マウスで作った白枠で囲うと枠内の白黒画像がコピーされる。" + kClipTail,
        "Optclear"}},
      {"mnuCut", -1, {"", clip(2, 5), {}, 0.35, kClipSelect, "Optclear"}},
      {"mnuZcopy", -1, {"", clip(3, 5), {}, 0.35, kClipSelect, "Optclear"}},
      {"mnuHarituke",
       -1,
       {"",
        [](const Form1& f) { return f.ClipMode == ClipMode::Paste; },
        {},
        0.35,
        "貼り付け位置の左上を中マウスでクリックせよ｡\r\n又、フォームを右マウスクリックしてもポップ"
        "アップが現れるぞ｡",
        "Picmain"}},
      {"mnuCheckD",
       -1,
       {"",
        [](const Form1& f) {
          return f.DouituCheckMode == DouituCheckMode::Armed && f.IdouMode == IdouMode::None;
        },
        {{"Textx", "0.01"}, {"lblx", "誤差"}},
        0.32,
        "画面上の二つの図形（同じ傾き）が同一かどうかチェックします。\r\nチェックしたい図形を其々グ"
        "ループ化せよ。\r\nそして、一番目の図形の基準と成る特異点近くの線をクリックせよ。",
        "Picmain"}},
      {"mnuSunBai",
       -1,
       {"",
        [](const Form1& f) {
          return f.SunpouHenkouMode == SunpouHenkouMode::ChangeValue &&
                 f.HaniSentak == HaniSentak::Inside && f.cmdHani->BackColor() == 0xFFFFC0;
        },
        {{"Textx", "1"}, {"lblx", "倍率"}},
        0.32,
        kSunpouChi,
        "Textx"}},
      {"mnuJisun",
       -1,
       {"",
        [](const Form1& f) {
          return f.SunpouHenkouMode == SunpouHenkouMode::TrueValue &&
                 f.HaniSentak == HaniSentak::Inside && f.cmdHani->BackColor() == 0xFFFFC0;
        },
        {},
        0.32,
        kSunpouChi,
        "Picmain"}},
      {"mnuGOUSEIGo",
       -1,
       {"",
        [](const Form1& f) {
          return f.GouseiMode == GouseiMode::Compose && f.GouseiMageKaku == 90 &&
                 f.GouseiBlockKazu == 0;
        },
        {{"Textx", kAny},
         {"Texty", kAny},
         {"Textr", "90"},
         {"lblx", "板厚"},
         {"lbly", "面距離"},
         {"lblr", "曲角度"}},
        0.32,
        "板厚と内から中立面までの距離と曲げ角度を打ち込め。\r\n "
        "合成したい図形の外形線を左クリックせよ（結合したい点に近い方の線上）\r\n[Ctrl]"
        "キーで主図形は＋板厚寸法になる。　F10で立体図形表示",
        "Textx"}},
      {"mnuHaikan",
       -1,
       {"",
        [](const Form1& f) { return f.HaikanMode && f.mnuHaikan->Caption() == "配管ON"; },
        {},
        0.4,
        "作成した配管中心線をクリックせよ。",
        "Picmain"}},
      {"mnuZu", 0, groove(6)},
      {"mnuZu", 1, groove(7)},
      {"mnuZu", 2, groove(8)},
      {"mnuZu",
       3,
       {"",
        [](const Form1& f) {
          return f.ZukeiShurui == ZukeiShurui::None && f.KadoShurui == KadoShurui::None;
        },
        {},
        0.22,
        "",
        "Optclear"}},
      {"mnuZu",
       4,
       {"",
        [](const Form1& f) { return f.ZukeiShurui == ZukeiShurui::EncloseRectangle; },
        {},
        0.22,
        "図形を左クリックすると、最小面積の二点鎖線の四角が現れる。",
        "Optclear"}},
      {"mnuZu",
       5,
       {"",
        [](const Form1& f) { return f.HachinguMode == HachinguMode::On; },
        {{"Textx", "50"}, {"lblx", "本数"}, {"Texty", "45"}, {"lbly", "傾き角度"}},
        0.3,
        "ループ図形をクリックして、八チングの幅寸法を打ち、[Enter]キー又は右マウスをクリックせよ｡",
        "Optclear"}},
      {"mnuZu", 6, polygon(2)},
      {"mnuZu", 7, polygon(1)},
      {"mnuZu",
       8,
       {"",
        [](const Form1& f) { return f.ZukeiShurui == ZukeiShurui::PlacedRectangle; },
        {{"Textx", kAny},
         {"Texty", kAny},
         {"textk", kAny},
         {"lblx", "x長さ"},
         {"lbly", "y長さ"},
         {"lblk", " 厚み"}},
        0.22,
        "四角形のx長さ,y長さ,厚みを打ち込んで、原点を左マウスでクリックせよ。",
        "Textx"}},
      {"mnuZu",
       9,
       {"",
        [](const Form1& f) { return f.ZukeiShurui == ZukeiShurui::LobsterBack; },
        {{"Textx", kAny},
         {"Texty", kAny},
         {"textk", kAny},
         {"Textx2", kAny},
         {"lblx", "  分割数"},
         {"lbly", "  管外径"},
         {"lblk", "   板厚"},
         {"Lblx2", "海老管半径"}},
        0.22,
        "海老管分割数、管外径、板厚,"
        "海老管半径を打ち込んで、二つの枝管中心線をを左マウスでクリックせよ",
        "Textx"}},
      {"mnuZu",
       10,
       {"",
        [](const Form1& f) { return f.ZukeiShurui == ZukeiShurui::LineJoin; },
        {{"Textx", "0.01"}, {"lblx", "最小隙間"}},
        0.22,
        "最小隙間を打ち込んで、左マウスで線をクリックせよ。",
        "Textx"}},
  };
}

TEST(MenuArming, EachArmingMenuItemSetsItsStateBoxesPromptAndFocus) {
  CommandWindow w;
  Form1& f = *w.f;
  for (const MenuCase& c : menu_cases()) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.index));
    // Something else is armed first, so the item has a command to end.
    w.press(f.Optdaen);
    f.IdouMode = IdouMode::MirrorMove;
    Control* item = w.find(c.item, c.index);
    ASSERT_NE(item, nullptr);
    w.click(item);
    expect_armed(w, c.armed);
    EXPECT_NE(f.ZukeiShurui, ZukeiShurui::Ellipse);  // the ellipse was ended
  }
}

TEST(MenuArming, ThePopUpItemsArmLikeTheEditMenu) {
  const std::pair<int, const char*> items[] = {
      {0, "mnuCC"}, {1, "mnuSirokuro"}, {3, "mnuCut"}, {4, "mnuZcopy"}, {5, "mnuHarituke"}};
  for (const auto& [index, name] : items) {
    CommandWindow by_menu;
    by_menu.click(by_menu.find(name));
    CommandWindow w;
    w.click(w.f->mnupop[index]);
    EXPECT_EQ(w.f->ClipMode, by_menu.f->ClipMode) << name;
    EXPECT_EQ(w.f->SentakMode, by_menu.f->SentakMode) << name;
    EXPECT_EQ(w.f->Text1->Text(), by_menu.f->Text1->Text()) << name;
  }
  CommandWindow w;
  w.press(w.f->Optsenbun);
  w.click(w.f->mnupop[2]);  // the separator does nothing
  EXPECT_EQ(w.f->ZukeiShurui, ZukeiShurui::Segment);
}

TEST(MenuArming, ARightClickBesideTheCanvasPopsUpTheClipboardMenu) {
  // Only the right button pops the menu up; 図形コピー chosen from it arms the figure copy.
  struct Case {
    int button;
    const char* chosen;  // null: dismissed or not shown
    int clip_mode;
  };
  const Case cases[] = {{kRightButton, "図形コピー", 3},
                        {kRightButton, "図形貼り付け", 4},
                        {kRightButton, nullptr, 0},
                        {kLeftButton, nullptr, 0},
                        {kMiddleButton, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << (c.chosen ? c.chosen : "-"));
    CommandWindow w;
    if (c.chosen) w.ui.AnswerPopup(c.chosen);
    ASSERT_TRUE(w.f->form.MouseDown);
    Events::Run([&] { w.f->form.MouseDown(c.button, 0, 3, 3); });
    Events::Drain();
    EXPECT_EQ(w.ui.popups_shown.size(), c.button == kRightButton ? 1u : 0u);
    if (!w.ui.popups_shown.empty()) {
      EXPECT_EQ(w.ui.popups_shown[0], "mnuPopup");
    }
    EXPECT_EQ(w.f->ClipMode, c.clip_mode);
  }
}

TEST(MenuArming, TheBitmapCopyPlacesTheCapturePictureBox) {
  CommandWindow w;
  Form1& f = *w.f;
  w.click(f.mnuSirokuro);
  EXPECT_EQ(f.Picture1->Left(), 0);
  EXPECT_NEAR(f.Picture1->Top(), 0.075 * f.MadoTakasa, 1);
  EXPECT_NEAR(f.Picture1->Width(), 0.888 * f.MadoHaba / 2, 1);
  EXPECT_NEAR(f.Picture1->Height(), f.Picmain->Width() * f.GamenHi / 2, 1);
}

TEST(MenuArming, PipingSwitchesOnAndTheSecondChoiceSwitchesItOff) {
  CommandWindow w;
  Form1& f = *w.f;
  w.click(f.mnuHaikan);
  ASSERT_TRUE(f.HaikanMode);
  f.lblKazu->SetCaption("");
  w.click(f.mnuHaikan);
  EXPECT_FALSE(f.HaikanMode);
  EXPECT_EQ(f.mnuHaikan->Caption(), "配管OFF");
  EXPECT_EQ(f.Text1->Text(), "");
  EXPECT_EQ(f.lblKazu->Caption(), "2D0:3D0");  // the reset ran
}

TEST(MenuArming, CompositionKeepsItsValuesAndEmptiesEveryBlock) {
  CommandWindow w;
  Form1& f = *w.f;
  f.GouseiItaatu = 1.6f;
  f.GouseiKyori = 0.5f;
  f.GouseiMageKaku = 45;
  f.GouseiBlockKazu = 3;
  f.Block3DTable[0].ChoutenKazu = 8;
  f.Block3DTable[250].ChoutenKazu = 8;
  w.click(f.mnuGOUSEIGo);
  EXPECT_EQ(f.Textx->Text(), "1.6");
  EXPECT_EQ(f.Texty->Text(), "0.5");
  EXPECT_EQ(f.Textr->Text(), "45");  // a bend angle set before is kept
  EXPECT_EQ(f.GouseiBlockKazu, 0);
  EXPECT_EQ(f.Block3DTable[0].ChoutenKazu, 0);
  EXPECT_EQ(f.Block3DTable[250].ChoutenKazu, 0);
}

// ---- Development, pattern parts and 3D

TEST(CommandButtons, DevelopmentWithoutAPassedCheckDrawsNothingAndLeavesTheView) {
  CommandWindow w;
  Form1& f = *w.f;
  SenStockPub(f, 0, 0, 5000, 0, 255, 0);
  const double haba = f.GamenHaba;
  f.TenkaiSyurui = TenkaiSyurui::EqualPipe;
  w.ui.AnswerModal([](Form&) {});  // the dialog is closed at once
  w.press(f.Opttenkai);
  EXPECT_EQ(f.TenkaiSyurui, TenkaiSyurui::None);
  EXPECT_EQ(f.GamenHaba, haba);
  EXPECT_EQ(f.Text1->Text(), "展開図は描きませんでした。");  // the prompt says so, not blank
  EXPECT_NEAR(f.Text1->Width(), 0.4 * f.MadoHaba, 1);
  EXPECT_NE(w.focused(), "Optclear");
}

TEST(CommandButtons, DevelopmentWithACheckLeftPassedFitsTheViewAndFreesTheButton) {
  CommandWindow w;
  Form1& f = *w.f;
  SenStockPub(f, 0, 0, 5000, 0, 255, 0);
  const double haba = f.GamenHaba;
  // A check passed in the dialog (a 3D preview), which was then left by "戻る".
  w.ui.AnswerModal([&f](Form&) { f.TenkaiOK = -1; });
  f.PenSenshu = 3;
  f.IdouMode = IdouMode::RotateMove;
  w.press(f.Opttenkai);
  EXPECT_NE(f.GamenHaba, haba);
  EXPECT_FALSE(f.TenkaiChuu);
  EXPECT_EQ(f.PenSenshu, 0);
  EXPECT_EQ(w.focused(), "Optclear");
  EXPECT_EQ(f.IdouMode, IdouMode::None);
  EXPECT_EQ(f.Text1->Text(), "展開図は描きませんでした。");  // no kind was chosen
}

TEST(CommandButtons, PatternPartsAreCopiedWithTheirColoursWhenChosen) {
  CommandWindow w;
  Form1& f = *w.f;
  auto line = [](double x1, double y1, double x2, double y2, double iro) {
    PatternElement e;
    e.Shurui = -1;
    e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2, e.Iro = iro;
    return e;
  };
  auto arc = [](double cx, double cy, double r, double a, double b, double iro) {
    PatternElement e;
    e.X1 = cx, e.Y1 = cy, e.Hankei = r, e.KaishiKaku = a, e.ShuuryouKaku = b, e.Iro = iro;
    return e;
  };
  f.PatYouso = {PatternElement{}, line(0, 0, 100, 0, 65535), arc(50, 50, 0, 0, 90, 65280),
                arc(50, 50, 20, 0, 90, 65280), line(0, 10, 100, 10, 16776960)};
  f.PatYousoKazu = 4;
  f.PatSyugamen = -1;
  w.ui.AnswerModal([](Form&) {});  // the pattern-parts dialog is closed at once
  w.press(f.OptPatern);
  EXPECT_EQ(f.PatSyugamen, 0);
  ASSERT_EQ(f.SenSaigo, 2);
  EXPECT_EQ(f.SenIro[1], 65535);
  EXPECT_EQ(f.SenIro[2], 16776960);
  EXPECT_EQ(f.SenJoutai[1], kJoutaiNew);
  ASSERT_EQ(f.EnSaigo, 1);  // the arc of radius 0 is refused and the copy goes on
  EXPECT_EQ(f.EnIro[1], 65280);
  EXPECT_EQ(f.EnR[1], 20);
  EXPECT_EQ(w.focused(), "Optclear");

  // Not chosen for the drawing: nothing is copied.
  w.press(f.Optsenbun);
  w.ui.AnswerModal([](Form&) {});  // the pattern-parts dialog is closed at once
  w.press(f.OptPatern);
  EXPECT_EQ(f.SenSaigo, 2);
}

TEST(CommandButtons, AnErrorInThePatternCopyStopsItAndKeepsWhatWasStored) {
  CommandWindow w;
  Form1& f = *w.f;
  PatternElement good;
  good.Shurui = -1;
  good.X2 = 100;
  good.Iro = 255;
  PatternElement bad = good;
  bad.Iro = 1e12;  // no colour
  f.PatYouso = {PatternElement{}, good, bad, good};
  f.PatYousoKazu = 3;
  f.PatSyugamen = -1;
  w.ui.AnswerModal([](Form&) {});  // the pattern-parts dialog is closed at once
  w.press(f.OptPatern);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].prompt,
            ErrorBoxTextNoTag(kErrOverflow, ErrorDescription(kErrOverflow)));
  EXPECT_EQ(f.SenSaigo, 1);
  // Not left set: the next line drawn takes the current colour again.
  EXPECT_EQ(f.PatSyugamen, 0);
  f.GenzaiIro = 65280;
  f.PenIro = 255;
  f.PenX1 = 0, f.PenY1 = 50, f.PenX2 = 10, f.PenY2 = 50;
  SenStock(f);
  EXPECT_EQ(f.SenIro[f.StockNo], 65280);
}

TEST(CommandButtons, TheThreeDimensionalModeSwitchesOnAndOffWithItsButtonsAndMenu) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Cmd3d);
  EXPECT_EQ(f.RittaiMode, RittaiMode::On);
  EXPECT_EQ(f.Cmd3d->BackColor(), 0xFFFF00);
  EXPECT_TRUE(f.CmdBlock->Visible());
  EXPECT_TRUE(f.Opt3DIK->Visible());
  EXPECT_FALSE(f.OptNc->Visible());
  EXPECT_FALSE(f.Opttenkai->Visible());
  EXPECT_TRUE(f.mnu3D[0]->Enabled());
  EXPECT_TRUE(f.mnu3D[9]->Enabled());
  EXPECT_NEAR(f.Text1->Width(), 0.32 * f.MadoHaba, 1);

  w.press(f.CmdBlock);
  expect_armed(
      w, {"",
          [](const Form1& g) {
            return g.Sakusei3DMode == Sakusei3DMode::FromFigures &&
                   g.CmdBlock->BackColor() == 1081599;
          },
          {{"Textx", "1"},
           {"Texty", "0"},
           {"Textr", "0"},
           {"lblx", " 形番"},
           {"lbly", "円分割 "},
           {"lblr", "線分割"}},
          0.32,
          "型番：1－平板 2－パイプ断面（パイプ断面同士又パイプ断面と立体点との連結）\r\n      "
          "3－点   4-線",
          "Textx"});
  w.press(f.CmdBlockTen);
  expect_armed(w,
               {"",
                [](const Form1& g) {
                  return g.Sakusei3DMode == Sakusei3DMode::FromPoints &&
                         g.CmdBlockTen->BackColor() == 1081599;
                },
                {{"Textx", "3"},
                 {"Texty", kAny},
                 {"Textx2", kAny},
                 {"Texty2", kAny},
                 {"Textr", kAny},
                 {"lblx", " 型 番"},
                 {"lbly", " X座標"},
                 {"lblr", " Y座標"},
                 {"Lblx2", "Z座標"},
                 {"Lbly2", "球の半径"}},
                0.22,
                "型番  3--点  4--線  5--多角形 6--球 7--エルボ  8--連結管 \r\n 　　 9--スプライン "
                "10--スクリュー   14--回転体 \r\n 　　 15--パイプ(60分割)で切る球    ",
                "Textx"});

  // A solid's projection: a line and a point tagged with its block.
  SenStockPub(f, 0, 0, 10, 10, 255, 0);
  f.SenJoutai[f.StockNo] = 5001;
  const std::int32_t line = f.StockNo;
  f.PenCX = 5;
  f.PenCY = 5;
  TenStock(f);
  f.TenJoutai[f.StockNo] = 5001;
  const std::int32_t point = f.StockNo;

  w.press(f.Optsenbun);
  w.ui.AnswerMsgBox(kIdCancel, "iowで保存しないと3Dのデータが消えます。保存しますか？");
  w.press(f.Cmd3d);
  EXPECT_EQ(f.RittaiMode, RittaiMode::On);  // cancelled: still on
  EXPECT_EQ(w.ui.messages.back().title, "立体図形");

  SenStockPub(f, -1000000, 0, 1000000, 0, kJikuIro, 3);  // an axis line
  const std::int32_t axis = f.StockNo;
  f.SenIro[axis] = kJikuIro;
  w.press(f.Optsenbun);
  w.ui.AnswerMsgBox(kIdNo);
  w.press(f.Cmd3d);
  EXPECT_EQ(f.SenJoutai[axis], kJoutaiErased);
  EXPECT_EQ(f.RittaiMode, RittaiMode::Off);
  EXPECT_EQ(f.Cmd3d->BackColor(), 0xFFFFC0);
  EXPECT_EQ(f.SenJoutai[line], kJoutaiPlain);  // the projection stays as a plain line
  EXPECT_EQ(f.TenJoutai[point], kJoutaiErased);
  EXPECT_FALSE(f.CmdBlock->Visible());
  EXPECT_TRUE(f.OptNc->Visible());
  EXPECT_TRUE(f.Opttenkai->Visible());
  EXPECT_FALSE(f.mnu3D[0]->Enabled());
  EXPECT_FALSE(f.mnu3D[9]->Enabled());
}

TEST(CommandButtons, EachThreeDimensionalEditButtonArmsItsKind) {
  auto kind = [](int k, bool selection) {
    return [k, selection](const Form1& f) {
      const bool sel = f.HaniSentak == HaniSentak::Inside && f.SentakMode == SentakMode::Add &&
                       f.cmdHani->BackColor() == 0xFFFFC0 && f.cmdTuika->BackColor() == 0xFFFFC0;
      return f.Henshu3DKind == k && sel == selection;
    };
  };
  const std::string kSel = "立体図形を選択して右クリックせよ。";
  const std::vector<ButtonCase> edits = {
      {"Opt3dHeikouI",
       kind(1, true),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textr", kAny},
        {"lblx", "X移動量"},
        {"lbly", "Y移動量"},
        {"lblr", "Z移動量"}},
       0.32,
       "立体図形を選択し右クリックせよ。",
       "Picmain"},
      {"Opt3dHeikouC",
       kind(2, true),
       {{"Textx", kAny},
        {"Texty", kAny},
        {"Textr", kAny},
        {"lblx", "X移動量"},
        {"lbly", "Y移動量"},
        {"lblr", "Z移動量"}},
       0.22,
       "立体図形を選択し右クリックせよ。",
       "Picmain"},
      {"Opt3dKaitenI", kind(3, true), {{"Textx", kAny}, {"lblx", "回転角"}}, 0.32, kSel, "Picmain"},
      {"Opt3dKaitenC", kind(4, true), {{"Textx", kAny}, {"lblx", "回転角"}}, 0.32, kSel, "Picmain"},
      {"Opt3DMirror", kind(5, true), {}, 0.22, kSel, "Picmain"},
      {"Opt3DMirrorC", kind(6, true), {}, 0.22, kSel, "Picmain"},
      {"Opt3DKakudai", kind(7, true), {{"Textx", kAny}, {"lblx", "拡大率"}}, 0.22, kSel, "Picmain"},
      {"Opt3DKakudaiC",
       kind(8, true),
       {{"Textx", kAny}, {"lblx", "拡大率"}},
       0.22,
       kSel,
       "Picmain"},
      {"Opt3Dmaru",
       kind(9, false),
       {{"Textx", kAny},
        {"Texty", "0"},
        {"Textr", kAny},
        {"lblx", "曲半径"},
        {"lbly", "分割数"},
        {"lblr", "管半径"}},
       0.32,
       "半径と分割数をテキストに打ち込み､2つの多角形又は立体線を左マウスクリックせよ。\r\n線の場合"
       "、分割数=0はエルボ。3～48は線分割",
       "Textx"},
      {"Opt3DAna",
       kind(10, false),
       {{"Textx", "0.1"}, {"lblx", "範囲"}},
       0.32,
       "貫通するパイプを選択した後、穴の開く立体図をクリックせよ。",
       "Textx"},
      {"Opt3Dkakugiri",
       kind(11, false),
       {{"Textx", ""}, {"lblx", " 板厚"}},
       0.32,
       "板の厚みを変更したい立体図形をクリックせよ。",
       "Textx"},
      {"Opt3Dmen",
       kind(12, false),
       {{"Textx", "0.1"}, {"lblx", "的の範囲"}, {"Texty", "90"}, {"lbly", "軸基準角度"}},
       0.32,
       "初めに長さを修正したい立体図形を左クリックして、修正までの立体図形を左クリックする\r\n軸基"
       "準角度を指定して、中マウスによる任意の点をクリックするか、2D点をクリックする",
       "Textx"},
      {"Opt3Ddock",
       kind(13, false),
       {{"Texty", "0"}, {"lbly", "板厚"}},
       0.32,
       "二つのパイプ形（板厚の無いパイプ）かパイプ形と立体点をクリックせよ",
       "Texty"},
      {"Opt3Dhenkei",
       kind(14, false),
       {{"Textx", "0.5"},
        {"lblx", "比率1"},
        {"Texty", "0.5"},
        {"lbly", "比率2"},
        {"Textr", "3"},
        {"lblr", "罫書数"}},
       0.32,
       "比率1--点のある部分　比率2--点の無い部分\r\n比率の例　　内径基準--0  外形基準--1  "
       "板厚中心--0.5 \r\n比率と罫書幅を打ち込んで、立体図形をクリックせよ。",
       "Textx"},
      {"Opt3dDanmen",
       kind(16, false),
       {{"Textx", "0.1"}, {"lblx", "範囲"}},
       0.32,
       "切断面の多角形を左クリックせよ",
       "Picmain"},
      {"Opt3DIK", kind(17, true), {}, 0.22, "立体図形を枠か左クリックで選択せよ。", "Picmain"},
      {"Opt3DM",
       kind(18, false),
       {{"Textx", kAny}, {"Texty", kAny}, {"lblx", " 種類"}, {"lbly", "球半径"}},
       0.32,
       "　　1.又は2.を選択後、立体の三点をクリックして右マウスで決定\r\n1. 三点を平面に持つ全球  "
       "2. 三点の面で切った欠球\r\n3. 球中心と２点の面で切った欠球（切り口は球半径の円)",
       "Textx"},
  };
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Cmd3d);
  ASSERT_EQ(f.RittaiMode, 1);
  for (const ButtonCase& c : edits) {
    SCOPED_TRACE(c.button);
    w.press(f.Optsenbun);  // the selection buttons back to their face colour
    Control* b = w.find(c.button);
    ASSERT_NE(b, nullptr);
    w.press(b);
    expect_armed(w, c);
    EXPECT_EQ(f.RittaiMode, RittaiMode::On);
  }
}

TEST(CommandButtons, NestingArmsWithItsDefaultsAndTheLastPlacement) {
  CommandWindow w;
  Form1& f = *w.f;
  f.NestHaichi = 3;
  for (int press = 0; press < 2; ++press) {
    if (press == 1) w.press(f.Optsenbun);  // the second time from another command
    w.press(f.CmdNest);
    expect_armed(
        w, {"",
            [](const Form1& g) {
              return g.NestMode == NestMode::On && g.HaniSentak == HaniSentak::Inside &&
                     g.CmdNest->BackColor() == 0x8855FF && g.cmdHani->BackColor() == 0xFFFFC0 &&
                     g.cmdTuika->BackColor() == 0xFFFFC0;
            },
            {{"Textx", "2"},
             {"lblx", "種類"},
             {"Texty", "5"},
             {"lbly", "隙間"},
             {"textk", "180"},
             {"lblk", "回転角"},
             {"Textx2", "2"},
             {"Lblx2", "精度mm"},
             {"Texty2", "3"},
             {"Lbly2", "配置"}},
            0.22,
            "　種類:1--手動 2--自動 配置 1-左→右 2-左下 3-右→左 "
            "4-右下\r\n　スタートは白枠をクリック。 ネスティング最大数199\r\n　手動:[Esc]-取り消し "
            "[↑↓]-図形角度変更 [→←]-図形の移動",
            "Textx"});
    f.Textx->SetText("1");
  }
}

TEST(CommandButtons, TheDimensionOptionsKeepTheArmedDimension) {
  CommandWindow w;
  Form1& f = *w.f;
  ASSERT_EQ(f.JidouBairitu, JidouBairitu::On);
  w.press(f.Optsunhol);
  f.lblKazu->SetCaption("");
  w.press(f.Commandjibairitu);
  EXPECT_EQ(f.JidouBairitu, JidouBairitu::Off);
  EXPECT_EQ(f.Commandjibairitu->BackColor(), kButtonFace);
  w.press(f.Textx);
  w.press(f.Commandjibairitu);
  EXPECT_EQ(f.JidouBairitu, JidouBairitu::On);
  EXPECT_EQ(f.Commandjibairitu->BackColor(), 0xFFFFC0);

  w.press(f.Commandsunlenzoku);
  EXPECT_EQ(f.SunpouRenzokuMode, SunpouRenzokuMode::On);
  EXPECT_EQ(f.Commandsunlenzoku->BackColor(), 0xFFFFC0);
  EXPECT_EQ(f.Text1->Text(),
            "相対寸法表示\r\n[Ctrl]キーを押さえながら寸法を表示すると、絶対連続表示となる。");
  w.press(f.Textx);
  w.press(f.Commandsunlenzoku);
  EXPECT_EQ(f.SunpouRenzokuMode, SunpouRenzokuMode::None);
  EXPECT_EQ(f.Commandsunlenzoku->BackColor(), kButtonFace);
  EXPECT_EQ(f.SunpouShurui, SunpouShurui::Horizontal);
  EXPECT_EQ(f.lblKazu->Caption(), "");  // no reset ran

  // Only the horizontal and vertical dimensions chain; a chain under way starts again.
  w.press(f.Optsunrad);
  w.press(f.Commandsunlenzoku);
  EXPECT_EQ(f.SunpouRenzokuMode, SunpouRenzokuMode::None);
  w.press(f.OptSunVal);
  f.SunpouRenzokuMode = SunpouRenzokuMode::Chained;
  w.press(f.Commandsunlenzoku);
  EXPECT_EQ(f.SunpouRenzokuMode, SunpouRenzokuMode::On);
}

TEST(CommandButtons, TheOverwriteButtonSavesOnAClick) {
  CommandWindow w;
  Form1& f = *w.f;
  SenStockPub(f, 0, 0, 10, 0, 255, 0);
  const std::string path = (w.temp.path() / "a.iow").string();
  w.ui.AnswerSave(path);
  w.click(f.CmdUwagaki);
  EXPECT_EQ(f.FileMei, path);
  EXPECT_EQ(f.Text1->Text(), path + "を保存しました。");
}

TEST(CommandButtons, TheOneSheetDevelopmentSwitchesOnAndOffWithItsAxes) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.CmdIMT);
  expect_armed(
      w,
      {"",
       [](const Form1& g) {
         return g.IchimaiTenkaiMode == IchimaiTenkaiMode::On && g.CmdIMT->BackColor() == 0xAA00FF &&
                g.IMTBunkatuSuu == 48 && g.IMTKegakiSuu == 12 && g.RittaiMode == RittaiMode::Off;
       },
       {{"Textx", "48"},
        {"lblx", "分割数"},
        {"Texty", "12"},
        {"lbly", "けがき数"},
        {"textk", "0"},
        {"lblk", "曲伸量"}},
       0.32,
       "ループ図形を正面図に描け（折曲線は紫。外形線はそれ以外の色、円弧は破線）"
       " 平面図に同じ色と線種で描け。円弧は点線の事。折れ線が集まる角は白点。2線が集まる処は赤点。"
       "[F10]で立体図形表示。そして[Y]--で展開表示　[N]--で展開しない。詳細はHelpを参照。",
       "Textx"});
  // The mode outlives other commands.
  w.press(f.Optsenbun);
  EXPECT_EQ(f.IchimaiTenkaiMode, IchimaiTenkaiMode::On);
  SenStockPub(f, 0, -1000000, 0, 1000000, kJikuIro, 3);
  const std::int32_t axis = f.StockNo;
  f.SenIro[axis] = kJikuIro;  // as the axis store gives it
  SenStockPub(f, 0, 0, 10, 10, 255, 0);
  const std::int32_t other = f.StockNo;
  f.Texty3->SetVisible(true);
  w.press(f.CmdIMT);
  EXPECT_EQ(f.IchimaiTenkaiMode, IchimaiTenkaiMode::None);
  EXPECT_EQ(f.CmdIMT->BackColor(), kButtonFace);
  EXPECT_EQ(f.SenJoutai[axis], kJoutaiErased);
  EXPECT_EQ(f.SenJoutai[other], kJoutaiPlain);
  EXPECT_FALSE(f.Texty3->Visible());
  EXPECT_FALSE(f.Textx->Visible());
}

TEST(CommandButtons, RecordingOutlivesOnlyAnotherPressOfTheMoveRotate) {
  CommandWindow w;
  Form1& f = *w.f;
  w.press(f.Optidoukaiten);
  f.MoveONFlag = MoveONFlag::Recording;
  f.mnuMoveOnOFF->SetCaption("MoveON");
  f.IdouKaitenKaku = 30;
  w.press(f.Optidoukaiten);  // the reset left the focus on the canvas, so this presses it again
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Recording);
  EXPECT_EQ(f.IdouMode, IdouMode::MoveRotate);
  EXPECT_EQ(f.IdouKaitenKaku, 0);
  w.press(f.Optcopykaiten);
  EXPECT_EQ(f.MoveONFlag, MoveONFlag::Off);
  EXPECT_EQ(f.mnuMoveOnOFF->Caption(), "MoveOFF");
}

TEST(CommandButtons, TheControlsThatRunNoResetKeepTheArmedCommand) {
  CommandWindow w;
  Form1& f = *w.f;
  std::vector<std::pair<std::string, int>> controls = {
      {"OptKouten", -1}, {"OptTanten", -1}, {"Optencyu", -1},         {"Optsessen", -1},
      {"OptT", -1},      {"OptNoten", -1},  {"Commandjibairitu", -1}, {"Commandsunlenzoku", -1},
      {"cmdzuum", -1},   {"cmdall", -1}};
  for (int i = 0; i < 7; ++i) controls.push_back({"cmdIro", i});
  for (int i = 0; i < 5; ++i) controls.push_back({"cmdJissen", i});
  const char* menus[] = {"mnuPrinterWaku", "mnuPrinterWakuJ", "mnuHidukeOn", "mnuHidukeoff",
                         "mnuMaisu",       "mnuPrinter",      "mnuNC",       "mnuTable",
                         "mnuWell",        "mnuGouseiSet"};
  auto armed_still = [&](const std::string& what) {
    EXPECT_EQ(f.ZukeiShurui, ZukeiShurui::Segment) << what;
    EXPECT_EQ(f.lblKazu->Caption(), "") << what;
  };
  w.press(f.Optsenbun);
  for (const auto& [name, index] : controls) {
    w.press(f.Textx);  // away from the control, so that it gets the focus again
    f.lblKazu->SetCaption("");
    Control* c = w.find(name, index);
    ASSERT_NE(c, nullptr) << name;
    w.press(c);
    armed_still(name + " " + std::to_string(index));
  }
  for (const char* name : menus) {
    f.lblKazu->SetCaption("");
    Control* c = w.find(name);
    ASSERT_NE(c, nullptr) << name;
    // The bend-table, cutting-condition and copies dialogs come up, and the user closes them.
    if (std::string(name) == "mnuGouseiSet" || std::string(name) == "mnuNC" ||
        std::string(name) == "mnuMaisu")
      w.ui.AnswerModal([](Form& d) { d.RequestClose(0); });
    w.click(c);
    armed_still(name);
  }
}

}  // namespace
}  // namespace vn::command_buttons_test
