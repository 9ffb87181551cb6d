#include "solid/thickness/pipe_offsets.h"

#include <cmath>

#include "base/runtime_error.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/thickness/offset_frame.h"
#include "solid/thickness/slot_points.h"
#include "state/form1.h"

namespace vn {

namespace {

// The fourth corner of a face further than this off the plane of the other three makes the
// face twisted.
constexpr float kTwisted = 0.1f;
// The first of slots 3..100 further than this off face 1 decides the side.
constexpr float kSideJoin = 0.0008f;

// The ring counters of the mitre and the compaction are bytes.
void check_byte(long long v) {
  if (v < 0 || v > 255) RaiseError(kErrOverflow);
}

}  // namespace

const char* OffsetFaultMessage(OffsetFault fault) {
  switch (fault) {
    case OffsetFault::ZeroRung: return "長さの無い母線があるので板厚を付けられません";
    case OffsetFault::FoldedCorner: return "面が折り返しているので板厚の角が求められません";
    case OffsetFault::None: break;
  }
  return "";
}

double SidedThickness(Block3DRecord& r, const OffsetFrame& first, float tolerance, double t) {
  for (int s = 3; s <= 100; ++s) {
    const float z = static_cast<float>(first.into(SlotPoint(r, s)).z);
    if (std::fabs(z) > tolerance) return z > 0 ? -t : t;
  }
  return t;
}

OffsetFault Block3DItaatuMen(Form1& f, int b, double& t) {
  Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu;
  for (int v = 1; v <= n - 1; ++v) {
    const Vec3 a = SlotPoint(r, v), a2 = SlotPoint(r, v + 1);
    const Vec3 g = SlotPoint(r, 1000 + v), g2 = SlotPoint(r, 1001 + v);
    const std::optional<OffsetFrame> fr = RungFrame(a, g, a2, false);
    if (!fr) return OffsetFault::ZeroRung;
    if (v == 1) t = SidedThickness(r, *fr, kSideJoin, t);
    SetSlotPoint(r, 300 + 2 * v, fr->lifted(a, t));
    SetSlotPoint(r, 301 + 2 * v, fr->lifted(a2, t));
    const double off = fr->into(a2).z - fr->into(g2).z;
    if (std::fabs(static_cast<float>(off)) > kTwisted) {
      const OffsetFrame tri = OffsetFrame::Of(a2, g, g2);
      SetSlotPoint(r, 1300 + 2 * v, tri.lifted(g, t));
      SetSlotPoint(r, 1301 + 2 * v, tri.lifted(g2, t));
    } else {
      SetSlotPoint(r, 1300 + 2 * v, fr->lifted(g, t));
      SetSlotPoint(r, 1301 + 2 * v, fr->lifted(g2, t));
    }
  }
  return OffsetFault::None;
}

bool ItaatuKadoKouten(Form1& f) {
  SolidKernelScratch& k = SolidKernelOf(f);
  const std::optional<Vec3> c = MitredCorner(k.Men3DTen[1], k.Men3DTen[2], k.Men3DTen[3]);
  if (!c) return false;
  k.Kouten3DVec[0] = *c;
  return true;
}

namespace {

// The corner at vertex slot `at` from rows q and p, written into both.
bool mitre(Form1& f, Block3DRecord& r, int at, int q, int p) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Men3DTen[1] = SlotPoint(r, at);
  k.Men3DTen[2] = SlotPoint(r, q);
  k.Men3DTen[3] = SlotPoint(r, p);
  if (!ItaatuKadoKouten(f)) return false;
  SetSlotPoint(r, q, k.Kouten3DVec[0]);
  SetSlotPoint(r, p, k.Kouten3DVec[0]);
  return true;
}

}  // namespace

OffsetFault Block3DMenSet(Form1& f, int b) {
  Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu;
  check_byte(n - 1);
  for (int i = 2; i <= n - 1; ++i) {
    if (!mitre(f, r, i, 2 * i + 299, 2 * i + 300)) return OffsetFault::FoldedCorner;
    if (!mitre(f, r, 1000 + i, 2 * i + 1299, 2 * i + 1300)) return OffsetFault::FoldedCorner;
  }
  if (r.TojiFlag != BlockFlag::No) {
    if (!mitre(f, r, 1, 2 * n + 299, 302)) return OffsetFault::FoldedCorner;
    if (!mitre(f, r, 1001, 2 * n + 1299, 1302)) return OffsetFault::FoldedCorner;
  }
  return OffsetFault::None;
}

namespace {

void midpoint(Block3DRecord& r, int to, int a, int b) {
  Block3DPoint& d = SlotAt(r, to);
  const Block3DPoint p = SlotAt(r, a), q = SlotAt(r, b);
  d.X = (p.X + q.X) / 2;
  d.Y = (p.Y + q.Y) / 2;
  d.Z = (p.Z + q.Z) / 2;
}

void copy_xyz(Block3DRecord& r, int to, int from) { SetSlotPoint(r, to, SlotPoint(r, from)); }

void compact_ring(Block3DRecord& r, int base, int n) {
  if (r.TojiFlag == BlockFlag::Yes) midpoint(r, base + 301, base + 2 * n + 299, base + 302);
  else copy_xyz(r, base + 301, base + 302);
  for (int i = 2; i <= n - 1; ++i)
    midpoint(r, base + 300 + i, base + 2 * i + 299, base + 2 * i + 300);
  if (r.TojiFlag != BlockFlag::No) copy_xyz(r, base + 300 + n, base + 301);
  else copy_xyz(r, base + 300 + n, base + 2 * n + 299);
}

}  // namespace

void Block3DHenChuuten(Form1& f, int b) {
  Block3DRecord& r = f.Block3DTable[b];
  const int n = r.ChoutenKazu;
  check_byte(n);
  compact_ring(r, 0, n);
  compact_ring(r, 1000, n);
}

}  // namespace vn
