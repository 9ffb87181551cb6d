#include "solid/build/sphere_mesh.h"

#include <cmath>

#include "base/numeric.h"

#include "interaction/value_focus.h"
#include "model/new_solid.h"
#include "platform/surface.h"
#include "solid/kernel/vertex_point.h"
#include "solid/solid_display.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr double kStep = kPi / 30;  // six degrees
constexpr int kRings = 30;
constexpr int kColumns = 60;

// The point of the whole sphere about y at ring i, column j.
void about_y(Block3DPoint& p, int i, int j, double cx, double cy, double cz, double r) {
  const double rho = r * std::sin(i * kStep), h = r * std::cos(i * kStep);
  set_slot(p, {cx + rho * std::cos(j * kStep), cy + h, cz + rho * std::sin(j * kStep)});
}

void centre_and_axes(Block3DRecord& b, double cx, double cy, double cz, double r) {
  set_slot(b.Chouten[1], {cx, cy, cz});
  b.Hankei = r;
  about_y(b.Chouten[1910], 0, 0, cx, cy, cz, r);
  about_y(b.Chouten[1911], 30, 0, cx, cy, cz, r);
  about_y(b.Chouten[1912], 15, 0, cx, cy, cz, r);
  about_y(b.Chouten[1913], 15, 30, cx, cy, cz, r);
  about_y(b.Chouten[1914], 15, 15, cx, cy, cz, r);
  about_y(b.Chouten[1915], 15, 45, cx, cy, cz, r);
}

}  // namespace

void KyuuSakusei(Form1& f, double cx, double cy, double cz, double r) {
  Block3DRecord& b = f.Block3DTable[0];
  for (int i = 0; i <= kRings; ++i)
    for (int j = 0; j <= kColumns; ++j) about_y(b.Chouten[sphere_slot(i, j)], i, j, cx, cy, cz, r);
  centre_and_axes(b, cx, cy, cz, r);
}

void CutKyuuSakusei(Form1& f, double a, double cx, double cy, double cz, double r) {
  Block3DRecord& b = f.Block3DTable[0];
  const double ring_step = a / kRings;
  for (int i = 0; i <= kRings; ++i) {
    const double rho = r * std::sin(i * ring_step), h = r * std::cos(i * ring_step);
    for (int j = 0; j <= kColumns; ++j)
      set_slot(b.Chouten[sphere_slot(i, j)],
               {cx + rho * std::cos(j * kStep), cy + rho * std::sin(j * kStep), cz + h});
  }
  centre_and_axes(b, cx, cy, cz, r);
}

void sphere_solid_from_boxes(Form1& f, double r) {
  KyuuSakusei(f, std::fabs(BoxNumber(f.Texty)), std::fabs(BoxNumber(f.Textr)),
              std::fabs(BoxNumber(f.Textx2)), r);
  Block3DRecord& b = f.Block3DTable[0];
  ShowAsNewSolid(f, b, BlockKata::Sphere, 1900);
  b.AnaFlag = BlockFlag::No;
  f.PenIro = f.GenzaiIro;
  BLOCK0DRAW(f, 0);
  TextxSet(f);
}

}  // namespace vn
