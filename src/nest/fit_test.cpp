// The exact test of a contour at a candidate position: against the outline of the sheet frame,
// the outlines of the figures already on the sheet and the boxes of the fixed figures. The
// raster screen of the slide tests lets a position through; this test decides.
#include <cmath>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "kernel/outline_overlap.h"
#include "model/geometry.h"
#include "nest/nesting.h"
#include "platform/error_trap.h"
#include "state/form1.h"

namespace vn {

namespace {

// How near an outline a point may lie and still count as on it.
constexpr double kOnOutline = 1e-6;

// One contour point in the local frame of an edge, stored as the single-precision pair the
// test reads back.
struct LocalPoint {
  float a = 0;
  float b = 0;
};

// Whether the column stands on the sheet (it is no part still waiting where it was drawn) and
// its box overlaps the contour's box strictly. Where the sheet lies does not matter: one drawn
// below the x axis, beside the waiting parts, holds its placed parts apart all the same.
bool on_sheet_near(const Form1& f, const NestPart& head) {
  return !head.Waiting && head.Ymin < f.HaniYmax && head.Ymax > f.HaniYmin &&
         head.Xmin < f.HaniXmax && head.Xmax > f.HaniXmin;
}

// The corners of an outline held as points 0..count - 1 (point count repeats point 0).
template <class PointAt>
std::vector<Vec2> corners(std::int32_t count, const PointAt& at) {
  std::vector<Vec2> out;
  out.reserve(static_cast<std::size_t>(count < 0 ? 0 : count));
  for (std::int32_t i = 0; i <= count - 1; ++i) out.push_back(at(i));
  return out;
}

std::vector<Vec2> column_corners(const Form1& f, std::int32_t k) {
  return corners(f.NestPartTable(k, 0).BuhinTenKazu, [&f, k](std::int32_t i) {
    const NestPart& q = f.NestPartTable(k, i);
    return Vec2{q.X, q.Y};
  });
}

// The columns of the part table that figures on the sheet may occupy: all but the frame's.
long long last_figure_column(const Form1& f) {
  const long long upper = f.NestPartTable.ColumnUpper();
  return upper < kNestSheetColumn ? upper : kNestSheetColumn - 1;
}

std::int16_t fit_test(Form1& f, std::int16_t& result) {
  ImtoMinMax(f);
  result = 1999;
  const std::int16_t frame_points = f.NestPartTable(kNestSheetColumn, 0).BuhinTenKazu;
  if (frame_points == 0) return 1999;
  const std::int32_t n = f.ImtoKazu;
  std::vector<LocalPoint> local(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);

  // Pass 1: no contour segment may meet an edge of the frame, nor start within one unit inside
  // it and run inwards (u is the distance to the right of the edge, outside the frame).
  for (std::int32_t e = 0; e <= frame_points - 1; ++e) {
    const NestPart& a = f.NestPartTable(kNestSheetColumn, e);
    const NestPart& b = f.NestPartTable(kNestSheetColumn, e + 1);
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double phi = -Atn2(dx, dy);
    const double c = std::cos(phi), s = std::sin(phi);
    const double length = -dx * s + dy * c;
    for (std::int32_t i = 0; i <= n; ++i) {
      const double x = f.ImtoTen[i].X - a.X, y = f.ImtoTen[i].Y - a.Y;
      local[static_cast<std::size_t>(i)] = {static_cast<float>(x * c + y * s),
                                            static_cast<float>(-x * s + y * c)};
    }
    for (std::int32_t g = 0; g <= n - 1; ++g) {
      const LocalPoint p = local[static_cast<std::size_t>(g)];
      const LocalPoint q = local[static_cast<std::size_t>(g) + 1];
      if (!((p.a > -1 && q.a < 0) || (p.a <= -1 && q.a > 0))) continue;
      SenKakudoSeppen(f, p.a, p.b, q.a, q.b);
      if (0 <= f.SenSeppen && f.SenSeppen <= length) return 1999;
    }
  }
  // A contour that crosses no edge of the frame lies wholly inside it or wholly outside it.
  if (n >= 1 && outline_side(column_corners(f, kNestSheetColumn),
                             {f.ImtoTen[0].X, f.ImtoTen[0].Y}, kOnOutline) <= 0)
    return 1999;

  // Pass 2: the insides of the contour and of a figure on the sheet may not meet, however either
  // outline starts and runs: crossing, lying inside one another, or running along a common edge
  // with both insides on the same side all overlap; touching from outside does not. Every used
  // column is looked at, not only those of the last automatic run: a part placed by hand must
  // keep clear of what lies on the sheet too.
  const long long last = last_figure_column(f);
  const std::vector<Vec2> part = corners(n, [&f](std::int32_t i) {
    return Vec2{f.ImtoTen[i].X, f.ImtoTen[i].Y};
  });
  for (std::int32_t k = 0; k <= last; ++k) {
    result = static_cast<std::int16_t>(k);
    const NestPart& head = f.NestPartTable(k, 0);
    if (head.BuhinTenKazu == 0 || !on_sheet_near(f, head)) continue;
    if (outline_insides_meet(part, column_corners(f, k), kOnOutline))
      return static_cast<std::int16_t>(k);
  }

  // Pass 3: the contour's first point may not lie within one unit of a vertex of a figure on
  // the sheet.
  const double px = f.ImtoTen[0].X, py = f.ImtoTen[0].Y;
  for (std::int32_t k = 0; k <= last; ++k) {
    result = static_cast<std::int16_t>(k);
    const NestPart& head = f.NestPartTable(k, 0);
    if (head.BuhinTenKazu == 0 || !on_sheet_near(f, head)) continue;
    for (std::int32_t i = 0; i <= head.BuhinTenKazu - 1; ++i) {
      const NestPart& q = f.NestPartTable(k, i);
      if (std::fabs(q.X - px) < 1 && std::fabs(q.Y - py) < 1) return static_cast<std::int16_t>(k);
    }
  }

  // Pass 4: no fixed figure of the frame, shrunk by a cell on every side, may lie within the
  // contour's box (it may sit in a bay of the outline that the outline tests do not see).
  const float cell = static_cast<float>(f.NestCellSize);
  for (std::int32_t k = 0; k <= static_cast<std::int32_t>(f.NestSortStart) - 1; ++k) {
    const NestPart& head = f.NestPartTable(k, 0);
    if (static_cast<float>(head.Ymin + cell) >= f.HaniYmin &&
        static_cast<float>(head.Ymax - cell) <= f.HaniYmax &&
        static_cast<float>(head.Xmin + cell) >= f.HaniXmin &&
        static_cast<float>(head.Xmax - cell) <= f.HaniXmax)
      return static_cast<std::int16_t>(k);
  }
  return kNestFits;
}

}  // namespace

std::int16_t ImtoNestImtHantei(Form1& f) {
  std::int16_t result = 1999;
  std::int16_t answer = 1999;
  const auto failed = RunUnderErrorTrap(
      f.ui,
      [](const RuntimeError& e) {
        return "ImtoNestImtHantei エラーNo" + std::to_string(e.number) + " :   " + e.description;
      },
      [&] { answer = fit_test(f, result); });
  return failed ? result : answer;
}

}  // namespace vn
