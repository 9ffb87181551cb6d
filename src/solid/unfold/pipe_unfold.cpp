// The pipe and cone unfolding: the band of four-cornered faces between the two rings of the
// solid is flattened strip by strip. Each strip is folded into the plane z = 0 in two triangles,
// first about its leading generatrix and then about its diagonal, carrying the rest of the band
// and the hole outlines along. The first fold of every strip widens the strip by the ring's
// arc-to-chord ratio, so the pattern keeps the length of the curved ring, not of its chords.
// With a plate thickness the angles come from a reference surface between the two faces, and
// both faces' ends of each hinge are put onto the reference hinge.
#include <algorithm>
#include <cmath>

#include "base/runtime_error.h"
#include "kernel/vec.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/pipe_unfold.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kFaceB = 300, kRing2 = 1000, kRing2FaceB = 1300;
constexpr int kWorkFamilies[] = {0, kFaceB, kRing2, kRing2FaceB};
constexpr int kThinFamilies[] = {0, kRing2};
// A strip whose far corner lies this close to the plane after its first fold is flat.
constexpr double kFlatStrip = 1e-4;

// Slot `slot` of block 110 or 111 as the fold holds it.
Vec3& at(PipeUnfold& u, int block, int slot) {
  return (block == kUnfoldWork ? u.work : u.reference)[static_cast<std::size_t>(slot)];
}
Vec3 S(const Form1&, const PipeUnfold& u, int k) {
  return (u.thick() ? u.reference : u.work)[static_cast<std::size_t>(k)];
}

// The rigid motions of the unfolding (Moved ranges of the blocks) on the fold's copies.
template <class Step>
void each_moved(PipeUnfold& u, Step&& step) {
  for (const SlotRange& r : u.moved())
    for (int v = 1; v <= r.last; ++v) step(at(u, r.block, v));
}
void band_z_turn(PipeUnfold& u, Vec3 p, double g) {
  const double c = std::cos(g), s = std::sin(g);
  each_moved(u, [&](Vec3& v) {
    const double dx = v.x - p.x, dy = v.y - p.y;
    v = {dx * c + dy * s, -dx * s + dy * c, v.z - p.z};
  });
}
void band_y_turn(PipeUnfold& u, double g) {
  const double c = std::cos(g), s = std::sin(g);
  each_moved(u, [&](Vec3& v) { v = {v.x * c + v.z * s, v.y, -v.x * s + v.z * c}; });
}
void band_x_turn(PipeUnfold& u, double b) {
  const double c = std::cos(b), s = std::sin(b);
  each_moved(u, [&](Vec3& v) { v = {v.x, v.y * c + v.z * s, -v.y * s + v.z * c}; });
}

// One pass of a fold over the families of one block: the x-turn by b for k = a .. c; with
// `stretch` the first index is widened by p across the hinge and the rest follows by the shift
// the pass's last family got there.
template <std::size_t N>
void fold_pass(PipeUnfold& u, int block, const int (&families)[N], int a, double b, bool stretch) {
  const double cb = std::cos(b), sb = std::sin(b);
  double K = 0;
  for (int k = a; k <= u.c; ++k) {
    for (int base : families) {
      Vec3& v = at(u, block, base + k);
      const double y = v.y * cb + v.z * sb;
      const double z = -v.y * sb + v.z * cb;
      if (!stretch) {
        v.y = y;
      } else if (k == a) {
        v.y = u.p * y;
        K = (u.p - 1) * y;
      } else {
        v.y = y + K;
      }
      v.z = z;
    }
  }
  if (stretch) u.K = K;
}

void fold(Form1&, PipeUnfold& u, int a, double b, bool stretch) {
  if (u.thick()) {
    fold_pass(u, kUnfoldWork, kWorkFamilies, a, b, stretch);
    fold_pass(u, kUnfoldReference, kThinFamilies, a, b, stretch);
  } else {
    fold_pass(u, kUnfoldWork, kThinFamilies, a, b, stretch);
  }
}

// The hole points beyond generatrix k turned with the band about its x axis by b and shifted
// across the hinge by dy, as AnaTen3DKaitenOmote and AnaTen3DKaitenUra turn them.
void turn_holes(Form1& f, PipeUnfold& u, int k, double b, double dy) {
  if (f.Block3DTable[u.n].AnaFlag != BlockFlag::Yes) return;
  Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  const double cb = std::cos(b), sb = std::sin(b);
  auto step = [&](Block3DPoint& v) {
    Vec3& q = at(u, kUnfoldWork, static_cast<int>(&v - &w.Chouten[0]));
    const double y = q.y, z = q.z;
    q.y = y * cb + z * sb + dy;
    q.z = -y * sb + z * cb;
  };
  each_hole_point_beyond(f, u.n, k, false, step);
  if (u.thick()) each_hole_point_beyond(f, u.n, k, true, step);
}

// Both faces' ends of generatrix k of the copy onto the reference hinge line.
void onto_reference_hinge(PipeUnfold& u, int k) {
  at(u, kUnfoldWork, k).y = at(u, kUnfoldWork, kFaceB + k).y = at(u, kUnfoldReference, k).y;
  at(u, kUnfoldWork, kRing2 + k).y = at(u, kUnfoldWork, kRing2FaceB + k).y =
      at(u, kUnfoldReference, kRing2 + k).y;
}

// Whether generatrices h and h + 1 of the angle source run parallel, as on a cylinder, or one of
// them has no length. Such a strip is widened by a shift across its hinge; a strip whose
// generatrices meet (a cone's, a frustum's) by a turn about the point where they meet.
bool parallel_strip(const Form1& f, const PipeUnfold& u, int h) {
  const Vec3 a = S(f, u, kRing2 + h) - S(f, u, h), b = S(f, u, kRing2 + h + 1) - S(f, u, h + 1);
  const double la = length(a), lb = length(b);
  if (la == 0 || lb == 0) return true;
  return length(cross(a, b)) / (la * lb) < 1e-6;
}

// The arc-to-chord ratio of strip h, measured on ring 1 of the solid; on ring 2 when ring 1 is
// the apex of a cone (or much the shorter ring), where the three ring 1 vertices coincide.
float strip_ratio(Form1& f, const PipeUnfold& u, int h) {
  const Block3DRecord& b = f.Block3DTable[u.n];
  auto at = [&](int s) { return Vec3{b.Chouten[s].X, b.Chouten[s].Y, b.Chouten[s].Z}; };
  const double chord1 = length(at(h + 1) - at(h));
  const double chord2 = length(at(kRing2 + h + 1) - at(kRing2 + h));
  return Santen3DKochouHi(f, u.n, chord1 < 0.5 * chord2 ? kRing2 + h : h);
}

// Strip h lies flat in the plane z = 0 and its generatrices h and h + 1 meet at the apex O:
// the part of the band beyond generatrix h (and the hole points that fold with it) turns about
// the vertical through O until the strip's angle at O is the ring's arc over the slant length.
// Each ring point keeps its distance from O, and ring 1 then runs along its circle about O
// through the arc the curved ring has, not its chord: the pattern is the annular sector.
void widen_about_apex(Form1& f, PipeUnfold& u, int h) {
  const Vec3 a = S(f, u, h), b = S(f, u, kRing2 + h);
  const Vec3 c = S(f, u, h + 1), d = S(f, u, kRing2 + h + 1);
  const Vec2 g{b.x - a.x, b.y - a.y}, e{d.x - c.x, d.y - c.y};
  const double den = cross(g, e);
  if (den == 0) return;
  const double t = cross(Vec2{c.x - a.x, c.y - a.y}, e) / den;
  const Vec2 o{a.x + t * g.x, a.y + t * g.y};
  // The ring farther from O measures the strip's angle.
  const bool ring1 = std::hypot(a.x - o.x, a.y - o.y) >= std::hypot(b.x - o.x, b.y - o.y);
  const Vec2 ph = ring1 ? Vec2{a.x - o.x, a.y - o.y} : Vec2{b.x - o.x, b.y - o.y};
  const Vec2 pn = ring1 ? Vec2{c.x - o.x, c.y - o.y} : Vec2{d.x - o.x, d.y - o.y};
  const double delta = std::atan2(cross(ph, pn), ph.x * pn.x + ph.y * pn.y);
  // The chord of the strip seen from O is 2 sin(delta / 2) on the unit circle; the arc it
  // stands for is p times that.
  const double wanted = u.p * 2 * std::sin(std::fabs(delta) / 2);
  const double turn = (delta < 0 ? -1 : 1) * (wanted - std::fabs(delta));
  const double ct = std::cos(turn), st = std::sin(turn);
  auto about_o = [&](Vec3& v) {
    const double x = v.x - o.x, y = v.y - o.y;
    v.x = o.x + x * ct - y * st;
    v.y = o.y + x * st + y * ct;
  };
  auto families = [&](int block, auto& bases) {
    for (int k = h + 1; k <= u.c; ++k)
      for (int base : bases) about_o(at(u, block, base + k));
  };
  if (u.thick()) {
    families(kUnfoldWork, kWorkFamilies);
    families(kUnfoldReference, kThinFamilies);
  } else {
    families(kUnfoldWork, kThinFamilies);
  }
  if (f.Block3DTable[u.n].AnaFlag == BlockFlag::Yes) {
    const int k = h == 1 ? 0 : h;  // the first strip's holes all turn with it
    Block3DRecord& w = f.Block3DTable[kUnfoldWork];
    auto hole = [&](Block3DPoint& v) {
      about_o(at(u, kUnfoldWork, static_cast<int>(&v - &w.Chouten[0])));
    };
    each_hole_point_beyond(f, u.n, k, false, hole);
    if (u.thick()) each_hole_point_beyond(f, u.n, k, true, hole);
  }
  u.K = 0;
}

// Ring 1 of the reference surface the fraction s of the way from face A to face B, ring 2 the
// fraction t.
void build_reference(Form1& f, const PipeUnfold& u, double s, double t) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  Block3DRecord& r = f.Block3DTable[kUnfoldReference];
  auto between = [](const Block3DPoint& a, const Block3DPoint& b, double q, Block3DPoint& out) {
    out.X = static_cast<float>(a.X + q * (b.X - a.X));
    out.Y = static_cast<float>(a.Y + q * (b.Y - a.Y));
    out.Z = static_cast<float>(a.Z + q * (b.Z - a.Z));
  };
  for (int k = 1; k <= u.c; ++k) {
    between(w.Chouten[k], w.Chouten[kFaceB + k], s, r.Chouten[k]);
    between(w.Chouten[kRing2 + k], w.Chouten[kRing2FaceB + k], t, r.Chouten[kRing2 + k]);
  }
}

bool degenerate_first_generatrix(const Form1& f) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  const Block3DPoint& a = w.Chouten[1];
  const Block3DPoint& b = w.Chouten[kRing2 + 1];
  const float tol = 0.0005f;
  return std::fabs(a.X - b.X) < tol && std::fabs(a.Y - b.Y) < tol && std::fabs(a.Z - b.Z) < tol;
}

// Strip 1 between generatrices 1 and 2. Its first fold, about generatrix 1, widens it like every
// later strip, so that the triangle 1, 1001, 2 and the one beyond the diagonal keep the ring's
// arc and generatrix 2 keeps its length.
void first_strip(Form1& f, PipeUnfold& u) {
  Vec3 a = S(f, u, 1), b = S(f, u, kRing2 + 1);
  band_z_turn(u, a, Atn2(b.y - a.y, b.x - a.x));
  b = S(f, u, kRing2 + 1);
  band_y_turn(u, Atn2(b.z, b.x));
  Vec3 v2 = S(f, u, 2);
  const double b1 = Atn2(v2.z, v2.y);
  band_x_turn(u, b1);
  const bool parallel = parallel_strip(f, u, 1);
  if (parallel) {
    u.p = u.thick() ? Santen3DKochouHi(f, u.n, 1) : Santen3DKochouHi(f, u.n, 2);
    fold(f, u, 2, 0.0, true);
    turn_holes(f, u, 0, 0.0, u.K);
  } else {
    u.p = strip_ratio(f, u, u.thick() ? 1 : 2);
  }
  if (u.thick()) onto_reference_hinge(u, 1);
  if (!parallel && std::fabs(S(f, u, kRing2 + 2).z) < kFlatStrip) {
    widen_about_apex(f, u, 1);
    return;
  }

  v2 = S(f, u, 2);
  b = S(f, u, kRing2 + 1);
  band_z_turn(u, v2, Atn2(b.y - v2.y, b.x - v2.x));
  const Vec3 v1002 = S(f, u, kRing2 + 2);
  const double b2 = Atn2(v1002.z, v1002.y);
  fold(f, u, 2, b2, false);
  turn_holes(f, u, 0, b2, 0);
  if (!parallel) widen_about_apex(f, u, 1);
}

// Generatrix 1 has no length: strip 1 is the triangle 2, 1002, 1, laid on the side opposite to
// the rest of the band.
void degenerate_first_strip(Form1& f, PipeUnfold& u) {
  const Vec3 a = S(f, u, 2);
  Vec3 b = S(f, u, kRing2 + 2);
  band_z_turn(u, a, Atn2(b.y - a.y, b.x - a.x));
  b = S(f, u, kRing2 + 2);
  band_y_turn(u, Atn2(b.z, b.x));
  const Vec3 v1 = S(f, u, 1);
  band_x_turn(u, -Atn2(v1.z, -v1.y));
}

// Strips 2 onwards, each folded about its generatrix H (widened) and then about its diagonal.
void strip_walk(Form1& f, PipeUnfold& u) {
  const int last = u.thick() ? u.c : u.c - 1;
  for (int H = 2; H <= last; ++H) {
    Vec3 a = S(f, u, H), b = S(f, u, kRing2 + H);
    band_z_turn(u, a, Atn2(b.y - a.y, b.x - a.x));
    if (u.thick()) onto_reference_hinge(u, H);
    Vec3 next = S(f, u, H + 1);
    const double b1 = Atn2(next.z, next.y);
    // The thick form's last pass has no strip beyond generatrix c.
    const bool parallel = H >= u.c || parallel_strip(f, u, H);
    if (H < u.c - 1) u.p = parallel ? Santen3DKochouHi(f, u.n, H) : strip_ratio(f, u, H);
    fold(f, u, H + 1, b1, parallel);
    turn_holes(f, u, H, b1, parallel ? u.K : 0);

    // A flat strip (a cone's or a frustum's) lies in the plane already: there is nothing left
    // for the second fold.
    if (!parallel && H < u.c && std::fabs(S(f, u, kRing2 + 1 + H).z) < kFlatStrip) {
      widen_about_apex(f, u, H);
      continue;
    }
    next = S(f, u, H + 1);
    b = S(f, u, kRing2 + H);
    band_z_turn(u, next, Atn2(b.y - next.y, b.x - next.x));
    const Vec3 far = S(f, u, kRing2 + 1 + H);
    const double b2 = Atn2(far.z, far.y);
    fold(f, u, H + 1, b2, false);
    // The diagonal fold turns the hole points without the stretch's shift: they got it with
    // the first fold, as the band did.
    turn_holes(f, u, H, b2, 0);
    if (!parallel) widen_about_apex(f, u, H);
  }
}

// Generatrix 1 from vertex 1 along +x; z stays as the folds left it.
void align(PipeUnfold& u) {
  const Vec3 p = at(u, kUnfoldWork, 1);
  const Vec3 q = at(u, kUnfoldWork, kRing2 + 1);
  const double g = Atn2(q.y - p.y, q.x - p.x);
  const double c = std::cos(g), s = std::sin(g);
  for (int v = 1; v <= kChoutenUpper; ++v) {
    Vec3& o = at(u, kUnfoldWork, v);
    const double dx = o.x - p.x, dy = o.y - p.y;
    o.x = dx * c + dy * s;
    o.y = -dx * s + dy * c;
  }
}

// The fold's copies from the work blocks, and back into them as 32-bit floats.
void load_band(const Form1& f, PipeUnfold& u) {
  for (int block : {kUnfoldWork, kUnfoldReference}) {
    std::vector<Vec3>& v = block == kUnfoldWork ? u.work : u.reference;
    v.resize(kChoutenUpper + 1);
    for (int i = 0; i <= kChoutenUpper; ++i) v[static_cast<std::size_t>(i)] = slot_point(f, block, i);
  }
}
void store_band(Form1& f, const PipeUnfold& u) {
  for (int block : {kUnfoldWork, kUnfoldReference}) {
    if (block == kUnfoldReference && !u.thick()) continue;
    const std::vector<Vec3>& v = block == kUnfoldWork ? u.work : u.reference;
    Block3DRecord& b = f.Block3DTable[block];
    for (int i = 1; i <= kChoutenUpper; ++i) {
      set_slot(b.Chouten[i], v[static_cast<std::size_t>(i)]);
    }
  }
}

// The largest distance of ring 2 of face A from the height of vertex 1.
float ring2_flatness(const Form1& f, int c) {
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  float e = 0;
  for (int k = 1; k <= c - 1; ++k) {
    const float d = std::fabs(w.Chouten[kRing2 + k].Z - w.Chouten[1].Z);
    if (e < d) e = d;
  }
  return e;
}

}  // namespace

void Kan3DTenkai(Form1& f, int n) {
  PipeUnfold u;
  u.n = n;
  double s = BoxNumber(f.Textx);
  double t = BoxNumber(f.Texty);
  ShowStatus(f.lblStatus, "計算中");
  SetBusyCursor(f.ui, true);
  f.Block3DTable[kUnfoldWork] = f.Block3DTable[n];
  const Block3DRecord& w = f.Block3DTable[kUnfoldWork];
  u.c = w.ChoutenKazu;
  u.thickness = w.Hankei;
  // A band needs a strip, and both rings of both faces must fit the record (error 9 else).
  CheckIndex(u.c - 2, kChoutenUpper);
  CheckIndex((u.thick() ? kRing2FaceB : kRing2 + 1) + u.c, kChoutenUpper);
  if (u.thickness < 0) {
    // Face A is then the outer face: the ratios keep meaning 0 inner, 1 outer.
    s = 1 - s;
    t = 1 - t;
  }
  Senhozon3DClear(f);
  SenhozonClear(f);
  SetBusyCursor(f.ui, true);
  reset_arc_chord_memory(f);

  if (u.thick()) build_reference(f, u, s, t);
  load_band(f, u);
  if (degenerate_first_generatrix(f)) degenerate_first_strip(f, u);
  else first_strip(f, u);
  strip_walk(f, u);
  align(u);
  store_band(f, u);
  if (n == kSurfaceStripBlock) return;

  store_pipe_pattern(f, u);
  report_z_error(f, ring2_flatness(f, u.c));
  ShowStatus(f.lblStatus, "");
  SetBusyCursor(f.ui, false);
  wipe_work_blocks(f);
}

}  // namespace vn
