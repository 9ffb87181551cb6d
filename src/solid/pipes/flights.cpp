#include "solid/pipes/flights.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "solid/block_store.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/thickness/slot_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNoVertex = "1立体交点が定まりません。図形を回転さして再度クリックせよ。";
constexpr const char* kTooMany = "立体図形が100を越える";
// Below this the pitch rounds to no whole-number step for the turn count.
constexpr const char* kPitchTooSmall = "ピッチは0以下か0.5を越える値を打て";
constexpr const char* kMissesElbow = "スクリューがエルボの曲がりの範囲に入りません";

constexpr int kElbowRingStart = 300;  // a clicked pipe vertex below this starts at ring 1
// The elbow's layout: the bend centre, the middle vertex of its first and of its last ring, and
// the slot of its sizes (bend radius, tube diameter, bend angle in degrees).
constexpr int kBendCentre = 1, kFirstRingMiddle = 58, kLastRingMiddle = 1901;
constexpr int kLastVertex = 2000;

// How the helix walks the pipe: N divisions, the ring position of step j, and the turns.
struct Walk {
  int n = 0;
  int e0 = 0;
  bool reverse = false;
  std::int32_t whole = 0;  // whole turns
  std::int32_t rest = 0;   // length left after the whole turns, in whole units
  float steps = 0;         // steps over the whole length; 0 lays the flight flat
  float partial = 0;       // steps of the partial turn
};

int position(const Walk& w, int j) {
  if (!w.reverse) return (w.e0 + j) % w.n;
  return w.n - ((w.n - w.e0 + j) % w.n);
}

// One surface of a pipe: its block and the rings the helix starts and ends on.
struct Face {
  const Block3DRecord* b = nullptr;
  int start = 1;
  int end = 1 + kRing2Offset;
};

Face face(const Block3DRecord& b, int base, bool from_ring2) {
  return from_ring2 ? Face{&b, base + 1 + kRing2Offset, base + 1}
                    : Face{&b, base + 1, base + 1 + kRing2Offset};
}

// The helix point of step j at global step g: each surface advances by the same fraction of its
// own generatrix per step.
Vec3 helix_point(const Face& s, const Walk& w, int j, std::int64_t g) {
  const int k = position(w, j);
  const Vec3 a = slot_point(s.b->Chouten[s.start + k]);
  if (w.steps == 0) return a;
  const Vec3 e = slot_point(s.b->Chouten[s.end + k]);
  const Vec3 d{static_cast<float>((e.x - a.x) / w.steps), static_cast<float>((e.y - a.y) / w.steps),
               static_cast<float>((e.z - a.z) / w.steps)};
  return a + d * static_cast<double>(g);
}

// The walk from the boxes and the pipe's first generatrix; false, with the message, when the
// pitch gives no whole-number step.
bool lay_out(Form1& f, const Block3DRecord& pipe, Walk& w) {
  w.n = pipe.ChoutenKazu - 1;
  if (w.n < 1) return false;
  const double pitch = BoxNumber(f.Texty);
  w.reverse = BoxNumber(f.Textr) != 0;
  const double e0 = RoundHalfEven(BoxNumber(f.Textx2) - 1);
  w.e0 = e0 >= w.n || e0 < 0 ? 0 : static_cast<int>(e0);
  const double length =
      distance(slot_point(pipe.Chouten[1]), slot_point(pipe.Chouten[1 + kRing2Offset]));
  if (pitch <= 0) {
    w.whole = 1;
    return true;
  }
  if (RoundHalfEven(pitch) == 0) {
    f.Text1->SetText(kPitchTooSmall);
    return false;
  }
  const std::int32_t l = ToInt32(length), p = ToInt32(pitch);
  w.whole = l / p;
  w.rest = l % p;
  const float h = static_cast<float>(pitch / w.n);
  w.steps = static_cast<float>(length / h);
  w.partial = static_cast<float>(w.rest / h);
  return true;
}

// One solid of the flight: the points on the first surface in ring 1, their partners on the
// second in ring 2.
struct Strip {
  std::vector<Vec3> ring1, ring2;
};

// Free user blocks from b on.
int free_from(Form1& f, int b) {
  int n = 0;
  for (int i = b; i <= kLastUserBlock; ++i) n += f.Block3DTable[i].Joutai == Block3DJoutai::Free;
  return n;
}

// The strips as new solids in free blocks from `first` on (the allocator's choice, which takes
// consecutive blocks in a compacted array); false with the message when they do not all fit.
bool store(Form1& f, int first, std::int32_t whole, const std::vector<Strip>& strips) {
  if (first == 0 || first + whole > kLastUserBlock ||
      free_from(f, first) < static_cast<int>(strips.size())) {
    f.Text1->SetText(kTooMany);
    return false;
  }
  for (const Strip& s : strips) {
    const int n = Block3DAkiBangou(f);
    Block3DRecord& b = f.Block3DTable[n];
    const int count = static_cast<int>(s.ring1.size());
    for (int k = 0; k < count; ++k) {
      SetSlotPoint(b, k + 1, s.ring1[static_cast<std::size_t>(k)]);
      SetSlotPoint(b, k + 1 + kRing2Offset, s.ring2[static_cast<std::size_t>(k)]);
    }
    b.ChoutenKazu = ToInt16(count);
    b.Kata = BlockKata::Pipe;
    b.Iro = f.GenzaiIro;
    b.Joutai = Block3DJoutai::New;
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  }
  return true;
}

// The elbow's own frame: the bend centre at the origin, the bend axis along z, the first ring's
// middle vertex on +x and the last ring's in the xy plane at positive y. Block 102 holds the
// elbow turned into it.
struct ElbowFrame {
  Vec3 o;
  double a1 = 0, a2 = 0, a3 = 0;
  Vec3 into(Vec3 p) const { return turn_into_frame(p - o, a1, a2, a3); }
  Vec3 out(Vec3 q) const { return turn_out_of_frame(q, a1, a2, a3) + o; }
};

ElbowFrame elbow_frame(Form1& f, const Block3DRecord& elbow) {
  ElbowFrame fr;
  Block3DRecord& w = f.Block3DTable[kSecondScratchBlock];
  fr.o = slot_point(elbow.Chouten[kBendCentre]);
  const Vec3 m = slot_point(elbow.Chouten[kFirstRingMiddle]);
  fr.a1 = Atn2(m.y - fr.o.y, m.x - fr.o.x);
  for (int v = 1; v <= kLastVertex; ++v)
    set_slot(w.Chouten[v], turn_into_frame(slot_point(elbow.Chouten[v]) - fr.o, fr.a1, 0, 0));
  const Vec3 m2 = slot_point(w.Chouten[kFirstRingMiddle]);
  fr.a2 = Atn2(m2.z, m2.x);
  for (int v = 1; v <= kLastVertex; ++v)
    set_slot(w.Chouten[v], turn_into_frame(slot_point(w.Chouten[v]), 0, fr.a2, 0));
  const Vec3 l = slot_point(w.Chouten[kLastRingMiddle]);
  fr.a3 = Atn2(l.z, l.y);
  for (int v = 1; v <= kLastVertex; ++v)
    set_slot(w.Chouten[v], turn_into_frame(slot_point(w.Chouten[v]), 0, 0, fr.a3));
  return fr;
}

// The vertex of the pipe behind clicked line k; 0, with kNoVertex in the prompt, when there is
// none.
int vertex_behind_click(Form1& f, std::uint8_t k) {
  const int v = Krick2Dto3DPointNoPP(f, k);
  if (v == 0) f.Text1->SetText(kNoVertex);
  return v;
}

}  // namespace

void Pipe3DSetuzoku(Form1& f) {
  const int pi = f.Senhozon3D[0], qi = f.Senhozon3D[1];
  const Block3DRecord& p = f.Block3DTable[pi];
  const Block3DRecord& q = f.Block3DTable[qi];
  if (q.Kata == BlockKata::Elbow) {
    PipeElbo3DSetuzoku(f);
    return;
  }
  if (p.ChoutenKazu != q.ChoutenKazu) {
    f.Text1->SetText("同じ分割数のパイプを選ぶ事");
    return;
  }
  if (pi == qi) {
    if (p.Hankei == 0) {
      f.Text1->SetText("同じパイプなら板厚がある事");
      return;
    }
  } else if (p.Kata != BlockKata::Pipe || q.Kata != BlockKata::Pipe) {
    f.Text1->SetText("板厚の無いパイプを選べ");
    return;
  }
  const int first_click = vertex_behind_click(f, 0);
  if (first_click == 0) return;
  const int second_click = vertex_behind_click(f, 1);
  if (second_click == 0) return;
  // A thick pipe picked twice: the second click chooses the start end of its second surface.
  const Face outer = face(p, 0, first_click >= kRing2Offset);
  const Face inner = face(q, pi == qi ? kInnerOffset : 0, second_click >= kRing2Offset);

  Walk w;
  if (!lay_out(f, p, w)) return;
  std::vector<Strip> strips;
  auto strip = [&](std::int64_t g0, int last) {
    Strip s;
    for (int j = 0; j <= last; ++j) {
      s.ring1.push_back(helix_point(inner, w, j, g0 + j));
      s.ring2.push_back(helix_point(outer, w, j, g0 + j));
    }
    strips.push_back(std::move(s));
  };
  for (std::int32_t i = 0; i < w.whole; ++i) strip(static_cast<std::int64_t>(w.n) * i, w.n);
  if (w.rest != 0)
    strip(static_cast<std::int64_t>(w.n) * w.whole, static_cast<int>(RoundHalfEven(w.partial)));
  store(f, Block3DAkiBangou(f), w.whole, strips);
}

void PipeElbo3DSetuzoku(Form1& f) {
  const Block3DRecord& p = f.Block3DTable[f.Senhozon3D[0]];
  const Block3DRecord& elbow = f.Block3DTable[f.Senhozon3D[1]];
  if (p.Kata != BlockKata::Pipe) {
    f.Text1->SetText("板厚無しパイプを選べ");
    return;
  }
  const int click = vertex_behind_click(f, 0);
  if (click == 0) return;
  f.Text1->SetText("計算中。");
  const Face pipe = face(p, 0, click >= kElbowRingStart);
  Walk w;
  if (!lay_out(f, p, w)) return;

  const ElbowFrame fr = elbow_frame(f, elbow);
  const Vec3 sizes = slot_point(elbow.Chouten[kElbowSizesSlot]);
  const double bend = sizes.x, tube = sizes.y / 2, sector = RadiansDividedFirstWith(sizes.z, Pai());
  Block3DRecord& helix = f.Block3DTable[kFirstScratchBlock];
  std::vector<Strip> strips;
  bool laid = false;
  // The helix points of one turn inside the bend sector (its end planes included), each with
  // the point of the tube surface on the ray from the tube's centre circle through it.
  auto turn = [&](std::int64_t g0, int last) {
    Strip s;
    laid = true;
    for (int j = 0; j <= last; ++j) {
      const Vec3 h = helix_point(pipe, w, j, g0 + j);
      set_slot(helix.Chouten[j + 1], h);
      const Vec3 q = fr.into(h);
      const double phi = Atn2(q.y, q.x);
      if (phi < 0 || phi > sector) continue;
      const double psi = Atn2(q.z, std::sqrt(q.x * q.x + q.y * q.y) - bend);
      const double arm = bend + tube * std::cos(psi);
      s.ring1.push_back(h);
      s.ring2.push_back(fr.out({std::cos(phi) * arm, std::sin(phi) * arm, tube * std::sin(psi)}));
    }
    // A turn that misses the elbow makes no solid.
    if (!s.ring1.empty()) strips.push_back(std::move(s));
  };
  for (std::int32_t i = 0; i < w.whole; ++i) turn(static_cast<std::int64_t>(w.n) * i, w.n);
  if (w.rest != 0)
    turn(static_cast<std::int64_t>(w.n) * w.whole, static_cast<int>(std::floor(w.partial)));
  const int first = Block3DAkiBangou(f);
  if (laid && strips.empty() && first != 0 && first + w.whole <= kLastUserBlock) {
    f.Text1->SetText(kMissesElbow);
    return;
  }
  store(f, first, w.whole, strips);
}

}  // namespace vn
