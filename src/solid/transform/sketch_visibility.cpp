// What the sketch sees: the faces of the plain solids that hide a point from the plane z = 0,
// and the outline generators of pipes.
#include <array>
#include <cmath>
#include <memory>

#include "base/runtime_error.h"
#include "model/geometry.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_move.h"
#include "solid/transform/sketch.h"
#include "state/form1.h"
#include "solid/window_scratch.h"

namespace vn {

namespace {

constexpr int kTurnedCopy = 201;
constexpr double kFar = 1000000;

// One set per main window: the drawers read it right after it is set.
std::array<Vec3, 5>& outside_points(const Form1& f) {
  return WindowScratch<std::array<Vec3, 5>>(f);
}

Vec3 slot(const Block3DRecord& b, long long j) {
  return slot_point(SlotAt(const_cast<Block3DRecord&>(b), j));
}

// Walks the faces of block n in their order; `met` loads each into the scratch and says
// whether it meets the segment. Stops at the first that does.
class FaceWalk {
 public:
  FaceWalk(Form1& f, int n) : f_(f), n_(n), k_(SolidKernelOf(f)) {}

  bool quad(int first, int offset) {
    Block3DMen4Ten(f_, n_, first, offset);
    k_.Men3DTenKazu = 4;
    return meets();
  }
  bool outline(int base, int count) {
    // A face of fewer than three corners hides nothing; one beyond the crossing's limit is
    // left out rather than reported at every point tested.
    if (count < 3 || count > kMen3DTenKazuMax) return false;
    Block3DMenTaKakuTen(f_, n_, base);
    k_.Men3DTenKazu = static_cast<std::int16_t>(count);
    return meets();
  }

 private:
  bool meets() {
    MenSen3DKouten(f_);
    return k_.MenKoutenFlag == CrossingFlag::Yes;
  }
  Form1& f_;
  int n_;
  SolidKernelScratch& k_;
};

bool hides(Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  const int c = b.ChoutenKazu;
  FaceWalk w(f, n);
  auto ring_quads = [&](int from, int offset) {
    for (int i = 1; i <= c - 1; ++i)
      if (w.quad(from + i, offset)) return true;
    return false;
  };
  switch (b.Kata) {
    case BlockKata::Pipe: return ring_quads(0, 1000);
    case BlockKata::ThickPipe:
      return ring_quads(0, 1000) || ring_quads(300, 1000) || ring_quads(0, 300) ||
             ring_quads(1000, 300);
    case BlockKata::Plate: return w.outline(0, c - 1);
    case BlockKata::ThickPlate:
      return w.outline(0, c - 1) || w.outline(1000, c - 1) || ring_quads(0, 1000);
    case BlockKata::Sphere:
      for (int k = 0; k <= 29; ++k) {
        const int first = 61 * k + 10;
        for (int i = 1; i <= 60; ++i)
          if (w.quad(first + i - 1, 60)) return true;
      }
      return false;
    case BlockKata::Elbow:
      for (int r = 0; r <= 18; ++r)
        for (int k = 1; k <= 96; ++k)
          if (w.quad(97 * r + 9 + k, 97)) return true;
      return false;
    default: return false;  // points, lines and polylines have no faces
  }
}

template <class Value, class Better>
int search(Form1& f, int n, double start, Value&& value, Better&& better) {
  const Block3DRecord& b = f.Block3DTable[n];
  double kept = start;
  int found = 0;
  for (int i = 1; i <= b.ChoutenKazu; ++i) {
    const double v = value(b, i);
    if (better(v, kept)) {
      kept = v;
      found = i;
    }
  }
  return found;
}

double generator_angle(const Block3DRecord& b, int i) {
  const Vec3 p = slot(b, i), q = slot(b, i + 1000);
  return Atn2(q.y - p.y, q.x - p.x);
}
double slot_y(const Block3DRecord& b, int i) { return slot(b, i).y; }
bool greater(double v, double kept) { return v > kept; }
bool smaller(double v, double kept) { return v < kept; }

}  // namespace

std::int16_t MitorizuKashiHantei(Form1& f, double x, double y, double z) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[1] = {x, y, 0};
  k.Kouten3DVec[2] = {x, y, z};
  for (int n = 1; n <= kLastUserBlock; ++n) {
    if (f.Block3DTable[n].Joutai != Block3DJoutai::Shown) continue;
    if (hides(f, n)) return 0;
  }
  return -1;
}

void Block3DMenTaKakuTen(Form1& f, int n, int b) {
  SolidKernelScratch& k = SolidKernelOf(f);
  Block3DRecord& blk = f.Block3DTable[n];
  for (int i = 1; i <= blk.ChoutenKazu - 1; ++i) {
    CheckIndex(i, kMen3DTenUpper);
    k.Men3DTen[i] = slot(blk, b + i);
  }
}

// The elbow section the sketch draws, in its work copy, keeps its points in slots 200 + k.
Vec3 SilhouettePoint(Form1& f, int n, int k) {
  if (n == kWorkCopyBlock) return slot(f.Block3DTable[n], 200 + k);
  return outside_points(f)[static_cast<std::size_t>(k)];
}

void SetSilhouettePoint(Form1& f, int n, int k, Vec3 p) {
  if (n == kWorkCopyBlock) {
    set_slot(f.Block3DTable[n].Chouten[200 + k], p);
    return;
  }
  outside_points(f)[static_cast<std::size_t>(k)] = p;
}

int Ten3DYMaxBangou(Form1& f, int n) { return search(f, n, -kFar, slot_y, greater); }
int Ten3DYMinBangou(Form1& f, int n) { return search(f, n, kFar, slot_y, smaller); }
int BosenKakuMax(Form1& f, int n) { return search(f, n, -kFar, generator_angle, greater); }
int BosenKakuMin(Form1& f, int n) { return search(f, n, kFar, generator_angle, smaller); }

void KanRinkaku3DStock(Form1& f, int n, int b, int e) {
  const Block3DRecord& blk = f.Block3DTable[n];
  int face = 0;
  if (blk.Kata == BlockKata::ThickPipe) face = 300;  // the outline of the offset surface
  else if (blk.Kata != BlockKata::Pipe) return;
  const Vec3 s1 = slot(blk, face + b), s2 = slot(blk, face + b + 1000);
  const Vec3 s3 = slot(blk, face + e), s4 = slot(blk, face + e + 1000);
  SetSilhouettePoint(f, n, 1, s1);
  SetSilhouettePoint(f, n, 2, s2);
  SetSilhouettePoint(f, n, 3, s3);
  SetSilhouettePoint(f, n, 4, s4);
}

void PlanTurnedCopy(Form1& f, int n, int about, int towards, int into, bool heights) {
  const Block3DRecord& b = f.Block3DTable[n];
  const Vec3 c = slot(b, about), q = slot(b, towards);
  const double a = Atn2(q.y - c.y, q.x - c.x);
  Block3DRecord& t = f.Block3DTable[into];
  for (int j = 1; j <= kChoutenUpper; ++j) {
    Ten3DKaitenXY(f, a, n, j, c.x, c.y);
    t.Chouten[j].X = static_cast<float>(f.Kaiten3DX);
    t.Chouten[j].Y = static_cast<float>(f.Kaiten3DY);
    if (heights) t.Chouten[j].Z = static_cast<float>(double(b.Chouten[j].Z) - c.z);
  }
}

std::int16_t KanRinkaku3DSet(Form1& f, int n) {
  // A copy turned so that generator 1 runs along +x from the origin.
  Block3DRecord& t = f.Block3DTable[kTurnedCopy];
  PlanTurnedCopy(f, n, 1, 1001, kTurnedCopy, true);
  t.ChoutenKazu = f.Block3DTable[n].ChoutenKazu;
  int top = Ten3DYMaxBangou(f, kTurnedCopy), bottom = Ten3DYMinBangou(f, kTurnedCopy);
  if (top == 0 || bottom == 0) return 0;
  const auto level = [&](int i) {
    return std::fabs(t.Chouten[i].Y - t.Chouten[i + 1000].Y) < 0.01f;
  };
  if (!(level(top) && level(bottom))) {
    // A cone or a twisted pipe: the generators of the extreme directions.
    top = BosenKakuMax(f, kTurnedCopy);
    bottom = BosenKakuMin(f, kTurnedCopy);
    if (top == 0 || bottom == 0) return 0;
  }
  KanRinkaku3DStock(f, n, top, bottom);
  return -1;
}

}  // namespace vn
