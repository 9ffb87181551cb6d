// The part of a sphere's surface inside a pipe that runs into it: the clicked end of the pipe is
// fitted to the sphere first, then one meridian is laid from the pole (the sphere's point
// towards the pipe's centre line end) to every vertex of the fitted ring. One meridian a ring
// vertex fills the sphere layout's 61 columns, hence the pipe of 60 divisions.
#include <cmath>
#include <string>

#include "base/color.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "model/view.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/spheres/spheres.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kDivisions = 60;

}  // namespace

void PipeKyuuCut(Form1& f) {
  const int P = f.Senhozon3D[0], S = f.Senhozon3D[1];
  const Block3DRecord& pipe = f.Block3DTable[P];
  const Block3DRecord& sphere = f.Block3DTable[S];
  if (pipe.Hankei != 0) {
    correction_prompt(f, "板厚を０の事");
    return;
  }
  if (sphere.Kata != BlockKata::Sphere) return;
  if (pipe.ChoutenKazu - 1 != kDivisions) {
    correction_prompt(f, "パイプ分割数が" + std::to_string(pipe.ChoutenKazu - 1) +
                             "です。60分割のパイプを作成の事");
    return;
  }
  if (pipe.ChuusinFlag == BlockFlag::No) {
    correction_prompt(f, "パイプ中心線がありません");
    return;
  }
  const int v = clicked_vertex(f);
  if (v == 0) return;
  if (!PPEQK3D(f)) return;

  Block3DRecord& work = f.Block3DTable[0];
  work = sphere;
  const Block3DRecord& fitted = f.Block3DTable[Shusei3DBangou(f)];
  const int o = v < 1000 ? 0 : 1000;
  const Vec3 c = slot_point(sphere.Chouten[1]);
  const Vec3 q = slot_point(fitted.Chouten[v < 1000 ? 1999 : 2000]);
  // The ring in the frame whose +x axis points from the centre to the centre line's end.
  const PointFrame t = frame_towards(c, q);
  Block3DRecord& ring = f.Block3DTable[kFirstScratchBlock];
  for (int k = 1; k <= kDivisions + 1; ++k)
    set_slot(ring.Chouten[k], t.into(slot_point(fitted.Chouten[o + k])));

  const float r = static_cast<float>(sphere.Hankei);
  for (int k = 1; k <= kDivisions + 1; ++k) {
    const Vec3 p = slot_point(ring.Chouten[k]);
    const double turn = Atn2(p.z, p.y);
    const double away = p.y * std::cos(turn) + p.z * std::sin(turn);
    const float step = static_cast<float>(Atn2(away, p.x) / 30);
    for (int j = 0; j <= 30; ++j) {
      const double g = j * static_cast<double>(step);
      set_slot(work.Chouten[sphere_slot(j, k - 1)],
               turn_out_of_frame({r * std::cos(g), r * std::sin(g), 0}, 0, 0, turn));
    }
  }
  // The three centre lines on the cap's axis.
  const int axis_from[6] = {10, 1840, 925, 955, 940, 960};
  for (int s = 0; s < 6; ++s) work.Chouten[1910 + s] = {work.Chouten[axis_from[s]].X, 0, 0};
  layout_out_of_frame(work, t);

  work.Iro = kRed;
  work.SenShu = CanvasDrawStyle(f);
  work.Chouten[1] = sphere.Chouten[1];
  BLOCK0DRAW(f, 0);
  correction_prompt(f, "球を作成");
  SetBusyCursor(f.ui, false);
}

}  // namespace vn
