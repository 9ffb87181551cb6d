// The loop the transforms of the selected solids share (move, copy, turn, mirror, scale): every
// selected solid (state 2) is mapped vertex by vertex and shown as a new solid (state 3). A move
// maps each solid in place, so it needs no free block however many are selected; the solid as
// it was is kept until the move is settled or taken back. A copy goes whole into a new block,
// and a copy that cannot be made whole is refused before anything changes.
#pragma once

#include <cstdint>

#include "kernel/vec.h"
#include "solid/kernel/vertex_point.h"
#include "state/form1.h"

namespace vn {

struct SelectedTransform {
  bool in_place = false;              // a move variant: the selected solids themselves move
  const char* full_message = nullptr;  // the copy's message when too few blocks are free
  const std::int32_t* copy_colour = nullptr;  // the copies' colour, else the source's
};

// Maps the selected solids; `move` maps each vertex slot 1..2000. Returns false (with the
// message, nothing changed) when a copy finds fewer free blocks than selected solids.
template <class Move>
bool TransformSelectedSolids(Form1& f, const SelectedTransform& how, Move&& move);

// Blanks the selected solids for the move variants, or leaves them shown for the copies.
void BlankSourcesWhen(Form1& f, bool move_variant);
// Whether the copies of the selected solids all find a free block; else the message.
bool RoomForCopies(Form1& f, const char* message);
// Keeps solid n as it is before a move rewrites it in place, and lets its projection go.
void KeepBeforeMove(Form1& f, int n);
// Draws and stores solid n (moved or a copy), and counts the change.
void SettleCopy(Form1& f, int n);
int FreeBlockFor(Form1& f);

template <class Move>
bool TransformSelectedSolids(Form1& f, const SelectedTransform& how, Move&& move) {
  if (!how.in_place && !RoomForCopies(f, how.full_message)) return false;
  BlankSourcesWhen(f, how.in_place);
  Block3DArray& t = f.Block3DTable;
  for (int i = 1; i <= kLastUserBlock; ++i) {
    if (t[i].Joutai != Block3DJoutai::Selected) continue;
    int n = i;
    if (how.in_place) {
      KeepBeforeMove(f, i);
    } else {
      n = FreeBlockFor(f);
      t[n] = t[i];
      if (how.copy_colour != nullptr) t[n].Iro = *how.copy_colour;
    }
    Block3DRecord& b = t[n];
    b.Joutai = Block3DJoutai::New;
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    for (int j = 1; j <= 2000; ++j) {
      Block3DPoint& p = b.Chouten[j];
      set_slot(p, move(slot_point(p)));
    }
    SettleCopy(f, n);
  }
  return true;
}

}  // namespace vn
