// The turn and the move of the working contour. Every search step turns the base copy afresh
// (so turning errors never accumulate) and then only moves the result.
#include <cmath>
#include <string>

#include "base/angle_orders.h"
#include "base/numeric.h"
#include "nest/nesting.h"
#include "platform/error_trap.h"
#include "state/form1.h"

namespace vn {

namespace {

ErrorBoxFormatter trapped_in(const char* name) {
  return [name](const RuntimeError& e) {
    return std::string(name) + " エラーNo" + std::to_string(e.number) + " :   " + e.description;
  };
}

}  // namespace

void ImtoKaiten(Form1& f, double angle) {
  RunUnderErrorTrap(f.ui, trapped_in("ImtoKaiten"), [&] {
    const double th = RadiansDividedFirst(angle);
    const double c = std::cos(th), s = std::sin(th);
    const double cx = f.NestCx, cy = f.NestCy;
    for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
      const GaikeiRecord& m = f.ImtoMoto[i];
      const double x = m.X, y = m.Y;
      GaikeiRecord& t = f.ImtoTen[i];
      t.X = cx + ((x - cx) * c - s * (y - cy));
      t.Y = ((x - cx) * s + c * (y - cy)) + cy;
    }
    ImtoMinMax(f);
    f.NestIchiX = f.NestCx;
    f.NestIchiY = f.NestCy;
    f.NestHaniX[0] = ToInt32(f.HaniXmin - f.NestCx);
    f.NestHaniX[1] = ToInt32(f.HaniXmax - f.NestCx);
    f.NestHaniY[0] = ToInt32(f.HaniYmax - f.NestCy);
    f.NestHaniY[1] = ToInt32(f.HaniYmin - f.NestCy);
    f.NestKakudo = ToInt32(angle);
  });
}

void ImtoIdou(Form1& f, float dx, float dy) {
  RunUnderErrorTrap(f.ui, trapped_in("ImtoIdou"), [&] {
    const double ddx = dx, ddy = dy;
    for (std::int32_t i = 0; i <= f.ImtoKazu; ++i) {
      GaikeiRecord& t = f.ImtoTen[i];
      t.X += ddx;
      t.Y += ddy;
    }
    f.NestIchiX = ToInt32(f.NestIchiX + ddx);
    f.NestIchiY = ToInt32(f.NestIchiY + ddy);
  });
}

}  // namespace vn
