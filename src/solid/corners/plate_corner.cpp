// The 3D corner command and the joint of two plates: the picked edges are checked and moved
// onto the faces that face each other, both plates are laid step by step into frames in which
// the joint line, the angle between the faces, the bend and B's new end corners are plane
// problems, and the results are turned back into place as new solids beside the old ones.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numeric.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "model/view.h"
#include "platform/surface.h"
#include "select/pick_list_ops.h"
#include "select/solid_picks.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/corners/corners.h"
#include "solid/corners/plane_corner.h"
#include "solid/kernel/kernel_scratch.h"
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "state/form1.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr int kFrameB[] = {101, 102, 103, 104};
constexpr int kFrameA[] = {111, 112, 113, 114, 115};
constexpr int kCornersOfB = 105;
constexpr int kCornerPiece = 120;
constexpr int kSlots = 2000;

// The ring neighbours of vertex e of a plate with n outline vertices, in whichever ring e lies.
struct Ring {
  int n;
  int next(int e) const { return e == n ? 1 : (e == 1000 + n ? 1001 : e + 1); }
  int prev(int e) const { return e == 1 ? n : (e == 1001 ? 1000 + n : e - 1); }
  int next2(int e) const { return e == n ? 2 : (e == 1000 + n ? 1002 : e + 2); }
  static int opp(int e) { return e <= 1000 ? e + 1000 : e - 1000; }
};
Ring ring_of(const Form1& f, int block) { return {f.Block3DTable[block].ChoutenKazu - 1}; }

Vec3 at(Form1& f, int block, int j) { return slot_point(SlotAt(f.Block3DTable[block], j)); }

// The first ring (or the ring from 1001) of block b as the face of the crossing test.
void load_face(Form1& f, int b, int first) {
  SolidKernelScratch& k = SolidKernelOf(f);
  const int count = f.Block3DTable[b].ChoutenKazu - 1;
  for (int i = 1; i <= count && i <= kMen3DTenUpper; ++i) k.Men3DTen[i] = at(f, b, first - 1 + i);
  k.Men3DTenKazu = static_cast<std::int16_t>(count);
}

// The line p -> q against the loaded face: whether it meets the face's plane at p or beyond.
bool reaches_face(Form1& f, Vec3 p, Vec3 q) {
  SolidKernelScratch& k = SolidKernelOf(f);
  k.Kouten3DVec[1] = p;
  k.Kouten3DVec[2] = q;
  MenSen3DKouten(f);
  return k.KoutenFlag == CrossingFlag::Yes;
}

// One pass of a frame change: every slot of `from` through `move` into `to`, stored in single
// precision as the next pass reads it.
template <class Move>
void pass(Form1& f, int from, int to, int last, Move&& move) {
  Block3DRecord& src = f.Block3DTable[from];
  Block3DRecord& dst = f.Block3DTable[to];
  for (int j = 1; j <= last; ++j) set_slot(SlotAt(dst, j), move(slot_point(SlotAt(src, j))));
}

Vec3 turn_xy(Vec3 p, double a) {
  TurnInPlace(p.x, p.y, a);
  return p;
}
Vec3 turn_xz(Vec3 p, double a) {
  TurnInPlace(p.x, p.z, a);
  return p;
}
Vec3 turn_yz(Vec3 p, double a) {
  TurnInPlace(p.y, p.z, a);
  return p;
}

// Where the line through p and q meets the plane z = 0, in x and y.
Vec2 on_plane(Vec3 p, Vec3 q) {
  const double k = q.z / (q.z - p.z);
  return {q.x - (q.x - p.x) * k, q.y - (q.y - p.y) * k};
}

}  // namespace

std::uint8_t SokuhenKoutenHantei(Form1& f, int d, int b, int c) {
  load_face(f, b, 1);
  const Ring r = ring_of(f, c);
  if (!reaches_face(f, at(f, c, r.prev(d)), at(f, c, d))) return 0;
  return reaches_face(f, at(f, c, r.next2(d)), at(f, c, r.next(d))) ? 1 : 0;
}

std::int16_t KinmenTenNoSentaku(Form1& f, int e, int fv, int x, int y) {
  SolidKernelScratch& k = SolidKernelOf(f);
  load_face(f, x, 1);
  const Ring r = ring_of(f, y);
  const Vec3 p = at(f, y, r.prev(fv)), q = at(f, y, fv);
  if (!reaches_face(f, p, q)) return 0;
  const double d1 = distance(k.Kouten3DVec[0], k.Kouten3DVec[1]);
  // The other face: a line that misses its plane is measured from where the test leaves it.
  load_face(f, x, 1001);
  reaches_face(f, p, q);
  const double d2 = distance(k.Kouten3DVec[0], k.Kouten3DVec[1]);
  if (d1 <= d2) return static_cast<std::int16_t>(e > 1000 ? e - 1000 : e);
  return static_cast<std::int16_t>(e <= 1000 ? e + 1000 : e);
}

namespace {

// The joint of plates a and b at their edges from ea and eb: the corner piece into block 120
// and B's new end corners into vertices 1..4 of block 105, both in space. False when the faces
// open at exactly 180 degrees.
bool corner_joint(Form1& f, int a, int b, int ea, int eb, double r, double n_typed,
                  std::int32_t colour, double ta, double tb) {
  SolidKernelScratch& k = SolidKernelOf(f);
  const Ring ra = ring_of(f, a), rb = ring_of(f, b);

  // Frames 1 to 3: B's picked edge from the origin along +x, B's face in z = 0.
  const Vec3 o = at(f, b, eb);
  const Vec3 bn = at(f, b, rb.next(eb));
  const double tau = Atn2(bn.y - o.y, bn.x - o.x);
  auto frame1 = [&](Vec3 p) {
    return turn_xy({p.x - o.x, p.y - o.y, 0}, tau) + Vec3{0, 0, p.z - o.z};
  };
  pass(f, b, kFrameB[0], kSlots, frame1);
  pass(f, a, kFrameA[0], kSlots, frame1);
  const Vec3 b1n = at(f, kFrameB[0], rb.next(eb));
  const double alpha = Atn2(b1n.z, b1n.x);
  auto frame2 = [&](Vec3 p) { return turn_xz(p, alpha); };
  pass(f, kFrameB[0], kFrameB[1], kSlots, frame2);
  pass(f, kFrameA[0], kFrameA[1], kSlots, frame2);
  const Vec3 b2p = at(f, kFrameB[1], rb.prev(eb));
  const double beta = Atn2(b2p.z, b2p.y);
  auto frame3 = [&](Vec3 p) { return turn_yz(p, beta); };
  pass(f, kFrameB[1], kFrameB[2], kSlots, frame3);
  pass(f, kFrameA[1], kFrameA[2], kSlots, frame3);

  // The joint line: where A's side edges meet B's face plane.
  k.Kouten3DVec[1] = at(f, kFrameA[2], ra.prev(ea));
  k.Kouten3DVec[2] = at(f, kFrameA[2], ea);
  const Vec2 p1 = on_plane(k.Kouten3DVec[1], k.Kouten3DVec[2]);
  k.Kouten3DVec[1] = at(f, kFrameA[2], ra.next2(ea));
  k.Kouten3DVec[2] = at(f, kFrameA[2], ra.next(ea));
  const Vec2 p2 = on_plane(k.Kouten3DVec[1], k.Kouten3DVec[2]);

  // Frame 4: the joint line along +x from P1.
  const double gamma = Atn2(p2.y - p1.y, p2.x - p1.x);
  auto frame4 = [&](Vec3 p) {
    return turn_xy({p.x - p1.x, p.y - p1.y, 0}, gamma) + Vec3{0, 0, p.z};
  };
  pass(f, kFrameB[2], kFrameB[3], kSlots, frame4);
  pass(f, kFrameA[2], kFrameA[3], kSlots, frame4);
  const double len = frame4({p2.x, p2.y, 0}).x;

  // The angle between the faces about the joint line.
  const Vec3 a4p = at(f, kFrameA[3], ra.prev(ea));
  double phi_a = Atn2(a4p.z, a4p.y);
  if (phi_a < 0) phi_a += 2 * kPi;
  const Vec3 b4p = at(f, kFrameB[3], rb.prev(eb));
  double phi_b = Atn2(b4p.z, b4p.y);
  if (phi_b < -0.00001) phi_b += 2 * kPi;
  const double dd = phi_a - phi_b;
  double h;
  if (dd > kPi) h = dd / 2 - kPi;
  else if (dd == kPi) return false;
  else h = dd / 2;
  value_keys::prompt(
      f, "１面と２面の角度=" + FormatGeneral(std::floor(h * 360 / kPi * 100000 + 0.5) / 100000) +
             "度");

  // In the (y, z) section across the joint line (the origin): where the faces opposite the
  // joint faces meet, each the thickness off its joint face on the side its other ring lies.
  auto outer_line = [&](Vec3 along, Vec3 other, double t, double& ny, double& nz, double& c) {
    const double l = std::hypot(along.y, along.z);
    ny = -along.z / l;
    nz = along.y / l;
    c = (ny * other.y + nz * other.z >= 0 ? 1 : -1) * t;
  };
  double ay, az, ca, by, bz, cb;
  outer_line(a4p, at(f, kFrameA[3], Ring::opp(ea)), ta, ay, az, ca);
  outer_line(b4p, at(f, kFrameB[3], Ring::opp(eb)), tb, by, bz, cb);
  const double det = ay * bz - az * by;
  const Vec3 outer = det == 0 ? Vec3{0, 0, 0}
                              : Vec3{0, (ca * bz - az * cb) / det, (ay * cb - ca * by) / det};

  // The mitre frame: the plane z = 0 halves the corner.
  const double psi = h + phi_b;
  pass(f, kFrameA[3], kFrameA[4], kSlots, [&](Vec3 p) { return turn_yz(p, psi); });
  const Vec3 m_e = at(f, kFrameA[4], ea), m_p = at(f, kFrameA[4], ra.prev(ea));
  const Vec3 m_n = at(f, kFrameA[4], ra.next(ea)), m_n2 = at(f, kFrameA[4], ra.next2(ea));
  const double delta1 = Atn2(m_p.y - m_e.y, m_p.x - m_e.x);
  const double delta2 = Atn2(m_n2.y - m_n.y, m_n2.x - m_n.x);

  // The corner piece: a bend of inner radius r tangent to both faces, or the joint line.
  Block3DRecord& piece = f.Block3DTable[kCornerPiece];
  const double th0 = std::fabs(h), s = Sign(h);
  double d = 0;
  if (r > 0) {
    const double half = std::fabs(kPi / 2 - th0);
    d = r / std::tan(th0);
    const double c = r / std::sin(th0);
    const double yt = d * std::cos(th0);
    const double x1 = yt / std::tan(delta1), x2 = len + yt / std::tan(delta2);
    double n = n_typed;
    if (n == 0) {
      n = std::floor(half * 45 / kPi);
      if (n < 2) n = 2;
    } else if (n > 100) {
      n = 99;
    }
    f.Texty->SetText(FormatGeneral(n));
    const double step = half / n;
    piece.Kata = ta == 0 ? BlockKata::Pipe : BlockKata::ThickPipe;
    piece.Joutai = Block3DJoutai::New;
    piece.TojiFlag = BlockFlag::No;
    piece.Hankei = ta;
    piece.Iro = colour;
    piece.SenShu = CanvasDrawStyle(f);
    piece.ChoutenKazu = static_cast<std::int16_t>(2 * n + 1);
    auto put = [&](int j, Vec3 v) {
      set_slot(piece.Chouten[j], v);
      piece.Chouten[j].Tag = 1;
    };
    for (int i = 0; i <= 2 * n; ++i) {
      const double th = th0 + i * step;
      const double y = c - r * std::sin(th), z = s * r * std::cos(th);
      put(1 + i, {x1, y, z});
      put(1001 + i, {x2, y, z});
      if (ta != 0) {
        const double yo = c - (r + ta) * std::sin(th), zo = s * (r + ta) * std::cos(th);
        put(301 + i, {x1, yo, zo});
        put(1301 + i, {x2, yo, zo});
      }
    }
  } else {
    set_slot(piece.Chouten[1], {0, 0, 0});
    set_slot(piece.Chouten[1001], {len, 0, 0});
    if (ta != 0) {
      // A's outer face ends where it meets B's outer face (B's face itself when B is thin), so
      // that the plates close the corner between them instead of ending square and leaving it
      // open.
      const Vec3 q = turn_yz({0, outer.y, outer.z}, psi);
      set_slot(piece.Chouten[301], {0, q.y, q.z});
      set_slot(piece.Chouten[1301], {len, q.y, q.z});
    }
  }

  // B's new end corners on its side edges, at the tangent line on its face.
  Block3DRecord& corners = f.Block3DTable[kCornersOfB];
  const double yc = std::cos(phi_b) * d;
  auto on_side = [&](int from, int to, double y) {
    const Vec3 p = at(f, kFrameB[3], from), e = at(f, kFrameB[3], to);
    return Vec3{p.x - (p.y - y) * (p.x - e.x) / (p.y - e.y), y, 0};
  };
  const Vec3 c1 = on_side(rb.prev(eb), eb, yc), c3 = on_side(rb.next2(eb), rb.next(eb), yc);
  set_slot(corners.Chouten[1], c1);
  set_slot(corners.Chouten[3], c3);
  if (tb != 0) {
    const double z = at(f, kFrameB[3], Ring::opp(eb)).z >= 0 ? tb : -tb;
    // Without a bend B's outer face ends where A's outer face (or A's face) meets it.
    const double y = r > 0 ? yc : outer.y;
    const Vec3 c2 = on_side(rb.prev(eb), eb, y), c4 = on_side(rb.next2(eb), rb.next(eb), y);
    set_slot(corners.Chouten[2], {c2.x, c2.y, z});
    set_slot(corners.Chouten[4], {c4.x, c4.y, z});
  }

  // Back into space.
  pass(f, kCornerPiece, kCornerPiece, kSlots, [&](Vec3 p) { return turn_yz(p, -psi); });
  for (const auto& [block, last] : {std::pair{kCornerPiece, kSlots}, std::pair{kCornersOfB, 4}}) {
    pass(f, block, block, last, [&](Vec3 p) {
      return Vec3{p.x * std::cos(gamma) - p.y * std::sin(gamma) + p1.x,
                  p.x * std::sin(gamma) + p.y * std::cos(gamma) + p1.y, p.z};
    });
    pass(f, block, block, last, [&](Vec3 p) { return turn_yz(p, -beta); });
    pass(f, block, block, last, [&](Vec3 p) { return turn_xz(p, -alpha); });
    pass(f, block, block, last, [&](Vec3 p) {
      return Vec3{p.x * std::cos(tau) - p.y * std::sin(tau) + o.x,
                  p.x * std::sin(tau) + p.y * std::cos(tau) + o.y, p.z + o.z};
    });
  }
  return true;
}

// A new solid in a free block, copied from block `from`; 0 when none is free.
int new_solid(Form1& f, int from) {
  const int k = Block3DAkiBangou(f);
  if (k == 0) return 0;
  f.Block3DTable[k] = f.Block3DTable[from];
  return k;
}

void put_vertex(Block3DRecord& to, int j, const Block3DRecord& from, int i) {
  copy_coordinates(SlotAt(to, j), from.Chouten[i]);
}

// The ring repeats that close both rings of a plate of n outline vertices.
void close_rings(Block3DRecord& b, int n) {
  put_vertex(b, n + 1001, b, 1001);
  put_vertex(b, n + 1, b, 1);
}

}  // namespace

void KadoSyori3D(Form1& f, double radius, double divisions, std::int32_t colour) {
  const int a = f.Senhozon3D[0], b = f.Senhozon3D[1];
  const std::int32_t line_a = f.KrickSen[0], line_b = f.KrickSen[1];
  const std::uint8_t kind_a = f.Block3DTable[a].Kata, kind_b = f.Block3DTable[b].Kata;
  if (kind_a == BlockKata::Line && kind_b == BlockKata::Line) {
    value_keys::prompt(f, "線と線の角処理");
    SenSen3DKadoSyori(f, radius, divisions, colour);
    return;
  }
  Senhozon3DClear(f);
  SenhozonClear(f);
  // Only plates have the faces the joint is built from.
  if (!BlockKata::IsPlate(kind_a) || !BlockKata::IsPlate(kind_b)) {
    value_keys::prompt(f, "型が多角形同士ではない");
    return;
  }
  if (!WholeCount(divisions)) {
    value_keys::prompt(f, kPlateCornerCountRefused);
    return;
  }
  const double ta = std::fabs(f.Block3DTable[a].Hankei), tb = std::fabs(f.Block3DTable[b].Hankei);
  const int na = f.Block3DTable[a].ChoutenKazu - 1, nb = f.Block3DTable[b].ChoutenKazu - 1;

  int ea = Sen2DtoBlockTenNo(f, line_a, a);
  if (ea == 0) {
    value_keys::prompt(f, "立体交点が定まりません。図形を回転さして再度クリックせよ。");
    return;
  }
  int eb = Sen2DtoBlockTenNo(f, line_b, b);
  if (eb == 0) {
    value_keys::prompt(f, "1立体交点が定まりません。図形を回転さして再度クリックせよ。");
    return;
  }
  if (SokuhenKoutenHantei(f, eb, a, b) == 0) {
    value_keys::prompt(f, "交点が無い。図形を回転さして再度クリックせよ。");
    return;
  }
  if (SokuhenKoutenHantei(f, ea, b, a) == 0) {
    value_keys::prompt(f, "2交点が無い。図形を回転さして再度クリックせよ。");
    return;
  }
  if (kind_a == BlockKata::ThickPlate) {
    ea = KinmenTenNoSentaku(f, ea, eb, a, b);
    if (ea == 0) {
      value_keys::prompt(f, "交点が無い。");
      return;
    }
    eb = KinmenTenNoSentaku(f, eb, ea, b, a);
    if (eb == 0) {
      value_keys::prompt(f, "交点が無い。");
      return;
    }
  }
  if (!corner_joint(f, a, b, ea, eb, radius, divisions, colour, ta, tb)) return;

  IdouSentak3DCancel(f);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  f.Block3DTable[a].Joutai = Block3DJoutai::Selected;
  f.Block3DTable[b].Joutai = Block3DJoutai::Selected;
  Senstock3D200(f);

  // Out of blocks part way: what was built goes again and A and B are shown again, so that the
  // next click does not settle a half joint beside the old plates.
  bool built = false;
  auto out_of_blocks = [&] {
    if (built) Senstock3D00(f);
    Senstock3D200(f);
    f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Rest;
    value_keys::prompt(f, kTooManyBlocks);
  };
  auto show_new = [&](int k) {
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Block3DTable[k].Joutai = Block3DJoutai::New;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(k));
    built = true;
  };

  int corner = kCornerPiece;
  if (radius > 0) {
    corner = new_solid(f, kCornerPiece);
    if (corner == 0) return out_of_blocks();
    Block3DRecord& bend = f.Block3DTable[corner];
    bend.Iro = colour;
    bend.SenShu = CanvasDrawStyle(f);
    show_new(corner);
  }
  // A copy of plate `from` with the corners of its picked edge from e (and those opposite)
  // taken from four vertices of block `src`.
  auto rebuilt = [&](int from, int e, int n, int src, const int(&slots)[4]) {
    const int k = new_solid(f, from);
    if (k == 0) return false;
    Block3DRecord& s = f.Block3DTable[k];
    const Block3DRecord& c = f.Block3DTable[src];
    const Ring r{n};
    put_vertex(s, e, c, slots[0]);
    put_vertex(s, Ring::opp(e), c, slots[1]);
    put_vertex(s, r.next(e), c, slots[2]);
    put_vertex(s, Ring::opp(r.next(e)), c, slots[3]);
    close_rings(s, n);
    show_new(k);
    return true;
  };
  if (!rebuilt(a, ea, na, corner, {1, 301, 1001, 1301})) return out_of_blocks();
  if (!rebuilt(b, eb, nb, kCornersOfB, {1, 2, 3, 4})) return out_of_blocks();
}

}  // namespace vn
