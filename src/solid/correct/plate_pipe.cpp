// A plate's clicked edge fitted to a pipe. In the frame of the clicked corner C (previous corner
// P on +x, the edge C -> N running up +y in the plane z = 0) the stretch of the edge that the
// pipe meets is found by slices and halving, divided into steps of about 4, and every vertex of
// it is moved along its probe line, parallel to x, onto the pipe's quads. A stretch fitted
// before keeps its part number, and a click on it fits the same vertices again.
#include <cmath>

#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "solid/build/face_division.h"
#include "solid/correct/correction_family.h"
#include "solid/correct/corrections.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/view_regions.h"
#include "state/form1.h"

namespace vn {

namespace {

class PlatePipe {
 public:
  PlatePipe(Form1& f, int plate, int pipe, int c, int o)
      : f_(f),
        k_(SolidKernelOf(f)),
        plate_(f.Block3DTable[plate]),
        frame_(f.Block3DTable[kThirdScratchBlock]),
        result_(f.Block3DTable[kFirstScratchBlock]),
        plate_no_(static_cast<std::uint8_t>(plate)),
        n_a_(plate_.ChoutenKazu - 1),
        first_quad_(o + 1),
        last_quad_(o + f.Block3DTable[pipe].ChoutenKazu - 1),
        c_(c),
        thick_(plate_.Hankei != 0) {
    n_ = c == n_a_ ? 1 : c + 1;
    lx_ = at(c == 1 ? n_a_ : c - 1).X;
  }

  // A first fit: the band the pipe meets divided and fitted, `added` the vertices it gained;
  // false with the message shown.
  bool fit_new(int& added) {
    const double H = at(n_).Y, H2 = at(n_ + 1000).Y;
    const Vec3 cb = slot_point(at(c_ + 1000));
    const float h = static_cast<float>(H / 10);
    int F = -1, G = -1;
    for (int s = 0; s <= 10; ++s) {
      const double y = s * h;
      bool met = false;
      for (int i = first_quad_; i <= last_quad_; ++i) {
        KanMen3DKouten(f_, i, lx_, y, 0, 0);
        if (k_.MenNaiFlag != CrossingFlag::Yes) KanMen3DKouten(f_, i, -lx_, y, 0, 0);
        met = met || k_.MenNaiFlag == CrossingFlag::Yes;
      }
      if (!met) continue;
      if (F < 0) F = s;
      G = s;
    }
    if (F < 0) {
      SetBusyCursor(f_.ui, false);
      correction_prompt(f_, kNoCrossingShort);
      ShowStatus(f_.lblStatus, "交点無");
      return false;
    }

    double lowF = 0, upF = H, lowB = cb.y, upB = H2;
    if (F > 0 && G < 10) {
      lowF = low_bound(G * h, 0);
      lowB = low_bound(G * static_cast<float>(H2 / 10), cb.z);
      upF = up_bound(H, lowF, 0);
      upB = up_bound(H2, lowB, cb.z);
    } else if (F == 0 && G < 10) {
      upF = up_bound(H, 0, 0);
      upB = up_bound(H2, cb.y, cb.z);
    } else if (F > 0) {
      lowF = low_bound(H, 0);
      lowB = low_bound(H2, cb.z);
    }

    const Vec3 c = slot_point(at(c_)), nv = slot_point(at(n_));
    const double L = std::sqrt((c.x - nv.x) * (c.x - nv.x) + (c.y - nv.y) * (c.y - nv.y));
    const int n = division_steps(f_, L, 4, n_a_);
    if (n < 3) {
      SetBusyCursor(f_.ui, false);
      return false;
    }
    const int s = n + (F > 0 ? 2 : 0) + (G < 10 ? 2 : 0);
    ShowStatus(f_.lblStatus, FormatGeneral(n));
    const double stepF = (upF - lowF) / n, stepB = (upB - lowB) / n;
    const double dx = (nv.x - c.x) / n;
    const std::uint8_t p = Block3DBuhinBan(f_, plate_no_);
    if (p == 0) {
      correction_prompt(f_, kNoPartNumber);
      ShowStatus(f_.lblStatus, "");
      SetBusyCursor(f_.ui, false);
      return false;
    }

    // Room for s - 1 new vertices after C.
    const bool ends_at_first = n_ == 1;
    if (ends_at_first) {
      Block103TenTojiru(f_, n_a_ + s, p);
    } else {
      for (int j = n_a_; j >= n_; --j) Block103TenCopy(f_, j + s - 1, j, plate_.Chouten[j].Tag);
      result_.Chouten[n_].Tag = p;
      result_.Chouten[n_ + 1000].Tag = p;
    }

    // The back face's new vertices lie on its own edge: the back corner's offset in the face
    // plane (cb.x, cb.y) is counted once.
    auto place = [&](int slot, Vec3 front, Vec3 back) {
      set_slot(at(slot), front);
      set_slot(at(slot + 1000), back);
    };
    if (F > 0) {
      place(c_ + 1, {0, lowF, 0}, {cb.x, lowB, cb.z});
      place(c_ + 2, {0, lowF, 0}, {cb.x, lowB, cb.z});
    }
    const int e = F > 0 ? 3 : 1;
    for (int d = 1; d <= n; ++d) {
      const int slot = c_ + e + d - 1;
      place(slot, {d * dx, lowF + d * stepF, 0}, {d * dx + cb.x, lowB + d * stepB, cb.z});
      result_.Chouten[slot].Tag = p;
      result_.Chouten[slot + 1000].Tag = p;
    }
    if (G < 10)
      place(c_ + e + n, {n * dx, lowF + n * stepF, 0}, {n * dx + cb.x, lowB + n * stepB, cb.z});
    if (F == 0) {
      result_.Chouten[c_].Tag = p;
      result_.Chouten[c_ + 1000].Tag = p;
    }

    const int last = G < 10 ? s - 2 : s;
    for (int k = 0; k <= last; ++k) fit(c_ + k);

    // The first vertex at the bottom of the band goes back onto the edge through C.
    if (F > 0) {
      at(c_ + 1).X = 0;
      at(c_ + 1001).X = static_cast<float>(cb.x);
    }
    close(ends_at_first, n_a_ + s);
    added = s - 1;
    return true;
  }

  // A fitted stretch of part number `part` fitted again from C to its last vertex.
  void fit_again(std::uint8_t part) {
    int last = c_;
    for (int j = c_; j <= n_a_ + 1; ++j)
      if (plate_.Chouten[j].Tag == part) last = j;
    for (int j = c_; j <= last; ++j) fit(j);
    close(last == n_a_ + 1, n_a_ + 1);
  }

  bool found() const { return found_; }

 private:
  Block3DPoint& at(int slot) { return frame_.Chouten[slot]; }

  double low_bound(double met, double z) {
    Kouten3DNibun1(f_, met, 0, first_quad_, last_quad_, lx_, z);
    return k_.Kouten3DVec[10].x;
  }
  double up_bound(double missed, double met, double z) {
    Kouten3DNibun2(f_, missed, met, first_quad_, last_quad_, lx_, z);
    return k_.Kouten3DVec[10].x;
  }

  // The crossings of the probe through vertex `slot` parallel to x, from both ends.
  ProbeCrossings probe(int slot) {
    ProbeCrossings c;
    const Block3DPoint& v = at(slot);
    for (int i = first_quad_; i <= last_quad_; ++i) {
      Vec3 start{lx_, v.Y, v.Z};
      KanMen3DKouten(f_, i, start.x, start.y, start.z, 0);
      if (k_.MenNaiFlag != CrossingFlag::Yes) {
        start.x = -lx_;
        KanMen3DKouten(f_, i, start.x, start.y, start.z, 0);
      }
      if (k_.MenNaiFlag != CrossingFlag::Yes) continue;
      const Vec3 d = k_.Kouten3DVec[0] - start;
      c.add(k_.Kouten3DVec[0], std::sqrt(dot(d, d)));
    }
    return c;
  }

  void fit(int slot) {
    const ProbeCrossings front = probe(slot);
    ProbeCrossings back;
    if (thick_) back = probe(slot + 1000);
    Vec3 to;
    if (choose_crossing(f_, answer_, front, to)) set_slot(at(slot), to);
    if (choose_crossing(f_, answer_, back, to)) set_slot(at(slot + 1000), to);
    found_ = found_ || front.count > 0 || back.count > 0;
  }

  // The ring closes again: slot 1 follows its copy when the edge ended there, else the
  // closing slot repeats slot 1.
  void close(bool ends_at_first, int closing) {
    for (int off : {0, 1000}) {
      if (ends_at_first) set_slot(at(1 + off), slot_point(at(closing + off)));
      else set_slot(at(closing + off), slot_point(at(1 + off)));
    }
  }

  Form1& f_;
  SolidKernelScratch& k_;
  const Block3DRecord& plate_;
  Block3DRecord& frame_;
  Block3DRecord& result_;
  const std::uint8_t plate_no_;
  const int n_a_, first_quad_, last_quad_, c_;
  const bool thick_;
  int n_ = 0;
  double lx_ = 0;
  NearOrFar answer_;
  bool found_ = false;
};

}  // namespace

void ItaKan3DKouten(Form1& f) {
  const int A = f.Senhozon3D[0], B = f.Senhozon3D[1];
  const Block3DRecord& plate = f.Block3DTable[A];
  const int n_a = plate.ChoutenKazu - 1;

  int c = Sen2DtoBlockTenNo(f, f.KrickSen[0], A);
  const std::uint8_t part = SolidKernelOf(f).KrickBuhinBan;
  if (c > 1000) c -= 1000;
  if (c < 1 || c > n_a) {
    release_picks(f);
    correction_prompt(f, kNoEdge);
    ShowStatus(f.lblStatus, "");
    return;
  }
  const int q = Krick2Dto3DPointNoPP(f, 1);
  if (q == 0) {
    release_picks(f);
    correction_prompt(f, kNoVertex2);
    return;
  }

  f.Block3DTable[kFirstScratchBlock] = plate;
  ShowStatus(f.lblStatus, kComputing);
  SetBusyCursor(f.ui, true);
  release_picks(f);

  const Block3DRecord& pipe = f.Block3DTable[B];
  const CornerTurn turn = turn_to_corner(f, A, B, c, n_a);
  SolidKernelOf(f).Men3DTenKazu = 4;
  const int o = pipe.Hankei != 0 && ((q >= 300 && q <= 1000) || q >= 1300) ? 300 : 0;

  PlatePipe run(f, A, B, c, o);
  int added = 0;
  if (part != 0) {
    run.fit_again(part);
  } else if (!run.fit_new(added)) {
    return;
  }
  turn_back(f, turn);
  if (!run.found()) {
    correction_prompt(f, kNoCrossing);
  } else {
    commit_correction(f, 101, A, plate.ChoutenKazu + added, true);
  }
  ShowStatus(f.lblStatus, "");
  SetBusyCursor(f.ui, false);
}

}  // namespace vn
