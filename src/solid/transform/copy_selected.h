// The loop the copying transforms share: every selected solid (state 2) copied whole into a new
// block (state 3), its vertices rewritten from the source's, drawn and stored.
#pragma once

#include "kernel/vec.h"
#include "state/form1.h"

namespace vn {

// What happens when the array has no free block left: the message and the selection shown
// again in both cases; with kDropCopies the copies of this run are removed too.
enum class WhenFull { kKeepCopies, kDropCopies };

// Copies the selected solids; `move` maps each vertex slot 1..2000 of the source to the copy's.
// Returns false when it stopped for want of a free block.
template <class Move>
bool CopySelectedSolids(Form1& f, WhenFull full, Move&& move);

// Blanks the selected solids for the move variants, or leaves them shown for the copies.
void BlankSourcesWhen(Form1& f, bool move_variant);
// The full array: the selection shown again, the copies dropped when asked, the message.
void SolidArrayFull(Form1& f, WhenFull full);
// Draws and stores copy n, and counts the change.
void SettleCopy(Form1& f, int n);
int FreeBlockFor(Form1& f);

template <class Move>
bool CopySelectedSolids(Form1& f, WhenFull full, Move&& move) {
  Block3DArray& t = f.Block3DTable;
  for (int i = 1; i <= 100; ++i) {
    if (t[i].Joutai != 2) continue;
    const int n = FreeBlockFor(f);
    if (n == 0) {
      SolidArrayFull(f, full);
      return false;
    }
    Block3DRecord& copy = t[n];
    copy = t[i];
    copy.Joutai = 3;
    f.Shinki3DHyoujiJoutai = 1;
    for (int j = 1; j <= 2000; ++j) {
      const Block3DPoint& s = t[i].Chouten[j];
      const Vec3 r = move(Vec3{s.X, s.Y, s.Z});
      copy.Chouten[j].X = static_cast<float>(r.x);
      copy.Chouten[j].Y = static_cast<float>(r.y);
      copy.Chouten[j].Z = static_cast<float>(r.z);
    }
    SettleCopy(f, n);
  }
  return true;
}

}  // namespace vn
