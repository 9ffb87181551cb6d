// The solid of revolution: the 31 points of a pipe shape (30 divisions) swept about a line solid
// by the typed angle in 60 equal steps, laid out like a sphere (ring i the swept profile point
// i + 1, column j at j sixtieths of the angle) and marked as a cut sphere so that the sphere
// operations take it.
#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "model/new_solid.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/spheres/spheres.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kProfilePoints = 31;

}  // namespace

void Kaitentai3DSakusei(Form1& f, float angle) {
  const Block3DRecord& profile = f.Block3DTable[f.Senhozon3D[0]];
  const Block3DRecord& axis = f.Block3DTable[f.Senhozon3D[1]];
  if (profile.Kata != BlockKata::Polyline || axis.Kata != BlockKata::Line) return;
  // Every ring of the layout is a profile point: a shorter profile would sweep its empty slots,
  // which hold the origin, into rings about the axis.
  if (profile.ChoutenKazu < kProfilePoints) {
    if (f.Text1 != nullptr)
      f.Text1->SetText("パイプ形の点数が" + std::to_string(profile.ChoutenKazu) +
                       "です。回転体は30分割のパイプ形で作成の事");
    return;
  }
  const Vec3 a = slot_point(axis.Chouten[1]), b = slot_point(axis.Chouten[kLineEndSlot]);
  SetPick3DTen(f, 1, a);
  SetPick3DTen(f, 2, b);
  const PointFrame t = frame_towards(a, b);

  Block3DRecord& scratch = f.Block3DTable[kFirstScratchBlock];
  for (int k = 1; k <= kProfilePoints; ++k)
    set_slot(scratch.Chouten[k], t.into(slot_point(profile.Chouten[k])));

  Block3DRecord& work = f.Block3DTable[0];
  const double step = RadiansDividedFirst(angle / 60.0);
  for (int i = 0; i < kProfilePoints; ++i) {
    const Vec3 p = slot_point(scratch.Chouten[i + 1]);
    const float alpha = static_cast<float>(Atn2(p.y, p.z));
    const double rho = std::sqrt(p.y * p.y + p.z * p.z);
    for (int j = 0; j <= 60; ++j) {
      const double g = j * step + alpha;
      set_slot(work.Chouten[sphere_slot(i, j)], {p.x, rho * std::sin(g), rho * std::cos(g)});
    }
  }
  // The axis from the first to the last profile point's place along it, and the point level
  // with the middle ring.
  const float middle = work.Chouten[sphere_slot(15, 0)].X;
  work.Chouten[1910] = {work.Chouten[sphere_slot(0, 0)].X, 0, 0};
  work.Chouten[1911] = {work.Chouten[sphere_slot(30, 0)].X, 0, 0};
  for (int s = 1912; s <= 1915; ++s) work.Chouten[s] = {middle, 0, 0};
  layout_out_of_frame(work, t);

  ShowAsNewSolid(f, work, BlockKata::Sphere, 1809);
  work.Hankei = profile.Hankei;
  work.AnaFlag = BlockFlag::Yes;
  BLOCK0DRAW(f, 0);
}

}  // namespace vn
