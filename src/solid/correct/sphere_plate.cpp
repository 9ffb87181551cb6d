// A sphere against a plate. A cut sphere has the rim of its cap fitted to the clicked face:
// every meridian that crosses the face ends on it. A whole sphere, or any sphere with Ctrl held,
// is cut by the plane of the face into the two caps on either side, offered as candidates.
#include <cmath>

#include "base/numeric.h"
#include "kernel/spanning_corners.h"
#include "model/geometry.h"
#include "model/view.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "solid/block_store.h"
#include "solid/build/sphere_mesh.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/correct/sphere_rim.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/spheres/spheres.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kMeshFirst = 10, kMeshLast = 1900, kLastSlot = 1950;

// The caps of sphere s on either side of the plane of the face whose ring starts at slot m of
// plate p: candidate 0 on the side the face's normal points to (right-handed over its corners
// m, m + 1, m + 2), candidate 1 on the other, pole at its far end.
void cut_into_caps(Form1& f, int s, const Block3DRecord& p, int m) {
  const Block3DRecord& sphere = f.Block3DTable[s];
  // The face's corners from m + 1 round to m: the frame is that of corners m + 1, m + 2 and m
  // unless they line up, then of corners that span the face.
  const int corners = p.ChoutenKazu - 1;
  auto corner = [&](int j) { return slot_point(p.Chouten[m + (corners > 0 ? j % corners : 0)]); };
  const SpanningCorners sc = spanning_corners(corners, corner);
  const bool usual = !sc.flat || (sc.x == 2 && sc.y == corners);
  const Vec3 o = corner(1);
  const Vec3 far = corner(usual ? 2 : sc.x) - o;
  const Vec3 side = corner(usual ? corners : sc.y) - o;
  // Candidate 0 lies on the side the face's normal points to, right-handed over its corners in
  // their order: corners that span the face the other way round swap the candidates.
  Vec3 normal{0, 0, 0};
  for (int j = 1; j <= corners; ++j) normal = normal + cross(corner(j), corner(j + 1));
  const bool swapped = !usual && dot(cross(far, side), normal) < 0;
  const double a1 = Atn2(far.y, far.x);
  const Vec3 far1 = turn_into_frame(far, a1, 0, 0);
  const double a2 = Atn2(far1.z, far1.x);
  const Vec3 before = turn_into_frame(side, a1, a2, 0);
  const double a3 = Atn2(before.z, before.y);
  const Vec3 c = turn_into_frame(slot_point(sphere.Chouten[1]) - o, a1, a2, a3);
  const double r = sphere.Hankei, S = c.z;
  // A plane that misses the sphere cuts nothing: the sphere stays as it was.
  if (std::fabs(S) > r) {
    correction_prompt(f, "板の面が球と交わりません");
    ShowStatus(f.lblStatus, "");
    return;
  }
  const double w = ArcCos(-S / r);
  const double openings[2] = {w, kPi - w};
  Block3DRecord& work = f.Block3DTable[0];
  for (int n = 0; n < 2; ++n) {
    CutKyuuSakusei(f, openings[n], c.x, c.y, S, r);
    Block3DRecord& b = f.Block3DTable[kFirstCandidateBlock + (swapped ? 1 - n : n)];
    b = work;
    if (n == 1)
      for (int k = kMeshFirst; k <= kMeshLast; ++k)
        b.Chouten[k].Z = static_cast<float>(2 * S - b.Chouten[k].Z);
    for (int k = 1; k <= kLastSlot; ++k)
      set_slot(b.Chouten[k], o + turn_out_of_frame(slot_point(b.Chouten[k]), a1, a2, a3));
    b.Kata = BlockKata::Sphere;
    b.ChoutenKazu = 1915;
    b.Hankei = r;
    b.Iro = f.GenzaiIro;
    b.SenShu = CanvasDrawStyle(f);
    b.Joutai = Block3DJoutai::Shown;
    b.AnaFlag = BlockFlag::Yes;
  }
  hide_corrected(f, s);
  // Through the centre both hemispheres are offered too, so that the sphere, now hidden, is
  // never lost to a single candidate that nothing takes.
  f.PatQKouhoKazu = 2;
  f.PatQKouhoNo = 0;
  PatQKaku(f, 0);
  correction_prompt(f, "球は二つ有る[Esc]キーでどちらか選べ");
}

}  // namespace

void KyuuIta3DKouten(Form1& f) {
  ShowStatus(f.lblStatus, kComputing);
  const int s = f.Senhozon3D[0], t = f.Senhozon3D[1];
  const Block3DRecord& p = f.Block3DTable[t];
  const int n = p.ChoutenKazu - 1;
  const std::int32_t line = f.KrickSen[1];
  release_picks(f);
  SetBusyCursor(f.ui, true);
  const int v = Sen2DtoBlockTenNo(f, line, t);
  if (v == 0) {
    correction_prompt(f, kNoEdge);
    ShowStatus(f.lblStatus, "");
    SetBusyCursor(f.ui, false);
    return;
  }
  const int m = v <= 1000 ? 1 : 1001;
  const Block3DRecord& sphere = f.Block3DTable[s];
  if (sphere.AnaFlag == BlockFlag::No || ShuseiCtrlFlag(f) == CtrlFlag::Held) {
    cut_into_caps(f, s, p, m);
    SetBusyCursor(f.ui, false);
    return;
  }

  SolidKernelScratch& k = SolidKernelOf(f);
  const bool found = fit_sphere_rim(f, s, kFirstCandidateBlock, 1, [&](int) {
    k.Men3DTenKazu = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) k.Men3DTen[i] = slot_point(p.Chouten[m + i - 1]);
  });
  if (!correction_found(f, found)) return;
  if (Block3DAkiBangou(f) == 0) {
    correction_prompt(f, "立体図形が100を越えました");
    return;
  }
  commit_correction(f, kFirstCandidateBlock, s, sphere.ChoutenKazu, false);
}

}  // namespace vn
