// The sphere development: the set-up turns a copy of the sphere so that its pole lies on +x and
// measures each rim point; the print joins the rim points round a centre beside the solid.
#include "solid/unfold/sphere_unfold.h"

#include <cmath>
#include <memory>

#include "base/color.h"
#include "model/geometry.h"
#include "select/group_stores.h"
#include "select/groups.h"
#include "solid/solid_unfolding.h"
#include "solid/unfold/unfold_motions.h"
#include "solid/unfold/unfold_support.h"
#include "state/form1.h"
#include "solid/window_scratch.h"

namespace vn {

namespace {

constexpr int kTurned = 210, kKept = 211;
constexpr int kCentre = 1, kPole = 10, kRim = 1840;
constexpr int kLastSlot = 2010;
// The figure stands this far right of the solid.
constexpr double kMargin = 50;

}  // namespace

// One pair of tables per main window, like the module tables they are.
SphereUnfoldTables& KyuuTenkaiOf(Form1& f) { return WindowScratch<SphereUnfoldTables>(f); }

void Kyuu3DTenkaiSet(Form1& f, int n) {
  f.Block3DTable[kTurned] = f.Block3DTable[n];
  const double r = f.Block3DTable[kTurned].Hankei;
  const Moved all = {{kTurned, kLastSlot}};
  auto at = [&](int s) { return slot_point(f, kTurned, s); };

  const Vec3 c = at(kCentre), p = at(kPole);
  z_turn(f, all, c, Atn2(p.y - c.y, p.x - c.x));
  y_turn(f, all, Atn2(at(kPole).z, at(kPole).x));
  x_turn(f, all, Atn2(at(kRim).z, at(kRim).y));
  // The mean directions of opposite rim points bring the rim's own axis onto +x, also when the
  // pole slot lies slightly off it.
  const double g2 = (Atn2(at(kRim).y, at(kRim).x) + Atn2(at(kRim + 30).y, at(kRim + 30).x)) / 2;
  z_turn(f, all, {0, 0, 0}, g2);
  const double b2 = (Atn2(at(kRim + 15).z, at(kRim + 15).x) +
                     Atn2(at(kRim + 45).z, at(kRim + 45).x)) / 2;
  y_turn(f, all, b2);
  x_turn(f, all, Atn2(at(kRim).z, at(kRim).y));
  f.Block3DTable[kKept] = f.Block3DTable[kTurned];

  SphereUnfoldTables& t = KyuuTenkaiOf(f);
  for (int j = 0; j < kSphereRimPoints; ++j) {
    const Vec3 q = slot_point(f, kKept, kRim + j);
    t.KyuuTenkaiKakudo[j] = Atn2(q.y, q.z);
    // The chord of the ideal sphere at the rim's angle from the pole: it keeps the cap's area
    // for every cap, those reaching past the hemisphere up to the far pole included.
    const double theta = Atn2(std::sqrt(q.y * q.y + q.z * q.z), q.x);
    t.KyuuTenkaiGenchou[j] = r * std::sqrt(std::fmax(0.0, 2 * (1 - std::cos(theta))));
  }
}

void Kyuu3DTenkaiPrint(Form1& f) {
  const int n = f.Senhozon3D[0];
  Kyuu3DTenkaiSet(f, n);
  Block3DWaku(f, n);
  const double cx = f.HaniXmax + kMargin, cy = f.HaniXmin + kMargin;
  const SphereUnfoldTables& t = KyuuTenkaiOf(f);
  auto px = [&](int k) { return cx + t.KyuuTenkaiGenchou[k] * std::cos(t.KyuuTenkaiKakudo[k]); };
  auto py = [&](int k) { return cy + t.KyuuTenkaiGenchou[k] * std::sin(t.KyuuTenkaiKakudo[k]); };

  Groopkk2000PastPending(f);
  const std::uint8_t line_type = f.Block3DTable[n].SenShu;
  f.PenIro = kYellow;
  for (int k = 0; k + 1 < kSphereRimPoints; ++k)
    GroopSenStock(f, px(k), py(k), px(k + 1), py(k + 1), f.PenIro, line_type, 0, f.Groopkk);
  f.PenIro = kMagenta;
  for (int k : {0, 15, 30, 45})
    GroopSenStock(f, px(k), py(k), cx, cy, f.PenIro, line_type, 0, f.Groopkk);
}

void Kyuu3DTenkai(Form1& f) { Kyuu3DTenkaiPrint(f); }

}  // namespace vn
