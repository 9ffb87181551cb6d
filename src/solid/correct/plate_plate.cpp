// A plate's clicked edge slid onto the face of a second plate. In the frame of the clicked corner
// p (previous corner a on +x, the clicked edge p -> nx running up +y in the plane z = 0) every
// probe is a line parallel to x: the edge's vertices move along their probe lines onto the
// face. Where the face covers only part of the edge, its boundary is found by halving and the
// outline gets two vertices (a step next to p or next to nx) or four (a tab in the middle).
#include <vector>

#include "model/geometry.h"
#include "platform/controls.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kHalvings = 11;

class PlatePlate {
 public:
  // Plate number `plate` against block q, whose clicked edge starts at slot `ring`.
  PlatePlate(Form1& f, int plate, int q, int ring)
      : f_(f),
        k_(SolidKernelOf(f)),
        plate_(f.Block3DTable[plate]),
        frame_(f.Block3DTable[kThirdScratchBlock]),
        result_(f.Block3DTable[kFirstScratchBlock]),
        plate_no_(plate),
        q_(q),
        ring_(ring) {}

  // Fits the edge starting at corner p (of part `part`, 0 for a plain edge) on both faces;
  // false with the message shown when nothing is made.
  bool run(int p, std::uint8_t part) {
    n_ = plate_.ChoutenKazu;
    p_ = p;
    nx_ = p == n_ - 1 ? 1 : p + 1;
    a_ = p == 1 ? n_ - 1 : p - 1;
    const Block3DPoint& at = plate_.Chouten[p];
    const Block3DPoint& prev = plate_.Chouten[a_];
    const double angle1 = Atn2(prev.Y - at.Y, prev.X - at.X);
    const Vec3 origin = slot_point(at);
    Block101Kaiten(f_, plate_no_, q_, a_, nx_, angle1, origin.x, origin.y, origin.z);
    const double angle2 = k_.Block101KakuY, angle3 = k_.Block101KakuX;

    int m = 1;
    if (part != 0) {
      m = 0;
      for (int i = 1; i <= n_ - 1; ++i) m += plate_.Chouten[i].Tag == part;
      m -= 1;
    }
    load_target_face();

    int d = 0;
    if (!face(0, m, d)) return false;
    count_ = n_ + d;
    if (plate_.Hankei != 0) {
      int back = 0;
      if (!face(1000, m, back)) return false;
    }
    Block101GyakuKaiten(f_, angle1, angle2, angle3, origin.x, origin.y, origin.z);
    if (!success_) {
      correction_prompt(f_, kNoCrossingShort);
      return false;
    }
    return true;
  }

  int count() const { return count_; }

 private:
  void load_target_face() {
    const Block3DRecord& target = f_.Block3DTable[113];
    const int corners = f_.Block3DTable[q_].ChoutenKazu - 1;
    const int r = ring_ >= 1000 ? 1000 : 0;
    k_.Men3DTenKazu = static_cast<std::int16_t>(corners);
    for (int i = 1; i <= corners; ++i) k_.Men3DTen[i] = slot_point(target.Chouten[r + i]);
  }

  // The line y, z parallel to x against the face, from the start x_a through x2 and from -x_a.
  bool probe(double xa, double y, double z, double x2) {
    MensenSub(f_, xa, y, z, x2);
    if (k_.MenNaiFlag != CrossingFlag::Yes) MensenSub(f_, -xa, y, z, x2);
    return k_.MenNaiFlag == CrossingFlag::Yes;
  }
  Vec3 crossing() const { return k_.Kouten3DVec[0]; }
  Block3DPoint& at(int slot) { return frame_.Chouten[slot]; }

  // Room for d new vertices after p: the vertices nx .. n move up by d, with their tags.
  void make_room(int off, int d) {
    if (nx_ != 1)
      for (int j = n_; j >= nx_; --j) {
        set_slot(at(j + d + off), slot_point(at(j + off)));
        result_.Chouten[j + d + off].Tag = plate_.Chouten[j + off].Tag;
      }
    // The new vertices are plain corners of the outline.
    for (int j = p_ + 1; j <= p_ + d; ++j) result_.Chouten[j + off].Tag = 0;
  }

  bool face(int off, int m, int& d) {
    const double xa = at(a_ + off).X;
    const bool back = off != 0;
    std::vector<int> hits;
    for (int i = 0; i <= m; ++i) {
      const int v = p_ + i;
      const Block3DPoint& pv = at(v + off);
      const double y = pv.Y, z = back ? pv.Z : 0, x2 = back ? pv.X : 0;
      if (!probe(xa, y, z, x2)) continue;
      hits.push_back(i);
      success_ = true;
      set_slot(at((v == n_ ? 1 : v) + off), crossing());
    }

    const double x_p = at(p_ + off).X;
    const double x_nx = at(nx_ + off).X, y_nx = at(nx_ + off).Y;
    const double z = back ? at(p_ + off).Z : 0;
    auto on_edge = [&](int slot, Vec3 c, double x) { set_slot(at(slot + off), {x, c.y, c.z}); };
    auto on_face = [&](int slot, Vec3 c) { set_slot(at(slot + off), c); };

    if (hits.size() >= 2) {
      d = 0;
    } else if (hits.size() == 1) {
      d = 2;
      make_room(off, d);
      const bool from_p = hits[0] == 0;
      double lo = 0, hi = y_nx;
      for (int s = 0; s < kHalvings; ++s) {
        const double y = (lo + hi) / 2;
        const bool hit = probe(xa, y, z, 0);
        if (from_p) {
          // The face holds p's end: it steps back to the edge at the boundary.
          if (hit) {
            on_face(p_ + 1, crossing());
            on_edge(p_ + 2, crossing(), x_nx);
            lo = y;
          } else {
            hi = y;
          }
        } else if (hit) {
          // The face holds nx's end: the step leaves the edge at the boundary.
          on_edge(p_ + 1, crossing(), x_p);
          on_face(p_ + 2, crossing());
          hi = y;
        } else {
          lo = y;
        }
      }
    } else {
      const float h = static_cast<float>(y_nx / 10);
      success_ = false;
      int first = 100, last = 100;
      for (int i = 0; i <= 10; ++i) {
        if (!probe(xa, i * h, z, 0)) continue;
        if (first == 100) first = i;
        last = i;
      }
      if (first == 100) {
        correction_prompt(f_, kNoCrossingShort);
        return false;
      }
      d = 4;
      make_room(off, d);
      double lo = 0, hi = first * h;
      for (int s = 0; s < kHalvings; ++s) {
        const double y = (lo + hi) / 2;
        if (probe(xa, y, z, 0)) {
          on_edge(p_ + 1, crossing(), x_p);
          on_face(p_ + 2, crossing());
          hi = y;
          success_ = true;
        } else {
          lo = y;
        }
      }
      lo = last * h;
      hi = 10 * h;
      for (int s = 0; s < kHalvings; ++s) {
        const double y = (lo + hi) / 2;
        if (probe(xa, y, z, 0)) {
          on_face(p_ + 3, crossing());
          on_edge(p_ + 4, crossing(), x_nx);
          lo = y;
        } else {
          hi = y;
        }
      }
    }
    // The ring closes on its first vertex again, which may have moved.
    set_slot(at(n_ + d + off), slot_point(at(1 + off)));
    result_.Chouten[n_ + d + off].Tag = plate_.Chouten[1 + off].Tag;
    return true;
  }

  Form1& f_;
  SolidKernelScratch& k_;
  const Block3DRecord& plate_;
  Block3DRecord& frame_;
  Block3DRecord& result_;
  const int plate_no_, q_, ring_;
  int n_ = 0, p_ = 0, nx_ = 0, a_ = 0;
  int count_ = 0;
  bool success_ = false;
};

}  // namespace

void ItaIta3DKouten(Form1& f) {
  ShowStatus(f.lblStatus, kComputing);
  const auto computing = correction_computing(f);
  const int P = f.Senhozon3D[0], Q = f.Senhozon3D[1];
  const std::int32_t line0 = f.KrickSen[0], line1 = f.KrickSen[1];
  release_picks(f);

  [&] {
    const Block3DRecord& plate = f.Block3DTable[P];
    const int n = plate.ChoutenKazu;
    int p = Sen2DtoBlockTenNo(f, line0, P);
    if (p == 0) {
      correction_prompt(f, kNoEdge);
      return;
    }
    const std::uint8_t part = SolidKernelOf(f).KrickBuhinBan;
    if (p > 1000) p -= 1000;
    if (p < 1 || p > n - 1) {
      correction_prompt(f, kNoEdge);
      return;
    }
    // Four more vertices must still fit below the back ring at slot 1001, and the back ring
    // within the record's last slot.
    if (n + 4 > 1000) {
      correction_prompt(f, kTooManyCorners);
      return;
    }
    f.Block3DTable[kFirstScratchBlock] = plate;

    const int a = p == 1 ? n - 1 : p - 1;
    int q = 1;
    if (Q == kPointTargetBlock) {
      Setsudan3DMenSet(f, a, p, P);
    } else {
      q = Sen2DtoBlockTenNo(f, line1, Q);
      if (q == 0) {
        correction_prompt(f, kNoVertex2);
        return;
      }
    }
    if (f.Block3DTable[Q].ChoutenKazu - 1 > kMen3DTenKazuMax) {
      correction_prompt(f, kTooManyCorners);
      return;
    }
    PlatePlate run(f, P, Q, q);
    if (!run.run(p, part)) return;
    commit_correction(f, 101, P, run.count(), true);
  }();
}

}  // namespace vn
