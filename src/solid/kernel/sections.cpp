// Sections of blocks by the face in the scratch, the levelling turns of the work blocks and the
// probes of the plate intersections.
#include <cmath>

#include "model/geometry.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "state/form1.h"

namespace vn {

namespace {

// The three turns of every slot 1..last of block n in place, or from block `from`.
void TurnZ(Block3DRecord& to, const Block3DRecord& from, int last, double a, double cx, double cy,
           double z0) {
  for (int j = 1; j <= last; ++j) {
    Vec3 p = slot_point(from.Chouten[j]);
    double x = p.x - cx, y = p.y - cy;
    TurnInPlace(x, y, a);
    set_slot(to.Chouten[j], {x, y, p.z - z0});
  }
}
void TurnY(Block3DRecord& to, const Block3DRecord& from, int last, double b) {
  for (int j = 1; j <= last; ++j) {
    Vec3 p = slot_point(from.Chouten[j]);
    TurnInPlace(p.x, p.z, b);
    set_slot(to.Chouten[j], p);
  }
}
void TurnX(Block3DRecord& to, const Block3DRecord& from, int last, double c) {
  for (int j = 1; j <= last; ++j) {
    Vec3 p = slot_point(from.Chouten[j]);
    TurnInPlace(p.y, p.z, c);
    set_slot(to.Chouten[j], p);
  }
}

constexpr std::uint8_t kKeep = 0;  // the family leaves the kind as it is

// One family of edges of a section: its crossings go to slots base + 1 .. base + room of block
// 110, and a family that fills its room stops there, so that it never writes into the next
// family's slots.
struct Section {
  Form1& f;
  Block3DRecord& src;
  Block3DRecord& out;

  template <class Count>
  void Edge(long long s1, long long s2, std::uint8_t kind, Count& count, int base, int room,
            bool& full) {
    if (full) return;
    SolidKernelScratch& k = SolidKernelOf(f);
    k.Kouten3DVec[1] = slot_point(SlotAt(src, s1));
    k.Kouten3DVec[2] = slot_point(SlotAt(src, s2));
    MenSen3DKouten(f);
    if (k.MenKoutenFlag != CrossingFlag::Yes) return;
    if (count >= room) {
      full = true;
      return;
    }
    if (kind != kKeep) k.MenKoutenShurui = kind;
    ++count;
    set_slot(SlotAt(out, base + static_cast<long long>(count)), k.Kouten3DVec[0]);
  }
  // Edges j -> j + step for j = first..last.
  template <class Count>
  void Run(long long first, long long last, long long step, std::uint8_t kind, Count& count,
           int base, int room) {
    bool full = count >= room;
    for (long long j = first; j <= last && !full; ++j)
      Edge(j, j + step, kind, count, base, room, full);
  }
};

}  // namespace

void Block3DMenKouten(Form1& f, int n, int b) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.MenKoutenShurui = MenKoutenShurui::None;
  k.MenKoutenKazu1000 = k.MenKoutenKazu1200 = k.MenKoutenKazu1500 = k.MenKoutenKazu1700 = 0;
  k.MenKoutenKazu100 = k.MenKoutenKazu = 0;
  k.MenKoutenKazuNai = k.MenKoutenKazu500 = 0;
  Block3DRecord& out = f.Block3DTable[kWorkCopyBlock];
  out = f.Block3DTable[n];
  Block3DRecord& src = f.Block3DTable[b];
  Section s{f, src, out};
  const int c = src.ChoutenKazu;
  const bool thick = src.Hankei != 0;
  const bool holed = src.AnaFlag == BlockFlag::Yes;

  switch (src.Kata) {
    case BlockKata::Plate:
    case BlockKata::ThickPlate: {
      const int h = src.AnaTenKazu;
      s.Run(1, c - 1, 1, BlockKata::Plate, k.MenKoutenKazu1000, SectionSlot::FirstFace, 200);
      if (holed) s.Run(301, h + 299, 1, kKeep, k.MenKoutenKazu1200, SectionSlot::FirstHoles, 100);
      if (!thick) break;
      s.Run(1001, c + 999, 1, BlockKata::ThickPlate, k.MenKoutenKazu1500, SectionSlot::SecondFace,
            100);
      s.Run(1, c, 1000, BlockKata::ThickPlate, k.MenKoutenKazu, SectionSlot::PlateDepth, 100);
      if (!holed) break;
      s.Run(1301, h + 1299, 1, kKeep, k.MenKoutenKazu1700, SectionSlot::SecondHoles, 100);
      s.Run(301, 300 + h, 1000, BlockKata::ThickPlate, k.MenKoutenKazu500,
            SectionSlot::PlateHoleDepth, 100);
      break;
    }
    case BlockKata::Pipe:
    case BlockKata::ThickPipe: {
      const int g = src.TojiFlag == BlockFlag::Yes ? c : c - 1;
      s.Run(1, g, 1000, BlockKata::Pipe, k.MenKoutenKazu1000, SectionSlot::FirstFace, 200);
      if (holed && src.KazuA > 1)
        s.Run(601, src.KazuA + 599, 1, BlockKata::Pipe, k.MenKoutenKazu1200,
              SectionSlot::FirstHoles, 100);
      if (holed && src.KazuC > 1)
        s.Run(801, src.KazuC + 799, 1, BlockKata::Pipe, k.MenKoutenKazu1200,
              SectionSlot::FirstHoles, 100);
      s.Run(1, g - 1, 1, BlockKata::ThickPipe, k.MenKoutenKazu100, SectionSlot::PipeOuterEnds, 100);
      s.Run(1001, g + 999, 1, BlockKata::ThickPipe, k.MenKoutenKazu100, SectionSlot::PipeOuterEnds,
            100);
      if (!thick) break;
      s.Run(301, 300 + g, 1000, BlockKata::ThickPipe, k.MenKoutenKazu1500, SectionSlot::SecondFace,
            100);
      s.Run(301, g + 299, 1, BlockKata::ThickPipe, k.MenKoutenKazuNai, SectionSlot::PipeInnerEnds,
            100);
      s.Run(1301, g + 1299, 1, BlockKata::ThickPipe, k.MenKoutenKazuNai, SectionSlot::PipeInnerEnds,
            100);
      if (!holed) break;
      if (src.KazuB > 1)
        s.Run(1601, src.KazuB + 1599, 1, BlockKata::ThickPipe, k.MenKoutenKazu1700,
              SectionSlot::SecondHoles, 100);
      if (src.KazuD > 1)
        s.Run(1801, src.KazuD + 1799, 1, BlockKata::ThickPipe, k.MenKoutenKazu1700,
              SectionSlot::SecondHoles, 100);
      break;
    }
    case BlockKata::Elbow:
    case BlockKata::Sphere:
    case BlockKata::SurfaceGrid: {
      int o, w, r0, r1, p0, p1, p2, e;
      if (src.Kata == BlockKata::Elbow) {
        o = 9, w = 97, r0 = 0, r1 = (c - 9) / 97 - 1, p0 = 1, p1 = 96, p2 = 96, e = 1;
      } else if (src.Kata == BlockKata::Sphere) {
        o = 10, w = 61, r0 = 1, r1 = 29, p0 = 0, p1 = 59, p2 = 59, e = 0;
      } else {
        o = 0, w = 44, r0 = 0, r1 = src.KazuA - 1, p0 = 1, p1 = src.KazuC - 1, p2 = src.KazuC,
        e = 1;
      }
      bool full = k.MenKoutenKazu >= 10;
      for (int r = r0; r <= r1 && !full; ++r)
        for (int p = p0; p <= p1 && !full; ++p) {
          const long long sl = o + static_cast<long long>(w) * r + p;
          s.Edge(sl, sl + 1, MenKoutenShurui::Curved, k.MenKoutenKazu, SectionSlot::Other, 10,
                 full);
        }
      for (int p = p0; p <= p2 && !full; ++p)
        for (int r = r0; r <= r1 - e && !full; ++r) {
          const long long sl = o + static_cast<long long>(w) * r + p;
          s.Edge(sl, sl + w, MenKoutenShurui::Curved, k.MenKoutenKazu, SectionSlot::Other, 10,
                 full);
        }
      break;
    }
    case BlockKata::Line: {
      bool full = false;
      s.Edge(1, 1001, MenKoutenShurui::Line, k.MenKoutenKazu, SectionSlot::Other, 10, full);
      break;
    }
    default: break;  // no section is taken of section curves, points or unknown kinds from a file
  }
}

void Block3DKaitenHeimen(Form1& f, int n, int k) {
  const Block3DRecord& src = f.Block3DTable[n];
  Block3DRecord& w = f.Block3DTable[kWorkCopyBlock];
  const Vec3 v1 = slot_point(src.Chouten[1]), v2 = slot_point(src.Chouten[2]);
  const double a = Atn2(v2.y - v1.y, v2.x - v1.x);
  TurnZ(w, w, 2000, a, v1.x, v1.y, v1.z);
  TurnY(w, w, 2000, Atn2(w.Chouten[2].Z, w.Chouten[2].X));
  const Block3DPoint& pk = SlotAt(w, k);
  TurnX(w, w, 2000, Atn2(pk.Z, pk.Y));
}

void Block101Kaiten(Form1& f, int a, int b, int c, int d, double t, double cx, double cy,
                    double z0) {
  Block3DArray& T = f.Block3DTable;
  SlotAt(T[a], c);
  SlotAt(T[a], d);
  TurnZ(T[101], T[a], 2000, t, cx, cy, z0);
  TurnZ(T[111], T[b], 2000, t, cx, cy, z0);
  const double u = Atn2(T[101].Chouten[c].Z, T[101].Chouten[c].X);
  SolidKernelOf(f).Block101KakuY = u;
  TurnY(T[102], T[101], 2000, u);
  TurnY(T[112], T[111], 2000, u);
  const double v = Atn2(T[102].Chouten[d].Z, T[102].Chouten[d].Y);
  SolidKernelOf(f).Block101KakuX = v;
  TurnX(T[103], T[102], 2000, v);
  TurnX(T[113], T[112], 2000, v);
}

void Block3DKaitenXJiku(Form1& f, int n, int m) {
  Block3DRecord& blk = f.Block3DTable[n];
  const int last = m < 0 ? 0 : (m > 2000 ? 2000 : m);
  const Vec3 v1 = slot_point(blk.Chouten[1]), v2 = slot_point(blk.Chouten[2]);
  const double a = Atn2(v2.y - v1.y, v2.x - v1.x);
  // The angles come from vertices 2 and 3 as the turns leave them (32-bit), even when fewer
  // vertices are turned.
  Block3DPoint q[2] = {blk.Chouten[2], blk.Chouten[3]};
  auto turn_z = [&](Block3DPoint& p) {
    double x = p.X - v1.x, y = p.Y - v1.y;
    TurnInPlace(x, y, a);
    set_slot(p, {x, y, p.Z - v1.z});
  };
  for (Block3DPoint& p : q) turn_z(p);
  const double b = Atn2(q[0].Z, q[0].X);
  Vec3 p3 = slot_point(q[1]);
  TurnInPlace(p3.x, p3.z, b);
  set_slot(q[1], p3);
  const double c = Atn2(q[1].Z, q[1].Y);
  TurnZ(blk, blk, last, a, v1.x, v1.y, v1.z);
  TurnY(blk, blk, last, b);
  TurnX(blk, blk, last, c);
}

void Block101GyakuKaiten(Form1& f, double a1, double a2, double a3, double dx, double dy,
                         double dz) {
  Block3DArray& T = f.Block3DTable;
  TurnX(T[102], T[103], 2000, -a3);
  TurnY(T[101], T[102], 2000, -a2);
  Block3DRecord& r = T[101];
  for (int j = 1; j <= 2000; ++j) {
    Vec3 p = slot_point(r.Chouten[j]);
    TurnInPlace(p.x, p.y, -a1);
    set_slot(r.Chouten[j], {p.x + dx, p.y + dy, p.z + dz});
  }
}

void MensenSub(Form1& f, double x1, double y1, double z1, double x2) {
  SolidKernelOf(f).Kouten3DVec[1] = {x1, y1, z1};
  SolidKernelOf(f).Kouten3DVec[2] = {x2, y1, z1};
  MenSen3DKouten(f);
}

void KanMen3DKouten(Form1& f, std::int32_t k, double x1, double y, double z, double x2) {
  Block3DMen4Ten(f, 113, k, 1000);
  MensenSub(f, x1, y, z, x2);
}

namespace {

void Bisect(Form1& f, double a, double b, std::int32_t first, std::int32_t last, double x, double z,
            bool met_moves_first) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[9] = {};
  k.Kouten3DVec[10] = {};
  for (int step = 0; step <= 10; ++step) {
    const double m = (a + b) / 2;
    bool met = false;
    for (std::int32_t i = first; i <= last && !met; ++i) {
      KanMen3DKouten(f, i, x, m, z, 0);
      if (k.MenNaiFlag != CrossingFlag::Yes) KanMen3DKouten(f, i, -x, m, z, 0);
      met = k.MenNaiFlag == CrossingFlag::Yes;
    }
    if (met) {
      k.Kouten3DVec[9].x = k.Kouten3DVec[0].x;
      k.Kouten3DVec[10].x = k.Kouten3DVec[0].y;
    }
    if (met == met_moves_first) a = m;
    else b = m;
  }
}

}  // namespace

void Kouten3DNibun1(Form1& f, double a, double b, std::int32_t first, std::int32_t last, double x,
                    double z) {
  Bisect(f, a, b, first, last, x, z, true);
}

void Kouten3DNibun2(Form1& f, double a, double b, std::int32_t first, std::int32_t last, double x,
                    double z) {
  Bisect(f, a, b, first, last, x, z, false);
}

void Block103TenTojiru(Form1& f, std::int32_t k, std::uint8_t p) { Block103TenCopy(f, k, 1, p); }

void Block103TenCopy(Form1& f, std::int32_t k, std::int32_t j, std::uint8_t p) {
  Block3DRecord& w = f.Block3DTable[kThirdScratchBlock];
  Block3DRecord& r = f.Block3DTable[kFirstScratchBlock];
  const long long kk = k, jj = j;
  for (long long off : {0LL, 1000LL}) {
    const Block3DPoint& from = SlotAt(w, jj + off);
    Block3DPoint& to = SlotAt(w, kk + off);
    copy_coordinates(to, from);
    SlotAt(r, kk + off).Tag = p;
  }
}

}  // namespace vn
