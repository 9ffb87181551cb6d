// The line-face crossing, its inside test, face loading, the cutting square and the solid vertex
// behind a clicked line.
#include <cmath>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "kernel/spanning_corners.h"
#include "model/geometry.h"
#include "platform/error_trap.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/view_regions.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/main_form_controls.h"

namespace vn {

namespace {

Vec3& MenTen(SolidKernelScratch& k, long long i) {
  CheckIndex(i, kMen3DTenUpper);
  return k.Men3DTen[i];
}


// Turns the n corners of `from` into `to`, and the two points of the line, by `a` in the plane
// of coordinates u and w.
void turn_corners(SolidKernelScratch& k, Block3DRecord& from, Block3DRecord& to, int n,
                  double Vec3::*u, double Vec3::*w, double a) {
  for (int j = 1; j <= n; ++j) {
    Vec3 p = slot_point(SlotAt(from, j));
    TurnInPlace(p.*u, p.*w, a);
    set_slot(SlotAt(to, j), p);
  }
  for (int i = 1; i <= 2; ++i) TurnInPlace(k.MensenBuf[i].*u, k.MensenBuf[i].*w, a);
}

void Crossing(Form1& f) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[0] = {};
  k.KoutenFlag = k.MenNaiFlag = k.MenKoutenFlag = CrossingFlag::No;
  k.MensenBuf[1] = k.Kouten3DVec[1];
  k.MensenBuf[2] = k.Kouten3DVec[2];
  const int n = k.Men3DTenKazu;
  if (n < 0 || n > kMen3DTenKazuMax) RaiseError(kErrIndexOutOfRange);
  // The frame lies in the plane of three corners that span the face.
  const SpanningCorners fc = spanning_corners(n, [&](int j) { return MenTen(k, j); });
  // A face without a plane meets no line.
  if (!fc.flat) return;

  const Vec3 v1 = MenTen(k, fc.origin);
  const Vec3 v2 = MenTen(k, fc.x);
  Block3DRecord& b1 = f.Block3DTable[141];
  Block3DRecord& b2 = f.Block3DTable[142];
  Block3DRecord& b3 = f.Block3DTable[143];

  const double alpha = Atn2(v2.y - v1.y, v2.x - v1.x);
  for (int j = 1; j <= n; ++j) {
    const Vec3 vj = MenTen(k, j);
    double x = vj.x - v1.x, y = vj.y - v1.y;
    TurnInPlace(x, y, alpha);
    set_slot(SlotAt(b1, j), {x, y, vj.z - v1.z});
  }
  for (int i = 1; i <= 2; ++i) {
    Vec3& m = k.MensenBuf[i];
    m = m - v1;
    TurnInPlace(m.x, m.y, alpha);
  }

  const double beta = Atn2(SlotAt(b1, fc.x).Z, SlotAt(b1, fc.x).X);
  turn_corners(k, b1, b2, n, &Vec3::x, &Vec3::z, beta);
  const double gamma = Atn2(SlotAt(b2, fc.y).Z, SlotAt(b2, fc.y).Y);
  turn_corners(k, b2, b3, n, &Vec3::y, &Vec3::z, gamma);

  const Vec3 p1 = k.MensenBuf[1], p2 = k.MensenBuf[2];
  // Two heights closer than this count as a line parallel to the face.
  if (!(p2.z - 0.0005 >= p1.z || p2.z + 0.0005 <= p1.z)) return;
  const double t = p1.z / (p1.z - p2.z);
  if (t < 0) {
    k.KoutenFlag = CrossingFlag::No;
    return;
  }
  k.Kouten3DVec[0] = {p1.x - (p1.x - p2.x) * t, p1.y - (p1.y - p2.y) * t, 0};
  k.KoutenFlag = CrossingFlag::Yes;
  const bool between = Sign(p1.z) != Sign(p2.z);

  MenSenKoutenHantei(f);
  if (k.MenNaiFlag == CrossingFlag::Yes && between) k.MenKoutenFlag = CrossingFlag::Yes;

  Vec3& c = k.Kouten3DVec[0];
  TurnInPlace(c.y, c.z, -gamma);
  TurnInPlace(c.x, c.z, -beta);
  TurnInPlace(c.x, c.y, -alpha);
  c = c + v1;
}

}  // namespace

void TurnVertex(Block3DPoint& p, float Block3DPoint::*u, float Block3DPoint::*w, double cos_a,
                double sin_a) {
  const double x = p.*u, z = p.*w;
  p.*u = static_cast<float>(cos_a * x + sin_a * z);
  p.*w = static_cast<float>(-sin_a * x + cos_a * z);
}

void TurnVertices(Block3DRecord& b, int first, int last, float Block3DPoint::*u,
                  float Block3DPoint::*w, double a_rad) {
  const double c = std::cos(a_rad), s = std::sin(a_rad);
  for (int j = first; j <= last; ++j) TurnVertex(b.Chouten[j], u, w, c, s);
}

void MenSen3DKouten(Form1& f) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { Crossing(f); });
}

void MenSenKoutenHantei(Form1& f) {
  SolidKernelScratch& k = SolidKernelOf(f);
  Block3DRecord& b3 = f.Block3DTable[143];
  const int n = k.Men3DTenKazu;
  SlotAt(b3, n + 1) = SlotAt(b3, 1);
  double r = 0.01;
  if (f.Henshu3DKind == Henshu3DKind::Hole || f.Henshu3DKind == Henshu3DKind::Modify ||
      f.Henshu3DKind == Henshu3DKind::SketchAxes)
    r = std::fabs(BoxNumber(f.Textx));
  k.MenNaiHankei = r;
  const Vec3 c = k.Kouten3DVec[0];
  for (int i = 0; i <= 11; ++i) {
    MenNaiTenHantei(f, c.x + r * std::cos(i * kPi / 6), c.y + r * std::sin(i * kPi / 6));
    if (k.MenNaiHoukouSu == 4) {
      k.MenNaiFlag = CrossingFlag::Yes;
      return;
    }
  }
  k.MenNaiFlag = CrossingFlag::No;
}

void MenNaiTenHantei(Form1& f, double px, double py) {
  SolidKernelScratch& k = SolidKernelOf(f);
  Block3DRecord& b3 = f.Block3DTable[143];
  const int n = k.Men3DTenKazu;
  k.MenNaiHoukouSu = 0;
  enum Pass { Right, Left, Up, Down };
  for (Pass pass : {Right, Left, Up, Down}) {
    for (int e = 1; e <= n; ++e) {
      const Block3DPoint& pa = SlotAt(b3, e);
      const Block3DPoint& pb = SlotAt(b3, e + 1);
      const double ax = pa.X - px, ay = pa.Y - py, bx = pb.X - px, by = pb.Y - py;
      const bool across_x = pass == Right || pass == Left;
      if (across_x ? Sign(ay) == Sign(by) : Sign(ax) == Sign(bx)) continue;
      const SenKakudoSeppenResult r = SenKakudoSeppen(ax, ay, bx, by);
      const double th = r.SenKakudo, s = r.SenSeppen;
      const bool vertical = th == 90 || th == 270;
      const bool horizontal = th == 0 || th == 180;
      bool hit = false;
      if (across_x) {
        if (vertical) {
          hit = pass == Right ? s > -0.1 : s <= 0.1;
        } else if (horizontal) {
          hit = std::fabs(s) < 0.1;
        } else {
          const double x0 = -s / std::tan(Radians(th));
          hit = pass == Right ? x0 >= -0.1 : x0 <= 0.1;
        }
      } else if (vertical) {
        hit = std::fabs(s) < 0.1;
      } else {
        hit = pass == Up ? s >= -0.1 : s <= 0.1;
      }
      if (hit) {
        ++k.MenNaiHoukouSu;
        break;
      }
    }
  }
}

void Block3DMen4Ten(Form1& f, int n, std::int32_t b, std::int32_t c) {
  Block3DRecord& blk = f.Block3DTable[n];
  SolidKernelScratch& k = SolidKernelOf(f);
  const long long bb = b, cc = c;
  k.Men3DTen[1] = slot_point(SlotAt(blk, bb));
  k.Men3DTen[2] = slot_point(SlotAt(blk, bb + 1));
  k.Men3DTen[3] = slot_point(SlotAt(blk, bb + cc + 1));
  k.Men3DTen[4] = slot_point(SlotAt(blk, bb + cc));
}

void Setsudan3DMenSet(Form1& f, std::int32_t a, std::int32_t b, int n) {
  Block3DRecord& src = f.Block3DTable[n];
  Block3DRecord& cut = f.Block3DTable[240];
  Block3DRecord& frame = f.Block3DTable[210];
  double theta = BoxNumber(f.Texty);
  if (src.Kata != BlockKata::Pipe || theta < 5) theta = 90;

  const Block3DPoint& vb = SlotAt(src, b);
  Block3DPoint& base = cut.Chouten[0];
  if (base.X == 0) base.X = vb.X;
  if (base.Y == 0) base.Y = vb.Y;
  if (base.Z == 0) base.Z = vb.Z;

  const Vec3 B = slot_point(vb);
  frame = src;
  frame.Chouten[0] = base;
  SlotAt(frame, a);  // checked before anything is turned
  const double t1 = Atn2(SlotAt(frame, a).Y - B.y, SlotAt(frame, a).X - B.x);
  for (int i = 0; i <= 2000; ++i) {
    Vec3 p = slot_point(frame.Chouten[i]);
    double x = p.x - B.x, y = p.y - B.y;
    TurnInPlace(x, y, t1);
    set_slot(frame.Chouten[i], {x, y, p.z - B.z});
  }
  const double t2 =
      Atn2(SlotAt(frame, a).Z - SlotAt(frame, b).Z, SlotAt(frame, a).X - SlotAt(frame, b).X);
  for (int i = 0; i <= 2000; ++i) {
    Vec3 p = slot_point(frame.Chouten[i]);
    TurnInPlace(p.x, p.z, t2);
    set_slot(frame.Chouten[i], p);
  }

  const double x0 = frame.Chouten[0].X;
  const double phi = Radians(theta);
  const double C = 1000000 * std::cos(phi), S = 1000000 * std::sin(phi);
  const Vec3 square[6] = {{x0, 0, 0},
                          {x0 + C, S, 1000000},
                          {x0 - C, -S, 1000000},
                          {x0 - C, -S, -1000000},
                          {x0 + C, S, -1000000},
                          {x0 + C, S, 1000000}};
  for (int i = 0; i <= 5; ++i) {
    Vec3 p = square[i];
    TurnInPlace(p.x, p.z, -t2);
    TurnInPlace(p.x, p.y, -t1);
    set_slot(cut.Chouten[i], p + B);
  }
}

std::int16_t Sen2DtoBlockTenNo(Form1& f, std::int32_t k, int n) {
  Heimenten_RitaiTen(f, k);
  const Vec3 p1{f.HeimenRitaiX1, f.HeimenRitaiY1, f.HeimenRitaiZ1};
  const Vec3 p2{f.HeimenRitaiX2, f.HeimenRitaiY2, f.HeimenRitaiZ2};
  if (p1.x == 0 || p1.y == 0 || p1.z == 0 || p2.x == 0 || p2.y == 0 || p2.z == 0) return 0;

  Block3DRecord& blk = f.Block3DTable[n];
  const int count = blk.ChoutenKazu;
  auto find = [&](Vec3 p, int& index, int& tag) {
    index = tag = 0;
    for (int base : {0, 1000}) {
      for (int i = base + 1; i <= base + count; ++i) {
        const Block3DPoint& v = SlotAt(blk, i);
        if (std::fabs(v.X - p.x) < 0.001 && std::fabs(v.Y - p.y) < 0.001 &&
            std::fabs(v.Z - p.z) < 0.001) {
          index = i;
          tag = v.Tag;
          return;
        }
      }
    }
  };
  int i1, t1, i2, t2;
  find(p1, i1, t1);
  find(p2, i2, t2);

  if (t1 == 0 || t2 == 0 || t1 != t2) {
    SolidKernelOf(f).KrickBuhinBan = 0;
    if (i2 > 1000 && i1 < 1000) i2 -= 1000;
    if (i2 < 1000 && i1 > 1000) i1 -= 1000;
    if (i1 < i2) return static_cast<std::int16_t>(i2 == i1 + 1 ? i1 : i2);
    return static_cast<std::int16_t>(i1 == i2 + 1 ? i2 : i1);
  }
  SolidKernelOf(f).KrickBuhinBan = static_cast<std::uint8_t>(t1);
  const int from = i1 > 1000 ? 1001 : 1;
  const int to = i1 > 1000 ? 999 + count : count - 1;
  for (int i = from; i <= to; ++i)
    if (SlotAt(blk, i).Tag == t1) return static_cast<std::int16_t>(i);
  // A part with no vertex on the ring names no edge: every caller then says the click found
  // none, where a slot number past the block's ends in an index error.
  return 0;
}

}  // namespace vn
