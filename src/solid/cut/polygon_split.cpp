// The split of a plate in two along the face of a flat polygon.
#include <cmath>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/scoped_set.h"
#include "kernel/flat_outline.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "solid/build/face_division.h"
#include "solid/cut/cut_common.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_cutting.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kHoleMark = 2010;     // X 2.0 on a plate holed by a pipe
constexpr int kTriangleRoom = 300;  // the triangle list's slots, before the hole outline
constexpr double kSamePoint = 0.001;

struct Crossings {
  int count = 0;
  bool overflow = false;
  int edge[kMostCrossings + 1] = {};
  Vec3 point[kMostCrossings + 1] = {};
};

bool near_point(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
         std::fabs(a.z - b.z) <= kSamePoint;
}

// The edges base + i -> base + i + 1 (i = 1 .. m - 1) of block a cut inside the loaded face.
Crossings face_crossings(Form1& f, int a, int m, int base) {
  Crossings c;
  Block3DRecord& b = f.Block3DTable[a];
  for (int i = 1; i <= m - 1; ++i) {
    const FaceCrossing x = cross_face(f, SlotAt(b, base + i), SlotAt(b, base + i + 1));
    if (!x.inside) continue;
    // A face through a corner cuts both edges there: the corner counts once, as on a pipe's
    // rings, or the first two crossings would be one point and a piece would have no area.
    if (c.count > 0 && near_point(x.point, c.point[c.count])) continue;
    if (c.count == kMostCrossings) {
      c.overflow = true;
      return c;
    }
    ++c.count;
    c.edge[c.count] = i;
    c.point[c.count] = x.point;
  }
  return c;
}

Block3DPoint at(Vec3 p) {
  Block3DPoint q;
  set_slot(q, p);
  return q;
}

// One face of the two pieces from slots base + 1 .. base + m of A, cut on edges e1 < e2 at x1
// and x2, with the pieces' counts.
void split_face(Form1& f, int a, int m, int base, int e1, int e2, Vec3 x1, Vec3 x2) {
  Block3DRecord& src = f.Block3DTable[a];
  Block3DRecord& p1 = f.Block3DTable[kFirstScratchBlock];
  Block3DRecord& p2 = f.Block3DTable[kSecondScratchBlock];
  const int c1 = m + 2 - (e2 - e1), c2 = e2 - e1 + 3;
  // Slots past a piece's count would still hold A's corners.
  for (int j = 1; j <= m; ++j) {
    SlotAt(p1, base + j) = Block3DPoint{};
    SlotAt(p2, base + j) = Block3DPoint{};
  }
  for (int j = 1; j <= e1; ++j) SlotAt(p1, base + j) = SlotAt(src, base + j);
  SlotAt(p1, base + e1 + 1) = at(x1);
  SlotAt(p1, base + e1 + 2) = at(x2);
  for (int j = e2 + 1; j <= m; ++j) SlotAt(p1, base + j - e2 + e1 + 2) = SlotAt(src, base + j);
  SlotAt(p2, base + 1) = at(x1);
  for (int j = e1 + 1; j <= e2; ++j) SlotAt(p2, base + j - e1 + 1) = SlotAt(src, base + j);
  SlotAt(p2, base + c2 - 1) = at(x2);
  SlotAt(p2, base + c2) = at(x1);
  p1.ChoutenKazu = static_cast<std::int16_t>(c1);
  p2.ChoutenKazu = static_cast<std::int16_t>(c2);
}

std::vector<Vec3> outline_of(Form1& f, int n) {
  Block3DRecord& b = f.Block3DTable[n];
  std::vector<Vec3> out;
  for (int j = 1; j < b.ChoutenKazu; ++j) {
    const Block3DPoint& p = SlotAt(b, j);
    out.push_back({p.X, p.Y, p.Z});
  }
  return out;
}

std::vector<Vec2> flat(const PlaneFrame& fr, const std::vector<Vec3>& pts) {
  std::vector<Vec2> out;
  for (const Vec3& p : pts) out.push_back(fr.at(p));
  return out;
}

void drop_hole(Block3DRecord& b, int h) {
  for (int j = 1; j <= h; ++j) {
    SlotAt(b, kInnerOffset + j) = Block3DPoint{};
    SlotAt(b, kRing2Offset + kInnerOffset + j) = Block3DPoint{};
  }
  b.AnaFlag = BlockFlag::No;
  b.AnaTenKazu = 0;
  b.ChuusinFlag = BlockFlag::No;
  SlotAt(b, kAxisFirstSlot) = Block3DPoint{};
  SlotAt(b, kAxisSecondSlot) = Block3DPoint{};
  SlotAt(b, kHoleMark) = Block3DPoint{};
}

// The hole of A goes with the piece whose outline holds it. False when the cut runs through the
// hole: a piece cannot keep part of it.
bool share_hole(Form1& f, int a, Vec3 x1, Vec3 x2) {
  Block3DRecord& src = f.Block3DTable[a];
  const int h = src.AnaTenKazu;
  if (src.AnaFlag != BlockFlag::Yes || h <= 0) return true;
  const PlaneFrame fr = plane_frame(outline_of(f, a));
  std::vector<Vec3> hole3;
  for (int j = 1; j <= h; ++j) {
    const Block3DPoint& p = SlotAt(src, kInnerOffset + j);
    hole3.push_back({p.X, p.Y, p.Z});
  }
  const std::vector<Vec2> hole = flat(fr, hole3);
  const Vec2 c1 = fr.at(x1), c2 = fr.at(x2);
  for (std::size_t i = 0; i < hole.size(); ++i)
    if (segments_meet(c1, c2, hole[i], hole[(i + 1) % hole.size()])) return false;
  const bool in1 = inside_outline(flat(fr, outline_of(f, kFirstScratchBlock)), hole[0]);
  const bool in2 = !in1 && inside_outline(flat(fr, outline_of(f, kSecondScratchBlock)), hole[0]);
  if (!in1) drop_hole(f.Block3DTable[kFirstScratchBlock], h);
  if (!in2) drop_hole(f.Block3DTable[kSecondScratchBlock], h);
  return true;
}

// The triangles of the face of a new piece: its own, never A's.
void divide_face(Form1& f, int n) {
  Block3DRecord& b = f.Block3DTable[n];
  for (int j = 1; j <= kTriangleRoom; ++j) b.Chouten[j].Link = 0;
  MenBunkatu(f, static_cast<std::uint8_t>(n));
}

void busy(Form1& f, bool on) {
  f.lblStatus->SetCaption(on ? "計算中" : "");
  SetBusyCursor(f.ui, on);
}

// False, with the reason shown, when the face does not cut the polygon.
bool refuse(Form1& f, const char* why) {
  f.Text1->SetText(why);
  return false;
}

// Cuts polygon a by face b into the two work pieces, under the busy cursor and its status; they
// go however the cut ends (a refusal, or a run-time error on its way to the caller's trap).
bool cut_into_pieces(Form1& f, int a, int b) {
  busy(f, true);
  const ScopeExit idle([&f] { busy(f, false); });
  const int m = f.Block3DTable[a].ChoutenKazu, k = f.Block3DTable[b].ChoutenKazu;
  Senhozon3DClear(f);
  SenhozonClear(f);
  clear_cut_scratch(f);
  load_cutting_face(f, b, k - 1);

  const Crossings first = face_crossings(f, a, m, 0);
  if (first.count < 2 || first.overflow) return refuse(f, "交点なし");
  const int e1 = first.edge[1], e2 = first.edge[2];
  f.Block3DTable[kFirstScratchBlock] = f.Block3DTable[a];
  f.Block3DTable[kSecondScratchBlock] = f.Block3DTable[a];
  split_face(f, a, m, 0, e1, e2, first.point[1], first.point[2]);
  if (f.Block3DTable[a].Hankei != 0) {
    const Crossings second = face_crossings(f, a, m, kRing2Offset);
    if (second.count < 2 || second.overflow || second.edge[1] != e1 || second.edge[2] != e2)
      return refuse(f, "交点なし");
    split_face(f, a, m, kRing2Offset, e1, e2, second.point[1], second.point[2]);
  }
  if (!share_hole(f, a, first.point[1], first.point[2]))
    return refuse(f, "切断面が穴を横切っています");
  return true;
}

}  // namespace

void Takakukei3DBunkatu(Form1& f) {
  const int a = f.Senhozon3D[0], b = f.Senhozon3D[1];
  if (!cut_into_pieces(f, a, b)) return;

  const int pieces[2] = {kFirstScratchBlock, kSecondScratchBlock};
  int made[2] = {};
  if (!replace_by_pieces(f, a, pieces, 2, false, made)) return;
  for (int n : made) divide_face(f, n);
  f.Text1->SetText(std::to_string(a) + "番の多角形を二つにした。  ");
}

}  // namespace vn
