// The split of a pipe in two (in some crossing patterns three) by the plane of a flat polygon.
// The crossings of the face with the two rings pick the pattern; the generatrices are shared
// out between two halves, each half becomes a piece closed off by generatrices inserted at the
// ring crossings, and the pieces are shaped into the new blocks.
#include <cmath>
#include <string>

#include "base/runtime_error.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "solid/cut/cut_common.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_cutting.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kHalf1 = kFirstScratchBlock;
constexpr int kHalf2 = kSecondScratchBlock;
constexpr int kRing1Cuts = kThirdScratchBlock;
constexpr int kPiece1 = 104;
constexpr int kPiece2 = 105;
constexpr int kResult1 = 106;
constexpr int kResult2 = 107;
constexpr int kResult3 = 108;
constexpr int kRing2Cuts = kWorkCopyBlock;  // the last block the cut blanks
constexpr double kSamePoint = 0.001;

// Entries 1..10 are used; one more stays 0 so that a test past the count never matches.
using List = int[kMostCrossings + 2];

struct Cut {
  int pipe = 0;
  int n = 0;  // vertices of a ring
  int N = 0;  // generatrices
  bool closed = false;
  int k1 = 0, k2 = 0;
  List ring1 = {}, ring2 = {};
  int g = 0;             // generatrices counted by the sharing rule
  int split = 0;         // generatrices cut inside the face
  int offset_split = 0;  // offset generatrices cut inside the face
};

struct Piece {
  int block = 0;
  int k = 1;  // next free slot
  List s = {};
};

Block3DRecord& at(Form1& f, int n) { return f.Block3DTable[n]; }

// A slot takes a computed point or another slot's coordinates.
void put(Block3DPoint& p, Vec3 v) { set_slot(p, v); }
void put(Block3DPoint& p, const Block3DPoint& q) { copy_coordinates(p, q); }

Block3DPoint& slot(Form1& f, int n, long long j) { return SlotAt(at(f, n), j); }

bool near_point(Vec3 c, const Block3DPoint& p) {
  return std::fabs(c.x - p.X) <= kSamePoint && std::fabs(c.y - p.Y) <= kSamePoint &&
         std::fabs(c.z - p.Z) <= kSamePoint;
}

// The edges base + 1 .. base + n - 1 of the pipe's ring cut inside the face. A point where the
// plane passes through a ring vertex is reported by both edges there: only the first counts.
void ring_crossings(Form1& f, Cut& c, int base, int store, List& list, int& count) {
  for (int j = base + 1; j <= base + c.n - 1; ++j) {
    const FaceCrossing x = cross_face(f, slot(f, c.pipe, j), slot(f, c.pipe, j + 1));
    if (!x.inside) continue;
    if (count > 0 && near_point(x.point, slot(f, store, list[count]))) continue;
    ++count;
    CheckIndex(count, kMostCrossings);
    list[count] = j;
    put(slot(f, store, j), x.point);
    if (base == kRing2Offset)
      put(slot(f, store, j - kRing2Offset), slot(f, c.pipe, j - kRing2Offset));
  }
}

void whole(Form1& f, const Cut& c, int i, bool first) {
  const int to = first ? kHalf1 : kHalf2, other = first ? kHalf2 : kHalf1;
  put(slot(f, to, i), slot(f, c.pipe, i));
  put(slot(f, to, kRing2Offset + i), slot(f, c.pipe, kRing2Offset + i));
  put(slot(f, other, i), Vec3{});
  put(slot(f, other, kRing2Offset + i), Vec3{});
}

// Generatrix i cut at p: the ring-1 part to the first half and the ring-2 part to the second,
// or the other way round.
void split(Form1& f, const Cut& c, int i, Vec3 p, bool ring1_to_first) {
  const int a = ring1_to_first ? kHalf1 : kHalf2, b = ring1_to_first ? kHalf2 : kHalf1;
  put(slot(f, a, i), slot(f, c.pipe, i));
  put(slot(f, a, kRing2Offset + i), p);
  put(slot(f, b, i), p);
  put(slot(f, b, kRing2Offset + i), slot(f, c.pipe, kRing2Offset + i));
}

void share_generatrices(Form1& f, Cut& c) {
  const int i1 = c.ring1[1], i2 = c.ring1[2];
  const bool one_and_one = c.k1 == 1 && c.k2 == 1;
  for (int i = 1; i <= c.N; ++i) {
    const FaceCrossing x = cross_face(f, slot(f, c.pipe, i), slot(f, c.pipe, kRing2Offset + i));
    if (one_and_one) {
      if (x.inside) {
        ++c.g;
        ++c.split;
        split(f, c, i, x.point, i <= i1);
      } else {
        whole(f, c, i, i <= i1);
      }
    } else if (x.meets_plane) {
      ++c.g;
      if (x.inside) {
        ++c.split;
        split(f, c, i, x.point, true);
      } else {
        whole(f, c, i, true);
      }
    } else {
      whole(f, c, i, false);
    }
  }
  if (c.g == 0) {
    if (c.k1 == 2 && c.k2 == 2) {
      for (int i = 1; i <= c.N; ++i) whole(f, c, i, i <= i1 || i > i2);
    } else if (one_and_one) {
      for (int i = 1; i <= c.N; ++i) whole(f, c, i, i <= i1);
    }
  }
  if (at(f, c.pipe).Hankei != 0 && c.g == c.N && c.k1 == 0 && c.k2 == 0) {
    for (int i = 1; i <= c.N + 1; ++i) {
      const FaceCrossing x = cross_face(f, slot(f, c.pipe, kInnerOffset + i),
                                        slot(f, c.pipe, kRing2Offset + kInnerOffset + i));
      if (!x.inside) continue;
      ++c.offset_split;
      put(slot(f, kHalf1, kInnerOffset + i), slot(f, c.pipe, kInnerOffset + i));
      put(slot(f, kHalf1, kRing2Offset + kInnerOffset + i), x.point);
      put(slot(f, kHalf2, kInnerOffset + i), x.point);
      put(slot(f, kHalf2, kRing2Offset + kInnerOffset + i),
          slot(f, c.pipe, kRing2Offset + kInnerOffset + i));
    }
    for (int h : {kHalf1, kHalf2}) {
      put(slot(f, h, c.N + 1), slot(f, h, 1));
      put(slot(f, h, kRing2Offset + c.N + 1), slot(f, h, kRing2Offset + 1));
    }
  }
}

void append(Form1& f, Piece& p, const Block3DPoint& a, const Block3DPoint& b) {
  put(slot(f, p.block, p.k), a);
  put(slot(f, p.block, kRing2Offset + p.k), b);
  ++p.k;
}

bool has(Form1& f, int half, int i) { return slot(f, half, i).X != 0; }

enum class Construction { BothRingsTwice, BothRingsOnce, General };

// Piece 1 from the first half or piece 2 from the second: the half's generatrices with those
// inserted at the ring crossings.
Piece build_piece(Form1& f, const Cut& c, bool first, Construction how) {
  const int h = first ? kHalf1 : kHalf2;
  Piece p;
  p.block = first ? kPiece1 : kPiece2;
  int m = 1, r = 1;
  for (int i = 1; i <= c.N; ++i) {
    if (has(f, h, i)) append(f, p, slot(f, h, i), slot(f, h, kRing2Offset + i));
    switch (how) {
      case Construction::BothRingsTwice:
        if (i == c.ring1[m]) {
          append(f, p, slot(f, kRing1Cuts, i), slot(f, kRing2Cuts, kRing2Offset + i));
          p.s[m++] = p.k - 1;
        }
        break;
      case Construction::BothRingsOnce:
        if (i == c.ring1[1]) {
          append(f, p, slot(f, kRing1Cuts, i), slot(f, kRing2Cuts, c.ring2[1]));
          p.s[1] = p.k - 1;
        }
        break;
      case Construction::General:
        if (i == c.ring1[m]) {
          const Block3DPoint& end = slot(f, h, kRing2Offset + i).X != 0
                                        ? slot(f, h, kRing2Offset + i)
                                        : slot(f, h, kRing2Offset + i + 1);
          append(f, p, slot(f, kRing1Cuts, i), end);
          if (first) p.s[m] = p.k - 1;
          ++m;
        }
        if (kRing2Offset + i == c.ring2[r]) {
          const Block3DPoint& y = slot(f, kRing2Cuts, kRing2Offset + i);
          if (first) {
            append(f, p, has(f, h, i) ? slot(f, h, i) : slot(f, h, i + 1), y);
          } else {
            append(f, p, c.k1 == 1 ? slot(f, kRing2Cuts, i) : y, y);
            p.s[r] = p.k - 1;
          }
          ++r;
        }
        break;
    }
  }
  return p;
}

void piece_fields(Block3DRecord& r, int count) {
  r.Kata = BlockKata::Pipe;
  r.Hankei = 0;
  r.AnaFlag = BlockFlag::No;
  r.TojiFlag = BlockFlag::No;
  r.ChoutenKazu = static_cast<std::int16_t>(count);
}

void copy_generatrix(Form1& f, int to, int j, int from, int g) {
  put(slot(f, to, j), slot(f, from, g));
  put(slot(f, to, kRing2Offset + j), slot(f, from, kRing2Offset + g));
}

void whole_piece(Form1& f, int to, const Piece& p, int count) {
  at(f, to) = at(f, p.block);
  piece_fields(at(f, to), count);
}

// The closed remainder: the piece closed by its first generatrix again.
void closed_piece(Form1& f, int to, const Piece& p) {
  whole_piece(f, to, p, p.k);
  at(f, to).TojiFlag = BlockFlag::Yes;
  copy_generatrix(f, to, p.k, to, 1);
}

// The generatrices from the second insert to the end, then from the start to the first: one run
// of a piece that holds generatrix 1 in the middle of its cut-off part.
void rotated(Form1& f, int to, const Piece& p) {
  int j = 1;
  for (int g = p.s[2]; g <= p.k - 1; ++g) copy_generatrix(f, to, j++, p.block, g);
  for (int g = 1; g <= p.s[1]; ++g) copy_generatrix(f, to, j++, p.block, g);
  piece_fields(at(f, to), p.k - 1);
}

void head(Form1& f, int to, const Piece& p) {
  for (int g = 1; g <= p.s[1]; ++g) copy_generatrix(f, to, g, p.block, g);
  piece_fields(at(f, to), p.s[1]);
}

// The later of two tails replaces the earlier one whole.
void tail(Form1& f, int to, const Piece& p) {
  at(f, to) = at(f, kBlock3DUpper);
  int j = 1;
  for (int g = p.s[2]; g <= p.k - 1; ++g) copy_generatrix(f, to, j++, p.block, g);
  piece_fields(at(f, to), p.k - p.s[2]);
}

// The cap side of a cut through one ring twice: one run, or two on an open pipe.
void cap(Form1& f, const Cut& c, int to, const Piece& p) {
  if (p.s[1] == 1) whole_piece(f, to, p, p.k - 1);
  else if (c.closed) rotated(f, to, p);
  else head(f, to, p);
}

void cap_rest(Form1& f, const Cut& c, const Piece& p) {
  if (!c.closed && p.s[1] != 1) tail(f, kResult3, p);
}

// The remainder of a cut through one ring twice.
void remainder(Form1& f, const Cut& c, int to, const Piece& p) {
  if (c.closed) closed_piece(f, to, p);
  else whole_piece(f, to, p, p.k - 1);
}

bool listed_pattern(int k1, int k2) {
  if (k1 == 1) return true;
  if (k1 == 0 || k1 == 2) return k2 == 0 || k2 == 2 || (k1 == 0 && k2 == 1);
  return false;
}

void pipe_cut(Form1& f) {
  const BusyCursor busy(f.ui);
  Cut c;
  c.pipe = f.Senhozon3D[0];
  const int face = f.Senhozon3D[1];
  const Block3DRecord& pipe = at(f, c.pipe);
  c.n = pipe.ChoutenKazu;
  c.closed = pipe.TojiFlag == BlockFlag::Yes;
  c.N = c.closed ? c.n - 1 : c.n;
  clear_cut_scratch(f);
  Senhozon3DClear(f);
  SenhozonClear(f);
  load_cutting_face(f, face, at(f, face).ChoutenKazu - 1);

  ring_crossings(f, c, 0, kRing1Cuts, c.ring1, c.k1);
  ring_crossings(f, c, kRing2Offset, kRing2Cuts, c.ring2, c.k2);
  if (!listed_pattern(c.k1, c.k2)) {
    f.Text1->SetText("この交わり方では切断できません");
    return;
  }
  share_generatrices(f, c);
  // Cut across, every generatrix must be cut inside the face: else one half lacks some of them.
  const bool across = c.k1 == 0 && c.k2 == 0;
  if (across && (c.split < c.N || (pipe.Hankei != 0 && c.offset_split < c.N))) {
    f.Text1->SetText("交点なし");
    return;
  }

  int results = 2;
  if (across) {
    for (int to : {kResult1, kResult2}) {
      at(f, to) = at(f, to == kResult1 ? kHalf1 : kHalf2);
      Block3DRecord& r = at(f, to);
      r.Kata = pipe.Kata;
      r.Hankei = pipe.Hankei;
      r.ChoutenKazu = pipe.ChoutenKazu;
      r.TojiFlag = pipe.TojiFlag;
      r.AnaFlag = BlockFlag::No;
      copy_generatrix(f, to, c.N + 1, to, 1);
    }
  } else {
    Construction how = Construction::General;
    if (c.g == 0 && c.k1 == 2 && c.k2 == 2) how = Construction::BothRingsTwice;
    else if (c.g == 0 && c.k1 == 1 && c.k2 == 1) how = Construction::BothRingsOnce;
    const Piece p1 = build_piece(f, c, true, how);
    const Piece p2 = build_piece(f, c, false, how);
    if (c.k1 == 1 || (c.k1 == 0 && c.k2 == 1)) {
      whole_piece(f, kResult1, p1, p1.k - 1);
      whole_piece(f, kResult2, p2, p2.k - 1);
    } else if (c.k1 == 0) {  // ring 2 cut twice
      remainder(f, c, kResult1, p1);
      cap(f, c, kResult2, p2);
      cap_rest(f, c, p2);
    } else {  // ring 1 cut twice
      cap(f, c, kResult1, p1);
      cap_rest(f, c, p1);
      if (c.k2 == 0) {
        remainder(f, c, kResult2, p2);
      } else {
        cap(f, c, kResult2, p2);
        cap_rest(f, c, p2);
      }
    }
    if (at(f, kResult3).Kata == BlockKata::Pipe) results = 3;
  }

  for (int to : {kResult1, kResult2, kResult3}) {
    at(f, to).Iro = pipe.Iro;
    at(f, to).SenShu = pipe.SenShu;
  }
  const int from[3] = {kResult1, kResult2, kResult3};
  int made[3] = {};
  if (!replace_by_pieces(f, c.pipe, from, results, true, made)) return;
  f.Text1->SetText(std::to_string(c.pipe) + "番のパイプを二つにした。  ");
}

}  // namespace

void PP3DCUT(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("PP3DCUT  "), [&] { pipe_cut(f); });
}

}  // namespace vn
