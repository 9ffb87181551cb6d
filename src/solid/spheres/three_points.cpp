// The sphere of a typed radius through three points picked on solids: a whole sphere, the cap
// the points' plane cuts off, or the piece bounded by the three great-circle arcs between them.
// A radius and three points fix two centres, one on either side of the points' plane; when more
// than one answer exists they are offered as candidate blocks from 110, the first in red, and
// [Shift] steps through them. The sphere of revolution is rebuilt the same way from three of its
// vertices.
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "model/new_solid.h"
#include "model/geometry.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "solid/build/sphere_mesh.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_shape_edits.h"
#include "solid/spheres/spheres.h"
#include "solid/view_regions.h"
#include "state/form1.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr const char* kTwoSpheres = "球は二つ有る[Shift]キーでどちらか選べ";

void set_sphere_fields(Block3DRecord& b, const Form1& f, float r, std::int16_t count,
                       std::int16_t cut) {
  ShowAsNewSolid(f, b, BlockKata::Sphere, count);
  b.Hankei = r;
  b.AnaFlag = cut;
}

// The mesh of block 0 mirrored in the plane z = z0 (the centre's vertex and axis ends stay).
void mirror_mesh(Block3DRecord& b, double z0) {
  for (int k = kRingsFirstSlot; k <= kSphereMeshLastSlot; ++k)
    b.Chouten[k].Z = static_cast<float>(2 * z0 - b.Chouten[k].Z);
}

// The three-arc piece on the other side of the arcs: the mesh runs from the pole below the
// centre to the same three arcs. It is the piece meshed from the upper pole through the points
// mirrored in the plane through the centre (z = z0), mirrored back: its corners are the points
// themselves, where a mirror of the upper piece alone would put them at their mirror images.
void three_arcs_from_lower_pole(Form1& f, Block3DRecord& work, double z0) {
  Vec3 kept[3];
  for (int j = 0; j < 3; ++j) {
    kept[j] = Pick3DTenAt(f, j + 1);
    SetPick3DTen(f, j + 1, {kept[j].x, kept[j].y, 2 * z0 - kept[j].z});
  }
  Kyuu3DSanEnkoSet(f);
  for (int j = 0; j < 3; ++j) SetPick3DTen(f, j + 1, kept[j]);
  mirror_mesh(work, z0);
}

void whole_spheres(Form1& f, const PointFrame& t, float r, double m, double c, double h) {
  const Vec3 centre[2] = {t.out({m, c, h}), t.out({m, c, -h})};
  SetPick3DTen(f, 1, centre[0]);
  SetPick3DTen(f, 2, centre[1]);
  Block3DRecord& work = f.Block3DTable[0];
  if (h == 0) {
    f.PatQKouhoKazu = 1;
    KyuuSakusei(f, centre[0].x, centre[0].y, centre[0].z, r);
    set_sphere_fields(work, f, r, 1900, 0);
    f.PenIro = f.GenzaiIro;
    // The one answer waits in block 0 and, as the only candidate, in block 110: the command
    // takes the single candidate into block 0 and draws it there once.
    f.PatQKouhoNo = 0;
    f.Block3DTable[kFirstCandidateBlock] = work;
    return;
  }
  f.PatQKouhoKazu = 2;
  for (int n = 0; n < 2; ++n) {
    KyuuSakusei(f, centre[n].x, centre[n].y, centre[n].z, r);
    Block3DRecord& b = f.Block3DTable[kFirstCandidateBlock + n];
    b = work;
    set_sphere_fields(b, f, r, 1900, 0);
  }
}

void cut_spheres(Form1& f, const PointFrame& t, float r, std::uint8_t kind, double m, double c,
                 double h) {
  if (kind == Kyuu3DTenShurui::ThreeArcs)
    for (int k = 1; k <= 3; ++k) SetPick3DTen(f, k, Pick3DTenAt(f, k + 4));
  f.PatQKouhoKazu = h == 0 ? 2 : 4;
  const double w = ArcCos(-h / r);
  struct Candidate {
    double opening, centre_z;
    bool mirror;
  };
  const Candidate candidates[4] = {
      {w, h, false}, {kPi - w, h, true}, {w, -h, true}, {kPi - w, -h, false}};
  Block3DRecord& work = f.Block3DTable[0];
  for (int n = 0; n < 4; ++n) {
    const Candidate& k = candidates[n];
    CutKyuuSakusei(f, k.opening, m, c, k.centre_z, r);
    if (kind == Kyuu3DTenShurui::ThreeArcs && k.mirror) three_arcs_from_lower_pole(f, work, k.centre_z);
    else if (kind == Kyuu3DTenShurui::ThreeArcs) Kyuu3DSanEnkoSet(f);
    else if (k.mirror) mirror_mesh(work, k.centre_z);
    Block3DRecord& b = f.Block3DTable[kFirstCandidateBlock + n];
    b = work;
    layout_out_of_frame(b, t);
    set_sphere_fields(b, f, r, 1809, -1);
  }
}

}  // namespace

void Kyuu3DTenSakusei(Form1& f, float radius, std::uint8_t kind) {
  const Vec3 p1 = Pick3DTenAt(f, 1), p2 = Pick3DTenAt(f, 2), p3 = Pick3DTenAt(f, 3);
  if (p3.x == 0 || radius < 0) return;
  const PointFrame t = frame_of(p1, p2, p3);
  const Vec3 q[3] = {t.into(p1), t.into(p2), t.into(p3)};
  for (int k = 0; k < 3; ++k) SetPick3DTen(f, k + 5, q[k]);

  const double m = q[1].x / 2, a = q[2].x / 2, b = q[2].y / 2;
  // Three points on one line have no circumcentre.
  if (b == 0) RaiseError(kErrDivisionByZero);
  const double c = (a * a + b * b - a * m) / b;
  const float rho = static_cast<float>(std::sqrt(m * m + c * c));
  if (radius < rho) {
    value_keys::prompt(f, "半径が小さい");
    return;
  }
  const double h = std::sqrt(static_cast<double>(radius) * radius - static_cast<double>(rho) * rho);

  if (kind == Kyuu3DTenShurui::Whole) whole_spheres(f, t, radius, m, c, h);
  else if (kind == Kyuu3DTenShurui::Cap || kind == Kyuu3DTenShurui::ThreeArcs) cut_spheres(f, t, radius, kind, m, c, h);
  else return;

  if (f.PatQKouhoKazu > 1) {
    f.PatQKouhoNo = 0;
    PatQKaku(f, 0);
    value_keys::prompt(f, kTwoSpheres);
  }
}

void Kyuu3DSanEnkoSet(Form1& f) {
  Block3DRecord& work = f.Block3DTable[0];
  const double r = work.Hankei;
  const Vec3 centre = slot_point(work.Chouten[1]);
  SetPick3DTen(f, 0, centre);
  SetPick3DTen(f, 4, Pick3DTenAt(f, 1));
  // The boundary: the arc from point j to point j + 1 in 20 steps, in the plane through the
  // centre and both points.
  for (int j = 1; j <= 3; ++j) {
    const Vec3 from = Pick3DTenAt(f, j), to = Pick3DTenAt(f, j + 1);
    const double a = Atn2(to.y - from.y, to.x - from.x);
    Vec3 local[5];
    for (int i = 0; i <= 4; ++i) local[i] = turn_into_frame(Pick3DTenAt(f, i) - centre, a, 0, 0);
    const double e = Atn2(local[j].z, local[j].y);
    for (Vec3& p : local) p = turn_into_frame(p, 0, 0, e);
    for (int i = 0; i <= 4; ++i) SetPick3DTen(f, 10 + i, local[i]);
    const double alpha = Atn2(local[j].y, local[j].x);
    const float beta = static_cast<float>(Atn2(local[j].x, local[j].y) / 10);
    for (int i = 0; i <= 20; ++i) {
      const double g = alpha + i * static_cast<double>(beta);
      const Vec3 p = turn_out_of_frame({r * std::cos(g), r * std::sin(g), 0}, a, 0, e);
      SetPick3DTen(f, 20 * j + i, centre + p);
    }
  }
  // Column k: the meridian from the pole above the centre to boundary point k.
  for (int k = 0; k <= 60; ++k) {
    const Vec3 d = Pick3DTenAt(f, 20 + k) - centre;
    SetPick3DTen(f, 20 + k, d);
    const double lambda = Atn2(d.y, d.x);
    const double horizontal = d.x * std::cos(lambda) + d.y * std::sin(lambda);
    const double elevation = Atn2(d.z, horizontal);
    const double step = (kPi / 2 - elevation) / 30;
    for (int q = 0; q <= 30; ++q) {
      const double s = std::sin(q * step);
      set_slot(work.Chouten[sphere_slot(q, k)],
               centre + Vec3{r * s * std::cos(lambda), r * s * std::sin(lambda),
                             r * std::cos(q * step)});
    }
  }
}

void KaitentaiKyuuHenkan(Form1& f) {
  const Block3DRecord& b = f.Block3DTable[f.Senhozon3D[0]];
  if (b.Kata != BlockKata::Sphere) {
    value_keys::prompt(f, "回転体の球を選べ");
    return;
  }
  const float r = static_cast<float>(b.Hankei);
  if (!(r > 0)) {
    value_keys::prompt(f, "半径のある球を選べ");
    return;
  }
  value_keys::prompt(f, "半径R=" + FormatSingle(r));
  const Vec3 first = slot_point(b.Chouten[10]), last = slot_point(b.Chouten[70]);
  // A profile that starts on the axis has a single point as its first ring: the points are
  // then taken from the pole and the last ring.
  const bool pole = first == last;
  SetPick3DTen(f, 1, slot_point(b.Chouten[pole ? 10 : 1840]));
  SetPick3DTen(f, 2, slot_point(b.Chouten[pole ? 1840 : 10]));
  SetPick3DTen(f, 3, slot_point(b.Chouten[pole ? 1900 : 70]));
  Kyuu3DTenSakusei(f, r, 3);
}

}  // namespace vn
