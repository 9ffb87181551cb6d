#include "app/main_layout.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vn {

namespace {

using K = MainControlKind;
using P = MainControlParent;

// Columns: name, index, kind, container, caption, shown at start, left, top, width, height,
// back colour, text colour, tool tip. Controls that share a place serve different commands;
// of two visible ones the later lies on top (the focus holder Optclear under "スプライン", the
// heading Label3di under "移動回転").
const MainControlDesign kDesigns[] = {
    {"Text1", -1, Member<&MainFormControls::Text1>(), K::kMultiLineTextBox, P::kWindow,
     "ようこそＶＯＲＮＥＬの\r\n世界へ今日も頑張りましょう\r\n。\r\n", true, 0.0, 0.0, 0.22, 0.05,
     0xE0FFFF, kNoColour, ""},
    {"lblStatus", -1, Member<&MainFormControls::lblStatus>(), K::kLabel, P::kWindow, "", true, 0.0,
     0.056, kOwnSize, kOwnSize, kNoColour, 0xFF0000, ""},
    {"Lblfont", -1, Member<&MainFormControls::Lblfont>(), K::kLabel, P::kWindow, "", true, 0.03,
     0.055, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"TextMoji", -1, Member<&MainFormControls::TextMoji>(), K::kMultiLineTextBox, P::kWindow, "",
     false, 0.08, 0.055, 0.24, 0.022, kNoColour, kNoColour, ""},
    {"Lblx3", -1, Member<&MainFormControls::Lblx3>(), K::kLabel, P::kWindow, "ｘ3座標", false, 0.13,
     0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"lblxx", -1, Member<&MainFormControls::lblxx>(), K::kLabel, P::kWindow, "分割数", false, 0.13,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Lbly3", -1, Member<&MainFormControls::Lbly3>(), K::kLabel, P::kWindow, "ｙ3座標", false, 0.13,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Textx3", -1, Member<&MainFormControls::Textx3>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Textbun", -1, Member<&MainFormControls::Textbun>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Texty3", -1, Member<&MainFormControls::Texty3>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Lblx2", -1, Member<&MainFormControls::Lblx2>(), K::kLabel, P::kWindow, "ｘ2座標", false,
     0.225, 0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Lbly2", -1, Member<&MainFormControls::Lbly2>(), K::kLabel, P::kWindow, "ｙ2座標", false,
     0.225, 0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Textx2", -1, Member<&MainFormControls::Textx2>(), K::kTextBox, P::kWindow, "", false, 0.265,
     0.0, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Texty2", -1, Member<&MainFormControls::Texty2>(), K::kTextBox, P::kWindow, "", false, 0.265,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Lblofsetx", -1, Member<&MainFormControls::Lblofsetx>(), K::kLabel, P::kWindow, "オフセット",
     false, 0.31, 0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"lblx", -1, Member<&MainFormControls::lblx>(), K::kLabel, P::kWindow, "ｘ座標", false, 0.326,
     0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Lblkaisu", -1, Member<&MainFormControls::Lblkaisu>(), K::kLabel, P::kWindow, "回数", false,
     0.326, 0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"lbly", -1, Member<&MainFormControls::lbly>(), K::kLabel, P::kWindow, "ｙ座標", false, 0.326,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"lblk", -1, Member<&MainFormControls::lblk>(), K::kLabel, P::kWindow, "角度", false, 0.324,
     0.05, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"lblr", -1, Member<&MainFormControls::lblr>(), K::kLabel, P::kWindow, "半径", false, 0.326,
     0.05, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"Textx", -1, Member<&MainFormControls::Textx>(), K::kTextBox, P::kWindow, "", false, 0.36, 0.0,
     0.06, 0.022, kNoColour, kNoColour, ""},
    {"Texty", -1, Member<&MainFormControls::Texty>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"textk", -1, Member<&MainFormControls::textk>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0443, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"Textr", -1, Member<&MainFormControls::Textr>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0443, 0.06, 0.022, kNoColour, kNoColour, ""},
    {"CmdUwagaki", -1, Member<&MainFormControls::CmdUwagaki>(), K::kCommandButton, P::kWindow,
     "上書", true, 0.42, 0.0, 0.035, 0.025, kNoColour, kNoColour, "上書き保存する"},
    {"lblKazu", -1, Member<&MainFormControls::lblKazu>(), K::kLabel, P::kWindow, "", true, 0.46,
     0.0, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"CmdNest", -1, Member<&MainFormControls::CmdNest>(), K::kCommandButton, P::kWindow, "ネスト",
     true, 0.51, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdirohenkan", -1, Member<&MainFormControls::cmdirohenkan>(), K::kCommandButton, P::kWindow,
     "変換", true, 0.545, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 0, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "赤", true,
     0.58, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 1, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "黄", true,
     0.615, 0.0, 0.035, 0.025, 0x00FFFF, kNoColour, ""},
    {"cmdIro", 2, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "緑", true,
     0.65, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 3, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "水", true,
     0.685, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 4, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "青", true,
     0.72, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 5, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "紫", true,
     0.755, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdIro", 6, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "白", true,
     0.79, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdJissen", 0, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "実線",
     true, 0.825, 0.0, 0.035, 0.025, 0xAAFFAA, kNoColour, ""},
    {"cmdJissen", 1, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "破線",
     true, 0.86, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdJissen", 2, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "点線",
     true, 0.895, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdJissen", 3, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "一点",
     true, 0.93, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdJissen", 4, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "二点",
     true, 0.965, 0.0, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdEnkesu", -1, Member<&MainFormControls::CmdEnkesu>(), K::kCommandButton, P::kWindow, "円消",
     true, 0.42, 0.025, 0.035, 0.025, kNoColour, kNoColour, "円のみ消す"},
    {"Cmdirokesu", -1, Member<&MainFormControls::Cmdirokesu>(), K::kCommandButton, P::kWindow,
     "色消", true, 0.455, 0.025, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdTenKesu", -1, Member<&MainFormControls::CmdTenKesu>(), K::kCommandButton, P::kWindow,
     "点消", true, 0.49, 0.025, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdhasenKesu", -1, Member<&MainFormControls::CmdhasenKesu>(), K::kCommandButton, P::kWindow,
     "破線消", true, 0.525, 0.025, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdBlockTen", -1, Member<&MainFormControls::CmdBlockTen>(), K::kCommandButton, P::kWindow,
     "3立体", false, 0.525, 0.025, 0.035, 0.025, 0x80C0FF, kNoColour, ""},
    {"CmdPkesu", -1, Member<&MainFormControls::CmdPkesu>(), K::kCommandButton, P::kWindow, "ポリ消",
     true, 0.56, 0.025, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdBlock", -1, Member<&MainFormControls::CmdBlock>(), K::kCommandButton, P::kWindow, "2立体",
     false, 0.56, 0.025, 0.035, 0.025, 0x80C0FF, kNoColour, ""},
    {"cmdzuum", -1, Member<&MainFormControls::cmdzuum>(), K::kCommandButton, P::kWindow, "ズーム",
     true, 0.597, 0.025, 0.035, 0.025, 0xFFC0C0, kNoColour, "枠で囲んだ図形を拡大表示"},
    {"cmdall", -1, Member<&MainFormControls::cmdall>(), K::kCommandButton, P::kWindow, "全体", true,
     0.633, 0.025, 0.035, 0.025, 0xFFC0C0, kNoColour, "全体の図形を画面に表示"},
    {"FrameTen", -1, Member<&MainFormControls::FrameTen>(), K::kFrame, P::kWindow, "", true, 0.672,
     0.025, 0.218, 0.025, kNoColour, kNoColour, ""},
    {"cmdCls", -1, Member<&MainFormControls::cmdCls>(), K::kCommandButton, P::kWindow, "全消", true,
     0.42, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdKesu", -1, Member<&MainFormControls::cmdKesu>(), K::kCommandButton, P::kWindow, "消去",
     true, 0.455, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdsunpouKesu", -1, Member<&MainFormControls::CmdsunpouKesu>(), K::kCommandButton, P::kWindow,
     "寸法消", true, 0.49, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdTextkesu", -1, Member<&MainFormControls::CmdTextkesu>(), K::kCommandButton, P::kWindow,
     "文字消", true, 0.525, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"Cmd3d", -1, Member<&MainFormControls::Cmd3d>(), K::kCommandButton, P::kWindow, "3D", true,
     0.56, 0.05, 0.035, 0.025, 0xFFFFC0, kNoColour, ""},
    {"Cmdgroopkaijo", -1, Member<&MainFormControls::Cmdgroopkaijo>(), K::kCommandButton, P::kWindow,
     "G解", true, 0.601, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"Cmdgroop", -1, Member<&MainFormControls::Cmdgroop>(), K::kCommandButton, P::kWindow, "G化",
     true, 0.636, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"CmdGamenSentak", -1, Member<&MainFormControls::CmdGamenSentak>(), K::kCommandButton,
     P::kWindow, "画面", true, 0.678, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdHani", -1, Member<&MainFormControls::cmdHani>(), K::kCommandButton, P::kWindow, "囲内",
     true, 0.713, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdHaniigai", -1, Member<&MainFormControls::cmdHaniigai>(), K::kCommandButton, P::kWindow,
     "囲外", true, 0.747, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdNozoku", -1, Member<&MainFormControls::cmdNozoku>(), K::kCommandButton, P::kWindow, "除く",
     true, 0.782, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdTuika", -1, Member<&MainFormControls::cmdTuika>(), K::kCommandButton, P::kWindow, "追加",
     true, 0.817, 0.05, 0.035, 0.025, kNoColour, kNoColour, ""},
    {"cmdFukum", -1, Member<&MainFormControls::cmdFukum>(), K::kCommandButton, P::kWindow, "線含",
     true, 0.852, 0.05, 0.035, 0.025, kNoColour, kNoColour, "線を含む図形を選択"},
    {"OptNoten", -1, Member<&MainFormControls::OptNoten>(), K::kOptionButton, P::kFrameTen, "無",
     true, 0.0, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"OptKouten", -1, Member<&MainFormControls::OptKouten>(), K::kOptionButton, P::kFrameTen,
     "交点", true, 0.05, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"OptTanten", -1, Member<&MainFormControls::OptTanten>(), K::kOptionButton, P::kFrameTen,
     "端点", true, 0.1, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"Optencyu", -1, Member<&MainFormControls::Optencyu>(), K::kOptionButton, P::kFrameTen, "中点",
     true, 0.15, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"Optsessen", -1, Member<&MainFormControls::Optsessen>(), K::kOptionButton, P::kFrameTen,
     "接線", true, 0.2, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"OptT", -1, Member<&MainFormControls::OptT>(), K::kOptionButton, P::kFrameTen, "点", true,
     0.25, 0.0, 0.05, 0.025, kNoColour, kNoColour, ""},
    {"FramZukei", -1, Member<&MainFormControls::FramZukei>(), K::kFrame, P::kWindow, "", true, 0.89,
     0.022, 0.11, 1.0, kNoColour, kNoColour, ""},
    {"Label1", -1, Member<&MainFormControls::Label1>(), K::kLabel, P::kFramZukei, "図形作図", true,
     0.0, 0.0, 0.15, 0.025, 0x808000, 0xFFFFFF, ""},
    {"OptH", -1, Member<&MainFormControls::OptH>(), K::kOptionButton, P::kFramZukei, "水平線", true,
     0.0, 0.025, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptV", -1, Member<&MainFormControls::OptV>(), K::kOptionButton, P::kFramZukei, "垂直線", true,
     0.075, 0.025, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptK", -1, Member<&MainFormControls::OptK>(), K::kOptionButton, P::kFramZukei, "角度線", true,
     0.0, 0.05, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsen", -1, Member<&MainFormControls::Optsen>(), K::kOptionButton, P::kFramZukei, "直線",
     true, 0.075, 0.05, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opten", -1, Member<&MainFormControls::Opten>(), K::kOptionButton, P::kFramZukei, "円", true,
     0.0, 0.075, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsenbun", -1, Member<&MainFormControls::Optsenbun>(), K::kOptionButton, P::kFramZukei,
     "線分", true, 0.075, 0.075, 0.075, 0.025, kNoColour, kNoColour, "二点を結ぶ線分を描く"},
    {"Optenko", -1, Member<&MainFormControls::Optenko>(), K::kOptionButton, P::kFramZukei, "円弧",
     true, 0.0, 0.1, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optdaen", -1, Member<&MainFormControls::Optdaen>(), K::kOptionButton, P::kFramZukei, "楕円",
     true, 0.075, 0.1, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optten", -1, Member<&MainFormControls::Optten>(), K::kOptionButton, P::kFramZukei, "点", true,
     0.0, 0.125, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptTenbunkatu", -1, Member<&MainFormControls::OptTenbunkatu>(), K::kOptionButton,
     P::kFramZukei, "点分割", true, 0.075, 0.125, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optheikou", -1, Member<&MainFormControls::Optheikou>(), K::kOptionButton, P::kFramZukei,
     "平行線", true, 0.0, 0.15, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsuisen", -1, Member<&MainFormControls::Optsuisen>(), K::kOptionButton, P::kFramZukei,
     "垂線", true, 0.075, 0.15, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optshikaku", -1, Member<&MainFormControls::Optshikaku>(), K::kOptionButton, P::kFramZukei,
     "四角", true, 0.0, 0.175, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optcyusen", -1, Member<&MainFormControls::Optcyusen>(), K::kOptionButton, P::kFramZukei,
     "中心線", true, 0.075, 0.175, 0.075, 0.025, kNoColour, kNoColour, "円、四角に中心線を描く"},
    {"Optnagaana", -1, Member<&MainFormControls::Optnagaana>(), K::kOptionButton, P::kFramZukei,
     "長穴", true, 0.0, 0.2, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optclear", -1, Member<&MainFormControls::Optclear>(), K::kOptionButton, P::kFramZukei, "",
     true, 0.075, 0.2, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optpoli", -1, Member<&MainFormControls::Optpoli>(), K::kOptionButton, P::kFramZukei,
     "スプライン", true, 0.075, 0.2, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Labelofset", -1, Member<&MainFormControls::Labelofset>(), K::kLabel, P::kFramZukei,
     "オフセット", true, 0.0, 0.225, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optabu", -1, Member<&MainFormControls::Optabu>(), K::kOptionButton, P::kFramZukei, "絶対",
     true, 0.075, 0.225, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optryougawa", -1, Member<&MainFormControls::Optryougawa>(), K::kOptionButton, P::kFramZukei,
     "両側", true, 0.0, 0.25, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsoutai", -1, Member<&MainFormControls::Optsoutai>(), K::kOptionButton, P::kFramZukei,
     "相対", true, 0.075, 0.25, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Labelcorner", -1, Member<&MainFormControls::Labelcorner>(), K::kLabel, P::kFramZukei,
     " 角カット", true, 0.0, 0.275, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"OptKad", -1, Member<&MainFormControls::OptKad>(), K::kOptionButton, P::kFramZukei, "角", true,
     0.075, 0.275, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optmaru", -1, Member<&MainFormControls::Optmaru>(), K::kOptionButton, P::kFramZukei, "丸",
     true, 0.0, 0.3, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optmentori", -1, Member<&MainFormControls::Optmentori>(), K::kOptionButton, P::kFramZukei,
     "面取り", true, 0.075, 0.3, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optkakugiri", -1, Member<&MainFormControls::Optkakugiri>(), K::kOptionButton, P::kFramZukei,
     "角切り", true, 0.0, 0.325, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optshikarap", -1, Member<&MainFormControls::Optshikarap>(), K::kOptionButton, P::kFramZukei,
     "シカラップ", true, 0.075, 0.325, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Labeltorim", -1, Member<&MainFormControls::Labeltorim>(), K::kLabel, P::kFramZukei,
     "     トリム", true, 0.0, 0.35, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optstrech", -1, Member<&MainFormControls::Optstrech>(), K::kOptionButton, P::kFramZukei,
     "ストレッチ", true, 0.075, 0.35, 0.075, 0.025, kNoColour, kNoColour, "図形を伸縮する。"},
    {"OptTencut", -1, Member<&MainFormControls::OptTencut>(), K::kOptionButton, P::kFramZukei,
     "切断", true, 0.0, 0.375, 0.075, 0.025, kNoColour, kNoColour, "任意の点で図形を切断する"},
    {"Optsencut", -1, Member<&MainFormControls::Optsencut>(), K::kOptionButton, P::kFramZukei,
     "交点断", true, 0.075, 0.375, 0.075, 0.025, kNoColour, kNoColour, "交点で図形を切断する。"},
    {"Optsensyusei", -1, Member<&MainFormControls::Optsensyusei>(), K::kOptionButton, P::kFramZukei,
     "線長修正", true, 0.0, 0.4, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptBubunsakujo", -1, Member<&MainFormControls::OptBubunsakujo>(), K::kOptionButton,
     P::kFramZukei, "部分削除", true, 0.075, 0.4, 0.075, 0.025, kNoColour, kNoColour,
     "線の部分を削除する"},
    {"Labelsunpou", -1, Member<&MainFormControls::Labelsunpou>(), K::kLabel, P::kFramZukei,
     "寸　　法", true, 0.0, 0.425, 0.15, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optsunhol", -1, Member<&MainFormControls::Optsunhol>(), K::kOptionButton, P::kFramZukei,
     "水平", true, 0.0, 0.45, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptSunVal", -1, Member<&MainFormControls::OptSunVal>(), K::kOptionButton, P::kFramZukei,
     "垂直", true, 0.075, 0.45, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsunpal", -1, Member<&MainFormControls::Optsunpal>(), K::kOptionButton, P::kFramZukei,
     "平行", true, 0.0, 0.475, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"OptSunhaba", -1, Member<&MainFormControls::OptSunhaba>(), K::kOptionButton, P::kFramZukei,
     "幅", true, 0.075, 0.475, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsunrad", -1, Member<&MainFormControls::Optsunrad>(), K::kOptionButton, P::kFramZukei,
     "半径", true, 0.0, 0.5, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsundai", -1, Member<&MainFormControls::Optsundai>(), K::kOptionButton, P::kFramZukei,
     "直径", true, 0.075, 0.5, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsunang", -1, Member<&MainFormControls::Optsunang>(), K::kOptionButton, P::kFramZukei,
     "角度", true, 0.0, 0.525, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optsunark", -1, Member<&MainFormControls::Optsunark>(), K::kOptionButton, P::kFramZukei,
     "円弧", true, 0.075, 0.525, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"TxtBairitu", -1, Member<&MainFormControls::TxtBairitu>(), K::kTextBox, P::kFramZukei, "5",
     true, 0.035, 0.55, 0.04, 0.025, kNoColour, kNoColour, ""},
    {"Commandjibairitu", -1, Member<&MainFormControls::Commandjibairitu>(), K::kCommandButton,
     P::kFramZukei, "自動倍率", true, 0.075, 0.55, 0.075, 0.025, 0xFFFFC0, kNoColour, ""},
    {"Labelbairitu", -1, Member<&MainFormControls::Labelbairitu>(), K::kLabel, P::kFramZukei,
     " 倍率", true, 0.0, 0.555, 0.04, 0.025, kNoColour, kNoColour, ""},
    {"Txtketa", -1, Member<&MainFormControls::Txtketa>(), K::kTextBox, P::kFramZukei, "1", true,
     0.035, 0.575, 0.04, 0.025, kNoColour, kNoColour, ""},
    {"Commandsunlenzoku", -1, Member<&MainFormControls::Commandsunlenzoku>(), K::kCommandButton,
     P::kFramZukei, "連続", true, 0.075, 0.575, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Labelketa", -1, Member<&MainFormControls::Labelketa>(), K::kLabel, P::kFramZukei, "　桁",
     true, 0.0, 0.58, 0.04, 0.025, kNoColour, kNoColour, ""},
    {"Labelidou", -1, Member<&MainFormControls::Labelidou>(), K::kLabel, P::kFramZukei, "移動",
     true, 0.0, 0.6, 0.074, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Labelcopy", -1, Member<&MainFormControls::Labelcopy>(), K::kLabel, P::kFramZukei, "コピー",
     true, 0.075, 0.6, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optheikouidou", -1, Member<&MainFormControls::Optheikouidou>(), K::kOptionButton,
     P::kFramZukei, "平行", true, 0.0, 0.625, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optheikoucopy", -1, Member<&MainFormControls::Optheikoucopy>(), K::kOptionButton,
     P::kFramZukei, "平行", true, 0.075, 0.625, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optkaitenidou", -1, Member<&MainFormControls::Optkaitenidou>(), K::kOptionButton,
     P::kFramZukei, "回転", true, 0.0, 0.65, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optkaitencopy", -1, Member<&MainFormControls::Optkaitencopy>(), K::kOptionButton,
     P::kFramZukei, "回転", true, 0.075, 0.65, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optmirroridou", -1, Member<&MainFormControls::Optmirroridou>(), K::kOptionButton,
     P::kFramZukei, "ミラー", true, 0.0, 0.675, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optmirrorcopy", -1, Member<&MainFormControls::Optmirrorcopy>(), K::kOptionButton,
     P::kFramZukei, "ミラー", true, 0.075, 0.675, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optdaisyouidou", -1, Member<&MainFormControls::Optdaisyouidou>(), K::kOptionButton,
     P::kFramZukei, "拡大縮小", true, 0.0, 0.7, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Optdaisyoucopy", -1, Member<&MainFormControls::Optdaisyoucopy>(), K::kOptionButton,
     P::kFramZukei, "拡大縮小", true, 0.075, 0.7, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Label3di", -1, Member<&MainFormControls::Label3di>(), K::kLabel, P::kFramZukei, "3D移動",
     true, 0.0, 0.725, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optidoukaiten", -1, Member<&MainFormControls::Optidoukaiten>(), K::kOptionButton,
     P::kFramZukei, "移動回転", true, 0.0, 0.725, 0.075, 0.025, kNoColour, kNoColour,
     "任意の位置に移動回転をする"},
    {"Optcopykaiten", -1, Member<&MainFormControls::Optcopykaiten>(), K::kOptionButton,
     P::kFramZukei, "移動回転", true, 0.075, 0.725, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Label3dc", -1, Member<&MainFormControls::Label3dc>(), K::kLabel, P::kFramZukei, "3Dコピー",
     false, 0.076, 0.725, 0.075, 0.025, 0x808000, 0xFFFFFF, ""},
    {"Optgentenidou", -1, Member<&MainFormControls::Optgentenidou>(), K::kOptionButton,
     P::kFramZukei, "原点移動", true, 0.0, 0.75, 0.15, 0.025, 0xC0FFC0, kNoColour, ""},
    {"Opt3dHeikouI", -1, Member<&MainFormControls::Opt3dHeikouI>(), K::kOptionButton, P::kFramZukei,
     "3D平行", false, 0.0, 0.75, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"Opt3dHeikouC", -1, Member<&MainFormControls::Opt3dHeikouC>(), K::kOptionButton, P::kFramZukei,
     "3D平行", false, 0.075, 0.75, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"CmdIMT", -1, Member<&MainFormControls::CmdIMT>(), K::kCommandButton, P::kFramZukei,
     "一枚展開", true, 0.0, 0.775, 0.075, 0.025, kNoColour, kNoColour,
     "第三角投影図の立体表示と展開"},
    {"Opt3dKaitenI", -1, Member<&MainFormControls::Opt3dKaitenI>(), K::kOptionButton, P::kFramZukei,
     "3D回転", false, 0.0, 0.775, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptNc", -1, Member<&MainFormControls::OptNc>(), K::kOptionButton, P::kFramZukei, "Ｎｃ変換",
     true, 0.075, 0.775, 0.075, 0.025, 0xC0E0FF, kNoColour, ""},
    {"Opt3dKaitenC", -1, Member<&MainFormControls::Opt3dKaitenC>(), K::kOptionButton, P::kFramZukei,
     "3D回転", false, 0.075, 0.775, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptMenseki", -1, Member<&MainFormControls::OptMenseki>(), K::kOptionButton, P::kFramZukei,
     "面積重心", true, 0.0, 0.8, 0.075, 0.025, kNoColour, kNoColour, "ループ図形の面積を求める"},
    {"Opt3DMirror", -1, Member<&MainFormControls::Opt3DMirror>(), K::kOptionButton, P::kFramZukei,
     "3Dミラー", false, 0.0, 0.8, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptNcTedou", -1, Member<&MainFormControls::OptNcTedou>(), K::kOptionButton, P::kFramZukei,
     "手動ＮＣ", true, 0.075, 0.8, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3DMirrorC", -1, Member<&MainFormControls::Opt3DMirrorC>(), K::kOptionButton, P::kFramZukei,
     "3Dミラー", false, 0.075, 0.8, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"Optzokusei", -1, Member<&MainFormControls::Optzokusei>(), K::kOptionButton, P::kFramZukei,
     "図形属性", true, 0.0, 0.825, 0.075, 0.025, kNoColour, kNoColour,
     "線、円の寸法をテキストに表示"},
    {"Opt3DKakudai", -1, Member<&MainFormControls::Opt3DKakudai>(), K::kOptionButton, P::kFramZukei,
     "3D拡大", false, 0.0, 0.825, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptNchanjidou", -1, Member<&MainFormControls::OptNchanjidou>(), K::kOptionButton,
     P::kFramZukei, "半自動ＮＣ", true, 0.075, 0.825, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3DKakudaiC", -1, Member<&MainFormControls::Opt3DKakudaiC>(), K::kOptionButton,
     P::kFramZukei, "3D拡大", false, 0.075, 0.825, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptBitMap", -1, Member<&MainFormControls::OptBitMap>(), K::kOptionButton, P::kFramZukei,
     "点連結", true, 0.0, 0.85, 0.075, 0.025, kNoColour, kNoColour,
     "BMP図形取り込み外形点のポリゴン曲線を描く。"},
    {"Opt3DIK", -1, Member<&MainFormControls::Opt3DIK>(), K::kOptionButton, P::kFramZukei, "3D移転",
     false, 0.0, 0.85, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptKigou", -1, Member<&MainFormControls::OptKigou>(), K::kOptionButton, P::kFramZukei, "記号",
     true, 0.075, 0.85, 0.075, 0.025, kNoColour, kNoColour, "仕上げ記号の表示"},
    {"Opt3DM", -1, Member<&MainFormControls::Opt3DM>(), K::kOptionButton, P::kFramZukei, "3点球",
     false, 0.075, 0.85, 0.075, 0.025, 0x80C0FF, kNoColour, "三点で球を作成。"},
    {"OptPatern", -1, Member<&MainFormControls::OptPatern>(), K::kOptionButton, P::kFramZukei,
     "型図形", true, 0.0, 0.875, 0.075, 0.025, 0xC0C0FF, kNoColour, "パターン図形のＮｃ変換"},
    {"Opt3Dmaru", -1, Member<&MainFormControls::Opt3Dmaru>(), K::kOptionButton, P::kFramZukei,
     "3D丸角", false, 0.0, 0.875, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの角を丸にする"},
    {"Opttenkai", -1, Member<&MainFormControls::Opttenkai>(), K::kOptionButton, P::kFramZukei,
     "展　開", true, 0.075, 0.875, 0.075, 0.025, 0xC0C0FF, kNoColour, "展開図形を作成"},
    {"Opt3DAna", -1, Member<&MainFormControls::Opt3DAna>(), K::kOptionButton, P::kFramZukei, "3D穴",
     false, 0.075, 0.875, 0.075, 0.025, 0x80C0FF, kNoColour, "パイプの穴を開ける。"},
    {"OptTEXT", -1, Member<&MainFormControls::OptTEXT>(), K::kOptionButton, P::kFramZukei,
     "テキスト", true, 0.0, 0.9, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3Dmen", -1, Member<&MainFormControls::Opt3Dmen>(), K::kOptionButton, P::kFramZukei,
     "3D修正", false, 0.0, 0.9, 0.075, 0.025, 0x80C0FF, kNoColour,
     "立体図形の長さを他の立体図形の位置まで変更する。"},
    {"Optfrangi", -1, Member<&MainFormControls::Optfrangi>(), K::kOptionButton, P::kFramZukei,
     "フランジ", true, 0.075, 0.9, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3Dkakugiri", -1, Member<&MainFormControls::Opt3Dkakugiri>(), K::kOptionButton,
     P::kFramZukei, "3D板厚", false, 0.075, 0.9, 0.075, 0.025, 0x80C0FF, kNoColour,
     "板の厚みを変更する。"},
    {"OptMoji", -1, Member<&MainFormControls::OptMoji>(), K::kOptionButton, P::kFramZukei,
     "文字外形", true, 0.0, 0.925, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3Ddock", -1, Member<&MainFormControls::Opt3Ddock>(), K::kOptionButton, P::kFramZukei,
     "3D連結", false, 0.0, 0.925, 0.075, 0.025, 0x80C0FF, kNoColour, "２つのパイプ形を連結する"},
    {"Optkoushi", -1, Member<&MainFormControls::Optkoushi>(), K::kOptionButton, P::kFramZukei,
     "格子", true, 0.075, 0.925, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3Dhenkei", -1, Member<&MainFormControls::Opt3Dhenkei>(), K::kOptionButton, P::kFramZukei,
     "3D展開", false, 0.075, 0.925, 0.075, 0.025, 0x80C0FF, kNoColour, "立体図形の展開"},
    {"OptYajirushi", -1, Member<&MainFormControls::OptYajirushi>(), K::kOptionButton, P::kFramZukei,
     "矢印文字", true, 0.0, 0.95, 0.075, 0.025, kNoColour, kNoColour, ""},
    {"Opt3dHyouji", -1, Member<&MainFormControls::Opt3dHyouji>(), K::kOptionButton, P::kFramZukei,
     "立体表示", false, 0.0, 0.95, 0.075, 0.025, 0x80C0FF, kNoColour, ""},
    {"OptPrint", -1, Member<&MainFormControls::OptPrint>(), K::kOptionButton, P::kFramZukei,
     "色印刷", true, 0.075, 0.95, 0.075, 0.025, 0x00FFFF, 0x0000C0, ""},
    {"Opt3dDanmen", -1, Member<&MainFormControls::Opt3dDanmen>(), K::kOptionButton, P::kFramZukei,
     "3D断面", false, 0.075, 0.95, 0.075, 0.025, 0x80C0FF, kNoColour, "板厚の無い面で立体を切る"},
    {"Optback", -1, Member<&MainFormControls::Optback>(), K::kOptionButton, P::kFramZukei, "戻る",
     true, 0.0, 0.975, 0.0375, 0.025, kNoColour, kNoColour, ""},
    {"Optgo", -1, Member<&MainFormControls::Optgo>(), K::kOptionButton, P::kFramZukei, "進む", true,
     0.0375, 0.975, 0.0375, 0.025, kNoColour, kNoColour, ""},
    {"Optprintblack", -1, Member<&MainFormControls::Optprintblack>(), K::kOptionButton,
     P::kFramZukei, "黒印刷", true, 0.075, 0.975, 0.075, 0.025, 0x000000, 0xFFFFFF, ""},
    {"Labelx", -1, Member<&MainFormControls::Labelx>(), K::kLabel, P::kWindow, "X", false, 0.01,
     0.975, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"txtx", -1, Member<&MainFormControls::txtx>(), K::kTextBox, P::kWindow, "", false, 0.02, 0.99,
     0.06, 0.02, kNoColour, kNoColour, ""},
    {"Labely", -1, Member<&MainFormControls::Labely>(), K::kLabel, P::kWindow, "Ｙ", false, 0.09,
     0.975, kOwnSize, kOwnSize, kNoColour, kNoColour, ""},
    {"txty", -1, Member<&MainFormControls::txty>(), K::kTextBox, P::kWindow, "", false, 0.1, 0.99,
     0.06, 0.02, kNoColour, kNoColour, ""},
};

}  // namespace

std::span<const MainControlDesign> MainControlDesigns() { return kDesigns; }

const MainControlDesign* FindMainControlDesign(std::string_view name, int index) {
  for (const auto& s : kDesigns) {
    if (s.name == name && s.index == index) return &s;
  }
  return nullptr;
}

namespace {

// A frame's place on the window, cut at the window's edges.
PixelRect frame_on_window(std::string_view name, const MainLayoutBase& b) {
  const MainControlDesign* s = FindMainControlDesign(name);
  PixelRect r{s->left * b.MadoHaba, s->top * b.MadoTakasa, s->width * b.MadoHaba,
              s->height * b.MadoTakasa};
  r.width = std::min(r.width, b.MadoHaba - r.left);
  r.height = std::min(r.height, b.MadoTakasa - r.top);
  return r;
}

// The scale that brings a frame's contents inside it, along x and along y. The controls shown
// at start make the grid; a hidden one that reaches a little past it (Label3dc) is cut at the
// frame's edge when it is placed, rather than narrowing the whole grid.
void fit_frame(MainControlParent frame, std::string_view name, const MainLayoutBase& b,
               double& fit_x, double& fit_y) {
  const double ux = b.WakuHaba / kLayoutUnitsPerPixel, uy = b.WakuTakasa / kLayoutUnitsPerPixel;
  double right = 0, bottom = 0;
  for (const MainControlDesign& s : kDesigns) {
    if (s.parent != frame || !s.visible) continue;
    right = std::max(right, (s.left + std::max(s.width, 0.0)) * ux);
    bottom = std::max(bottom, (s.top + std::max(s.height, 0.0)) * uy);
  }
  const PixelRect r = frame_on_window(name, b);
  fit_x = right > r.width && right > 0 ? r.width / right : 1.0;
  fit_y = bottom > r.height && bottom > 0 ? r.height / bottom : 1.0;
}

}  // namespace

MainLayoutBase MakeMainLayoutBase(double inner_width, double inner_height) {
  MainLayoutBase b;
  b.MadoHaba = static_cast<float>(inner_width);
  b.MadoTakasa = static_cast<float>(inner_height);
  b.WakuHaba = 11.0f * b.MadoHaba;
  b.WakuTakasa = 15.0f * b.MadoTakasa;
  fit_frame(MainControlParent::kFrameTen, "FrameTen", b, b.ten_fit_x, b.ten_fit_y);
  fit_frame(MainControlParent::kFramZukei, "FramZukei", b, b.zukei_fit_x, b.zukei_fit_y);
  return b;
}

PixelRect KeepInsideWindow(PixelRect r, const MainLayoutBase& b) {
  if (r.width >= 0 && r.left + r.width > b.MadoHaba) r.left = std::max(0.0, b.MadoHaba - r.width);
  if (r.height >= 0 && r.top + r.height > b.MadoTakasa)
    r.top = std::max(0.0, b.MadoTakasa - r.height);
  return r;
}

PixelRect PlaceMainControl(const MainControlDesign& s, const MainLayoutBase& b) {
  if (s.parent == MainControlParent::kWindow && s.kind == MainControlKind::kFrame)
    return frame_on_window(s.name, b);
  double sx, sy;
  if (s.parent == MainControlParent::kWindow) {
    sx = b.MadoHaba;
    sy = b.MadoTakasa;
  } else {
    const bool ten = s.parent == MainControlParent::kFrameTen;
    sx = b.WakuHaba / kLayoutUnitsPerPixel * (ten ? b.ten_fit_x : b.zukei_fit_x);
    sy = b.WakuTakasa / kLayoutUnitsPerPixel * (ten ? b.ten_fit_y : b.zukei_fit_y);
  }
  PixelRect r;
  r.left = s.left * sx;
  r.top = s.top * sy;
  r.width = s.width < 0 ? -1.0 : s.width * sx;
  r.height = s.height < 0 ? -1.0 : s.height * sy;
  if (s.parent == MainControlParent::kWindow) r = KeepInsideWindow(r, b);
  return r;
}

PixelRect PlaceCanvas(const MainLayoutBase& b, double gamen_hi) {
  PixelRect r;
  r.left = 0;
  r.top = 0.075 * b.MadoTakasa;
  r.width = 0.888 * b.MadoHaba;
  r.height = std::min(r.width * gamen_hi, b.MadoTakasa - r.top);
  return r;
}

float CanvasProportion(const PixelRect& canvas) {
  return canvas.width > 0 ? static_cast<float>(canvas.height / canvas.width) : 0.0f;
}

std::uint8_t MojiSizeFor(double inner_height) { return ToByte(inner_height * 0.048 / 5.0); }

bool IsPaletteHeading(std::string_view n) {
  return n == "Label1" || n == "Labelsunpou" || n == "Labelofset" || n == "Labelcorner" ||
         n == "Labeltorim" || n == "Labelidou" || n == "Labelcopy" || n == "Label3di" ||
         n == "Label3dc";
}

}  // namespace vn
