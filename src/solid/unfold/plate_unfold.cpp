// The plate unfolding: the front face of a plate laid into the drawing plane by a rigid motion
// and stored as a group with its hole, caption and reference point; with a thickness the back
// face follows as a second group to the right.
#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "base/runtime_error.h"
#include "kernel/spanning_corners.h"
#include "select/group_stores.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "select/groups.h"
#include "select/point_markers.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/unfold_motions.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFrontHole = 300, kBackFace = 1000, kBackHole = 1300;
// The pattern starts this far right of and above the drawing origin, in the quadrant the three
// view regions leave free.
constexpr double kMargin = 50;
// The back pattern stands this many front widths to the right of the front one.
constexpr double kBackOffset = 1.2;

void store_sides(Form1& f, int base, int sides, std::int32_t colour) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  f.PenIro = colour;
  for (int i = 1; i <= sides; ++i) {
    const Block3DPoint& a = w.Chouten[base + i];
    const Block3DPoint& b = w.Chouten[base + i + 1];
    GroopSenStock(f, a.X, a.Y, b.X, b.Y, f.PenIro, 0, 0, f.Groopkk);
  }
}

}  // namespace

void Ita3DTenkai(Form1& f, int n) {
  ShowStatus(f.lblStatus, "計算中");
  f.Block3DTable[kUnfoldWork] = f.Block3DTable[n];
  Senhozon3DClear(f);
  SenhozonClear(f);
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  const int c = w.ChoutenKazu;
  const int m = c - 1;
  // A plate needs a side; its back face and hole outline must fit the record (error 9 else).
  CheckIndex(m - 1, kChoutenUpper);
  CheckIndex(kBackFace + c, kChoutenUpper);
  if (w.AnaFlag == BlockFlag::Yes) CheckIndex(kBackHole + w.AnaTenKazu, kChoutenUpper);
  const Moved all = {{kUnfoldWork, kChoutenUpper}};

  // Vertex 1 to the origin, side 1 -> 2 along +x, vertex m into the xy plane on the +y side;
  // when those corners line up, two others that span the plate with vertex 1 take their place.
  const SpanningCorners sc =
      spanning_corners(m, [&](int j) { return slot_point(f, kUnfoldWork, j); });
  const int ax = sc.flat ? sc.x : 2, ay = sc.flat ? sc.y : m;
  const Vec3 p1 = slot_point(f, kUnfoldWork, 1);
  const Vec3 p2 = slot_point(f, kUnfoldWork, ax);
  z_turn(f, all, p1, Atn2(p2.y - p1.y, p2.x - p1.x));
  const Vec3 q2 = slot_point(f, kUnfoldWork, ax);
  y_turn(f, all, Atn2(q2.z, q2.x));
  const Vec3 qm = slot_point(f, kUnfoldWork, ay);
  x_turn(f, all, Atn2(qm.z, qm.y));

  Block3DWaku(f, kUnfoldWork);
  shift(f, all, -(f.HaniXmin - kMargin), -(f.HaniYmin - kMargin));
  const double width = f.HaniXmax - f.HaniXmin;

  const bool holed = w.AnaFlag == BlockFlag::Yes;
  const int h = w.AnaTenKazu;
  Groopkk2000PastPending(f);
  store_sides(f, 0, c - 1, kYellow);
  if (holed) store_sides(f, kFrontHole, h - 1, kGreen);
  store_caption(f, w.Chouten[1].X, w.Chouten[1].Y, visible_width(f) / 100, "表展開図");
  GroopTenStock(f, w.Chouten[1].X, w.Chouten[1].Y, f.PenIro, f.Groopkk);

  if (w.Hankei != 0) {
    ++f.Groopkk;
    shift(f, all, kBackOffset * width, 0);
    store_sides(f, kBackFace, c - 1, kRed);
    if (holed) store_sides(f, kBackHole, h - 1, kGreen);
    store_caption(f, w.Chouten[1].X, w.Chouten[1].Y, visible_width(f) / 100, "裏展開図");
    GroopTenStock(f, w.Chouten[1001].X, w.Chouten[1001].Y, f.GenzaiIro, f.Groopkk);
  }

  // The largest distance of a front vertex from the plane through vertices 1, 2 and m.
  float e = 0;
  for (int i = 1; i <= c - 1; ++i) {
    const float d = std::fabs(w.Chouten[i].Z - w.Chouten[1].Z);
    e = std::max(e, d);
  }
  report_z_error(f, e);
  wipe_work_blocks(f);
}

}  // namespace vn
