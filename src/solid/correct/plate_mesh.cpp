// A plate's clicked edge fitted to the quad mesh of an elbow, a sphere or a curved surface. In
// the frame of the clicked corner v (previous corner u on +x, the edge v -> w in the plane
// z = 0) the edge is divided into steps of about 2, and each step's point, on both faces, is
// moved along the line parallel to x onto the mesh; a point whose line misses the mesh stays.
#include <cmath>

#include "model/geometry.h"
#include "platform/controls.h"
#include "solid/build/face_division.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kProbeStart = 10000;

// Both rings of block w start one corner later (corner 2 becomes corner 1), so that the
// closing edge n -> 1 becomes the edge n - 1 -> n.
void start_one_later(Block3DRecord& w) {
  const int count = w.ChoutenKazu;  // the closing slot included
  const int n = count - 1;
  for (int base : {0, 1000}) {
    const Block3DPoint first = w.Chouten[base + 1];
    for (int i = 1; i < n; ++i) w.Chouten[base + i] = w.Chouten[base + i + 1];
    w.Chouten[base + n] = first;
    w.Chouten[base + count] = w.Chouten[base + 1];
  }
}

}  // namespace

void Block103Mensen(Form1& f, std::int32_t x0, std::int32_t i, std::int32_t v) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = 4;
  const Block3DPoint& p = SlotAt(f.Block3DTable[kThirdScratchBlock], static_cast<long long>(v) + i);
  k.Kouten3DVec[1] = {static_cast<double>(x0), p.Y, p.Z};
  k.Kouten3DVec[2] = {0, p.Y, p.Z};
  MenSen3DKouten(f);
}

std::int32_t Hen3DBunkatu(Form1& f, std::uint8_t p, std::int16_t b, std::int32_t c) {
  const Block3DRecord& plate = f.Block3DTable[p];
  Block3DRecord& w = f.Block3DTable[kThirdScratchBlock];
  Block3DRecord& r = f.Block3DTable[kFirstScratchBlock];
  const int n = plate.ChoutenKazu - 1;
  const Vec3 from = slot_point(SlotAt(w, b)), to = slot_point(SlotAt(w, c));
  const double L = std::hypot(to.x - from.x, to.y - from.y);
  const std::int32_t k = division_steps(f, L, 2, n);
  if (k < 3) return k;
  const double dx = (to.x - from.x) / k, dy = (to.y - from.y) / k;
  const std::uint8_t t = Block3DBuhinBan(f, p);
  if (t == 0) {
    correction_prompt(f, kNoPartNumber);
    ShowStatus(f.lblStatus, "");
    return 0;
  }
  // Block p may be block 101 itself: shifting from the top down reads every slot before it is
  // overwritten.
  for (int s = n + 1; s >= c; --s)
    for (int off : {0, 1000}) {
      set_slot(SlotAt(w, s + k - 1 + off), slot_point(w.Chouten[s + off]));
      SlotAt(r, s + k - 1 + off).Tag = plate.Chouten[s + off].Tag;
    }
  const Vec3 back = slot_point(w.Chouten[1000 + b]);
  for (int j = 1; j <= k - 1; ++j) {
    set_slot(SlotAt(w, b + j), {from.x + dx * j, from.y + dy * j, from.z});
    set_slot(SlotAt(w, 1000 + b + j), {back.x + dx * j, back.y + dy * j, back.z});
    SlotAt(r, b + j).Tag = t;
    SlotAt(r, 1000 + b + j).Tag = t;
  }
  for (long long s : {0LL + b, 0LL + b + k, 1000LL + b, 1000LL + b + k}) SlotAt(r, s).Tag = t;
  return k;
}

void ItaKyokumen3DKouten(Form1& f) {
  const int P = f.Senhozon3D[0], Q = f.Senhozon3D[1];
  const std::int32_t line = f.KrickSen[0];
  release_picks(f);
  const Block3DRecord& plate = f.Block3DTable[P];
  const int n = plate.ChoutenKazu - 1;
  MeshQuads mesh{};
  if (!mesh_quads_of(f.Block3DTable[Q], mesh)) return;

  int v = Sen2DtoBlockTenNo(f, line, P);
  const std::uint8_t part = SolidKernelOf(f).KrickBuhinBan;
  if (v > 1000) v -= 1000;
  if (v < 1 || v > n) {
    correction_prompt(f, kNoEdge);
    ShowStatus(f.lblStatus, "");
    return;
  }
  Block3DRecord& result = f.Block3DTable[kFirstScratchBlock];
  result = plate;
  // The division expects the edge's run in slots v .. v + k: the closing edge is divided on a
  // copy whose ring starts one corner later.
  int source = P;
  if (part == 0 && v == n) {
    start_one_later(result);
    v = n - 1;
    source = 101;
  }
  const CornerTurn turn = turn_to_corner(f, source, Q, v, n);
  const int w = turn.next;
  SolidKernelScratch& k = SolidKernelOf(f);

  std::int32_t steps = 0;
  int added = 0;
  if (part == 0) {
    steps = Hen3DBunkatu(f, static_cast<std::uint8_t>(source), static_cast<std::int16_t>(v), w);
    if (steps < 3) return;
    added = steps - 1;
  } else {
    for (int i = 1; i <= n; ++i) steps += plate.Chouten[i].Tag == part;
    steps -= 1;
  }

  ShowStatus(f.lblStatus, kComputing);
  correction_prompt(f, kComputing);
  const auto computing = correction_computing(f);
  Block3DRecord& target = f.Block3DTable[113];
  Block3DRecord& frame = f.Block3DTable[kThirdScratchBlock];
  const bool thick = plate.Hankei != 0;
  NearOrFar answer;
  bool found = false;
  for (int i = 0; i <= steps; ++i) {
    ProbeCrossings front, back;
    for (int r = mesh.row_from; r <= mesh.row_to; ++r)
      for (int c = mesh.column_from; c <= mesh.column_to; ++c) {
        const int s = mesh.first + r * mesh.stride + c;
        k.Men3DTen[1] = slot_point(SlotAt(target, s));
        k.Men3DTen[2] = slot_point(SlotAt(target, s + 1));
        k.Men3DTen[3] = slot_point(SlotAt(target, s + mesh.stride + 1));
        k.Men3DTen[4] = slot_point(SlotAt(target, s + mesh.stride));
        auto probe = [&](int ring, ProbeCrossings& into) {
          Block103Mensen(f, kProbeStart, i, ring);
          if (k.MenNaiFlag != CrossingFlag::Yes) return;
          const Vec3 d = k.Kouten3DVec[0] - k.Kouten3DVec[1];
          into.add(k.Kouten3DVec[0], std::sqrt(dot(d, d)));
        };
        probe(v, front);
        if (thick) probe(1000 + v, back);
      }
    found = found || front.count > 0 || back.count > 0;
    Vec3 to;
    if (choose_crossing(f, answer, front, to)) set_slot(frame.Chouten[v + i], to);
    if (choose_crossing(f, answer, back, to)) set_slot(frame.Chouten[1000 + v + i], to);
  }
  set_slot(frame.Chouten[n + added + 1], slot_point(frame.Chouten[1]));
  set_slot(frame.Chouten[1001 + n + added], slot_point(frame.Chouten[1001]));
  turn_back(f, turn);

  if (!found) {
    correction_prompt(f, kNoCrossing);
  } else if (commit_correction(f, 101, P, plate.ChoutenKazu + added, true)) {
    correction_prompt(f, "描画しました");
  }
}

}  // namespace vn
