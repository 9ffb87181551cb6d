#include "model/view.h"
#include "solid/build/click_3d.h"

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "interaction/value_focus.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/picked_loop.h"
#include "select/picks.h"
#include "select/point_markers.h"
#include "select/snap.h"
#include "select/solid_picks.h"
#include "solid/build/face_division.h"
#include "solid/build/flatness.h"
#include "solid/build/loop_solid.h"
#include "solid/build/sphere_mesh.h"
#include "solid/kernel/vertex_point.h"
#include "solid/pipe_builders.h"
#include "solid/solid_display.h"
#include "solid/solid_move.h"
#include "solid/solid_spline.h"
#include "solid/solid_step.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kMeasured = 201;
constexpr double kMaxRadius = 100000;
constexpr int kLastSurfacePick = 14;

Vec3 temp_point(const Form1& f, int k) { return {f.BatuTenX[k], f.BatuTenY[k], f.BatuTenZ[k]}; }

bool two_points(const Form1& f) { return f.BatuTenFlag[1] == BatuTenFlag::InUse; }

// The snapped point of a click, when the snap found one away from the y axis.
bool snapped(Form1& f, float x, float y) {
  KrickTenKensaku(f, x, y);
  return f.TenKensakuSu > 0 && f.TenKensakuX[0] != 0;
}

// Picks of the mode that builds from 2D figures. False when the click ends the procedure.
bool from_figures(Form1& f, float x, float y, bool left) {
  if (f.Kataban3D == Kataban3D::Point) {
    Senhozon3DReset(f);
    if (!left || !snapped(f, x, y)) return true;
    const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
    if (f.BatuTenFlag[0] != BatuTenFlag::Free) {
      BatuTenStock(f, px, py);
      Ten3DKrickPrint(f);
      if (f.Ten3DKrickFlag == Ten3DKrickFlag::None) BatuTenClear(f);
      f.Text1->SetText("立体点を描画した。");
    } else {
      BatuTenStock(f, px, py);
      f.Text1->SetText("次に領域の点ををクリックせよ");
    }
    return true;
  }
  if (f.Kataban3D == Kataban3D::None || f.Kataban3D > Kataban3D::Line) return false;
  SenhozonClear(f);
  EnhozonClear(f);
  SenSentak(f, x, y);
  EnSentak(f, x, y);
  LoopKrickRenzoku(f);
  LoopJoutaiClear(f);
  if (f.LoopKazu == 0) return false;
  const bool open = f.LoopTojiFlag == LoopTojiFlag::Open;
  if (open) f.LoopTojiFlag = LoopTojiFlag::OpenTaken;
  f.LoopGenzai.Redim(f.LoopKazu + (open ? 2 : 1));
  f.LoopHozonList.Redim(f.LoopKazu + (open ? 2 : 1));
  if (!open) LoopMukiHantei(f);
  LoopSentakHozon(f);
  SenhozonClear(f);
  EnhozonClear(f);
  LoopRittaiSakusei(f);
  f.Text1->SetText(open ? "[Esc]キーで取り消し。[Shift]キーで板厚符号変更。"
                        : "[Esc]キーで取り消し");
  return true;
}

void line_block(Form1& f) {
  Block3DRecord& b = f.Block3DTable[0];
  b.Kata = BlockKata::Line;
  b.ChoutenKazu = 1;
  set_slot(b.Chouten[1], temp_point(f, 0));
  set_slot(b.Chouten[kLineEndSlot], temp_point(f, 1));
  b.Iro = f.GenzaiIro;
  b.SenShu = CanvasDrawStyle(f);
  b.Joutai = Block3DJoutai::Shown;
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
  f.Text1->SetText("立体線を描画した。");
  Senhozon3DReset(f);
  KariTen3DClear(f);
  f.Kouho3DTenKazu = 0;
}

void measure(Form1& f) {
  Block3DRecord& b = f.Block3DTable[kMeasured];
  set_slot(b.Chouten[1], temp_point(f, 0));
  set_slot(b.Chouten[kLineEndSlot], temp_point(f, 1));
  const std::string text = "実長さ＝" + FormatGeneral(Sen3DNagasa(f, kMeasured)) + "mm";
  f.Text1->SetText(text);
  f.lblStatus->SetCaption(text);
  Senhozon3DReset(f);
  f.Kouho3DTenKazu = 0;
  KariTen3DClear(f);
}

void polygon(Form1& f) {
  const int n = f.TsukatenKazu;
  Block3DRecord& b = f.Block3DTable[0];
  for (int k = 0; k < n; ++k) set_slot(b.Chouten[k + 1], temp_point(f, k));
  b.Chouten[n + 1] = b.Chouten[1];
  b.Kata = BlockKata::Plate;
  b.ChoutenKazu = static_cast<std::int16_t>(n + 1);
  b.TojiFlag = BlockFlag::Yes;
  b.Hankei = 0;
  b.Iro = f.GenzaiIro;
  b.SenShu = CanvasDrawStyle(f);
  b.Joutai = Block3DJoutai::Shown;
  f.Text1->SetText("計算中");
  if (n + 1 < kFaceDivisionMaxVertices) {
    const BusyCursor hourglass(f.ui);
    MenBunkatu(f, 0);
  }
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
  Senhozon3DReset(f);
  const double e = TakakukeiZGosa(f, 0, static_cast<std::uint8_t>(n + 1));
  f.Text1->SetText(std::to_string(n) + "角形を描画した。" + "Z最大誤差＝" + FormatGeneral(e));
  KariTen3DClear(f);
  f.Kouho3DTenKazu = 0;
}

// False when the click ends the procedure.
bool sphere(Form1& f, float x, float y, bool right, bool left) {
  if (left) {
    KrickTenKensaku(f, x, y);
    if (f.TenKensakuSu != 1) return true;
    Block3DChoutenSentak(f);
    const Vec3 c = Pick3DTenAt(f, 0);
    if (c.x == 0) return false;
    f.Texty->SetText(FormatGeneral(c.x));
    f.Textr->SetText(FormatGeneral(c.y));
    f.Textx2->SetText(FormatGeneral(c.z));
    Texty2Set(f);
    return true;
  }
  const double r = BoxNumber(f.Texty2);
  if (!right || !(r > 0 && r < kMaxRadius)) return true;
  sphere_solid_from_boxes(f, r);
  return true;
}

// The commands on the second of two picked solids: a third pick only empties the list.
template <class Build>
void on_second_pick(Form1& f, float x, float y, Build&& build) {
  SenSentak(f, x, y);
  if (f.Senhozon3D[2] != 0) {
    Senhozon3DClear(f);
  } else if (f.Senhozon3D[1] != 0) {
    build();
    SetBusyCursor(f.ui, false);
    Senhozon3DClear(f);
  }
}

// Picks of the mode that builds from 3D points. False when the click ends the procedure.
bool from_points(Form1& f, float x, float y, bool right, bool left) {
  const int kata = f.Kataban3D;
  if (kata == Kataban3D::Spline || kata == Kataban3D::Line || kata == Kataban3D::Distance ||
      kata == Kataban3D::Polygon) {
    Ten3DBlock0Hozon(f);
    Senhozon3DReset(f);
  }
  switch (kata) {
    case Kataban3D::Point:
      Ten3DBlockStock(f);
      Senhozon3DReset(f);
      if (left) Ten3DKrickStock(f, x, y);
      break;
    case Kataban3D::Spline:
      if (left) Ten3DKrickStock(f, x, y);
      else if (right) {
        TsukatenSpline3D(f);
        f.Kouho3DTenKazu = 0;
      }
      break;
    case Kataban3D::Line:
      if (left) Ten3DKrickStock(f, x, y);
      else if (right && two_points(f)) line_block(f);
      break;
    case Kataban3D::Distance:
      if (left) Ten3DKrickStock(f, x, y);
      else if (right && two_points(f)) measure(f);
      else if (right) KariTen3DClear(f);
      break;
    case Kataban3D::Polygon:
      if (left) {
        Ten3DKrickStock(f, x, y);
        f.Text1->SetText(std::to_string(f.TsukatenKazu) + "個の点");
      } else if (right && f.TsukatenKazu >= 3) {
        polygon(f);
      }
      break;
    case Kataban3D::Sphere: return sphere(f, x, y, right, left);
    case Kataban3D::Revolution:
      if (left)
        on_second_pick(f, x, y,
                       [&] { Kaitentai3DSakusei(f, static_cast<float>(BoxNumber(f.Texty))); });
      break;
    case Kataban3D::SphereCutByPipe:
      if (left) on_second_pick(f, x, y, [&] { PipeKyuuCut(f); });
      break;
    case Kataban3D::Elbow:
      if (left) {
        SenSentak(f, x, y);
        TextySet(f);
        const double radius = BoxNumber(f.Texty), angle = BoxNumber(f.Textr);
        if (f.Senhozon3D[0] != 0 && radius > 0 && radius < kMaxRadius && angle >= 30 && angle <= 90)
          Elbo3DSakusei(f);
      }
      break;
    case Kataban3D::ConnectingPipe:
      Senhozon3DClear(f);
      SenhozonClear(f);
      if (left) {
        SenSentak(f, x, y);
        TextySet(f);
        if (f.Senhozon3D[0] != 0) {
          RenketuSenKensaku(f);
          RenketuKan3DSakusei(f);
        }
      }
      break;
    case Kataban3D::Screw:
      if (!left) break;
      SenSentak(f, x, y);
      if (f.Senhozon3D[2] != 0) {
        Senhozon3DClear(f);
      } else if (f.Senhozon3D[1] != 0) {
        {
          const BusyCursor hourglass(f.ui);
          Pipe3DSetuzoku(f);
        }
        Senhozon3DClear(f);
      } else if (f.Senhozon3D[0] != 0) {
        f.Text1->SetText("もう一つのパイプをクリックせよ");
      }
      break;
    default: break;  // the kind is typed in the x box: any other builds nothing from points
  }
  return true;
}

// The surface through picked pipe shapes: up to fourteen are listed, the fifteenth pick or a
// right click builds.
void surface_picks(Form1& f, float x, float y, bool right, bool left) {
  if (left) {
    SenJouhouHyouji(f, x, y);
    // Slot 0 keeps the last pick after a miss: only a click that hits a shape adds one.
    const bool hit = f.SenKouho[0] != 0 && f.Senhozon3D[0] != 0;
    int c = 0;
    if (hit) {
      c = kLastSurfacePick + 1;
      for (int k = 1; k <= kLastSurfacePick; ++k)
        if (f.Senhozon3D[k] == 0) {
          f.Senhozon3D[k] = f.Senhozon3D[0];
          c = k;
          break;
        }
    } else {
      while (c < kLastSurfacePick && f.Senhozon3D[c + 1] != 0) ++c;
    }
    f.Text1->SetText("決定は右マウスで。");
    f.lblStatus->SetCaption(std::to_string(c) + "本");
    if (c == kLastSurfacePick + 1) {
      PipeKyokumen(f);
      Senhozon3DClear(f);
    }
  } else if (right) {
    PipeKyokumen(f);
    Senhozon3DClear(f);
  }
}

}  // namespace

void Block3DChoutenSentak(Form1& f) {
  const int n = f.Senhozon3D[0];
  Block3DIroPrint(f, n, f.Block3DTable[n].Iro);
  const double px = f.TenKensakuX[0], py = f.TenKensakuY[0];
  BatuTenStock(f, px, py);
  const int mark = f.BatuTenBangou;
  Ryouiki3DChouten(f, px, py, n);
  if (Pick3DTenAt(f, 0).x != 0) return;
  f.BatuTenBangou = mark;
  BatuTenKesu(f);
  f.BatuTenFlag[mark] = BatuTenFlag::Free;
  f.Senhozon3D[0] = 0;
}

void Krick3DSub(Form1& f, float x, float y, bool right, bool left, bool middle) {
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    bool go_on = true;
    if (f.Sakusei3DMode == Sakusei3DMode::FromFigures) {
      f.Kataban3D = ToByte(BoxNumber(f.Textx));
      go_on = from_figures(f, x, y, left);
    } else if (f.Sakusei3DMode == Sakusei3DMode::FromPoints) {
      f.Kataban3D = ToByte(BoxNumber(f.Textx));
      go_on = from_points(f, x, y, right, left);
    } else if (f.Kataban3D == Kataban3D::CurvedSurface) {
      surface_picks(f, x, y, right, left);
    }
    if (go_on) solid_edit_stage(f, x, y, right, left, middle);
  });
}

BlockFlow solid_click(Form1& f, MouseDownPress& p) {
  Block0Stock(f);
  Krick3DSub(f, p.X, p.Y, p.Button == kRightButton, p.Button == kLeftButton,
             p.Button == kMiddleButton);
  return BlockFlow::kContinue;
}

}  // namespace vn
