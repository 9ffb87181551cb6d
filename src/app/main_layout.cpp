#include "app/main_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "annotate/commands/dimension.h"
#include "annotate/commands/leader.h"
#include "annotate/commands/linear_dimension.h"
#include "annotate/commands/symbol.h"
#include "annotate/commands/text.h"
#include "annotate/dimension_option_buttons.h"
#include "app/command_buttons.h"
#include "base/numeric.h"
#include "edit/commands/attributes.h"
#include "edit/commands/display.h"
#include "edit/commands/selection.h"
#include "edit/edit_tools.h"
#include "files/file_save.h"
#include "files/undo.h"
#include "model/zoom.h"
#include "output/printing.h"
#include "select/colour_commands.h"
#include "select/erase_commands.h"
#include "select/line_type_colour.h"
#include "solid/solid_menu.h"
#include "state/form1.h"

namespace vn {

namespace {

using K = MainControlKind;
using P = MainControlParent;

// The eight dimension buttons share one arming step and differ in the kind they arm.
template <int kKind>
void SunpouArm(Form1& f) {
  SunpouButton_GotFocus(f, kKind);
}
// The three NC buttons likewise differ in the NC mode.
template <int kMode>
void NcArm(Form1& f) {
  NcButton_GotFocus(f, kMode);
}
// The colour and line-type arrays take their entry as a 16-bit number.
template <void (*kHandler)(Form1&, std::int16_t)>
void Int16Index(Form1& f, int index) {
  kHandler(f, static_cast<std::int16_t>(index));
}
// 色消 with Shift held erases everything in view but the current colour and line type; the
// Shift is used up by it.
void Cmdirokesu_Shift(Form1& f) {
  const bool shift_held = f.ShiftFlag == ShiftFlag::Held;
  f.ShiftFlag = ShiftFlag::Up;
  Cmdirokesu_GotFocus(f, shift_held);
}

// Columns: name, index, kind, container, caption, shown at start, left, top, width, height,
// back colour, text colour, tool tip, and the handler its focus or click runs (none for the
// labels and frames; a value box's runs when the focus leaves it). Buttons arm their command on the focus, so that a click and a Tab
// onto them do the same; the selection, group, undo and save buttons act on the click. Controls
// that share a place serve different commands; of two visible ones the later lies on top (the focus
// holder Optclear under "スプライン", the heading Label3di under "移動回転").
const MainControlDesign kDesigns[] = {
    {"Text1", -1, Member<&MainFormControls::Text1>(), K::kMultiLineTextBox, P::kWindow,
     "ようこそＶＯＲＮＥＬの\r\n世界へ今日も頑張りましょう\r\n。\r\n", true, 0.0, 0.0, 0.22, 0.05,
     0xE0FFFF, kNoColour, "", kNoHandler},
    {"lblStatus", -1, Member<&MainFormControls::lblStatus>(), K::kLabel, P::kWindow, "", true, 0.0,
     0.056, kOwnSize, kOwnSize, kNoColour, 0xFF0000, "", kNoHandler},
    {"Lblfont", -1, Member<&MainFormControls::Lblfont>(), K::kLabel, P::kWindow, "", true, 0.03,
     0.055, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"TextMoji", -1, Member<&MainFormControls::TextMoji>(), K::kMultiLineTextBox, P::kWindow, "",
     false, 0.08, 0.055, 0.24, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Lblx3", -1, Member<&MainFormControls::Lblx3>(), K::kLabel, P::kWindow, "ｘ3座標", false, 0.13,
     0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"lblxx", -1, Member<&MainFormControls::lblxx>(), K::kLabel, P::kWindow, "分割数", false, 0.13,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Lbly3", -1, Member<&MainFormControls::Lbly3>(), K::kLabel, P::kWindow, "ｙ3座標", false, 0.13,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Textx3", -1, Member<&MainFormControls::Textx3>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Textbun", -1, Member<&MainFormControls::Textbun>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Texty3", -1, Member<&MainFormControls::Texty3>(), K::kTextBox, P::kWindow, "", false, 0.16,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, "", OnLeave(Texty3_LostFocus)},
    {"Lblx2", -1, Member<&MainFormControls::Lblx2>(), K::kLabel, P::kWindow, "ｘ2座標", false,
     0.225, 0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Lbly2", -1, Member<&MainFormControls::Lbly2>(), K::kLabel, P::kWindow, "ｙ2座標", false,
     0.225, 0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Textx2", -1, Member<&MainFormControls::Textx2>(), K::kTextBox, P::kWindow, "", false, 0.265,
     0.0, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Texty2", -1, Member<&MainFormControls::Texty2>(), K::kTextBox, P::kWindow, "", false, 0.265,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Lblofsetx", -1, Member<&MainFormControls::Lblofsetx>(), K::kLabel, P::kWindow, "オフセット",
     false, 0.31, 0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"lblx", -1, Member<&MainFormControls::lblx>(), K::kLabel, P::kWindow, "ｘ座標", false, 0.326,
     0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Lblkaisu", -1, Member<&MainFormControls::Lblkaisu>(), K::kLabel, P::kWindow, "回数", false,
     0.326, 0.005, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"lbly", -1, Member<&MainFormControls::lbly>(), K::kLabel, P::kWindow, "ｙ座標", false, 0.326,
     0.026, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"lblk", -1, Member<&MainFormControls::lblk>(), K::kLabel, P::kWindow, "角度", false, 0.324,
     0.05, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"lblr", -1, Member<&MainFormControls::lblr>(), K::kLabel, P::kWindow, "半径", false, 0.326,
     0.05, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"Textx", -1, Member<&MainFormControls::Textx>(), K::kTextBox, P::kWindow, "", false, 0.36, 0.0,
     0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Texty", -1, Member<&MainFormControls::Texty>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0223, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"textk", -1, Member<&MainFormControls::textk>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0443, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"Textr", -1, Member<&MainFormControls::Textr>(), K::kTextBox, P::kWindow, "", false, 0.36,
     0.0443, 0.06, 0.022, kNoColour, kNoColour, "", kNoHandler},
    {"CmdUwagaki", -1, Member<&MainFormControls::CmdUwagaki>(), K::kCommandButton, P::kWindow,
     "上書", true, 0.42, 0.0, 0.035, 0.025, kNoColour, kNoColour, "上書き保存する",
     OnClick(UwagakiHozon)},
    {"lblKazu", -1, Member<&MainFormControls::lblKazu>(), K::kLabel, P::kWindow, "", true, 0.46,
     0.0, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"CmdNest", -1, Member<&MainFormControls::CmdNest>(), K::kCommandButton, P::kWindow, "ネスト",
     true, 0.51, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(CmdNest_GotFocus)},
    {"cmdirohenkan", -1, Member<&MainFormControls::cmdirohenkan>(), K::kCommandButton, P::kWindow,
     "変換", true, 0.545, 0.0, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(cmdirohenkan_GotFocus)},
    {"cmdIro", 0, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "赤", true,
     0.58, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 1, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "黄", true,
     0.615, 0.0, 0.035, 0.025, 0x00FFFF, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 2, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "緑", true,
     0.65, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 3, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "水", true,
     0.685, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 4, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "青", true,
     0.72, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 5, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "紫", true,
     0.755, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdIro", 6, Member<&MainFormControls::cmdIro>(), K::kCommandButton, P::kWindow, "白", true,
     0.79, 0.0, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Int16Index<cmdIro_GotFocus>)},
    {"cmdJissen", 0, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "実線",
     true, 0.825, 0.0, 0.035, 0.025, 0xAAFFAA, kNoColour, "",
     OnFocus(Int16Index<cmdJissen_GotFocus>)},
    {"cmdJissen", 1, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "破線",
     true, 0.86, 0.0, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(Int16Index<cmdJissen_GotFocus>)},
    {"cmdJissen", 2, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "点線",
     true, 0.895, 0.0, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(Int16Index<cmdJissen_GotFocus>)},
    {"cmdJissen", 3, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "一点",
     true, 0.93, 0.0, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(Int16Index<cmdJissen_GotFocus>)},
    {"cmdJissen", 4, Member<&MainFormControls::cmdJissen>(), K::kCommandButton, P::kWindow, "二点",
     true, 0.965, 0.0, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(Int16Index<cmdJissen_GotFocus>)},
    {"CmdEnkesu", -1, Member<&MainFormControls::CmdEnkesu>(), K::kCommandButton, P::kWindow, "円消",
     true, 0.42, 0.025, 0.035, 0.025, kNoColour, kNoColour, "円のみ消す",
     OnFocus(CmdEnkesu_GotFocus)},
    {"Cmdirokesu", -1, Member<&MainFormControls::Cmdirokesu>(), K::kCommandButton, P::kWindow,
     "色消", true, 0.455, 0.025, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(Cmdirokesu_Shift)},
    {"CmdTenKesu", -1, Member<&MainFormControls::CmdTenKesu>(), K::kCommandButton, P::kWindow,
     "点消", true, 0.49, 0.025, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(CmdTenKesu_GotFocus)},
    {"CmdhasenKesu", -1, Member<&MainFormControls::CmdhasenKesu>(), K::kCommandButton, P::kWindow,
     "破線消", true, 0.525, 0.025, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(CmdhasenKesu_GotFocus)},
    {"CmdBlockTen", -1, Member<&MainFormControls::CmdBlockTen>(), K::kCommandButton, P::kWindow,
     "3立体", false, 0.525, 0.025, 0.035, 0.025, 0x80C0FF, kNoColour, "",
     OnFocus(CmdBlockTen_GotFocus)},
    {"CmdPkesu", -1, Member<&MainFormControls::CmdPkesu>(), K::kCommandButton, P::kWindow, "ポリ消",
     true, 0.56, 0.025, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(CmdPkesu_GotFocus)},
    {"CmdBlock", -1, Member<&MainFormControls::CmdBlock>(), K::kCommandButton, P::kWindow, "2立体",
     false, 0.56, 0.025, 0.035, 0.025, 0x80C0FF, kNoColour, "", OnFocus(CmdBlock_GotFocus)},
    {"cmdzuum", -1, Member<&MainFormControls::cmdzuum>(), K::kCommandButton, P::kWindow, "ズーム",
     true, 0.597, 0.025, 0.035, 0.025, 0xFFC0C0, kNoColour, "枠で囲んだ図形を拡大表示",
     OnFocus(cmdzuum_GotFocus).AndClick(cmdzuum_Click)},
    {"cmdall", -1, Member<&MainFormControls::cmdall>(), K::kCommandButton, P::kWindow, "全体", true,
     0.633, 0.025, 0.035, 0.025, 0xFFC0C0, kNoColour, "全体の図形を画面に表示",
     OnFocus(cmdall_gotfocus).AndClick(cmdall_Click)},
    {"FrameTen", -1, Member<&MainFormControls::FrameTen>(), K::kFrame, P::kWindow, "", true, 0.672,
     0.025, 0.218, 0.025, kNoColour, kNoColour, "", kNoHandler},
    {"cmdCls", -1, Member<&MainFormControls::cmdCls>(), K::kCommandButton, P::kWindow, "全消", true,
     0.42, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(cmdCls_GotFocus)},
    {"cmdKesu", -1, Member<&MainFormControls::cmdKesu>(), K::kCommandButton, P::kWindow, "消去",
     true, 0.455, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnFocus(cmdKesu_GotFocus)},
    {"CmdsunpouKesu", -1, Member<&MainFormControls::CmdsunpouKesu>(), K::kCommandButton, P::kWindow,
     "寸法消", true, 0.49, 0.05, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(CmdsunpouKesu_GotFocus)},
    {"CmdTextkesu", -1, Member<&MainFormControls::CmdTextkesu>(), K::kCommandButton, P::kWindow,
     "文字消", true, 0.525, 0.05, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(CmdTextkesu_GotFocus)},
    {"Cmd3d", -1, Member<&MainFormControls::Cmd3d>(), K::kCommandButton, P::kWindow, "3D", true,
     0.56, 0.05, 0.035, 0.025, 0xFFFFC0, kNoColour, "", OnFocus(Cmd3d_GotFocus)},
    {"Cmdgroopkaijo", -1, Member<&MainFormControls::Cmdgroopkaijo>(), K::kCommandButton, P::kWindow,
     "G解", true, 0.601, 0.05, 0.035, 0.025, kNoColour, kNoColour, "",
     OnClick(Cmdgroopkaijo_Click)},
    {"Cmdgroop", -1, Member<&MainFormControls::Cmdgroop>(), K::kCommandButton, P::kWindow, "G化",
     true, 0.636, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnClick(Cmdgroop_Click)},
    {"CmdGamenSentak", -1, Member<&MainFormControls::CmdGamenSentak>(), K::kCommandButton,
     P::kWindow, "画面", true, 0.678, 0.05, 0.035, 0.025, kNoColour, kNoColour, "",
     OnFocus(CmdGamenSentak_GotFocus)},
    {"cmdHani", -1, Member<&MainFormControls::cmdHani>(), K::kCommandButton, P::kWindow, "囲内",
     true, 0.713, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnClick(cmdHani_Click)},
    {"cmdHaniigai", -1, Member<&MainFormControls::cmdHaniigai>(), K::kCommandButton, P::kWindow,
     "囲外", true, 0.747, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnClick(cmdHaniigai_Click)},
    {"cmdNozoku", -1, Member<&MainFormControls::cmdNozoku>(), K::kCommandButton, P::kWindow, "除く",
     true, 0.782, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnClick(cmdNozoku_Click)},
    {"cmdTuika", -1, Member<&MainFormControls::cmdTuika>(), K::kCommandButton, P::kWindow, "追加",
     true, 0.817, 0.05, 0.035, 0.025, kNoColour, kNoColour, "", OnClick(cmdTuika_Click)},
    {"cmdFukum", -1, Member<&MainFormControls::cmdFukum>(), K::kCommandButton, P::kWindow, "線含",
     true, 0.852, 0.05, 0.035, 0.025, kNoColour, kNoColour, "線を含む図形を選択",
     OnClick(cmdFukum_Click)},
    {"OptNoten", -1, Member<&MainFormControls::OptNoten>(), K::kOptionButton, P::kFrameTen, "無",
     true, 0.0, 0.0, 0.05, 0.025, kNoColour, kNoColour, "交点、端点、点、接線の順番に選ぶ",
     OnFocus(OptNoten_GotFocus)},
    {"OptKouten", -1, Member<&MainFormControls::OptKouten>(), K::kOptionButton, P::kFrameTen,
     "交点", true, 0.05, 0.0, 0.05, 0.025, kNoColour, kNoColour, "交点のみの点を選ぶ",
     OnFocus(OptKouten_GotFocus)},
    {"OptTanten", -1, Member<&MainFormControls::OptTanten>(), K::kOptionButton, P::kFrameTen,
     "端点", true, 0.1, 0.0, 0.05, 0.025, kNoColour, kNoColour, "端点のみ選ぶ",
     OnFocus(OptTanten_GotFocus)},
    {"Optencyu", -1, Member<&MainFormControls::Optencyu>(), K::kOptionButton, P::kFrameTen, "中点",
     true, 0.15, 0.0, 0.05, 0.025, kNoColour, kNoColour, "中点のみ選ぶ",
     OnFocus(Optencyu_GotFocus)},
    {"Optsessen", -1, Member<&MainFormControls::Optsessen>(), K::kOptionButton, P::kFrameTen,
     "接線", true, 0.2, 0.0, 0.05, 0.025, kNoColour, kNoColour, "接線のみ選ぶ",
     OnFocus(Optsessen_GotFocus)},
    {"OptT", -1, Member<&MainFormControls::OptT>(), K::kOptionButton, P::kFrameTen, "点", true,
     0.25, 0.0, 0.05, 0.025, kNoColour, kNoColour, "点のみ選ぶ", OnFocus(OptT_GotFocus)},
    {"FramZukei", -1, Member<&MainFormControls::FramZukei>(), K::kFrame, P::kWindow, "", true, 0.89,
     0.022, 0.11, 1.0, kNoColour, kNoColour, "", kNoHandler},
    {"Label1", -1, Member<&MainFormControls::Label1>(), K::kLabel, P::kFramZukei, "図形作図", true,
     0.0, 0.0, 0.15, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"OptH", -1, Member<&MainFormControls::OptH>(), K::kOptionButton, P::kFramZukei, "水平線", true,
     0.0, 0.025, 0.075, 0.025, kNoColour, kNoColour, "水平線を描く", OnFocus(OptH_GotFocus)},
    {"OptV", -1, Member<&MainFormControls::OptV>(), K::kOptionButton, P::kFramZukei, "垂直線", true,
     0.075, 0.025, 0.075, 0.025, kNoColour, kNoColour, "垂直線を描く", OnFocus(OptV_GotFocus)},
    {"OptK", -1, Member<&MainFormControls::OptK>(), K::kOptionButton, P::kFramZukei, "角度線", true,
     0.0, 0.05, 0.075, 0.025, kNoColour, kNoColour, "水平からの角度を持った線を描く",
     OnFocus(OptK_GotFocus)},
    {"Optsen", -1, Member<&MainFormControls::Optsen>(), K::kOptionButton, P::kFramZukei, "直線",
     true, 0.075, 0.05, 0.075, 0.025, kNoColour, kNoColour, "二点を結ぶ直線",
     OnFocus(Optsen_GotFocus)},
    {"Opten", -1, Member<&MainFormControls::Opten>(), K::kOptionButton, P::kFramZukei, "円", true,
     0.0, 0.075, 0.075, 0.025, kNoColour, kNoColour, "円を描く", OnFocus(Opten_GotFocus)},
    {"Optsenbun", -1, Member<&MainFormControls::Optsenbun>(), K::kOptionButton, P::kFramZukei,
     "線分", true, 0.075, 0.075, 0.075, 0.025, kNoColour, kNoColour, "二点を結ぶ線分を描く",
     OnFocus(Optsenbun_GotFocus)},
    {"Optenko", -1, Member<&MainFormControls::Optenko>(), K::kOptionButton, P::kFramZukei, "円弧",
     true, 0.0, 0.1, 0.075, 0.025, kNoColour, kNoColour, "", OnFocus(Optenko_GotFocus)},
    {"Optdaen", -1, Member<&MainFormControls::Optdaen>(), K::kOptionButton, P::kFramZukei, "楕円",
     true, 0.075, 0.1, 0.075, 0.025, kNoColour, kNoColour, "", OnFocus(Optdaen_GotFocus)},
    {"Optten", -1, Member<&MainFormControls::Optten>(), K::kOptionButton, P::kFramZukei, "点", true,
     0.0, 0.125, 0.075, 0.025, kNoColour, kNoColour, "点を描く", OnFocus(Optten_GotFocus)},
    {"OptTenbunkatu", -1, Member<&MainFormControls::OptTenbunkatu>(), K::kOptionButton,
     P::kFramZukei, "点分割", true, 0.075, 0.125, 0.075, 0.025, kNoColour, kNoColour,
     "円、線に等分点を表示", OnFocus(OptTenbunkatu_GotFocus)},
    {"Optheikou", -1, Member<&MainFormControls::Optheikou>(), K::kOptionButton, P::kFramZukei,
     "平行線", true, 0.0, 0.15, 0.075, 0.025, kNoColour, kNoColour, "平行線を描く",
     OnFocus(Optheikou_GotFocus)},
    {"Optsuisen", -1, Member<&MainFormControls::Optsuisen>(), K::kOptionButton, P::kFramZukei,
     "垂線", true, 0.075, 0.15, 0.075, 0.025, kNoColour, kNoColour, "垂線を描く",
     OnFocus(Optsuisen_GotFocus)},
    {"Optshikaku", -1, Member<&MainFormControls::Optshikaku>(), K::kOptionButton, P::kFramZukei,
     "四角", true, 0.0, 0.175, 0.075, 0.025, kNoColour, kNoColour, "二点を角に持つ四角を描く",
     OnFocus(Optshikaku_GotFocus)},
    {"Optcyusen", -1, Member<&MainFormControls::Optcyusen>(), K::kOptionButton, P::kFramZukei,
     "中心線", true, 0.075, 0.175, 0.075, 0.025, kNoColour, kNoColour, "円、四角に中心線を描く",
     OnFocus(Optcyusen_GotFocus)},
    {"Optnagaana", -1, Member<&MainFormControls::Optnagaana>(), K::kOptionButton, P::kFramZukei,
     "長穴", true, 0.0, 0.2, 0.075, 0.025, kNoColour, kNoColour, "長穴の中心で長穴を描く",
     OnFocus(Optnagaana_GotFocus)},
    {"Optclear", -1, Member<&MainFormControls::Optclear>(), K::kOptionButton, P::kFramZukei, "",
     true, 0.075, 0.2, 0.075, 0.025, kNoColour, kNoColour, "", OnFocus(Optclear_GotFocus)},
    {"Optpoli", -1, Member<&MainFormControls::Optpoli>(), K::kOptionButton, P::kFramZukei,
     "スプライン", true, 0.075, 0.2, 0.075, 0.025, kNoColour, kNoColour,
     "ｎ個の点を結ぶスプライン曲線を描く", OnFocus(Optpoli_GotFocus)},
    {"Labelofset", -1, Member<&MainFormControls::Labelofset>(), K::kLabel, P::kFramZukei,
     "オフセット", true, 0.0, 0.225, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optabu", -1, Member<&MainFormControls::Optabu>(), K::kOptionButton, P::kFramZukei, "絶対",
     true, 0.075, 0.225, 0.075, 0.025, kNoColour, kNoColour, "線、円からの絶対オフセットを描く",
     OnFocus(Optabu_GotFocus)},
    {"Optryougawa", -1, Member<&MainFormControls::Optryougawa>(), K::kOptionButton, P::kFramZukei,
     "両側", true, 0.0, 0.25, 0.075, 0.025, kNoColour, kNoColour,
     "線円からの両側にオフセット線、円を書く。", OnFocus(Optryougawa_GotFocus)},
    {"Optsoutai", -1, Member<&MainFormControls::Optsoutai>(), K::kOptionButton, P::kFramZukei,
     "相対", true, 0.075, 0.25, 0.075, 0.025, kNoColour, kNoColour,
     "線、円からの相対オフセットを描く", OnFocus(Optsoutai_GotFocus)},
    {"Labelcorner", -1, Member<&MainFormControls::Labelcorner>(), K::kLabel, P::kFramZukei,
     " 角カット", true, 0.0, 0.275, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"OptKad", -1, Member<&MainFormControls::OptKad>(), K::kOptionButton, P::kFramZukei, "角", true,
     0.075, 0.275, 0.075, 0.025, kNoColour, kNoColour, "", OnFocus(OptKad_GotFocus)},
    {"Optmaru", -1, Member<&MainFormControls::Optmaru>(), K::kOptionButton, P::kFramZukei, "丸",
     true, 0.0, 0.3, 0.075, 0.025, kNoColour, kNoColour, "", OnFocus(Optmaru_GotFocus)},
    {"Optmentori", -1, Member<&MainFormControls::Optmentori>(), K::kOptionButton, P::kFramZukei,
     "面取り", true, 0.075, 0.3, 0.075, 0.025, kNoColour, kNoColour, "",
     OnFocus(Optmentori_GotFocus)},
    {"Optkakugiri", -1, Member<&MainFormControls::Optkakugiri>(), K::kOptionButton, P::kFramZukei,
     "角切り", true, 0.0, 0.325, 0.075, 0.025, kNoColour, kNoColour, "",
     OnFocus(Optkakugiri_GotFocus)},
    {"Optshikarap", -1, Member<&MainFormControls::Optshikarap>(), K::kOptionButton, P::kFramZukei,
     "シカラップ", true, 0.075, 0.325, 0.075, 0.025, kNoColour, kNoColour, "",
     OnFocus(Optshikarap_GotFocus)},
    {"Labeltorim", -1, Member<&MainFormControls::Labeltorim>(), K::kLabel, P::kFramZukei,
     "     トリム", true, 0.0, 0.35, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optstrech", -1, Member<&MainFormControls::Optstrech>(), K::kOptionButton, P::kFramZukei,
     "ストレッチ", true, 0.075, 0.35, 0.075, 0.025, kNoColour, kNoColour, "図形を伸縮する。",
     OnFocus(Optstrech_GotFocus)},
    {"OptTencut", -1, Member<&MainFormControls::OptTencut>(), K::kOptionButton, P::kFramZukei,
     "切断", true, 0.0, 0.375, 0.075, 0.025, kNoColour, kNoColour, "任意の点で図形を切断する",
     OnFocus(OptTencut_GotFocus)},
    {"Optsencut", -1, Member<&MainFormControls::Optsencut>(), K::kOptionButton, P::kFramZukei,
     "交点断", true, 0.075, 0.375, 0.075, 0.025, kNoColour, kNoColour, "交点で図形を切断する。",
     OnFocus(Optsencut_GotFocus)},
    {"Optsensyusei", -1, Member<&MainFormControls::Optsensyusei>(), K::kOptionButton, P::kFramZukei,
     "線長修正", true, 0.0, 0.4, 0.075, 0.025, kNoColour, kNoColour, "線を伸縮する。",
     OnFocus(Optsensyusei_GotFocus)},
    {"OptBubunsakujo", -1, Member<&MainFormControls::OptBubunsakujo>(), K::kOptionButton,
     P::kFramZukei, "部分削除", true, 0.075, 0.4, 0.075, 0.025, kNoColour, kNoColour,
     "線の部分を削除する", OnFocus(OptBubunsakujo_GotFocus)},
    {"Labelsunpou", -1, Member<&MainFormControls::Labelsunpou>(), K::kLabel, P::kFramZukei,
     "寸　　法", true, 0.0, 0.425, 0.15, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optsunhol", -1, Member<&MainFormControls::Optsunhol>(), K::kOptionButton, P::kFramZukei,
     "水平", true, 0.0, 0.45, 0.075, 0.025, kNoColour, kNoColour, "水平寸法の表示",
     OnFocus(SunpouArm<1>)},
    {"OptSunVal", -1, Member<&MainFormControls::OptSunVal>(), K::kOptionButton, P::kFramZukei,
     "垂直", true, 0.075, 0.45, 0.075, 0.025, kNoColour, kNoColour, "垂直寸法表示",
     OnFocus(SunpouArm<2>)},
    {"Optsunpal", -1, Member<&MainFormControls::Optsunpal>(), K::kOptionButton, P::kFramZukei,
     "平行", true, 0.0, 0.475, 0.075, 0.025, kNoColour, kNoColour, "線の距離又は２点間の距離",
     OnFocus(SunpouArm<3>)},
    {"OptSunhaba", -1, Member<&MainFormControls::OptSunhaba>(), K::kOptionButton, P::kFramZukei,
     "幅", true, 0.075, 0.475, 0.075, 0.025, kNoColour, kNoColour, "２線間の幅寸法",
     OnFocus(SunpouArm<8>)},
    {"Optsunrad", -1, Member<&MainFormControls::Optsunrad>(), K::kOptionButton, P::kFramZukei,
     "半径", true, 0.0, 0.5, 0.075, 0.025, kNoColour, kNoColour, "円の半径寸法表示",
     OnFocus(SunpouArm<7>)},
    {"Optsundai", -1, Member<&MainFormControls::Optsundai>(), K::kOptionButton, P::kFramZukei,
     "直径", true, 0.075, 0.5, 0.075, 0.025, kNoColour, kNoColour, "円の直径表示",
     OnFocus(SunpouArm<6>)},
    {"Optsunang", -1, Member<&MainFormControls::Optsunang>(), K::kOptionButton, P::kFramZukei,
     "角度", true, 0.0, 0.525, 0.075, 0.025, kNoColour, kNoColour, "角度寸法表示",
     OnFocus(SunpouArm<5>)},
    {"Optsunark", -1, Member<&MainFormControls::Optsunark>(), K::kOptionButton, P::kFramZukei,
     "円弧", true, 0.075, 0.525, 0.075, 0.025, kNoColour, kNoColour, "円弧の長さ表示",
     OnFocus(SunpouArm<4>)},
    {"TxtBairitu", -1, Member<&MainFormControls::TxtBairitu>(), K::kTextBox, P::kFramZukei, "5",
     true, 0.035, 0.55, 0.04, 0.025, kNoColour, kNoColour, "", kNoHandler},
    {"Commandjibairitu", -1, Member<&MainFormControls::Commandjibairitu>(), K::kCommandButton,
     P::kFramZukei, "自動倍率", true, 0.075, 0.55, 0.075, 0.025, 0xFFFFC0, kNoColour, "",
     OnFocus(Commandjibairitu_GotFocus)},
    {"Labelbairitu", -1, Member<&MainFormControls::Labelbairitu>(), K::kLabel, P::kFramZukei,
     " 倍率", true, 0.0, 0.555, 0.04, 0.025, kNoColour, kNoColour, "", kNoHandler},
    {"Txtketa", -1, Member<&MainFormControls::Txtketa>(), K::kTextBox, P::kFramZukei, "1", true,
     0.035, 0.575, 0.04, 0.025, kNoColour, kNoColour, "", kNoHandler},
    {"Commandsunlenzoku", -1, Member<&MainFormControls::Commandsunlenzoku>(), K::kCommandButton,
     P::kFramZukei, "連続", true, 0.075, 0.575, 0.075, 0.025, kNoColour, kNoColour, "",
     OnFocus(Commandsunlenzoku_GotFocus)},
    {"Labelketa", -1, Member<&MainFormControls::Labelketa>(), K::kLabel, P::kFramZukei, "　桁",
     true, 0.0, 0.58, 0.04, 0.025, kNoColour, kNoColour, "", kNoHandler},
    {"Labelidou", -1, Member<&MainFormControls::Labelidou>(), K::kLabel, P::kFramZukei, "移動",
     true, 0.0, 0.6, 0.074, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Labelcopy", -1, Member<&MainFormControls::Labelcopy>(), K::kLabel, P::kFramZukei, "コピー",
     true, 0.075, 0.6, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optheikouidou", -1, Member<&MainFormControls::Optheikouidou>(), K::kOptionButton,
     P::kFramZukei, "平行", true, 0.0, 0.625, 0.075, 0.025, kNoColour, kNoColour, "平行移動する",
     OnFocus(Optheikouidou_GotFocus)},
    {"Optheikoucopy", -1, Member<&MainFormControls::Optheikoucopy>(), K::kOptionButton,
     P::kFramZukei, "平行", true, 0.075, 0.625, 0.075, 0.025, kNoColour, kNoColour,
     "平行コピーをする", OnFocus(Optheikoucopy_GotFocus)},
    {"Optkaitenidou", -1, Member<&MainFormControls::Optkaitenidou>(), K::kOptionButton,
     P::kFramZukei, "回転", true, 0.0, 0.65, 0.075, 0.025, kNoColour, kNoColour, "回転移動する",
     OnFocus(Optkaitenidou_GotFocus)},
    {"Optkaitencopy", -1, Member<&MainFormControls::Optkaitencopy>(), K::kOptionButton,
     P::kFramZukei, "回転", true, 0.075, 0.65, 0.075, 0.025, kNoColour, kNoColour,
     "回転コピーをする", OnFocus(Optkaitencopy_GotFocus)},
    {"Optmirroridou", -1, Member<&MainFormControls::Optmirroridou>(), K::kOptionButton,
     P::kFramZukei, "ミラー", true, 0.0, 0.675, 0.075, 0.025, kNoColour, kNoColour,
     "ミラー移動する", OnFocus(Optmirroridou_GotFocus)},
    {"Optmirrorcopy", -1, Member<&MainFormControls::Optmirrorcopy>(), K::kOptionButton,
     P::kFramZukei, "ミラー", true, 0.075, 0.675, 0.075, 0.025, kNoColour, kNoColour,
     "ミラーコピーをする", OnFocus(Optmirrorcopy_GotFocus)},
    {"Optdaisyouidou", -1, Member<&MainFormControls::Optdaisyouidou>(), K::kOptionButton,
     P::kFramZukei, "拡大縮小", true, 0.0, 0.7, 0.075, 0.025, kNoColour, kNoColour, "拡大縮小する",
     OnFocus(Optdaisyouidou_GotFocus)},
    {"Optdaisyoucopy", -1, Member<&MainFormControls::Optdaisyoucopy>(), K::kOptionButton,
     P::kFramZukei, "拡大縮小", true, 0.075, 0.7, 0.075, 0.025, kNoColour, kNoColour,
     "拡大縮小コピーをする", OnFocus(Optdaisyoucopy_GotFocus)},
    {"Label3di", -1, Member<&MainFormControls::Label3di>(), K::kLabel, P::kFramZukei, "3D移動",
     true, 0.0, 0.725, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optidoukaiten", -1, Member<&MainFormControls::Optidoukaiten>(), K::kOptionButton,
     P::kFramZukei, "移動回転", true, 0.0, 0.725, 0.075, 0.025, kNoColour, kNoColour,
     "任意の位置に移動回転をする", OnFocus(Optidoukaiten_GotFocus)},
    {"Optcopykaiten", -1, Member<&MainFormControls::Optcopykaiten>(), K::kOptionButton,
     P::kFramZukei, "移動回転", true, 0.075, 0.725, 0.075, 0.025, kNoColour, kNoColour,
     "任意の位置に移動回転コピーをする", OnFocus(Optcopykaiten_GotFocus)},
    {"Label3dc", -1, Member<&MainFormControls::Label3dc>(), K::kLabel, P::kFramZukei, "3Dコピー",
     false, 0.076, 0.725, 0.075, 0.025, 0x808000, 0xFFFFFF, "", kNoHandler},
    {"Optgentenidou", -1, Member<&MainFormControls::Optgentenidou>(), K::kOptionButton,
     P::kFramZukei, "原点移動", true, 0.0, 0.75, 0.15, 0.025, 0xC0FFC0, kNoColour,
     "全図形を原点移動する", OnFocus(Optgentenidou_GotFocus)},
    {"Opt3dHeikouI", -1, Member<&MainFormControls::Opt3dHeikouI>(), K::kOptionButton, P::kFramZukei,
     "3D平行", false, 0.0, 0.75, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの平行移動",
     OnFocus(Opt3dHeikouI_GotFocus)},
    {"Opt3dHeikouC", -1, Member<&MainFormControls::Opt3dHeikouC>(), K::kOptionButton, P::kFramZukei,
     "3D平行", false, 0.075, 0.75, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの平行コピー",
     OnFocus(Opt3dHeikouC_GotFocus)},
    {"CmdIMT", -1, Member<&MainFormControls::CmdIMT>(), K::kCommandButton, P::kFramZukei,
     "一枚展開", true, 0.0, 0.775, 0.075, 0.025, kNoColour, kNoColour,
     "第三角投影図の立体表示と展開", OnFocus(CmdIMT_GotFocus)},
    {"Opt3dKaitenI", -1, Member<&MainFormControls::Opt3dKaitenI>(), K::kOptionButton, P::kFramZukei,
     "3D回転", false, 0.0, 0.775, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの回転",
     OnFocus(Opt3dKaitenI_GotFocus)},
    {"OptNc", -1, Member<&MainFormControls::OptNc>(), K::kOptionButton, P::kFramZukei, "Ｎｃ変換",
     true, 0.075, 0.775, 0.075, 0.025, 0xC0E0FF, kNoColour, "自動で三菱レーザＮｃ変換",
     OnFocus(NcArm<1>)},
    {"Opt3dKaitenC", -1, Member<&MainFormControls::Opt3dKaitenC>(), K::kOptionButton, P::kFramZukei,
     "3D回転", false, 0.075, 0.775, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの回転コピー",
     OnFocus(Opt3dKaitenC_GotFocus)},
    {"OptMenseki", -1, Member<&MainFormControls::OptMenseki>(), K::kOptionButton, P::kFramZukei,
     "面積重心", true, 0.0, 0.8, 0.075, 0.025, kNoColour, kNoColour, "ループ図形の面積を求める",
     OnFocus(OptMenseki_GotFocus)},
    {"Opt3DMirror", -1, Member<&MainFormControls::Opt3DMirror>(), K::kOptionButton, P::kFramZukei,
     "3Dミラー", false, 0.0, 0.8, 0.075, 0.025, 0x80C0FF, kNoColour, "ミラー移動",
     OnFocus(Opt3DMirror_GotFocus)},
    {"OptNcTedou", -1, Member<&MainFormControls::OptNcTedou>(), K::kOptionButton, P::kFramZukei,
     "手動ＮＣ", true, 0.075, 0.8, 0.075, 0.025, kNoColour, kNoColour, "手動によるNc変換",
     OnFocus(NcArm<2>)},
    {"Opt3DMirrorC", -1, Member<&MainFormControls::Opt3DMirrorC>(), K::kOptionButton, P::kFramZukei,
     "3Dミラー", false, 0.075, 0.8, 0.075, 0.025, 0x80C0FF, kNoColour, "ミラーコピー",
     OnFocus(Opt3DMirrorC_GotFocus)},
    {"Optzokusei", -1, Member<&MainFormControls::Optzokusei>(), K::kOptionButton, P::kFramZukei,
     "図形属性", true, 0.0, 0.825, 0.075, 0.025, kNoColour, kNoColour,
     "線、円の寸法をテキストに表示", OnFocus(Optzokusei_GotFocus)},
    {"Opt3DKakudai", -1, Member<&MainFormControls::Opt3DKakudai>(), K::kOptionButton, P::kFramZukei,
     "3D拡大", false, 0.0, 0.825, 0.075, 0.025, 0x80C0FF, kNoColour, "拡大縮小",
     OnFocus(Opt3DKakudai_GotFocus)},
    {"OptNchanjidou", -1, Member<&MainFormControls::OptNchanjidou>(), K::kOptionButton,
     P::kFramZukei, "半自動ＮＣ", true, 0.075, 0.825, 0.075, 0.025, kNoColour, kNoColour,
     "外形線の四角で囲む部分だけ自動Ｎｃ変換", OnFocus(NcArm<3>)},
    {"Opt3DKakudaiC", -1, Member<&MainFormControls::Opt3DKakudaiC>(), K::kOptionButton,
     P::kFramZukei, "3D拡大", false, 0.075, 0.825, 0.075, 0.025, 0x80C0FF, kNoColour,
     "拡大縮小コピー", OnFocus(Opt3DKakudaiC_GotFocus)},
    {"OptBitMap", -1, Member<&MainFormControls::OptBitMap>(), K::kOptionButton, P::kFramZukei,
     "点連結", true, 0.0, 0.85, 0.075, 0.025, kNoColour, kNoColour,
     "BMP図形取り込み外形点のポリゴン曲線を描く。", OnFocus(OptBitMap_GotFocus)},
    {"Opt3DIK", -1, Member<&MainFormControls::Opt3DIK>(), K::kOptionButton, P::kFramZukei, "3D移転",
     false, 0.0, 0.85, 0.075, 0.025, 0x80C0FF, kNoColour, "移動回転", OnFocus(Opt3DIK_GotFocus)},
    {"OptKigou", -1, Member<&MainFormControls::OptKigou>(), K::kOptionButton, P::kFramZukei, "記号",
     true, 0.075, 0.85, 0.075, 0.025, kNoColour, kNoColour, "仕上げ記号の表示",
     OnFocus(OptKigou_GotFocus)},
    {"Opt3DM", -1, Member<&MainFormControls::Opt3DM>(), K::kOptionButton, P::kFramZukei, "3点球",
     false, 0.075, 0.85, 0.075, 0.025, 0x80C0FF, kNoColour, "三点で球を作成。",
     OnFocus(Opt3DM_GotFocus)},
    {"OptPatern", -1, Member<&MainFormControls::OptPatern>(), K::kOptionButton, P::kFramZukei,
     "型図形", true, 0.0, 0.875, 0.075, 0.025, 0xC0C0FF, kNoColour, "パターン図形のＮｃ変換",
     OnFocus(OptPatern_GotFocus)},
    {"Opt3Dmaru", -1, Member<&MainFormControls::Opt3Dmaru>(), K::kOptionButton, P::kFramZukei,
     "3D丸角", false, 0.0, 0.875, 0.075, 0.025, 0x80C0FF, kNoColour, "3Dの角を丸にする",
     OnFocus(Opt3Dmaru_GotFocus)},
    {"Opttenkai", -1, Member<&MainFormControls::Opttenkai>(), K::kOptionButton, P::kFramZukei,
     "展　開", true, 0.075, 0.875, 0.075, 0.025, 0xC0C0FF, kNoColour, "展開図形を作成",
     OnFocus(Opttenkai_GotFocus)},
    {"Opt3DAna", -1, Member<&MainFormControls::Opt3DAna>(), K::kOptionButton, P::kFramZukei, "3D穴",
     false, 0.075, 0.875, 0.075, 0.025, 0x80C0FF, kNoColour, "パイプの穴を開ける。",
     OnFocus(Opt3DAna_GotFocus)},
    {"OptTEXT", -1, Member<&MainFormControls::OptTEXT>(), K::kOptionButton, P::kFramZukei,
     "テキスト", true, 0.0, 0.9, 0.075, 0.025, kNoColour, kNoColour, "テキスト文字を書く",
     OnFocus(OptTEXT_GotFocus)},
    {"Opt3Dmen", -1, Member<&MainFormControls::Opt3Dmen>(), K::kOptionButton, P::kFramZukei,
     "3D修正", false, 0.0, 0.9, 0.075, 0.025, 0x80C0FF, kNoColour,
     "立体図形の長さを他の立体図形の位置まで変更する。", OnFocus(Opt3Dmen_GotFocus)},
    {"Optfrangi", -1, Member<&MainFormControls::Optfrangi>(), K::kOptionButton, P::kFramZukei,
     "フランジ", true, 0.075, 0.9, 0.075, 0.025, kNoColour, kNoColour, "円をフランジ状に配列",
     OnFocus(Optfrangi_GotFocus)},
    {"Opt3Dkakugiri", -1, Member<&MainFormControls::Opt3Dkakugiri>(), K::kOptionButton,
     P::kFramZukei, "3D板厚", false, 0.075, 0.9, 0.075, 0.025, 0x80C0FF, kNoColour,
     "板の厚みを変更する。", OnFocus(Opt3Dkakugiri_GotFocus)},
    {"OptMoji", -1, Member<&MainFormControls::OptMoji>(), K::kOptionButton, P::kFramZukei,
     "文字外形", true, 0.0, 0.925, 0.075, 0.025, kNoColour, kNoColour,
     "フォント文字の外形を円弧で表示", OnFocus(OptMoji_GotFocus)},
    {"Opt3Ddock", -1, Member<&MainFormControls::Opt3Ddock>(), K::kOptionButton, P::kFramZukei,
     "3D連結", false, 0.0, 0.925, 0.075, 0.025, 0x80C0FF, kNoColour, "２つのパイプ形を連結する",
     OnFocus(Opt3Ddock_GotFocus)},
    {"Optkoushi", -1, Member<&MainFormControls::Optkoushi>(), K::kOptionButton, P::kFramZukei,
     "格子", true, 0.075, 0.925, 0.075, 0.025, kNoColour, kNoColour, "選択図形を格子状に配列。",
     OnFocus(Optkoushi_GotFocus)},
    {"Opt3Dhenkei", -1, Member<&MainFormControls::Opt3Dhenkei>(), K::kOptionButton, P::kFramZukei,
     "3D展開", false, 0.075, 0.925, 0.075, 0.025, 0x80C0FF, kNoColour, "立体図形の展開",
     OnFocus(Opt3Dhenkei_GotFocus)},
    {"OptYajirushi", -1, Member<&MainFormControls::OptYajirushi>(), K::kOptionButton, P::kFramZukei,
     "矢印文字", true, 0.0, 0.95, 0.075, 0.025, kNoColour, kNoColour, "矢印付きの文字を描く",
     OnFocus(OptYajirushi_GotFocus)},
    {"Opt3dHyouji", -1, Member<&MainFormControls::Opt3dHyouji>(), K::kOptionButton, P::kFramZukei,
     "立体表示", false, 0.0, 0.95, 0.075, 0.025, 0x80C0FF, kNoColour, "三次元の表示",
     OnFocus(Opt3dHyouji_GotFocus)},
    {"OptPrint", -1, Member<&MainFormControls::OptPrint>(), K::kOptionButton, P::kFramZukei,
     "色印刷", true, 0.075, 0.95, 0.075, 0.025, 0x00FFFF, 0x0000C0, "", OnFocus(OptPrint_GotFocus)},
    {"Opt3dDanmen", -1, Member<&MainFormControls::Opt3dDanmen>(), K::kOptionButton, P::kFramZukei,
     "3D断面", false, 0.075, 0.95, 0.075, 0.025, 0x80C0FF, kNoColour, "板厚の無い面で立体を切る",
     OnFocus(Opt3dDanmen_GotFocus)},
    {"Optback", -1, Member<&MainFormControls::Optback>(), K::kOptionButton, P::kFramZukei, "戻る",
     true, 0.0, 0.975, 0.0375, 0.025, kNoColour, kNoColour, "", OnClick(Optback_Click)},
    {"Optgo", -1, Member<&MainFormControls::Optgo>(), K::kOptionButton, P::kFramZukei, "進む", true,
     0.0375, 0.975, 0.0375, 0.025, kNoColour, kNoColour, "", OnClick(Optgo_Click)},
    {"Optprintblack", -1, Member<&MainFormControls::Optprintblack>(), K::kOptionButton,
     P::kFramZukei, "黒印刷", true, 0.075, 0.975, 0.075, 0.025, 0x000000, 0xFFFFFF, "",
     OnFocus(Optprintblack_GotFocus)},
    {"Labelx", -1, Member<&MainFormControls::Labelx>(), K::kLabel, P::kWindow, "X", false, 0.01,
     0.975, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"txtx", -1, Member<&MainFormControls::txtx>(), K::kTextBox, P::kWindow, "", false, 0.02, 0.99,
     0.06, 0.02, kNoColour, kNoColour, "", kNoHandler},
    {"Labely", -1, Member<&MainFormControls::Labely>(), K::kLabel, P::kWindow, "Ｙ", false, 0.09,
     0.975, kOwnSize, kOwnSize, kNoColour, kNoColour, "", kNoHandler},
    {"txty", -1, Member<&MainFormControls::txty>(), K::kTextBox, P::kWindow, "", false, 0.1, 0.99,
     0.06, 0.02, kNoColour, kNoColour, "", kNoHandler},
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
