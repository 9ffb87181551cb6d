// The 3D edit option buttons: each arms an edit kind of the solids with its selection mode,
// boxes and prompt; the canvas clicks that follow go to the 3D commands.
#include <initializer_list>
#include <string>

#include "app/command_buttons.h"
#include "interaction/arming_steps.h"
#include "interaction/box_arming.h"
#include "interaction/command_reset.h"
#include "solid/solid_display.h"
#include "solid/solid_extents.h"
#include "platform/ui.h"
#include "viewer3d/viewer_window.h"
#include "files/parts_library.h"
#include "interaction/value_boxes.h"
#include "edit/transform.h"
#include "solid/solid_step.h"
#include "solid/view_axes.h"
#include "interaction/value_focus.h"
#include "model/redraw.h"
#include "state/state_codes.h"
#include "select/erase_commands.h"
#include "state/colours.h"

namespace vn {

namespace {

struct Edit3D {
  std::uint8_t kind;
  bool selection;  // picks and frames add solids to the selection
  bool wide;       // the prompt box 0.32 wide
  const char* prompt;
};

// The boxes the edit kind shows and the box that takes the focus (none: it stays) follow the
// prompt.
void arm_3d(Form1& f, const Edit3D& e, std::initializer_list<ArmedBox> boxes = {},
            void (*focus)(Form1&) = nullptr) {
  zukeibackcolorreset(f);
  f.Henshu3DKind = e.kind;
  if (e.selection) {
    f.HaniSentak = HaniSentak::Inside;
    f.cmdHani->SetBackColor(kArmedButtonColour);
    f.SentakMode = SentakMode::Add;
    f.cmdTuika->SetBackColor(kArmedButtonColour);
  }
  if (e.wide) Text1Kakudai(f);
  f.Text1->SetText(e.prompt);
  ShowBoxes(f, boxes);
  if (focus) focus(f);
}

constexpr const char* kSelectRight = "立体図形を選択して右クリックせよ。";
constexpr const char* kSelectRightShort = "立体図形を選択し右クリックせよ。";

// Each of translation, rotation and scaling has a moving and a copying kind, armed alike.
void arm_translate(Form1& f, std::uint8_t kind, bool wide) {
  arm_3d(f, {kind, true, wide, kSelectRightShort},
         {{&Form1::Textx, &Form1::lblx, "X移動量"},
          {&Form1::Texty, &Form1::lbly, "Y移動量"},
          {&Form1::Textr, &Form1::lblr, "Z移動量"}});
}

void arm_rotate(Form1& f, std::uint8_t kind) {
  arm_3d(f, {kind, true, true, kSelectRight}, {{&Form1::Textx, &Form1::lblx, "回転角"}});
}

void arm_scale(Form1& f, std::uint8_t kind) {
  arm_3d(f, {kind, true, false, kSelectRight}, {{&Form1::Textx, &Form1::lblx, "拡大率"}});
}

}  // namespace

void Opt3dHeikouI_GotFocus(Form1& f) { arm_translate(f, Henshu3DKind::Move, true); }
void Opt3dHeikouC_GotFocus(Form1& f) { arm_translate(f, Henshu3DKind::Copy, false); }
void Opt3dKaitenI_GotFocus(Form1& f) { arm_rotate(f, Henshu3DKind::RotateMove); }
void Opt3dKaitenC_GotFocus(Form1& f) { arm_rotate(f, Henshu3DKind::RotateCopy); }

void Opt3DMirror_GotFocus(Form1& f) {
  arm_3d(f, {Henshu3DKind::MirrorMove, true, false, kSelectRight});
}

void Opt3DMirrorC_GotFocus(Form1& f) {
  arm_3d(f, {Henshu3DKind::MirrorCopy, true, false, kSelectRight});
}

void Opt3DKakudai_GotFocus(Form1& f) { arm_scale(f, Henshu3DKind::ScaleMove); }
void Opt3DKakudaiC_GotFocus(Form1& f) { arm_scale(f, Henshu3DKind::ScaleCopy); }

void Opt3Dmaru_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::RoundCorner, false, true,
          "半径と分割数をテキストに打ち込み､2つの多角形又は立体線を左マウスクリックせよ。\r\n"
          "線の場合、分割数=0はエルボ。3～48は線分割"},
         {{&Form1::Textx, &Form1::lblx, "曲半径"},
          {&Form1::Texty, &Form1::lbly, "分割数", "0"},
          {&Form1::Textr, &Form1::lblr, "管半径"}},
         TextxSet);
}

void Opt3DAna_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::Hole, false, true,
          "貫通するパイプを選択した後、穴の開く立体図をクリックせよ。"},
         {{&Form1::Textx, &Form1::lblx, "範囲", "0.1"}}, TextxSet);
}

void Opt3Dkakugiri_GotFocus(Form1& f) {
  arm_3d(f, {Henshu3DKind::Thickness, false, true, "板の厚みを変更したい立体図形をクリックせよ。"},
         {{&Form1::Textx, &Form1::lblx, " 板厚", ""}}, TextxSet);
}

void Opt3Dmen_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::Modify, false, true,
          "初めに長さを修正したい立体図形を左クリックして、修正までの立体図形を左クリックする\r\n"
          "軸基準角度を指定して、中マウスによる任意の点をクリックするか、2D点をクリックする"},
         {{&Form1::Textx, &Form1::lblx, "的の範囲", "0.1"},
          {&Form1::Texty, &Form1::lbly, "軸基準角度", "90"}},
         TextxSet);
}

void Opt3Ddock_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::Join, false, true,
          "二つのパイプ形（板厚の無いパイプ）かパイプ形と立体点をクリックせよ"},
         {{&Form1::Texty, &Form1::lbly, "板厚", "0"}}, TextySet);
}

void Opt3Dhenkei_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::Unfold, false, true,
          "比率1--点のある部分　比率2--点の無い部分\r\n"
          "比率の例　　内径基準--0  外形基準--1  板厚中心--0.5 \r\n"
          "比率と罫書幅を打ち込んで、立体図形をクリックせよ。"},
         {{&Form1::Textx, &Form1::lblx, "比率1", "0.5"},
          {&Form1::Texty, &Form1::lbly, "比率2", "0.5"},
          {&Form1::Textr, &Form1::lblr, "罫書数", "3"}},
         TextxSet);
}

void Opt3dDanmen_GotFocus(Form1& f) {
  arm_3d(f, {Henshu3DKind::Section, false, true, "切断面の多角形を左クリックせよ"},
         {{&Form1::Textx, &Form1::lblx, "範囲", "0.1"}});
}

void Opt3DIK_GotFocus(Form1& f) {
  arm_3d(f, {Henshu3DKind::MoveRotate, true, false, "立体図形を枠か左クリックで選択せよ。"});
}

void Opt3DM_GotFocus(Form1& f) {
  arm_3d(f,
         {Henshu3DKind::SphereThreePoints, false, true,
          "　　1.又は2.を選択後、立体の三点をクリックして右マウスで決定\r\n"
          "1. 三点を平面に持つ全球  2. 三点の面で切った欠球\r\n"
          "3. 球中心と２点の面で切った欠球（切り口は球半径の円)"},
         {{&Form1::Textx, &Form1::lblx, " 種類"}, {&Form1::Texty, &Form1::lbly, "球半径"}},
         TextxSet);
}

// ---- The 3D display

void Opt3dHyouji_GotFocus(Form1& f) {
  zukeibackcolorreset(f);
  f.Henshu3DKind = Henshu3DKind::View;
  Block3DHani(f);
  // Told by the vertices measured: a solid centred on an axis is shown too.
  if (NoSolidMeasured(f)) {
    f.Text1->SetText("立体図形が存在しません");
    return;
  }
  // The view volume a little larger than the solids.
  f.Rittai3DHaba = f.Rittai3DHaba / 1.5;
  const int answer = f.ui != nullptr ? f.ui->MsgBox("立体図形はフレーム表示ですか？",
                                                    kMbYesNoCancel, "立体図形表示")
                                     : kIdCancel;
  if (answer == kIdYes) f.View3DIroMode = View3DIroMode::BlockColours;
  else if (answer == kIdNo) f.View3DIroMode = View3DIroMode::OwnColours;
  else return;
  f.TenkaiSyurui = TenkaiSyurui::UserSolids;
  Form4ShowModal(f);
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
  f.TenkaiSyurui = TenkaiSyurui::None;
}

// ---- The one-sheet development

void CmdIMT_GotFocus(Form1& f) {
  TrappedNoTag(f, [&] {
    zukeibackcolorreset(f);
    if (f.IchimaiTenkaiMode != IchimaiTenkaiMode::None) {
      JikuSenKesu(f);
      SanmenMojiKesu(f);
      f.IchimaiTenkaiMode = IchimaiTenkaiMode::None;
      f.CmdIMT->SetBackColor(kButtonFace);
      for (Control* c : {static_cast<Control*>(f.Lblx3), static_cast<Control*>(f.Lbly3),
                         static_cast<Control*>(f.Lbly2), static_cast<Control*>(f.Textx3),
                         static_cast<Control*>(f.Texty3), static_cast<Control*>(f.Texty2)})
        if (c) c->SetVisible(false);
      return;
    }
    ShowBoxes(f, {{&Form1::Textx, &Form1::lblx, "分割数", "48"},
                  {&Form1::Texty, &Form1::lbly, "けがき数", "12"},
                  {&Form1::textk, &Form1::lblk, "曲伸量", "0"}});
    TextxSet(f);
    f.IchimaiTenkaiMode = IchimaiTenkaiMode::On;
    f.CmdIMT->SetBackColor(0xAA00FF);
    Text1Kakudai(f);
    f.Text1->SetText(
        "ループ図形を正面図に描け（折曲線は紫。外形線はそれ以外の色、円弧は破線）"
        " 平面図に同じ色と線種で描け。円弧は点線の事。折れ線が集まる角は白点。2線が集まる処は赤点"
        "。"
        "[F10]で立体図形表示。そして[Y]--で展開表示　[N]--で展開しない。詳細はHelpを参照。");
    IMTJikuSet(f);
    SanmenMojiPrint(f);
    f.IMTBunkatuSuu = 48;
    f.IMTKegakiSuu = 12;
  });
}

}  // namespace vn
