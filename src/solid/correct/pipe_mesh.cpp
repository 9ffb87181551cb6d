// A pipe's clicked end fitted to the quads of an elbow, a sphere or a curved surface: every
// generator (both wall surfaces of a thick pipe) is followed from its far end through its
// clicked end onto the surface. A generator meeting the surface more than once asks, once per
// run, whether to take the crossing nearest its far end (the entering one) or the farthest.
#include <map>
#include <memory>
#include <vector>

#include "platform/error_trap.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/block_store.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

// The crossings of one generator with the mesh. A crossing on the edge two neighbouring quads
// share is found in both: the second of two equal points in a row is dropped.
struct GeneratorCrossings {
  ProbeCrossings found;
  bool any = false;
  Vec3 last;
  void add(Vec3 p, Vec3 from) {
    if (any && p == last) return;
    any = true;
    last = p;
    found.add(p, length(p - from));
  }
};

}  // namespace

std::uint8_t& Shusei3DBangou(Form1& f) {
  // One number per main window, like the kernel's scratch.
  static std::map<const Form1*, std::uint8_t> made;
  return made[&f];
}

bool PPEQK3D(Form1& f) {
  const int P = f.Senhozon3D[0], T = f.Senhozon3D[1];
  const int v = clicked_vertex(f);
  if (v == 0) return false;
  if (Block3DAkiBangou(f) == 0) {
    correction_prompt(f, kTooManyBlocks);
    return false;
  }
  Block3DRecord& target = f.Block3DTable[T];
  MeshQuads mesh{};
  if (!mesh_quads_of(target, mesh)) return false;

  correction_prompt(f, kComputing);
  ShowStatus(f.lblStatus, kComputing);
  SetBusyCursor(f.ui, true);
  release_picks(f);

  const Block3DRecord& pipe = f.Block3DTable[P];
  Block3DRecord& work = f.Block3DTable[kFirstScratchBlock];
  work = pipe;
  SolidKernelScratch& k = SolidKernelOf(f);
  const int near = v < 1000 ? 0 : 1000, far = 1000 - near;
  std::vector<int> rows = {0};
  if (pipe.Hankei != 0) rows.push_back(300);

  NearOrFar answer;
  auto fit = [&] {
    for (int i = 1; i <= pipe.ChoutenKazu; ++i) {
      GeneratorCrossings c[2];
      for (int r = mesh.row_from; r <= mesh.row_to; ++r) {
        for (int j = mesh.column_from; j <= mesh.column_to; ++j) {
          const int p = mesh.first + mesh.stride * r + j;
          for (std::size_t w = 0; w < rows.size(); ++w) {
            const Vec3 from = slot_point(pipe.Chouten[rows[w] + far + i]);
            k.Men3DTenKazu = 4;
            k.Men3DTen[1] = slot_point(SlotAt(target, p));
            k.Men3DTen[2] = slot_point(SlotAt(target, p + 1));
            k.Men3DTen[3] = slot_point(SlotAt(target, p + mesh.stride + 1));
            k.Men3DTen[4] = slot_point(SlotAt(target, p + mesh.stride));
            k.Kouten3DVec[1] = from;
            k.Kouten3DVec[2] = slot_point(pipe.Chouten[rows[w] + near + i]);
            MenSen3DKouten(f);
            if (k.MenNaiFlag == CrossingFlag::Yes) c[w].add(k.Kouten3DVec[0], from);
          }
        }
      }
      Vec3 to;
      for (std::size_t w = 0; w < rows.size(); ++w)
        if (choose_crossing(f, answer, c[w].found, to))
          set_slot(work.Chouten[rows[w] + near + i], to);
    }
  };
  const bool failed = RunUnderErrorTrap(f.ui, ErrorBox::Tagged("PPEQK3D  "), fit).has_value();
  if (failed) {
    // Nothing was taken yet: the work block is the only copy, and the pipe stays as it was.
    ShowStatus(f.lblStatus, "");
    SetBusyCursor(f.ui, false);
    return false;
  }

  SetBusyCursor(f.ui, false);
  int made = 0;
  if (!commit_correction(f, kFirstScratchBlock, P, pipe.ChoutenKazu, false, &made)) return false;
  correction_prompt(f, "修正しました");
  ShowStatus(f.lblStatus, "");
  Shusei3DBangou(f) = static_cast<std::uint8_t>(made);
  return true;
}

}  // namespace vn
