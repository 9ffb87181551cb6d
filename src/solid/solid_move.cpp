#include "solid/solid_move.h"

#include <cmath>

#include "kernel/plane_turn.h"
#include "platform/ui.h"
#include "select/solid_sets.h"
#include "solid/block_store.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_display.h"
#include "solid/solid_step.h"
#include "solid/transform/copy_selected.h"
#include "state/cleared_codes.h"
#include "state/form1.h"

namespace vn {

void Idou3DTenSet(Form1& f, double x, double y) {
  double* t = f.Idou3DTen;
  const double dx = t[6], dy = t[7], dz = t[8];
  f.Ryouiki3DFlag = Ryouiki3DFlag::Pending;
  // Each region shows two coordinates: the start point is the click less the displacement in
  // force, the hidden coordinate minus it, so pairs given in two regions add up.
  auto take = [&](std::uint8_t& step, double ex, double ey, double ez) {
    if (step != 0) {
      step = 2;
      t[3] = ex, t[4] = ey, t[5] = ez;
      f.Ryouiki3DFlag = Ryouiki3DFlag::Completed;
    } else {
      step = 1;
      t[0] = ex - dx, t[1] = ey - dy, t[2] = ez - dz;
    }
  };
  if (x < 0 && y > 0) {
    f.ShoumenIdouDankai = f.SokumenIdouDankai = IdouDankai::None;
    take(f.HeimenIdouDankai, -x, 0, y);
  } else if (x < 0 && y < 0) {
    f.HeimenIdouDankai = f.SokumenIdouDankai = IdouDankai::None;
    take(f.ShoumenIdouDankai, -x, -y, 0);
  } else if (x > 0 && y < 0) {
    f.ShoumenIdouDankai = f.HeimenIdouDankai = IdouDankai::None;
    take(f.SokumenIdouDankai, 0, -y, x);
  } else if (x > 0 && y > 0) {
    f.HeimenIdouDankai = f.ShoumenIdouDankai = f.SokumenIdouDankai = IdouDankai::None;
  }
  if (f.Ryouiki3DFlag == Ryouiki3DFlag::Completed)
    for (int k = 0; k < 3; ++k) t[6 + k] = t[3 + k] - t[k];
}

void Block3DIdouFukusei(Form1& f) {
  SelectedTransform how;
  how.in_place = f.Henshu3DKind == Henshu3DKind::Move;
  how.full_message = "立体図形の数が１００を越えました";
  const std::int32_t colour = f.GenzaiIro;
  if (!how.in_place) how.copy_colour = &colour;
  const double dx = f.Idou3DTen[6], dy = f.Idou3DTen[7], dz = f.Idou3DTen[8];
  TransformSelectedSolids(f, how, [&](Vec3 p) { return Vec3{p.x + dx, p.y + dy, p.z + dz}; });
}

void Block3DZenPrint(Form1& f) {
  if (f.RittaiMode == RittaiMode::Off) return;
  for (int i = 0; i <= kLastUserBlock; ++i) {
    const Block3DRecord& b = f.Block3DTable[i];
    std::int32_t colour = 0;
    if (b.Joutai == Block3DJoutai::Shown) {
      std::int16_t hidden = 0;
      Iro3DHihyoujiHantei(f, b.Iro, hidden);
      if (hidden != 0) continue;
      colour = b.Iro;
    } else if (b.Joutai == Block3DJoutai::Selected &&
               f.Sentak3DHyoujiJoutai != HyoujiJoutai3D::Blanked) {
      colour = 5605631;  // the selected solids in orange
    } else if (b.Joutai == Block3DJoutai::New &&
               f.Shinki3DHyoujiJoutai != HyoujiJoutai3D::Blanked &&
               f.Kesu3DFlag != Kesu3DFlag::MarksErasing) {
      colour = b.Iro;
    } else {
      continue;
    }
    f.GenzaiSenshu = b.SenShu;
    f.PenIro = colour;
    Block3DIroPrint(f, i, colour);
  }
  KariTen3DPrint(f);
}

void Block3DShinkiPrint(Form1& f) {
  for (int i = 1; i <= kLastUserBlock; ++i) {
    Block3DRecord& b = f.Block3DTable[i];
    if (b.Joutai != Block3DJoutai::New) continue;
    b.Joutai = Block3DJoutai::Shown;
    f.GenzaiSenshu = b.SenShu;
    f.PenIro = b.Iro;
    BLOCK0DRAW(f, static_cast<std::uint8_t>(i));
  }
}

void Block3DMinMax(Form1& f, int n, double& z_max, double& z_min) {
  const Block3DRecord& b = f.Block3DTable[n];
  for (int j = 1; j <= b.ChoutenKazu; ++j) {
    const Block3DPoint& p = b.Chouten[j];
    if (p.X > f.HaniXmax) f.HaniXmax = p.X;
    if (p.Y > f.HaniYmax) f.HaniYmax = p.Y;
    if (p.Z > z_max) z_max = p.Z;
    if (p.X < f.HaniXmin) f.HaniXmin = p.X;
    if (p.Y < f.HaniYmin) f.HaniYmin = p.Y;
    if (static_cast<float>(z_min) > p.Z) z_min = p.Z;
  }
}

namespace {

Vec3 vertex(const Form1& f, int n, int j) { return slot_point(f.Block3DTable[n].Chouten[j]); }
// The turn by -a of (p, q): first and second result.
void turn(double a, double p, double q, double& first, double& second) {
  const PlaneTurn t = turn_by_minus(p, q, a);
  first = t.u;
  second = t.v;
}
double round4(double d) { return std::floor(d * 10000 + 0.5) / 10000; }
double rounded_distance(Vec3 a, Vec3 b) { return round4(distance(a, b)); }

}  // namespace

namespace {

// Vertex j of block n turned by a about (c1, c2) in the plane of two of its coordinates, u and w,
// into the two results of that plane.
void turn_vertex(Form1& f, double a, int n, int j, double Vec3::*u, double Vec3::*w, double c1,
                 double c2, double& first, double& second) {
  const Vec3 v = vertex(f, n, j);
  turn(a, v.*u - c1, v.*w - c2, first, second);
}

}  // namespace

void Ten3DKaitenXY(Form1& f, double a, int n, int j, double c1, double c2) {
  turn_vertex(f, a, n, j, &Vec3::x, &Vec3::y, c1, c2, f.Kaiten3DX, f.Kaiten3DY);
}
void Ten3DKaitenXZ(Form1& f, double a, int n, int j, double c1, double c2) {
  turn_vertex(f, a, n, j, &Vec3::x, &Vec3::z, c1, c2, f.Kaiten3DX, f.Kaiten3DZ);
}
void Ten3DKaitenYZ(Form1& f, double a, int n, int j, double c1, double c2) {
  turn_vertex(f, a, n, j, &Vec3::y, &Vec3::z, c1, c2, f.Kaiten3DY, f.Kaiten3DZ);
}
void Ten3DKaitenZY(Form1& f, double a, int n, int j, double c1, double c2) {
  turn_vertex(f, a, n, j, &Vec3::z, &Vec3::y, c1, c2, f.Kaiten3DZ, f.Kaiten3DY);
}

double Sen3DNagasa(const Form1& f, int n) {
  return rounded_distance(vertex(f, n, 1), vertex(f, n, kLineEndSlot));
}
double Hen3DNagasa(const Form1& f, int n, int j) {
  return rounded_distance(vertex(f, n, j), vertex(f, n, j + 1));
}
std::int16_t Sen3DNanameHantei(const Form1& f, int n) {
  const Vec3 a = vertex(f, n, 1), b = vertex(f, n, kLineEndSlot);
  const bool flat =
      std::fabs(b.x - a.x) < 0.1 && std::fabs(b.y - a.y) < 0.1 && std::fabs(b.z - a.z) < 0.1;
  return flat ? 0 : -1;
}

}  // namespace vn
