// The hole a sphere cuts through a plate. The sphere's own mesh may lie at any angle to the
// plate (or be a cap), so a whole sphere of the same centre and radius is built afresh with its
// rings parallel to the plate: every meridian then meets each face plane in the same ring
// interval, and the crossings of the meridian segments with a face come out in meridian order,
// a closed outline at six-degree steps of the circle the face cuts from the sphere.
#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/build/sphere_mesh.h"
#include "solid/correct/correction_family.h"
#include "solid/holes/hole_builders.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/spheres/spheres.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFrontRing = 300, kBackRing = 1300;
// The levelling turns write the plate into blocks 101..103 and the sphere into 111..113; the
// rebuilt mesh is laid back into drawing coordinates in block 110.
constexpr int kTurnedSphere = 113, kMesh = 110;
constexpr int kMeshRings = 30, kMeshColumns = 60;
// The mesh with its centre and diameter ends: the slots turned back.
constexpr int kMeshSlots = 1950;

// The crossings of every meridian segment of the mesh with the loaded face, from ring 0 to ring
// 30 and column by column within a ring interval, into ring slots base + 1 ...; the count of
// them (slots past the ring's room are not written).
int meridian_crossings(Form1& f, Block3DRecord& made, int base) {
  SolidKernelScratch& k = SolidKernelOf(f);
  const Block3DRecord& mesh = f.Block3DTable[kMesh];
  int c = 0;
  for (int i = 0; i < kMeshRings; ++i) {
    for (int j = 0; j <= kMeshColumns; ++j) {
      const int a = sphere_slot(i, j);
      k.Kouten3DVec[1] = slot_point(mesh.Chouten[a]);
      k.Kouten3DVec[2] = slot_point(mesh.Chouten[a + kMeshColumns + 1]);
      MenSen3DKouten(f);
      // Only a crossing on the segment itself, inside the face.
      if (k.MenKoutenFlag != CrossingFlag::Yes) continue;
      ++c;
      if (c <= kMostHolePoints) set_slot(made.Chouten[base + c], k.Kouten3DVec[0]);
    }
  }
  return c;
}

}  // namespace

void KyuuItaAna3D(Form1& f) {
  const int sphere_no = f.Senhozon3D[0], plate_no = f.Senhozon3D[1];
  const std::int32_t plate_line = f.KrickSen[1];
  release_picks(f);
  if (Sen2DtoBlockTenNo(f, plate_line, plate_no) == 0) {
    correction_prompt(f, kNoSecondEdge);
    return;
  }
  const int n = take_hole_block(f, plate_no);
  if (n == 0) return;
  const Block3DRecord& sphere = f.Block3DTable[sphere_no];
  const Block3DRecord& plate = f.Block3DTable[plate_no];
  Block3DRecord& made = f.Block3DTable[n];

  // The plate's frame: origin at its corner 2, x towards corner 3, corner 1 on the +y side, so
  // that z is the normal of the front face. The sphere's centre is taken into it.
  const Vec3 origin = slot_point(made.Chouten[2]);
  const Vec3 towards = slot_point(made.Chouten[3]);
  const double a1 = Atn2(towards.y - origin.y, towards.x - origin.x);
  Block101Kaiten(f, n, sphere_no, 3, 1, a1, origin.x, origin.y, origin.z);
  const SolidKernelScratch& k = SolidKernelOf(f);
  const double a2 = k.Block101KakuY, a3 = k.Block101KakuX;
  const Vec3 c = slot_point(f.Block3DTable[kTurnedSphere].Chouten[1]);
  CutKyuuSakusei(f, kPi, c.x, c.y, c.z, sphere.Hankei);
  f.Block3DTable[kMesh] = f.Block3DTable[0];
  Ten3DKaitenIdou(f, kMesh, a1, a2, a3, origin.x, origin.y, origin.z, 1, kMeshSlots - 1);

  SetBusyCursor(f.ui, true);
  ShowStatus(f.lblStatus, kComputing);
  made.AnaTenKazu = 0;
  load_plate_face(f, plate, 0);
  const int c1 = meridian_crossings(f, made, kFrontRing);
  load_plate_face(f, plate, 1000);
  const int c2 = meridian_crossings(f, made, kBackRing);
  const int h = level_hole_rings(made, c1, c2);

  auto refuse = [&](const char* message) {
    SetBusyCursor(f.ui, false);
    ShowStatus(f.lblStatus, message);
    free_hole_block(f, n);
  };
  if (hole_misses_a_face(plate, c1, c2)) return refuse(kNoHole);
  if (h > kMostHolePoints) return refuse("穴の頂点が多すぎます。");

  commit_plate_hole(f, plate_no, n);
  ShowStatus(f.lblStatus, "");
  correction_prompt(f, "描画しました");
}

}  // namespace vn
