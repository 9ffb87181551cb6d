#include "input/value_keys_solid.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "bom/table_editor.h"
#include "catalog/steel_sections.h"
#include "interaction/value_boxes.h"
#include "interaction/value_focus.h"
#include "model/new_solid.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "select/pick_list_ops.h"
#include "select/point_markers.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "select/value_rows.h"
#include "solid/build/sphere_mesh.h"
#include "solid/pipe_builders.h"
#include "solid/pictorial_sketch.h"
#include "solid/solid_display.h"
#include "solid/solid_move.h"
#include "solid/solid_shape_edits.h"
#include "solid/solid_spline.h"
#include "solid/solid_step.h"
#include "solid/solid_turn.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

using namespace value_keys;

namespace {

constexpr double kMaxSize = 100000;
constexpr const char* kTypeCaption = " 形番";

void hide(Control* c) {
  if (c != nullptr) c->SetVisible(false);
}
void reveal(Control* c) {
  if (c != nullptr) c->SetVisible(true);
}

// Leaves a single value: 1 hides every box and label after the x box, 2 keeps the y box.
void TextHihyouji(Form1& f, int which) {
  if (which != 1 && which != 2) return;
  if (which == 1) {
    hide(f.Texty);
    hide(f.lbly);
  }
  for (Control* c : {static_cast<Control*>(f.Textr), static_cast<Control*>(f.textk),
                     static_cast<Control*>(f.Textx2), static_cast<Control*>(f.Texty2),
                     static_cast<Control*>(f.Textx3), static_cast<Control*>(f.Texty3),
                     static_cast<Control*>(f.lblr), static_cast<Control*>(f.lblk),
                     static_cast<Control*>(f.Lblx2), static_cast<Control*>(f.Lbly2),
                     static_cast<Control*>(f.Lblx3), static_cast<Control*>(f.Lbly3)})
    hide(c);
}

void type_box_only(Form1& f, int which) {
  TextHihyouji(f, which);
  reveal(f.Textx);
  reveal(f.lblx);
  f.lblx->SetCaption(kTypeCaption);
}

// The typed point of the boxes y, radius and x2 as the work block, drawn.
void typed_point(Form1& f) {
  Block0Stock(f);
  Ten3DTextPrint(f);
}

}  // namespace

bool building_from_figures(const Form1& f) { return f.Sakusei3DMode == Sakusei3DMode::FromFigures; }
bool building_from_points(const Form1& f) { return f.Sakusei3DMode == Sakusei3DMode::FromPoints; }

StepFlow solid_figures_x_step(Form1& f, XBoxEnter& e) {
  const double v = e.value;
  const auto is = [v](std::uint8_t kind) { return v == static_cast<double>(kind); };
  if (is(Kataban3D::Plate) || is(Kataban3D::PipeSection) || is(Kataban3D::Line)) {
    f.Kataban3D = static_cast<std::uint8_t>(v);
    show(f.Textr, std::string("0"));
    show(f.Texty, std::string("0"));
    TextySet(f);
    prompt(f, "円の分割数(2～198)を打ち込め。回転体使用の場合は30分割。立体線は最大48分割となる。");
  } else if (is(Kataban3D::Point)) {
    f.Kataban3D = Kataban3D::Point;
    f.lbly->SetCaption("");
    hide(f.lbly);
    hide(f.Texty);
    hide(f.lblr);
    hide(f.Textr);
    TextxSet(f);
    prompt(f,
           "２Dから立体点の作成。\r\n各領域に描かれた平面図形の交点をを左マウスで二箇所クリックせよ"
           "。");
  } else {
    show(f.Textx, std::string("1"));
    TextxSet(f);
  }
  return StepFlow::kGoOn;
}

StepFlow solid_points_x_step(Form1& f, XBoxEnter& e) {
  const double v = e.value;
  const int k = v == std::floor(v) && v >= 0 && v <= 255 ? static_cast<int>(v) : -1;
  switch (k) {
    case Kataban3D::Point:
      hide(f.Texty2);
      hide(f.Lbly2);
      f.Kataban3D = Kataban3D::Point;
      TextySet(f);
      prompt(f, "点の座標を打ち込むか、立体図形を左マウスクリックせよ");
      break;
    case Kataban3D::Line:
      f.Kataban3D = Kataban3D::Line;
      Hyouji8(f.Texty, f.Textr, f.lblx, f.lbly, f.Textx2, f.Texty2, f.Lblx2, f.Lbly2);
      for (Control* c : {static_cast<Control*>(f.Textx3), static_cast<Control*>(f.Texty3),
                         static_cast<Control*>(f.Lblx3), static_cast<Control*>(f.Lbly3),
                         static_cast<Control*>(f.lblr)})
        reveal(c);
      f.lbly->SetCaption(" X座標");
      f.lblr->SetCaption(" Y座標");
      f.Lblx2->SetCaption("Z座標");
      f.Lbly2->SetCaption("x2座標");
      f.Lblx3->SetCaption("y2座標");
      f.Lbly3->SetCaption("z2座標");
      Text1Haba(f, 0.125);
      TextySet(f);
      prompt(f,
             "立体図形の二点を左マウスでクリックせよ。又は線の両端の座標を打て,"
             "終点座標は相対座標である");
      break;
    case Kataban3D::Polygon:
      type_box_only(f, 1);
      f.Kataban3D = Kataban3D::Polygon;
      TextxSet(f);
      prompt(f, "立体図形を右マウスクリックして頂点を決めよ。そして右マウスを打て。");
      break;
    case Kataban3D::Sphere:
      f.Kataban3D = Kataban3D::Sphere;
      TextySet(f);
      prompt(f, "円の中心座標と半径を打ち込め。");
      break;
    case Kataban3D::Elbow:
      hide(f.Textx2);
      hide(f.Texty2);
      hide(f.Lblx2);
      hide(f.Lbly2);
      f.Kataban3D = Kataban3D::Elbow;
      f.lbly->SetCaption("曲半径");
      f.lblr->SetCaption("角度");
      // An elbow taken from the catalogue brings its bend radius and angle.
      if (SteelSection.ZaiB > 0 && SteelSection.ZaiB <= 90 && SteelSection.ZaiR2 != 0) {
        f.Texty->SetText(FormatSingle(SteelSection.ZaiR2));
        f.Textr->SetText(FormatSingle(SteelSection.ZaiB));
      }
      TextySet(f);
      prompt(f, "パイプ形を選択して､エルボの曲率半径を打ち込め。");
      break;
    case Kataban3D::ConnectingPipe:
      hide(f.Textx2);
      hide(f.Texty2);
      hide(f.Lblx2);
      hide(f.Lbly2);
      f.Kataban3D = Kataban3D::ConnectingPipe;
      f.lbly->SetCaption(" 外径");
      f.lblr->SetCaption(" 板厚");
      // A pipe taken from the catalogue brings its outer diameter and wall thickness.
      if (SteelSection.ZaiR != 0 && SteelSection.ZaiT1 != 0) {
        f.Texty->SetText(FormatSingle(2 * SteelSection.ZaiR));
        f.Textr->SetText(FormatSingle(SteelSection.ZaiT1));
      }
      TextySet(f);
      prompt(f,
             "管の外径と板厚を打ち込んで、二つ以上連結している立体線の端ををクリックせよ。  "
             "内径が500以上は分割数は192。500未満は96");
      break;
    case Kataban3D::Spline:
      KariTen3DClear(f);
      hide(f.Texty2);
      hide(f.Lbly2);
      f.Kataban3D = Kataban3D::Spline;
      TextySet(f);
      prompt(f,
             "3～10個の立体点を左クリックするか、座標を打ち込んで右クリックせよ｡ "
             "スプライン連結する場合は同数の点のスプラインを作る事｡");
      break;
    case Kataban3D::Screw:
      hide(f.Texty2);
      hide(f.Lbly2);
      f.lbly->SetCaption("ピッチ");
      f.lblr->SetCaption(" 回転方向");
      f.Lblx2->SetCaption("始点番号");
      f.Kataban3D = Kataban3D::Screw;
      TextySet(f);
      prompt(f,
             "厚み０のパイプ、又は内径と外径,エルボとパイプ(板厚0)"
             "に挟まるスクリューを作成する。まず、ピッチを打ち込んで[Enter]"
             "を押せ\r\n円筒端面のスクリューは0のまま");
      break;
    case Kataban3D::Idle13: break;
    case Kataban3D::Revolution:
      type_box_only(f, 2);
      reveal(f.Texty);
      reveal(f.lbly);
      f.lbly->SetCaption(" 回転角度");
      show(f.Texty, std::string("360"));
      f.Kataban3D = Kataban3D::Revolution;
      TextySet(f);
      prompt(f, "回転角度を指定せよ");
      break;
    case Kataban3D::SphereCutByPipe:
      type_box_only(f, 1);
      f.Kataban3D = Kataban3D::SphereCutByPipe;
      TextxSet(f);
      prompt(f, "60等分のパイプを左クリックして球をクリックせよ");
      break;
    default:
      show(f.Textx, std::string("1"));
      TextxSet(f);
      break;
  }
  return StepFlow::kGoOn;
}

StepFlow solid_surface_x_step(Form1& f, XBoxEnter& e) {
  if (e.value > 2 && e.value < 15) TextySet(f);
  else TextxSet(f);
  return StepFlow::kGoOn;
}

StepFlow solid_figures_y_step(Form1& f, BoxEnter& e) {
  double v = e.value;
  if (v > 198) v = 198;
  else if (v > 0 && v < 4) v = 4;
  show(f.Texty, v);
  // A line solid keeps at most 48 divisions.
  if (f.Kataban3D == Kataban3D::Line) {
    if (v > 48) show(f.Texty, std::string("48"));
    TextxSet(f);
    return StepFlow::kEnd;
  }
  TextrSet(f);
  prompt(f, "線を分割したい場合は分割数を打て");
  return StepFlow::kGoOn;
}

StepFlow solid_points_y_step(Form1& f, BoxEnter& e) {
  const double v = e.value;
  switch (f.Kataban3D) {
    case Kataban3D::Point:
    case Kataban3D::Spline:
      if (v > 0) TextrSet(f);
      else TextySet(f);
      return StepFlow::kEnd;
    case Kataban3D::Line:
      if (v > 0) TextrSet(f);
      else TextySet(f);
      return StepFlow::kGoOn;
    case Kataban3D::Sphere:
      if (v > 0) TextrSet(f);
      else TextxSet(f);
      return StepFlow::kEnd;
    case Kataban3D::Elbow:
      if (v > 0 && v < kMaxSize) {
        TextrSet(f);
        prompt(f, "エルボの角度を打て。３０度から９０度までの間。");
      } else {
        TextySet(f);
      }
      return StepFlow::kEnd;
    case Kataban3D::ConnectingPipe:
      if (v > 0 && v < kMaxSize) {
        TextrSet(f);
        prompt(f, "板厚を打て");
      } else {
        TextySet(f);
        prompt(f, "1～100000の値を打て");
      }
      return StepFlow::kEnd;
    case Kataban3D::Screw:
      show(f.Textr, std::string("0"));
      TextrSet(f);
      prompt(f, "回転方向　0は正回転　1は逆回転");
      return StepFlow::kGoOn;
    case Kataban3D::CurvedSurface:
      // The section table is typed into its own window, whose closing fills block 210; the
      // surface is laid through what it holds.
      if (v > 2 && v < 15) {
        FormExShowPoints(f);
        KyokuMen(f);
      } else {
        TextySet(f);
      }
      return StepFlow::kGoOn;
    case Kataban3D::Revolution:
      TextxSet(f);
      prompt(f, "30分割のパイプ形をクリックして立体線(回転軸)をクリックする");
      return StepFlow::kGoOn;
    default: return StepFlow::kGoOn;
  }
}

StepFlow solid_figures_r_step(Form1& f, BoxEnter& e) {
  double v = e.value;
  if (v > 300) v = 300;
  else if (v > 0 && v < 4) v = 4;
  show(f.Textr, v);
  TextxSet(f);
  return StepFlow::kGoOn;
}

StepFlow solid_points_r_step(Form1& f, BoxEnter& e) {
  const double v = e.value;
  switch (f.Kataban3D) {
    case Kataban3D::Point:
    case Kataban3D::Line:
    case Kataban3D::Sphere:
    case Kataban3D::Spline:
      if (v > 0) Textx2Set(f);
      else TextrSet(f);
      break;
    case Kataban3D::Elbow:
      if (v >= 30 && v <= 90) {
        // The bend radius keeps the limits the click gives it.
        const double radius = number(f.Texty);
        if (!(radius > 0 && radius < kMaxSize)) TextySet(f);
        else if (f.Senhozon3D[0] != 0) Elbo3DSakusei(f);
      } else {
        TextrSet(f);
      }
      break;
    case Kataban3D::ConnectingPipe:
      if (f.Senhozon3D[0] != 0) prompt(f, "");
      else TextxSet(f);
      break;
    case Kataban3D::Screw:
      show(f.Textr, std::string(v > 0 ? "1" : "0"));
      show(f.Textx2, std::string("1"));
      Textx2Set(f);
      prompt(f, "始点番号１～円筒分割数を打て");
      break;
    default: TextrSet(f); break;
  }
  return StepFlow::kGoOn;
}

StepFlow solid_x2_step(Form1& f, BoxEnter& e) {
  const double v = e.value;
  if (f.Kataban3D == Kataban3D::Point && building_from_points(f)) {
    if (v > 0) {
      typed_point(f);
      TextxSet(f);
    } else {
      Textx2Set(f);
    }
  } else if (f.Kataban3D == Kataban3D::Line || f.Kataban3D == Kataban3D::Sphere) {
    if (v > 0) Texty2Set(f);
    else Textx2Set(f);
  } else if (f.Kataban3D == Kataban3D::ConnectingPipe) {
    if (v > 0 && v < 10000) TextxSet(f);
    else Textx2Set(f);
  } else if (f.Kataban3D == Kataban3D::Spline) {
    if (v > 0) {
      typed_point(f);
      KariTen3DStock(f, number(f.Texty), number(f.Textr), number(f.Textx2));
      TextySet(f);
    } else {
      Textx2Set(f);
    }
  } else if (f.Kataban3D == Kataban3D::Screw) {
    // The screw's start vertex: the pipes are picked next.
    if (v > 0 && v < 200) TextxSet(f);
    else Textx2Set(f);
    prompt(f,
           "大きな円筒をクリックして直ぐ小さい円筒をクリックせよ,又は板厚のあるパイプを二回"
           "クリックせよ。パイプとエルボに挟まれたスクリューはパイプをクリックしてからエルボを"
           "クリックする");
  }
  return StepFlow::kGoOn;
}

StepFlow solid_sphere_y2_step(Form1& f, BoxEnter& e) {
  const double r = e.value;
  if (!(r > 0 && r < kMaxSize)) {
    Texty2Set(f);
    return StepFlow::kGoOn;
  }
  sphere_solid_from_boxes(f, std::fabs(r));
  return StepFlow::kGoOn;
}

StepFlow solid_line_y3_step(Form1& f, BoxEnter&) {
  Block0Stock(f);
  const float x = static_cast<float>(number(f.Texty)), y = static_cast<float>(number(f.Textr));
  const float z = static_cast<float>(number(f.Textx2));
  const double dx = number(f.Texty2), dy = number(f.Textx3), dz = number(f.Texty3);
  Block3DRecord& b = f.Block3DTable[0];
  ShowAsNewSolid(f, b, BlockKata::Line, 1);
  b.Chouten[1].X = x;
  b.Chouten[1].Y = y;
  b.Chouten[1].Z = z;
  b.Chouten[1001].X = static_cast<float>(x + dx);
  b.Chouten[1001].Y = static_cast<float>(y + dy);
  b.Chouten[1001].Z = static_cast<float>(z + dz);
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
  // The next line starts where this one ended.
  show(f.Texty, dx + number(f.Texty));
  show(f.Textr, dy + number(f.Textr));
  show(f.Textx2, dz + number(f.Textx2));
  Texty2Set(f);
  prompt(f, "立体線を描画した。");
  return StepFlow::kGoOn;
}

// ---- the 3D edits

namespace {

bool picked_plate_or_pipe(const Form1& f) {
  const int n = f.Senhozon3D[0];
  if (n == 0) return false;
  const std::uint8_t k = f.Block3DTable[n].Kata;
  return k == Kataban3D::Plate || k == Kataban3D::PipeSection || k == Kataban3D::Polygon ||
         k == Kataban3D::Sphere;
}

bool within_turn(double v) { return v >= -360 && v <= 360; }

}  // namespace

bool editing_solids(const Form1& f) { return f.Henshu3DKind != Henshu3DKind::None; }

StepFlow solid_edit_x_step(Form1& f, XBoxEnter& e) {
  const double v = e.value;
  switch (f.Henshu3DKind) {
    case Henshu3DKind::Move:
    case Henshu3DKind::Copy:
      f.Idou3DTen[6] = v;
      TextySet(f);
      break;
    case Henshu3DKind::RotateMove:
    case Henshu3DKind::RotateCopy:
      if (f.Shinki3DHyoujiJoutai == HyoujiJoutai3D::Shown) Senstock3D00(f);
      Block3D3Kakutei(f);
      f.KaitenKaku = v;
      // A picked solid without a centre point: the turn is about the picked axis line.
      if (f.BatuTenFlag[0] == BatuTenFlag::Free && f.Senhozon3D[0] != 0) {
        Block3DKaitenJiku(f);
      } else {
        Block3DHanten(f, f.KaitenChuusinX, f.KaitenChuusinY);
        BatuTenClear(f);
      }
      TextxSet(f);
      prompt(f, "マウス右クリックで終了");
      break;
    case Henshu3DKind::ScaleMove:
    case Henshu3DKind::ScaleCopy:
      f.Kakudai3DBairitu = v;
      Block3DKakudai(f, v, 0, 0, 0);
      TextxSet(f);
      prompt(f, "マウス右クリックで終了");
      break;
    case Henshu3DKind::RoundCorner:
    case Henshu3DKind::Modify: TextySet(f); break;
    case Henshu3DKind::Hole: TextxSet(f); break;
    case Henshu3DKind::Thickness:
      if (picked_plate_or_pipe(f)) {
        Itaatu3DHenkou(f, f.Senhozon3D[0]);
        Senhozon3DReset(f);
        SenhozonClear(f);
        TextxSet(f);
      }
      break;
    case Henshu3DKind::Unfold:
      if (v >= 0 && v <= 1) {
        f.Texty->SetText(f.Textx->Text());
        TextySet(f);
      } else {
        TextxSet(f);
      }
      break;
    case Henshu3DKind::SphereThreePoints:
      if (v == 1 || v == 2) {
        TextySet(f);
        prompt(f, "半径を打て");
      } else {
        TextxSet(f);
      }
      break;
    case Henshu3DKind::SketchAxes:
      Block3DZenKettei(f);
      if (within_turn(v)) TextySet(f);
      else TextxSet(f);
      break;
    default: break;  // the other 3D edits take no x value
  }
  return StepFlow::kGoOn;
}

StepFlow solid_edit_y_step(Form1& f, BoxEnter& e) {
  const double v = e.value;
  switch (f.Henshu3DKind) {
    case Henshu3DKind::Move:
    case Henshu3DKind::Copy:
      f.Idou3DTen[7] = v;
      TextrSet(f);
      break;
    case Henshu3DKind::RoundCorner:
      // The division count: a whole number up to 99.
      show(f.Texty, v > 99 ? 99.0 : std::trunc(std::fabs(v)));
      if (v == 0) TextrSet(f);
      else TextxSet(f);
      break;
    case Henshu3DKind::Modify: TextxSet(f); break;
    case Henshu3DKind::Join:
      f.Renketu3DChi = v;
      TextySet(f);
      break;
    case Henshu3DKind::Unfold:
      if (v < 0 || v > 1) TextySet(f);
      else TextrSet(f);
      break;
    case Henshu3DKind::SphereThreePoints:
      if (v > 0 && v < 1000000) {
        TextxSet(f);
        prompt(f, "三つの立体点を左マウスでクリックせよ");
      } else {
        TextySet(f);
      }
      break;
    case Henshu3DKind::SketchAxes:
      if (within_turn(v)) TextkSet(f);
      else TextySet(f);
      break;
    default: break;  // the other 3D edits take no y value
  }
  return StepFlow::kGoOn;
}

StepFlow solid_move_r_step(Form1& f, BoxEnter&) {
  f.Idou3DTen[8] = number(f.Textr);
  f.Idou3DNyuuryokuFlag = StoredFlag::On;
  TextxSet(f);
  if (f.Shinki3DHyoujiJoutai == HyoujiJoutai3D::Shown) Senstock3D00(f);
  Block3D3Kakutei(f);
  Block3DIdouFukusei(f);
  BatuTenClear(f);
  prompt(f, "[Esc]キーで戻る。決定は右マウス。再度座標を打つ事も出来る。");
  return StepFlow::kGoOn;
}

StepFlow solid_edit_angle_step(Form1& f, BoxEnter& e) {
  const double v = e.value;
  if (f.Henshu3DKind == Henshu3DKind::SketchAxes) {
    if (within_turn(v)) {
      MitorizuJiku(f);
      TextxSet(f);
    } else {
      TextkSet(f);
    }
  } else if (f.Henshu3DKind == Henshu3DKind::RoundCorner && number(f.Texty) == 0) {
    if (v > 0) TextxSet(f);
    else TextrSet(f);
  }
  return StepFlow::kGoOn;
}

}  // namespace vn
