// The pictorial sketch of one solid: its edges by type, each piece kept or dropped by the
// visibility of one of its ends, stored as drawing lines through the sketch's line store.
#include "base/stored_flag.h"
#include "model/geometry.h"
#include "solid/build/sphere_mesh.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/kernel/vertex_point.h"
#include "solid/pictorial_sketch.h"
#include "solid/pipe_runs.h"
#include "solid/projection.h"
#include "solid/solid_move.h"
#include "solid/transform/sketch.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kPieces = 100;  // a divided edge is tested in hundredths

Vec3 slot(Form1& f, int n, long long j) { return slot_point(SlotAt(f.Block3DTable[n], j)); }

bool visible(Form1& f, Vec3 p) { return MitorizuKashiHantei(f, p.x, p.y, p.z - 1) == StoredFlag::On; }

void store(Form1& f, Vec3 p, Vec3 q, std::int32_t colour, int type) {
  Sen3DStock(f, p.x, p.y, q.x, q.y, colour, type);
}

// The loops of the sketch itself, in solid lines: each piece kept by its far end.
class Loops {
 public:
  Loops(Form1& f, int n, std::int32_t colour) : f_(f), n_(n), colour_(colour) {}
  // s -> s + 1 -> ... -> last; the walk goes on past a dropped piece.
  void chain(int s, int last) {
    Vec3 p = slot(f_, n_, s);
    for (int e = s + 1; e <= last; ++e) {
      const Vec3 q = slot(f_, n_, e);
      if (visible(f_, q)) store(f_, p, q, colour_, 0);
      p = q;
    }
  }
  void pair(int a, int b) {
    const Vec3 q = slot(f_, n_, b);
    if (visible(f_, q)) store(f_, slot(f_, n_, a), q, colour_, 0);
  }
  void untested(int a, int b) { store(f_, slot(f_, n_, a), slot(f_, n_, b), colour_, 0); }

 private:
  Form1& f_;
  int n_;
  std::int32_t colour_;
};

int own_type(Form1& f, int n) { return f.Block3DTable[n].SenShu; }

void divided(Form1& f, Vec3 p, Vec3 q, std::int32_t colour, int type) {
  const Vec3 d = (q - p) * (1.0 / kPieces);
  Vec3 r = p;
  for (int k = 0; k < kPieces; ++k) {
    if (visible(f, r)) store(f, r, r + d, colour, type);
    r = r + d;
  }
}

void sphere(Form1& f, int n, std::int32_t colour) {
  // Turned about the centre (slot 1) so that the first slot of ring 0 lies on the +x side.
  PlanTurnedCopy(f, n, 1, 10, kWorkCopyBlock, false);
  const Block3DRecord& t = f.Block3DTable[kWorkCopyBlock];
  // The meridians through the ring positions that reach farthest to either side of the line
  // from the centre to slot 10.
  double ymax = -1000000, ymin = 1000000;
  int pmax = 0, pmin = 0;
  for (int k = 0; k <= 30; ++k) {
    for (int p = 1; p <= 60; ++p) {
      const double y = t.Chouten[sphere_slot(k, p)].Y;
      if (y > ymax) ymax = y, pmax = p;
      if (y < ymin) ymin = y, pmin = p;
    }
  }
  MitorizuKeisenPrint(f, n, pmax + 10, colour);
  MitorizuKeisenPrint(f, n, pmin + 10, colour);
  Loops(f, n, colour).chain(1840, 1900);
}

void elbow(Form1& f, int n, std::int32_t colour) {
  Loops loops(f, n, colour);
  for (int k = 1; k <= 96; ++k) loops.pair(9 + k, 10 + k);
  for (int k = 1; k <= 96; ++k) loops.pair(1852 + k, 1853 + k);
  const Block3DRecord& e = f.Block3DTable[n];
  Block3DRecord& s = f.Block3DTable[kWorkCopyBlock];
  bool carried = false;
  Vec3 a, b;
  for (int sec = 0; sec <= 18; ++sec) {
    for (int i = 1; i <= 97; ++i) {
      s.Chouten[i] = e.Chouten[97 * sec + 9 + i];
      s.Chouten[1000 + i] = e.Chouten[97 * (sec + 1) + 9 + i];
    }
    s.Kata = BlockKata::Pipe;
    s.ChoutenKazu = 96;
    s.Iro = e.Iro;
    s.SenShu = e.SenShu;
    if (KanRinkaku3DSet(f, kWorkCopyBlock) != StoredFlag::On) continue;
    // Each line runs on from where the previous section's ended; a section with none before
    // it starts at its own outline generators.
    if (sec != 0 && carried) {
      SetSilhouettePoint(f, kWorkCopyBlock, 1, a);
      SetSilhouettePoint(f, kWorkCopyBlock, 3, b);
    }
    MitorizuRinkakuPrint(f, kWorkCopyBlock, colour);
    a = SilhouettePoint(f, kWorkCopyBlock, 2);
    b = SilhouettePoint(f, kWorkCopyBlock, 4);
    carried = true;
  }
}

}  // namespace

void MitorizuHenPrint(Form1& f, int n, int j, std::int32_t colour) {
  divided(f, slot(f, n, j), slot(f, n, j + 1), colour, own_type(f, n));
}

void MitorizuBosenPrint(Form1& f, int n, int j, std::int32_t colour) {
  divided(f, slot(f, n, j), slot(f, n, j + 1000), colour, own_type(f, n));
}

void MitorizuKeisenPrint(Form1& f, int n, int b, std::int32_t colour) {
  Vec3 p = slot(f, n, b);
  for (int k = 1; k <= 30; ++k) {
    const Vec3 q = slot(f, n, b + 61 * k);
    if (visible(f, q)) store(f, p, q, colour, own_type(f, n));
    p = q;
  }
}

void MitorizuRinkakuPrint(Form1& f, int n, std::int32_t colour) {
  for (int k : {1, 3}) {
    const Vec3 p = SilhouettePoint(f, n, k), q = SilhouettePoint(f, n, k + 1);
    if (visible(f, p)) store(f, p, q, colour, own_type(f, n));
  }
}

void MitorizuRinkakuBunkatuPrint(Form1& f, int n, std::int32_t colour) {
  for (int k : {1, 3})
    divided(f, SilhouettePoint(f, n, k), SilhouettePoint(f, n, k + 1), colour, own_type(f, n));
}

void Mitorizu3DPrint(Form1& f, int n, std::int32_t colour) {
  const Block3DRecord& b = f.Block3DTable[n];
  const int c = b.ChoutenKazu, h = b.AnaTenKazu;
  Loops loops(f, n, colour);
  switch (b.Kata) {
    case BlockKata::Point: {
      const Vec3 p = slot(f, n, 1);
      Ten3DPrint(f, p.x, p.y, colour);  // a dot at its own place, not stored
      return;
    }
    case BlockKata::Sphere: sphere(f, n, colour); return;
    case BlockKata::Elbow: elbow(f, n, colour); return;
    case BlockKata::Line: MitorizuBosenPrint(f, n, 1, colour); return;
    case BlockKata::Polyline: loops.chain(1, c); return;
    case BlockKata::Plate:
      for (int i = 1; i <= c - 1; ++i) MitorizuHenPrint(f, n, i, colour);
      if (b.AnaFlag == BlockFlag::Yes) loops.chain(301, 300 + h);
      return;
    case BlockKata::ThickPlate:
      for (int i = 1; i <= c - 1; ++i) MitorizuHenPrint(f, n, i, colour);
      for (int i = 1; i <= c - 1; ++i) MitorizuHenPrint(f, n, 1000 + i, colour);
      for (int i = 1; i <= c - 1; ++i) MitorizuBosenPrint(f, n, i, colour);
      if (b.AnaFlag == BlockFlag::Yes) {
        loops.chain(301, 300 + h);
        loops.chain(1301, 1300 + h);
        for (int i = 1; i <= h - 1; ++i) loops.pair(300 + i, 1300 + i);
      }
      return;
    case BlockKata::Pipe:
      if (KanRinkaku3DSet(f, n) == StoredFlag::On) MitorizuRinkakuBunkatuPrint(f, n, colour);
      for (const SlotRun& r : PipeRings(0, c)) loops.chain(r.first, r.last);
      if (b.AnaFlag != BlockFlag::No)
        for (const SlotRun& r : PipeHoleOutlines(b, false)) loops.chain(r.first, r.last);
      return;
    case BlockKata::ThickPipe:
      if (KanRinkaku3DSet(f, n) == StoredFlag::On) MitorizuRinkakuBunkatuPrint(f, n, colour);
      for (int face : {0, kInnerOffset})
        for (const SlotRun& r : PipeRings(face, c)) loops.chain(r.first, r.last);
      // The walls across the thickness at the ends of an open section, never hidden.
      if (b.TojiFlag == BlockFlag::No)
        for (const SlotRun& w : OpenSectionWalls(c)) loops.untested(w.first, w.last);
      if (b.AnaFlag == BlockFlag::Yes)
        for (bool second : {false, true})
          for (const SlotRun& r : PipeHoleOutlines(b, second)) loops.chain(r.first, r.last);
      if (b.TsuikaSenFlag != TsuikaSenFlag::None) loops.untested(999, 1000);
      return;
    default: return;  // no other type has a sketch
  }
}

}  // namespace vn
