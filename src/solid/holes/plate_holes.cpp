// The dispatch of the hole command by the two picks' types, the holed plate record the plate
// builders share, and the hole of a pipe through a plate: the pipe's straight edges of the
// clicked surface, run from the far rim through the clicked rim, crossed with both faces.
#include <algorithm>

#include "select/solid_picks.h"
#include "platform/ui.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/correct/correction_family.h"
#include "solid/holes/hole_builders.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kClosedHoleMark = 2010;

// The line from -> to against the loaded face: its crossing when it counts.
bool crosses(Form1& f, Vec3 from, Vec3 to, Vec3& at) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[1] = from;
  k.Kouten3DVec[2] = to;
  MenSen3DKouten(f);
  // MenNaiFlag also accepts a face met beyond the segment's ends, where MenKoutenFlag wants the
  // crossing on the segment itself, so a pipe that stops short of the plate can still cut it. On
  // false, `at` is left unwritten.
  if (k.MenNaiFlag != CrossingFlag::Yes) return false;
  at = k.Kouten3DVec[0];
  return true;
}

}  // namespace

// Surfaces start at slots 0 and 300, with their other rims 1000 further on. A click on v = 5 gives
// 1000 and 0, so generator 5 runs from slot 1005 to slot 5.
void hole_generator_slots(int v, int& first_start, int& first_end) {
  if (v < 300) {
    first_start = 1000;
    first_end = 0;
  } else if (v > 300 && v < 1000) {
    first_start = 1300;
    first_end = 300;
  } else if (v > 1000 && v < 1300) {
    first_start = 0;
    first_end = 1000;
  } else {
    first_start = 300;
    first_end = 1300;
  }
}

int level_hole_rings(Block3DRecord& n, int c1, int c2) {
  const int h = std::max(c1, c2);
  // Only the copying is capped. The uncapped h is stored and returned, so that the caller can see
  // a ring above the limit and refuse it.
  const int kept = std::min(h, kMostHolePoints);
  if (c1 < c2) {
    // With c1 = 3 and c2 = 5, slots 304 and 305 become copies of slot 303, and point i exists in
    // both rings for every i up to 5.
    for (int s = c1 + 1; s <= kept; ++s) n.Chouten[kInnerOffset + s] = n.Chouten[kInnerOffset + c1];
  } else {
    for (int s = c2 + 1; s <= kept; ++s)
      n.Chouten[kRing2Offset + kInnerOffset + s] = n.Chouten[kRing2Offset + kInnerOffset + c2];
  }
  n.AnaTenKazu = static_cast<std::int16_t>(h);
  return h;
}

void load_plate_face(Form1& f, const Block3DRecord& b, int base) {
  // The scratch holds one face at a time, so each load replaces the last and must come before the
  // crossings tested against it.
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTenKazu = static_cast<std::int16_t>(b.ChoutenKazu - 1);
  for (int i = 1; i <= b.ChoutenKazu - 1; ++i) k.Men3DTen[i] = slot_point(b.Chouten[base + i]);
}

int take_hole_block(Form1& f, int plate_no) {
  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    correction_prompt(f, kTooManyBlocks);
    return 0;
  }
  Block3DRecord& made = f.Block3DTable[n];
  made = f.Block3DTable[plate_no];
  // Free until the commit: a refusal gives the number back untouched.
  made.Joutai = Block3DJoutai::Free;
  return n;
}

bool hole_misses_a_face(const Block3DRecord& plate, int c1, int c2) {
  // With c1 = 12 and c2 = 0 a plate without thickness passes, while a thick one is refused.
  return c1 == 0 || (c2 == 0 && plate.Kata == BlockKata::ThickPlate);
}

void free_hole_block(Form1& f, int n) {
  static const Block3DRecord kFree;
  f.Block3DTable[n] = kFree;
}

void commit_plate_hole(Form1& f, int plate, int n) {
  IdouSentak3DCancel(f);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  f.Block3DTable[plate].Joutai = Block3DJoutai::Selected;
  Senstock3D200(f);
  // Ends the busy cursor for the builder that succeeded; a builder that refuses has to reset it
  // itself.
  SetBusyCursor(f.ui, false);
  Block3DRecord& made = f.Block3DTable[n];
  made.AnaFlag = BlockFlag::Yes;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  // The copy stops being a free block only here, once its hole points are complete.
  made.Joutai = Block3DJoutai::New;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

// The order of the picks decides: a pipe then a plate cuts the plate, but a plate then a pipe
// matches no branch and ends without a message.
void AnaAke3D(Form1& f) {
  const std::uint8_t t0 = f.Block3DTable[f.Senhozon3D[0]].Kata;
  const std::uint8_t t1 = f.Block3DTable[f.Senhozon3D[1]].Kata;
  if (BlockKata::IsPipe(t0)) {
    if (BlockKata::IsPlate(t1)) KanItaAna3D(f);
    else if (BlockKata::IsPipe(t1)) KanAna3D(f);
  } else if (t0 == BlockKata::Sphere && BlockKata::IsPlate(t1)) {
    KyuuItaAna3D(f);
  }
}

void KanItaAna3D(Form1& f) {
  const int pipe_no = f.Senhozon3D[0], plate_no = f.Senhozon3D[1];
  const int v = clicked_vertex(f);
  if (v == 0) return;
  // The vertex number serves only as a check that the second click can be placed on the plate. It
  // comes before a block is taken, so there is nothing to give back on failure.
  if (Sen2DtoBlockTenNo(f, f.KrickSen[1], plate_no) == 0) {
    correction_prompt(f, kNoSecondEdge);
    return;
  }
  release_picks(f);
  const int n = take_hole_block(f, plate_no);
  if (n == 0) return;
  const Block3DRecord& pipe = f.Block3DTable[pipe_no];
  const Block3DRecord& plate = f.Block3DTable[plate_no];
  Block3DRecord& made = f.Block3DTable[n];
  SetBusyCursor(f.ui, true);

  int start = 0, end = 0;
  hole_generator_slots(v, start, end);
  made.AnaTenKazu = 0;
  auto ring = [&](int face, int slot_base) {
    load_plate_face(f, plate, face);
    int c = 0;
    // Hits are packed without gaps: if generators 1, 2 and 4 meet the front face, their points
    // land in slots 301, 302 and 303, so a slot number does not tell the generator.
    for (int i = 1; i <= pipe.ChoutenKazu; ++i) {
      Vec3 at;
      if (!crosses(f, slot_point(pipe.Chouten[start + i]), slot_point(pipe.Chouten[end + i]), at))
        continue;
      ++c;
      // Counting goes on past the limit while storing stops, which keeps the front ring out of the
      // slots behind it and still lets the refusal below see the true count.
      if (c <= kMostHolePoints) set_slot(made.Chouten[slot_base + c], at);
    }
    return c;
  };
  const int c1 = ring(0, kInnerOffset);
  const int c2 = ring(1000, kRing2Offset + kInnerOffset);
  const int h = level_hole_rings(made, c1, c2);

  auto refuse = [&](const char* message) {
    SetBusyCursor(f.ui, false);
    correction_prompt(f, message);
    free_hole_block(f, n);
  };
  if (h > kMostHolePoints) return refuse("穴の頂点が300を越えました。");
  // Tested ahead of hole_misses_a_face, which would also catch two empty rings but with the less
  // exact message.
  if (h == 0) return refuse("穴の頂点０です．");
  if (hole_misses_a_face(plate, c1, c2)) return refuse(kNoHole);

  if (pipe.ChuusinFlag == BlockFlag::Yes) {
    const Vec3 a = slot_point(pipe.Chouten[kAxisFirstSlot]),
               b = slot_point(pipe.Chouten[kAxisSecondSlot]);
    // The axis is run the same way as the generators, toward the clicked rim: from b to a for a
    // click below slot 1000, otherwise from a to b.
    const Vec3 from = v < 1000 ? b : a, to = v < 1000 ? a : b;
    Vec3 at;
    // The front face has to be loaded again, because the second ring left the back face in the
    // scratch.
    load_plate_face(f, plate, 0);
    if (crosses(f, from, to, at)) set_slot(made.Chouten[kAxisFirstSlot], at);
    load_plate_face(f, plate, 1000);
    if (crosses(f, from, to, at)) {
      set_slot(made.Chouten[kAxisSecondSlot], at);
      made.ChuusinFlag = BlockFlag::Yes;
    }
  }
  // The mark of a hole cut by a pipe; the developments read it to close hole outlines as loops.
  made.Chouten[kClosedHoleMark].X = 2.0f;
  commit_plate_hole(f, plate_no, n);
}

}  // namespace vn
