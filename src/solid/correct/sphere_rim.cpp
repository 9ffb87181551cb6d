#include "solid/correct/sphere_rim.h"

#include <array>

#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/spheres/spheres.h"
#include "state/form1.h"

namespace vn {

bool fit_sphere_rim(Form1& f, int s, int work, int faces,
                    const std::function<void(int)>& load_face) {
  const Block3DRecord& sphere = f.Block3DTable[s];
  Block3DRecord& out = f.Block3DTable[work];
  out = sphere;
  const Vec3 centre = slot_point(sphere.Chouten[1]), pole = slot_point(sphere.Chouten[10]);
  SolidKernelScratch& k = SolidKernelOf(f);
  bool found = false;
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j <= 60; ++j) {
      for (int face = 1; face <= faces; ++face) {
        load_face(face);
        k.Kouten3DVec[1] = slot_point(sphere.Chouten[sphere_slot(i, j)]);
        k.Kouten3DVec[2] = slot_point(sphere.Chouten[sphere_slot(i + 1, j)]);
        MenSen3DKouten(f);
        if (k.MenKoutenFlag != CrossingFlag::Yes) continue;
        found = true;
        const std::array<Vec3, 31> m =
            sphere_meridian(centre, pole, sphere.Hankei, k.Kouten3DVec[0]);
        for (int q = 0; q <= 30; ++q)
          set_slot(out.Chouten[sphere_slot(q, j)], m[static_cast<std::size_t>(q)]);
      }
    }
  }
  return found;
}

}  // namespace vn
