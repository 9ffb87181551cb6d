// The 3D menu: most entries arm a command for the canvas clicks that
// follow; the sketch, the erase-all entries, and the hidden colours act at once.
#include "solid/solid_menu.h"

#include "base/assert.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "model/redraw.h"
#include "solid/block_store.h"
#include "solid/hidden_colours.h"
#include "solid/pictorial_sketch.h"
#include "solid/solid_display.h"
#include "solid/solid_extents.h"
#include "state/form1.h"
#include "state/state_codes.h"
#include "select/value_rows.h"

namespace vn {

namespace {

void focus_optclear(Form1& f) {
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
}

void arm_cut(Form1& f) {
  focus_optclear(f);
  Text1Kakudai(f);
  value_keys::prompt(
      f, "切断したいパイプ又は多角形を左クリックして直ぐ切断面の多角形を左クリックせよ");
  f.Henshu3DKind = Henshu3DKind::Cut;
}

void arm_turn(Form1& f) {
  focus_optclear(f);
  Text1Kakudai(f);
  value_keys::prompt(f,
                     "立体図形の中心を中心にx軸、y軸回転する｡\r\n"
                     "z軸、ｙ軸の回転角度を指定して左マウスをクリックせよ｡");
  f.Henshu3DKind = Henshu3DKind::SketchAxes;
  HyoujiXYK(f);
  f.lblx->SetCaption("x軸回転");
  f.lblk->SetCaption("z軸回転");
  f.lbly->SetCaption("y軸回転");
  f.Textx->SetText("0");
  f.Texty->SetText("0");
  f.textk->SetText("0");
  TextxSet(f);
}

void hidden_colours(Form1& f) {
  FormIro3DShowModal(f);
  SaigaZen(f);
}

void sketch(Form1& f) {
  f.MitorizuMode = MitorizuMode::On;
  Block3DHani(f);
  // Nothing measured: no solid to sketch (a solid centred on an axis is still sketched).
  if (NoSolidMeasured(f)) return;
  Text1Kakudai(f);
  ShowStatus(f.lblStatus, "見取り図描画開始");
  {
    const BusyCursor hourglass(f.ui);
    for (int n = 1; n <= kLastUserBlock; ++n) {
      const Block3DRecord& b = f.Block3DTable[n];
      if (b.Joutai == Block3DJoutai::Shown) Mitorizu3DPrint(f, n, b.Iro);
    }
  }
  ShowStatus(f.lblStatus, "見取り図描画終了");
}

void arm_attributes(Form1& f) {
  Text1Kakudai(f);
  f.Henshu3DKind = Henshu3DKind::Attributes;
  value_keys::prompt(f, "立体図形を左クリックせよ。");
  Block3DKazuKeisan(f);
}

void arm_distance(Form1& f) {
  Text1Kakudai(f);
  f.Sakusei3DMode = Sakusei3DMode::FromPoints;
  // The build from 3D points reads its type from the x box on every click; 11 measures.
  f.Textx->SetText("11");
  value_keys::prompt(f, "左マウスで立体図形の2つの特異点をクリックして、右マウスをクリックする。");
}

void arm_surface(Form1& f) {
  Text1Kakudai(f);
  f.Kataban3D = Kataban3D::CurvedSurface;
  f.Sakusei3DMode = Sakusei3DMode::None;
  HyoujiXY(f);
  f.lblx->SetCaption("Xの数");
  f.lbly->SetCaption("Yの数");
  value_keys::prompt(
      f,
      "ｘ断面の数=3～14まで。 ｙ点の数＝3～14までを打って[Ente]キーを押せ。\r\n"
      "又パイプ形(分割数が45より小さくて同じ数)を３個以上クリックして右マウスを押せ｡ "
      "すると簡易表が現れるので、x,y,zの値を打て");
  TextxSet(f);
}

void erase_points(Form1& f) {
  focus_optclear(f);
  for (int n = 1; n <= kLastUserBlock; ++n) {
    const Block3DRecord& b = f.Block3DTable[n];
    if (b.Kata == BlockKata::Point && b.Joutai != Block3DJoutai::Free) Block3DKesu(f, n);
  }
}

void arm_sphere_conversion(Form1& f) {
  f.Henshu3DKind = Henshu3DKind::SphereToUnfolded;
  value_keys::prompt(f, "回転体の球を左クリックせよ");
}

}  // namespace

void mnu3D_Click(Form1& f, int index) {
  // The separator line is no command.
  if (index == 7) return;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    zukeibackcolorreset(f);
    switch (index) {
      case 0: arm_cut(f); break;
      case 1: arm_turn(f); break;
      case 2: hidden_colours(f); break;
      case 3: sketch(f); break;
      case 4: arm_attributes(f); break;
      case 5: arm_distance(f); break;
      case 6: arm_surface(f); break;
      case 8: erase_points(f); break;
      case 9: Block3DZenKesu(f); break;
      case 10: arm_sphere_conversion(f); break;
      default: VN_ASSERT(false, "a 3D menu item other than its ten commands");
    }
  });
}

}  // namespace vn
