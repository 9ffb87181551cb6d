// The hole one pipe cuts into the wall of another. Nothing of either pipe moves: the holed pipe is
// copied into a new block, which gets the points where the penetrating pipe's generators pierce
// its wall (front and back half, each surface) and, for each of its own generators, the points
// where it enters and leaves the penetrating pipe with the code of the piece that remains.
//
// The halves come from a frame along the picked generator of the penetrating pipe: there that
// generator runs along +x and the holed pipe's first generator has no y part, so the holed pipe's
// extreme-y generators split its wall into the half met first and the half met last.
#include <algorithm>
#include <string>

#include "kernel/plane_turn.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "solid/block_store.h"
#include "solid/correct/correction_family.h"
#include "solid/holes/hole_builders.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kMostPoints = 199;  // per hole list: 601 ... 799 stays short of 801
// Generators from this one on have no cut slots below the offset ring at 300 (or 600).
constexpr int kFirstUncutGenerator = 100;
constexpr const char* kTooManyGenerators = "分割数が99以上のパイプには穴が開けられません";
constexpr const char* kTooManyPoints = "穴の数が199を越えました。";
constexpr const char* kNoHolePoint = "穴が出来ません";
constexpr const char* kComputingHole = "穴計算中  ";

constexpr int kFrontFirst = 600, kFrontOffset = 1600, kBackFirst = 800, kBackOffset = 1800;

// Slots 1..2010 of block `from` into block `to`, each turned by `turn` as 32-bit floats.
template <class Turn>
void turn_slots(Form1& f, int from, int to, Turn turn) {
  const Block3DRecord& a = f.Block3DTable[from];
  Block3DRecord& b = f.Block3DTable[to];
  for (int j = 1; j <= kChoutenUpper; ++j) set_slot(b.Chouten[j], turn(slot_point(a.Chouten[j])));
}

// The faces p1 ... p2 of a ring of n faces, a number past n standing for the face that many
// past the ring's end.
struct FaceRange {
  int p1 = 1, p2 = 0;
};
int face_of(int p, int n) { return p % (n + 1) + p / (n + 1); }

// The two halves of the holed pipe's wall (n faces) as block 113 holds it.
void split_halves(const Block3DRecord& w, int n, FaceRange& front, FaceRange& back) {
  double most = -1000000, least = 1000000;
  int at_most = 0, at_least = 0;
  for (int q = 1; q <= n; ++q) {
    const double y = w.Chouten[q].Y;
    if (y > most) {
      most = y;
      at_most = q;
    }
    if (y < least) {
      least = y;
      at_least = q;
    }
  }
  const int lo = std::min(at_most, at_least), hi = std::max(at_most, at_least);
  if (lo < 1) return;  // no faces: both ranges stay empty
  const FaceRange first{lo, hi};
  const FaceRange rest = lo == 1 ? FaceRange{hi, n} : FaceRange{hi, n + lo - 1};
  const bool first_is_front =
      lo == 1 ? w.Chouten[2].X < w.Chouten[1].X : w.Chouten[1].X > w.Chouten[lo].X;
  front = first_is_front ? first : rest;
  back = first_is_front ? rest : first;
}

// One hole list being filled: its first slot less one, its count and the link offset.
struct HoleList {
  int base;
  int link;
  int count = 0;
};

bool same_float_point(const Block3DPoint& p, Vec3 v) {
  return p.X == static_cast<float>(v.x) && p.Y == static_cast<float>(v.y) &&
         p.Z == static_cast<float>(v.z);
}

// The generator now in Kouten3DVec(1)-(2) against the faces of `range` of pipe b's surface from
// `surface` (0 or 300): the first crossed arc piece of a crossed face goes into the list. A point
// equal to the list's last stored one ends the search unstored when `drop_repeats`. The count
// the last division gave is left in `pieces`.
void pierce(Form1& f, int b, int n, int surface, const FaceRange& range, Block3DRecord& made,
            HoleList& list, bool drop_repeats, Block3DPoint& last, int& pieces) {
  SolidKernelScratch& k = SolidKernelOf(f);
  for (int p = range.p1; p <= range.p2; ++p) {
    const int q = face_of(p, n);
    Block3DMen4Ten(f, b, surface + q, 1000);
    MenSen3DKouten(f);
    if (k.MenKoutenFlag != CrossingFlag::Yes) continue;
    pieces = BLOCkLoopbunkatu(f, b, surface + q);
    for (int r = 1; r <= pieces; ++r) {
      MenSen3DKouten(f);
      if (k.MenKoutenFlag == CrossingFlag::Yes) {
        const Vec3 at = k.Kouten3DVec[0];
        if (drop_repeats && same_float_point(last, at)) return;
        ++list.count;
        // Beyond the limit the points are only counted: the refusal follows.
        if (list.count <= kMostPoints) {
          Block3DPoint& slot = made.Chouten[list.base + list.count];
          set_slot(slot, at);
          slot.Link = static_cast<std::int16_t>(q + list.link);
          last = slot;
        }
        return;
      }
      for (int m = 1; m <= 4; ++m) k.Men3DTen[m] = k.Men3DTen[4 * r + m];
    }
  }
}

// The nearest and the farthest crossing of one generator, ties to the first found.
struct CutCrossings {
  int crossed = 0;  // the segment crosses a face
  int met = 0;      // the ray meets a face
  double nearest = 1000000, farthest = -1000000;
  Vec3 near_point, far_point;
};

// Generators first + i -> first + 1000 + i of `made` (i = 1 .. m) against the faces of pipe a
// loaded from slots faces_from + 1 .. faces_from + faces: each gets its edge code and cut points.
void code_generators(Form1& f, int a, int faces_from, int faces, Block3DRecord& made, int first,
                     int m) {
  SolidKernelScratch& k = SolidKernelOf(f);
  for (int i = 1; i <= m; ++i) {
    const Vec3 start = slot_point(made.Chouten[first + i]);
    k.Kouten3DVec[1] = start;
    k.Kouten3DVec[2] = slot_point(made.Chouten[first + 1000 + i]);
    CutCrossings c;
    for (int s = faces_from + 1; s <= faces_from + faces; ++s) {
      Block3DMen4Ten(f, a, s, 1000);
      MenSen3DKouten(f);
      if (k.MenKoutenFlag == CrossingFlag::Yes) {
        ++c.crossed;
        const Vec3 at = k.Kouten3DVec[0];
        const double d = length(at - start);
        if (d < c.nearest) {
          c.nearest = d;
          c.near_point = at;
        }
        if (d > c.farthest) {
          c.farthest = d;
          c.far_point = at;
        }
      }
      if (k.MenNaiFlag == CrossingFlag::Yes) ++c.met;
    }
    Block3DPoint& head = made.Chouten[first + i];
    if (i >= kFirstUncutGenerator || c.crossed == 0) {
      head.Code = 0;
    } else if (c.crossed == 1 && c.met == 2) {
      // Enters and stays inside: the piece before the crossing remains.
      head.Code = 1;
      set_slot(made.Chouten[first + 200 + i], c.near_point);
    } else if (c.crossed == 1) {
      // Leaves from inside: the piece after the crossing remains.
      head.Code = 3;
      set_slot(made.Chouten[first + 1200 + i], c.near_point);
    } else {
      head.Code = 2;
      set_slot(made.Chouten[first + 200 + i], c.near_point);
      set_slot(made.Chouten[first + 1200 + i], c.far_point);
    }
  }
}

}  // namespace

void KanAna3D(Form1& f) {
  const int a_no = f.Senhozon3D[0], b_no = f.Senhozon3D[1];
  // The cut slots of a generator sit 200 and 1200 on from its slot: from generator 100 on they
  // would run into the offset ring, and the generator would be drawn whole through the hole.
  if (f.Block3DTable[b_no].ChoutenKazu >= kFirstUncutGenerator) {
    correction_prompt(f, kTooManyGenerators);
    return;
  }
  const int c = clicked_vertex(f);
  if (c == 0) return;
  if (Krick2Dto3DPointNoPP(f, 1) == 0) {
    correction_prompt(f, kNoSecondEdge);
    return;
  }
  release_picks(f);
  const int r_no = Block3DAkiBangou(f);
  if (r_no == 0) {
    correction_prompt(f, kTooManyBlocks);
    return;
  }
  const Block3DRecord& A = f.Block3DTable[a_no];
  const Block3DRecord& B = f.Block3DTable[b_no];
  Block3DRecord& made = f.Block3DTable[r_no];
  made = B;
  // Free until the commit: a refusal gives the number back untouched.
  made.Joutai = Block3DJoutai::Free;
  ShowStatus(f.lblStatus, kComputingHole);
  SetBusyCursor(f.ui, true);
  auto give_up = [&](const char* message) {
    ShowStatus(f.lblStatus, " ");
    SetBusyCursor(f.ui, false);
    if (message != nullptr) correction_prompt(f, message);
    free_hole_block(f, r_no);
  };

  const int nA = A.ChoutenKazu - 1, nB = B.ChoutenKazu - 1;
  int o = 0, v = 0, g = 0, l = 0, pieces = 1;
  bool holed = false;
  const auto trapped = RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    // The frame along the picked generator P0 -> P1.
    const Vec3 p1 = slot_point(SlotAt(f.Block3DTable[a_no], c));
    const Vec3 p0 = slot_point(SlotAt(f.Block3DTable[a_no], c < 1001 ? c + 1000 : c - 1000));
    const double b = Atn2(p1.y - p0.y, p1.x - p0.x);
    auto first_turn = [&](Vec3 p) {
      const PlaneTurn t = turn_by_minus(p.x - p0.x, p.y - p0.y, b);
      return Vec3{t.u, t.v, p.z - p0.z};
    };
    turn_slots(f, a_no, 101, first_turn);
    turn_slots(f, b_no, 111, first_turn);
    const Vec3 picked = slot_point(SlotAt(f.Block3DTable[101], c));
    const double d = Atn2(picked.z, picked.x);
    auto second_turn = [&](Vec3 p) {
      const PlaneTurn t = turn_by_minus(p.x, p.z, d);
      return Vec3{t.u, p.y, t.v};
    };
    turn_slots(f, 101, 102, second_turn);
    turn_slots(f, 111, 112, second_turn);
    const Block3DRecord& w112 = f.Block3DTable[112];
    const double e = Atn2(w112.Chouten[1001].Y - w112.Chouten[1].Y,
                          w112.Chouten[1001].Z - w112.Chouten[1].Z);
    turn_slots(f, 112, 113, [&](Vec3 p) {
      const PlaneTurn t = turn_by_minus(p.y, p.z, -e);
      return Vec3{p.x, t.u, t.v};
    });
    FaceRange front, back;
    split_halves(f.Block3DTable[113], nB, front, back);

    // The penetrating generators run from the far rim toward the picked one.
    int start = 0, end = 0;
    hole_generator_slots(c, start, end);
    SolidKernelScratch& k = SolidKernelOf(f);
    k.Men3DTenKazu = 4;
    HoleList lists[4] = {{kFrontFirst, 0}, {kFrontOffset, 300}, {kBackFirst, 0},
                         {kBackOffset, 300}};
    Block3DPoint last_back_offset = made.Chouten[kBackOffset];
    Block3DPoint unused;
    const bool thick = made.Hankei != 0;
    for (const FaceRange* half : {&front, &back}) {
      const bool is_back = half == &back;
      for (int i = 1; i <= nA + 1; ++i) {
        const Vec3 from = slot_point(SlotAt(f.Block3DTable[a_no], start + i));
        const Vec3 to = slot_point(SlotAt(f.Block3DTable[a_no], end + i));
        k.Kouten3DVec[1] = from;
        k.Kouten3DVec[2] = to;
        pierce(f, b_no, nB, 0, *half, made, lists[is_back ? 2 : 0], false, unused, pieces);
        if (!thick) continue;
        k.Kouten3DVec[1] = from;
        k.Kouten3DVec[2] = to;
        pierce(f, b_no, nB, 300, *half, made, lists[is_back ? 3 : 1], is_back, last_back_offset,
               pieces);
      }
    }
    o = lists[0].count;
    v = lists[1].count;
    g = lists[2].count;
    l = lists[3].count;
    if (o > kMostPoints || v > kMostPoints || g > kMostPoints || l > kMostPoints) {
      give_up(kTooManyPoints);
      return;
    }
    if (o == 0 && v == 0 && g == 0 && l == 0) {
      give_up(kNoHolePoint);
      return;
    }
    made.KazuA = static_cast<std::uint8_t>(o);
    made.KazuB = static_cast<std::uint8_t>(v);
    made.KazuC = static_cast<std::uint8_t>(g);
    made.KazuD = static_cast<std::uint8_t>(l);
    k.Men3DTenKazu = 4;

    // The surface of the penetrating pipe that cuts the holed pipe's generators.
    const int surface = (A.Hankei == 0 || c < 300 || (c > 1000 && c < 1300)) ? 0 : 300;
    code_generators(f, a_no, surface, nA, made, 0, nB + 1);
    code_generators(f, a_no, surface, nA, made, 300, nB + 1);
    holed = true;
  });
  if (trapped) {
    give_up(nullptr);
    return;
  }
  if (!holed) return;

  commit_plate_hole(f, b_no, r_no);
  correction_prompt(f, "穴描画しました。修正分割数は" + std::to_string(pieces) + "穴数表：" +
                           std::to_string(o) + "穴数裏：" + std::to_string(g));
  ShowStatus(f.lblStatus, " ");
}

}  // namespace vn
