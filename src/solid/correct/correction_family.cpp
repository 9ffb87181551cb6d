/*
 * Turns a click and a set of probe results into a finished replacement solid, with the state
 * passed between steps held in the form's block table and the kernel scratch. A correction
 * resolves its click to a vertex, gathers crossings per probe, picks one of them and writes it
 * into a work block. Only the commit takes a free block of the table, so a correction that stops
 * earlier leaves the original solid in place. Status text, prompt and busy cursor are set
 * separately from the geometry, so each early exit has to restore them itself.
 */
#include "solid/correct/correction_family.h"

#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/build/face_division.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/solid_display.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

void correction_prompt(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}

void correction_computing_starts(Form1& f) { SetBusyCursor(f.ui, true); }

void correction_computing_ends(Form1& f) {
  ShowStatus(f.lblStatus, "");
  SetBusyCursor(f.ui, false);
}

bool correction_found(Form1& f, bool found) {
  SetBusyCursor(f.ui, false);
  correction_prompt(f, "");
  if (found) return true;
  correction_prompt(f, kNoCrossing);
  ShowStatus(f.lblStatus, "");
  return false;
}

// The pipe and line corrections take a result below 1000 as the first end and one from 1000 up as
// the second.
int clicked_vertex(Form1& f) {
  const int v = Krick2Dto3DPointNoPP(f, 0);
  if (v == 0) correction_prompt(f, kNoVertex2);
  return v;
}

// Block numbers in Senhozon3D and the clicked lines must be read before this call; the pipe
// corrections copy them to locals first.
void release_picks(Form1& f) {
  Senhozon3DClear(f);
  SenhozonClear(f);
}

CornerTurn turn_to_corner(Form1& f, int plate, int other, int c, int corners) {
  const Block3DRecord& shape = f.Block3DTable[plate];
  CornerTurn t;
  t.next = c == corners ? 1 : c + 1;
  t.prev = c == 1 ? corners : c - 1;
  t.corner = slot_point(shape.Chouten[c]);
  // Taken before the turn, from the unturned corners; a2 and a3 exist only after Block101Kaiten
  // has left them in the kernel scratch. The ring wraps: with 5 corners, c = 5 gives next 1 and
  // prev 4.
  t.a1 = Atn2(shape.Chouten[t.prev].Y - t.corner.y, shape.Chouten[t.prev].X - t.corner.x);
  Block101Kaiten(f, plate, other, t.prev, t.next, t.a1, t.corner.x, t.corner.y, t.corner.z);
  t.a2 = SolidKernelOf(f).Block101KakuY;
  t.a3 = SolidKernelOf(f).Block101KakuX;
  return t;
}

void turn_back(Form1& f, const CornerTurn& t) {
  Block101GyakuKaiten(f, t.a1, t.a2, t.a3, t.corner.x, t.corner.y, t.corner.z);
}

void ProbeCrossings::add(Vec3 p, double d) {
  if (count < kMax) {
    point[count] = p;
    distance[count] = d;
    ++count;
    return;
  }
  // With ten kept and the farthest at 40, a new crossing at 35 takes that slot, while one at
  // exactly 40 is dropped.
  int far = 0;
  for (int i = 1; i < kMax; ++i)
    if (distance[i] > distance[far]) far = i;
  if (d < distance[far]) {
    point[far] = p;
    distance[far] = d;
  }
}

bool choose_crossing(Form1& f, NearOrFar& answer, const ProbeCrossings& c, Vec3& out) {
  if (c.count == 0) return false;
  if (c.count == 1) {
    out = c.point[0];
    return true;
  }
  if (!answer.asked) {
    answer.asked = true;
    // Without a user interface the nearer crossing is taken and no question appears.
    answer.nearer = f.ui == nullptr ||
                    f.ui->MsgBox("パイプの近いほうに修正は[Y]", kMbYesNo, "修正位置指定") == kIdYes;
  }
  int pick = 0;
  for (int i = 1; i < c.count; ++i) {
    const bool better =
        answer.nearer ? c.distance[i] < c.distance[pick] : c.distance[i] > c.distance[pick];
    if (better) pick = i;
  }
  out = c.point[pick];
  return true;
}

int division_steps(Form1& f, double length, double per_step, int corners) {
  constexpr int kMostCorners = 300;
  int k = static_cast<int>(length / per_step);
  if (k < 10) k = 10;
  if (k > 90) k = 90;
  // The corner limit overrides the minimum of 10. With length 50 and per_step 2, k is 25; 280
  // corners cut it to 20, 295 to 5, and 298 to 2, which is refused.
  if (corners + k > kMostCorners) {
    k = kMostCorners - corners;
    if (k < 3) {
      correction_prompt(f, kCannotDivide);
      ShowStatus(f.lblStatus, "");
    }
  }
  return k;
}

bool mesh_quads_of(const Block3DRecord& q, MeshQuads& m) {
  switch (q.Kata) {
    // The first quad is 10, 11, 108, 107; the last starts at 9 + 18 * 97 + 96 = 1851.
    case BlockKata::Elbow: m = {9, 97, 0, 18, 1, 96}; return true;
    case BlockKata::Sphere: m = {10, 61, 0, 29, 0, 59}; return true;
    // KazuA rows of points enclose KazuA - 1 strips, hence the last row index KazuA - 2.
    case BlockKata::SurfaceGrid: m = {0, 44, 0, q.KazuA - 2, 1, q.KazuC - 1}; return true;
    default: return false;
  }
}

void hide_corrected(Form1& f, int corrected) {
  IdouSentak3DCancel(f);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  f.Block3DTable[corrected].Joutai = Block3DJoutai::Selected;
  Senstock3D200(f);
}

bool commit_correction(Form1& f, int work, int corrected, int count, bool plate, int* made_block) {
  const int b = Block3DAkiBangou(f);
  if (b == 0) {
    correction_prompt(f, kTooManyBlocks);
    return false;
  }
  if (made_block != nullptr) *made_block = b;
  Block3DRecord& made = f.Block3DTable[b];
  made = f.Block3DTable[work];
  // The copy overwrites the whole record, so count and state are set after it.
  made.ChoutenKazu = static_cast<std::int16_t>(count);
  made.Joutai = Block3DJoutai::Shown;
  if (plate) MenBunkatu(f, static_cast<std::uint8_t>(b));
  hide_corrected(f, corrected);
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  made.Joutai = Block3DJoutai::New;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(b));
  return true;
}

}  // namespace vn
