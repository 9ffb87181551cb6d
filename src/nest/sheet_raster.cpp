// The occupancy raster of the sheet: an outline of the part table written into it (its edges
// walked cell by cell with a mark for their direction, then each row filled from a falling edge
// to the next rising one), and a part's cells freed again.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/geometry.h"
#include "nest/nesting.h"
#include "state/form1.h"

namespace vn {

namespace {

// Edge marks of the outline pass. A row scan opens the inside at a falling edge and closes it at
// a rising one; the horizontal marks and the peak change nothing.
constexpr std::int16_t kRising = 1;
constexpr std::int16_t kFalling = 2;
constexpr std::int16_t kRightward = 3;
constexpr std::int16_t kLeftwardOrPeak = 4;

constexpr double kQuarterPi = 0.7853981633974475;
constexpr double kThreeQuarterPi = 2.3561944901923426;

// The whole-number part of a coordinate in cells: rounded to a whole unit first.
long long cells(double v, std::int16_t cell) { return IntDiv(v, cell); }
long long nearest(double v) { return ToInt32(v); }
long long sign_of(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

struct OutlineWriter {
  NestGridCells& grid;
  std::int16_t last_mark = 0;
  // The cells this outline was written into, for the fill pass.
  long long min_col = 0, max_col = -1, min_row = 0, max_row = -1;

  void put(long long c, long long r, std::int16_t v) {
    grid(c, r) = v;
    if (max_col < min_col) {
      min_col = max_col = c;
      min_row = max_row = r;
      return;
    }
    min_col = std::min(min_col, c);
    max_col = std::max(max_col, c);
    min_row = std::min(min_row, r);
    max_row = std::max(max_row, r);
  }
  void rising(long long c, long long r) {
    put(c, r, kRising);
    last_mark = kRising;
  }
  // The first cell of a falling edge right after a rising one is a peak.
  void falling(long long c, long long r) {
    if (last_mark == kRising) {
      put(c, r, kLeftwardOrPeak);
      last_mark = kFalling;
    } else {
      put(c, r, kFalling);
    }
  }
};

}  // namespace

void NestMasuSet(Form1& f, std::int16_t column, std::int16_t inside, std::int16_t outline) {
  const std::int16_t cs = f.NestCellSize;
  const NestPart head = f.NestPartTable(column, 0);
  long long ix0 = cells(head.Xmin - f.NcMadoXmin, cs);
  long long iy0 = cells(f.NcMadoYmax - head.Ymax, cs);
  const long long w = cells(static_cast<double>(head.Xmax) - head.Xmin, cs);
  const long long h = cells(static_cast<double>(head.Ymax) - head.Ymin, cs);

  OutlineWriter out{f.NestGrid};
  for (std::int32_t j = 0; j <= head.BuhinTenKazu - 1; ++j) {
    const NestPart a = f.NestPartTable(column, j);
    const NestPart b = f.NestPartTable(column, j + 1);
    const double xj = a.X, yj = a.Y;
    const double dx = static_cast<double>(b.X) - xj, dy = static_cast<double>(b.Y) - yj;
    const double al = std::floor(Atn2(dy, dx) * 10000 + 0.00005) / 10000;
    const long long cx = cells(xj - f.NcMadoXmin, cs);
    const long long cy = cells(f.NcMadoYmax - yj, cs);
    const long long dxc = cells(dx, cs), dyc = cells(dy, cs);
    const long long sx = sign_of(dxc), sy = sign_of(dyc);
    const double t = std::tan(al);
    const long long nx = std::llabs(dxc), ny = std::llabs(dyc);
    if (al == 0) {
      for (long long i = 0; i <= nx; ++i) out.put(cx + i, cy, kRightward);
      out.last_mark = kRightward;
    } else if (static_cast<float>(std::fabs(al)) == 3.1415f) {
      for (long long i = 0; i <= nx; ++i) out.put(cx - i, cy, kLeftwardOrPeak);
      out.last_mark = kLeftwardOrPeak;
    } else if (al > 0 && al <= kQuarterPi) {
      for (long long i = 0; i <= nx; ++i) out.rising(cx + i * sx, nearest(cy - i * t));
    } else if (al >= -kQuarterPi && al < 0) {
      for (long long i = 0; i <= nx; ++i) out.falling(cx + i * sx, nearest(cy - i * t));
    } else if (al > kThreeQuarterPi && al < kPi) {
      for (long long i = 0; i <= nx; ++i)
        out.rising(cx + i * sx, std::max<long long>(0, nearest(cy + i * t)));
    } else if (al < -kThreeQuarterPi) {
      for (long long i = 0; i <= nx; ++i) out.falling(cx + i * sx, nearest(cy + i * t));
    } else if (al > kQuarterPi && al < kThreeQuarterPi) {
      for (long long i = 0; i <= ny; ++i) out.rising(nearest(cx + i * sy / t), cy - i * sy);
    } else {
      for (long long i = 0; i <= ny; ++i)
        out.falling(std::max<long long>(0, nearest(cx + i * sy / t)), cy - i * sy);
    }
  }

  // The fill starts one cell left of and above the box and covers every cell the outline was
  // written into, so that no edge mark is left behind in the box's last column or row: such a
  // mark would stay occupied, and survive the part being taken back.
  if (ix0 >= 1) --ix0;
  if (iy0 > 0) --iy0;
  long long col_end = ix0 + w, row_end = iy0 + h;
  if (out.max_col >= out.min_col) {
    ix0 = std::min(ix0, out.min_col);
    iy0 = std::min(iy0, out.min_row);
    col_end = std::max(col_end, out.max_col);
    row_end = std::max(row_end, out.max_row);
  }
  col_end = std::min(col_end, f.NestGrid.ColumnUpper());
  row_end = std::min(row_end, f.NestGrid.RowUpper());
  for (long long r = iy0; r <= row_end; ++r) {
    bool in = false;
    for (long long k = ix0; k <= col_end; ++k) {
      std::int16_t& v = f.NestGrid(k, r);
      if (v == kFalling) {
        v = outline;
        in = true;
      } else if (v == kRising) {
        v = outline;
        in = false;
      } else if (v > kFalling) {
        v = outline;
      } else if (v == 0 && in) {
        v = inside;
      }
    }
  }
}

void NestMasuClear(Form1& f, std::uint8_t p) {
  // Over the whole raster: a part near the frame's far edge may have reached the spare cells.
  NestGridCells& g = f.NestGrid;
  for (long long c = 0; c <= g.ColumnUpper(); ++c)
    for (long long r = 0; r <= g.RowUpper(); ++r)
      if (g(c, r) == p) g(c, r) = 0;
}

}  // namespace vn
