// The elbow on a pipe shape: the shape's ring swept about the bend axis in 19 equal steps.
#include <cmath>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "model/view.h"
#include "platform/surface.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kSteps = 19;
constexpr int kQuarter = 25, kOpposite = 49;

}  // namespace

void Elbo3DSakusei(Form1& f) {
  const int shape = f.Senhozon3D[0];
  const Block3DRecord& pipe = f.Block3DTable[shape];
  if (shape == 0 || pipe.Kata != BlockKata::Polyline) {
    f.Text1->SetText("パイプ形をクリックせよ");
    return;
  }
  if (pipe.ChuusinFlag == BlockFlag::No) {
    f.Text1->SetText("中心のあるパイプ形をクリックせよ");
    return;
  }
  if (pipe.ChoutenKazu != kElbowRingPoints) {
    f.Text1->SetText("頂点が97個のパイプ形をくりっくせよ");
    return;
  }
  const double radius = BoxNumber(f.Texty), angle = BoxNumber(f.Textr);
  const double step = RadiansDividedFirst(angle / kSteps);

  // The ring laid flat about its centre: point 1 on +x, point 25 on the +y side.
  const Vec3 c = slot_point(pipe.Chouten[kAxisFirstSlot]);
  Vec3 flat[kElbowRingPoints + 1];
  for (int i = 1; i <= kElbowRingPoints; ++i) flat[i] = slot_point(pipe.Chouten[i]) - c;
  const double a1 = Atn2(flat[1].y, flat[1].x);
  for (int i = 1; i <= kElbowRingPoints; ++i) flat[i] = turn_into_frame(flat[i], a1, 0, 0);
  const double a2 = Atn2(flat[1].z, flat[1].x);
  for (int i = 1; i <= kElbowRingPoints; ++i) flat[i] = turn_into_frame(flat[i], 0, a2, 0);
  const double a3 = Atn2(flat[kQuarter].z, flat[kQuarter].y);
  for (int i = 1; i <= kElbowRingPoints; ++i) flat[i] = turn_into_frame(flat[i], 0, 0, a3);

  // A solid waiting in the work block is stored before the elbow takes the block over.
  Block0Stock(f);
  Block3DRecord& work = f.Block3DTable[0];
  work = f.Block3DTable[kBlankBlock];
  set_slot(work.Chouten[1], {radius, 0, 0});
  for (int j = 0; j <= kSteps; ++j) {
    const double cj = std::cos(j * step), sj = std::sin(j * step);
    for (int i = 1; i <= kElbowRingPoints; ++i) {
      const double arm = radius - flat[i].x;
      set_slot(work.Chouten[kRingsFirstSlot - 1 + i + kElbowRingPoints * j],
               {radius - cj * arm, flat[i].y, sj * arm});
    }
  }
  Ten3DKaitenIdou(f, 0, a1, a2, a3, c.x, c.y, c.z, 1, 2009);

  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    f.Text1->SetText("立体図形が100を越えました");
    return;
  }
  f.Block3DTable[shape].Joutai = Block3DJoutai::Selected;
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  Senstock3D200(f);
  // The shape is blanked: the lists are emptied without drawing it again.
  Senhozon3DReset(f);
  SenhozonClear(f);

  set_slot(work.Chouten[kElbowSizesSlot], {radius, distance(flat[1], flat[kOpposite]), angle});
  Block3DRecord& elbow = f.Block3DTable[n];
  elbow = work;
  elbow.Hankei = radius;
  elbow.Iro = f.GenzaiIro;
  elbow.SenShu = CanvasDrawStyle(f);
  elbow.Kata = BlockKata::Elbow;
  elbow.ChoutenKazu = kRingsFirstSlot - 1 + (kSteps + 1) * kElbowRingPoints;
  elbow.Joutai = Block3DJoutai::New;
  elbow.AnaFlag = BlockFlag::No;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  f.Text1->SetText("エルボ表示した  ");
}

}  // namespace vn
