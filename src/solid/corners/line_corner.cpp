// The corner of two 3D line blocks: both lines are laid into a plane frame, the corner is found
// there, and the new pieces are built in the frame of the corner and turned back into place.
#include <cmath>
#include <cstdint>
#include <vector>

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
#include "solid/kernel/solid_kernel.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/temp_points.h"
#include "solid/view_regions.h"
#include "state/form1.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr const char* kNoCrossing = "交点が存在しないPeke3d";
constexpr const char* kOutOfBlocks = "ブロック数が100を超えました｡";
constexpr double kOffPlane = 0.00001;

constexpr int kRingCount = 20;
constexpr int kElbowVertices = 1949;
constexpr int kTangentA = 1999, kTangentB = 2000;

// The pick (px, py) as a 3D point by the view region it lies in, the coordinate the region
// drops taken from the middle of the picked line; a pick in no region leaves `point` as it was.
void pick_to_space(double px, double py, Vec3 e1, Vec3 e2, Vec3& point) {
  if (px > 0 && py < 0) point = {(e1.x + e2.x) / 2, -py, px};
  else if (px < 0 && py < 0) point = {-px, -py, (e1.z + e2.z) / 2};
  else if (px < 0 && py > 0) point = {-px, (e1.y + e2.y) / 2, py};
}

// Free blocks for every piece, each kept from the next request until all have asked; empty
// when the blocks ran out.
std::vector<int> take_blocks(Form1& f, int pieces) {
  std::vector<int> got;
  bool all = true;
  for (int k = 0; k < pieces; ++k) {
    const int n = Block3DAkiBangou(f);
    if (n == 0 || n > 100) {
      all = false;
      continue;
    }
    f.Block3DTable[n].Joutai = Block3DJoutai::Shown;
    got.push_back(n);
  }
  for (int n : got) f.Block3DTable[n].Joutai = Block3DJoutai::Free;
  if (!all) got.clear();
  return got;
}

// The corner frame of the work blocks: origin at line A's far end, A along +x, B in z = 0.
struct CornerFrame {
  double e = 0, g = 0, z0 = 0;  // origin
  double f = 0, l = 0, t = 0;   // turns about z, y and x
};

// Turns the four ends of the work blocks into the corner frame, storing single precision after
// each turn as the work blocks hold it.
CornerFrame to_corner_frame(Form1& f) {
  Block3DRecord& a = f.Block3DTable[kCornerLineA];
  Block3DRecord& b = f.Block3DTable[kCornerLineB];
  Block3DPoint* ends[4] = {&a.Chouten[1], &a.Chouten[kLineEndSlot], &b.Chouten[1],
                           &b.Chouten[kLineEndSlot]};
  CornerFrame fr;
  fr.e = a.Chouten[1].X;
  fr.g = a.Chouten[1].Y;
  fr.z0 = a.Chouten[1].Z;
  fr.f =
      Atn2(a.Chouten[kLineEndSlot].Y - a.Chouten[1].Y, a.Chouten[kLineEndSlot].X - a.Chouten[1].X);
  for (Block3DPoint* p : ends) {
    double x = p->X - fr.e, y = p->Y - fr.g;
    TurnInPlace(x, y, fr.f);
    p->X = static_cast<float>(x);
    p->Y = static_cast<float>(y);
    p->Z = static_cast<float>(p->Z - fr.z0);
  }
  fr.l = Atn2(a.Chouten[kLineEndSlot].Z, a.Chouten[kLineEndSlot].X);
  for (Block3DPoint* p : ends) {
    double x = p->X, z = p->Z;
    TurnInPlace(x, z, fr.l);
    p->X = static_cast<float>(x);
    p->Z = static_cast<float>(z);
  }
  fr.t =
      Atn2(b.Chouten[kLineEndSlot].Z - b.Chouten[1].Z, b.Chouten[kLineEndSlot].Y - b.Chouten[1].Y);
  for (Block3DPoint* p : ends) {
    double y = p->Y, z = p->Z;
    TurnInPlace(y, z, fr.t);
    p->Y = static_cast<float>(y);
    p->Z = static_cast<float>(z);
  }
  return fr;
}

Vec3 from_corner_frame(const CornerFrame& fr, Vec3 p) {
  TurnInPlace(p.y, p.z, -fr.t);
  TurnInPlace(p.x, p.z, -fr.l);
  return {std::cos(fr.f) * p.x - std::sin(fr.f) * p.y + fr.e,
          std::sin(fr.f) * p.x + std::cos(fr.f) * p.y + fr.g, p.z + fr.z0};
}

// The elbow of bend radius r and pipe radius rp filling the bend h of the corner frame, from
// the tangent point (xc - e, 0) on line A to `tangent_b` on line B, turned into place.
void build_elbow(Form1& f, int n, const CornerFrame& fr, double r, double rp, double h, double xc,
                 double e, Vec3 tangent_b, double y12, std::int32_t colour) {
  Block3DRecord& b = f.Block3DTable[n];
  const double side = Sign(y12);
  set_slot(b.Chouten[1], {xc - e, side * r, 0});
  set_slot(b.Chouten[kTangentA], {xc - e, 0, 0});
  set_slot(b.Chouten[kTangentB], tangent_b);
  b.Hankei = r;
  if (rp <= 0) rp = r / 10;
  for (int i = 0; i < kRingCount; ++i) {
    const double th = h * i / (kRingCount - 1);
    for (int p = 0; p < kElbowRingPoints; ++p) {
      const double phi = kTwoPi * p / (kElbowRingPoints - 1);
      const double arm = r - rp * std::cos(phi);
      set_slot(b.Chouten[kRingsFirstSlot + kElbowRingPoints * i + p],
               {arm * std::sin(th) + xc - e, side * (r - arm * std::cos(th)), rp * std::sin(phi)});
    }
  }
  Ten3DKaitenIdou(f, n, fr.f, fr.l, fr.t, fr.e, fr.g, fr.z0, 1, 2009);
  b.Iro = colour;
  b.SenShu = CanvasDrawStyle(f);
  b.Kata = BlockKata::Elbow;
  b.ChoutenKazu = kElbowVertices;
  b.Joutai = Block3DJoutai::New;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  b.AnaFlag = BlockFlag::No;
  set_slot(b.Chouten[kElbowSizesSlot], {r, 2 * rp, Degrees(h)});
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
}

}  // namespace

void SenSen3DKadoSyori(Form1& f, double r, double s, std::int32_t colour) {
  const double rp = BoxNumber(f.Textr);
  // A count of 1 has no mitre joint to divide the bend by, and a part of a piece none at all.
  if (!WholeCount(s) || s == 1 || s > kMostCornerPieces) {
    value_keys::prompt(f, kLineCornerCountRefused);
    return;
  }
  const int pieces_wanted = static_cast<int>(s);

  const int na = f.Senhozon3D[0], nb = f.Senhozon3D[1];
  const Block3DRecord& la = f.Block3DTable[na];
  const Block3DRecord& lb = f.Block3DTable[nb];
  Vec3 p[7];
  p[1] = slot_point(la.Chouten[1]);
  p[2] = slot_point(la.Chouten[kLineEndSlot]);
  p[3] = slot_point(lb.Chouten[1]);
  p[4] = slot_point(lb.Chouten[kLineEndSlot]);
  p[5] = Pick3DTenAt(f, 5);
  p[6] = Pick3DTenAt(f, 6);
  const Vec3 pick_a = Pick3DTenAt(f, 20), pick_b = Pick3DTenAt(f, 21);
  pick_to_space(pick_a.x, pick_a.y, p[1], p[2], p[5]);
  pick_to_space(pick_b.x, pick_b.y, p[3], p[4], p[6]);
  SetPick3DTen(f, 5, p[5]);
  SetPick3DTen(f, 6, p[6]);

  // Line A onto +x: about z, then about y.
  const Vec3 origin = p[1];
  const double fa = Atn2(p[2].y - p[1].y, p[2].x - p[1].x);
  for (int k = 1; k <= 6; ++k) {
    p[k] = p[k] - origin;
    TurnInPlace(p[k].x, p[k].y, fa);
  }
  const double la_turn = Atn2(p[2].z, p[2].x);
  for (int k = 1; k <= 6; ++k) TurnInPlace(p[k].x, p[k].z, la_turn);

  // Line B into z = 0 about x: by its first end, unless that lifts B's pick off the plane.
  double ta = Atn2(p[3].z, p[3].y);
  Vec3 trial[7];
  for (int k = 1; k <= 6; ++k) {
    trial[k] = p[k];
    TurnInPlace(trial[k].y, trial[k].z, ta);
    SetPick3DTen(f, 10 + k, trial[k]);
  }
  if (trial[6].z > kOffPlane) {
    ta = Atn2(p[4].z, p[4].y);
    for (int k = 1; k <= 6; ++k) TurnInPlace(p[k].y, p[k].z, ta);
  } else {
    for (int k = 1; k <= 6; ++k) p[k] = trial[k];
  }
  for (int k = 1; k <= 6; ++k) SetPick3DTen(f, k, p[k]);

  for (int k = 1; k <= 4; ++k) {
    if (std::fabs(p[k].z) > kOffPlane) {
      value_keys::prompt(f, kNoCrossing);
      Pick3DTenClear(f);
      return;
    }
  }
  PlaneCornerEnds ends;
  if (!PlaneCornerFind(
          {{p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}, {p[4].x, p[4].y}, p[5].x, p[6].y},
          ends)) {
    value_keys::prompt(f, kParallelLines);
    Pick3DTenClear(f);
    return;
  }
  // The ends that remain and the corner, back in space.
  auto to_space = [&](Vec2 q) {
    return turn_out_of_frame({q.x, q.y, 0}, fa, la_turn, ta) + origin;
  };
  const Vec3 far_a = to_space(ends.far_a), corner = to_space(ends.corner),
             far_b = to_space(ends.far_b);
  SetPick3DTen(f, 10, far_a);
  SetPick3DTen(f, 11, corner);
  SetPick3DTen(f, 12, far_b);

  Senhozon3DClear(f);
  SenhozonClear(f);

  Block3DRecord& wa = f.Block3DTable[kCornerLineA];
  Block3DRecord& wb = f.Block3DTable[kCornerLineB];
  set_slot(wa.Chouten[1], far_a);
  set_slot(wa.Chouten[kLineEndSlot], corner);
  set_slot(wb.Chouten[1], corner);
  set_slot(wb.Chouten[kLineEndSlot], far_b);
  const CornerFrame fr = to_corner_frame(f);

  if (std::fabs(wb.Chouten[1].Z) > 0.0001f || std::fabs(wb.Chouten[kLineEndSlot].Z) > 0.0001f)
    return;
  const double h = Atn2(static_cast<double>(wb.Chouten[kLineEndSlot].Y) - wb.Chouten[1].Y,
                        static_cast<double>(wb.Chouten[kLineEndSlot].X) - wb.Chouten[1].X);
  if (BendIsStraight(h)) {
    value_keys::prompt(f, kStraightLines);
    return;
  }
  value_keys::prompt(f, BendAngleText(h));
  const double x12 = wb.Chouten[kLineEndSlot].X, y12 = wb.Chouten[kLineEndSlot].Y;

  auto refuse = [&](const char* text) {
    value_keys::prompt(f, text);
    Pick3DTenClear(f);
  };

  // The pieces in the corner frame, and the blocks they go into.
  std::vector<std::pair<Vec3, Vec3>> pieces;
  std::vector<int> blocks;
  if (r == 0) {
    blocks = take_blocks(f, 2);
    if (blocks.empty()) return refuse(kOutOfBlocks);
    for (int k = 0; k < 2; ++k) {
      const Block3DRecord& w = f.Block3DTable[kCornerLineA + k];
      f.Block3DTable[blocks[k]] = w;
      pieces.push_back({slot_point(w.Chouten[1]), slot_point(w.Chouten[kLineEndSlot])});
    }
  } else if (pieces_wanted == 0) {
    const double xc = wb.Chouten[1].X - wb.Chouten[1].Y / std::tan(h);
    blocks = take_blocks(f, 3);
    if (blocks.empty()) return refuse(kOutOfBlocks);
    const double e = r * std::tan(h / 2);
    const Vec3 tangent_b{xc + e * std::cos(h), e * std::sin(h), 0};
    pieces.push_back({{0, 0, 0}, {xc - e, 0, 0}});
    pieces.push_back({tangent_b, {x12, y12, 0}});
    if (std::hypot(x12 - xc, y12) < e || xc - e < 0) {
      for (int n : blocks) f.Block3DTable[n].Joutai = Block3DJoutai::Free;
      return refuse(kRadiusTooLarge);
    }
    build_elbow(f, blocks[2], fr, r, rp, h, xc, e, tangent_b, y12, colour);
    blocks.pop_back();
  } else {
    std::vector<Vec2> q;
    const double xc = wa.Chouten[kLineEndSlot].X;
    if (!LobsterPolyline(xc, r, h, pieces_wanted, 0, {x12, y12}, q)) return refuse(kRadiusTooLarge);
    blocks = take_blocks(f, pieces_wanted);
    if (blocks.empty()) return refuse(kOutOfBlocks);
    for (int k = 1; k <= pieces_wanted; ++k)
      pieces.push_back({{q[k - 1].x, q[k - 1].y, 0}, {q[k].x, q[k].y, 0}});
  }

  for (std::size_t k = 0; k < pieces.size(); ++k) {
    Block3DRecord& b = f.Block3DTable[blocks[k]];
    set_slot(b.Chouten[1], from_corner_frame(fr, pieces[k].first));
    set_slot(b.Chouten[kLineEndSlot], from_corner_frame(fr, pieces[k].second));
  }

  IdouSentak3DCancel(f);
  f.Sentak3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  f.Block3DTable[na].Joutai = Block3DJoutai::Selected;
  f.Block3DTable[nb].Joutai = Block3DJoutai::Selected;
  Senstock3D200(f);
  for (int n : blocks) {
    Block3DRecord& b = f.Block3DTable[n];
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    b.Kata = BlockKata::Line;
    b.Joutai = Block3DJoutai::New;
    b.Iro = colour;
    b.SenShu = 0;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
    b.ChoutenKazu = 1;
  }
  Pick3DTenClear(f);
}

}  // namespace vn
