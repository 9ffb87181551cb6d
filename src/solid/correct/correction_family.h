// What the corrections share: their messages, the busy state while they compute, the release of
// the picks, the crossings of one probe with the near-or-far choice asked once per run, and the
// commit of the reshaped copy as a new solid.
#pragma once

#include <cstdint>
#include <string>

#include "base/scoped_set.h"
#include "kernel/vec.h"
#include "solid/block_store.h"
#include "solid/kernel/vertex_point.h"

namespace vn {

struct Form1;
struct Block3DPoint;
struct Block3DRecord;

inline constexpr const char* kNoEdge = "立体交点が定まりません。図形を回転さして再度クリックせよ。";
inline constexpr const char* kNoVertex2 =
    "1立体交点が定まりません。図形を回転さして再度クリックせよ。";
inline constexpr const char* kNoCrossing = "交点がありません";
inline constexpr const char* kNoCrossingShort = "交点なし";
inline constexpr const char* kCannotDivide = "分割できません";
inline constexpr const char* kComputing = "計算中";
// Refusals at the limits of the block record.
inline constexpr const char* kNoPartNumber = "部品番号が255を越えました";
inline constexpr const char* kTooManyCorners = "頂点数が多すぎます";

void correction_prompt(Form1& f, const std::string& text);
// The hourglass from here; the status line and the cursor back however the correction ends.
void correction_computing_starts(Form1& f);
void correction_computing_ends(Form1& f);
[[nodiscard]] inline auto correction_computing(Form1& f) {
  correction_computing_starts(f);
  return ScopeExit([&f] { correction_computing_ends(f); });
}
// The end of a correction's search: the busy cursor off and the prompt emptied; when nothing
// was found, kNoCrossing in the prompt, the status line emptied, and false.
bool correction_found(Form1& f, bool found);
// The vertex of the solid behind the first clicked line (Krick2Dto3DPointNoPP slot 0); 0, with
// kNoVertex2 in the prompt, when the click shows none.
int clicked_vertex(Form1& f);
// Empties the picked-solid and the picked-line lists.
void release_picks(Form1& f);

// The crossings one probe found inside the target's faces, with their distances from the
// probe's start. Beyond ten the ten nearest to the start are kept: the choice reads only the
// nearest and the farthest.
struct ProbeCrossings {
  static constexpr int kMax = 10;
  int count = 0;
  Vec3 point[kMax];
  double distance[kMax] = {};
  void add(Vec3 p, double d);
};

// The near-or-far answer of one run: asked at the first probe with more than one crossing,
// then kept for every further probe and face of that run.
struct NearOrFar {
  bool asked = false;
  bool nearer = true;
};

// The crossing a probe moves its vertex to: the only one, or the nearest (Yes) or farthest
// (No) to the probe's start, ties to the first found. False when there is none.
bool choose_crossing(Form1& f, NearOrFar& answer, const ProbeCrossings& c, Vec3& out);

// The steps an edge of `length` is divided into, one about every `per_step`: 10 to 90 of
// them, cut so that a plate of `corners` corners stays within 300; below 3, with "分割できません"
// in the prompt box and the status line emptied, when no room is left.
int division_steps(Form1& f, double length, double per_step, int corners);

// The quads (s, s + 1, s + stride + 1, s + stride), s = first + row * stride + column, of an
// elbow (7), a sphere (9) or a curved-surface grid (12, every row and point its two counts
// give); false for any other solid.
struct MeshQuads {
  int first, stride, row_from, row_to, column_from, column_to;
};
bool mesh_quads_of(const Block3DRecord& q, MeshQuads& m);

// The turn of block `other` (Block101Kaiten) that lays corner c of the plate in block `plate`, a
// ring of `corners`, at the origin with its edge from the previous corner along the x axis; its
// angles and corner undo it.
struct CornerTurn {
  int prev, next;
  Vec3 corner;
  double a1, a2, a3;
};
CornerTurn turn_to_corner(Form1& f, int plate, int other, int c, int corners);
void turn_back(Form1& f, const CornerTurn& t);

// The corrected solid selected and hidden, the other picked solids released from their move.
void hide_corrected(Form1& f, int corrected);

// Commits work block `work` as a new solid of `count` vertices in place of `corrected`: a free
// block gets the copy (false with the block-limit message when none), a plate gets its face
// division, the corrected solid is selected and hidden, the new one is marked new and drawn;
// `made`, when given, gets the new block's number.
bool commit_correction(Form1& f, int work, int corrected, int count, bool plate,
                       int* made = nullptr);

}  // namespace vn
