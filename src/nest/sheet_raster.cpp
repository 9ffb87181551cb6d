// The occupancy raster of the sheet: an outline of the part table written into it (its edges
// walked cell by cell into the outline value, then each row filled where the outline encloses the
// cells' centres), and a part's cells freed again.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "nest/nesting.h"
#include "state/form1.h"

namespace vn {

namespace {

// The whole-number part of a coordinate in cells: rounded to a whole unit first.
long long cells(double v, std::int16_t cell) { return IntDiv(v, cell); }
long long nearest(double v) { return ToInt32(v); }

// Where an edge crosses the centre line of a row, and which way: a falling edge (the left side of
// a counter-clockwise outline) opens the inside, a rising one closes it.
struct Crossing {
  double x;
  int turn;
};

}  // namespace

void NestMasuSet(Form1& f, std::int16_t column, std::int16_t inside, std::int16_t outline) {
  const std::int16_t cs = f.NestCellSize;
  const NestPart head = f.NestPartTable(column, 0);
  long long ix0 = cells(head.Xmin - f.NcMadoXmin, cs);
  long long iy0 = cells(f.NcMadoYmax - head.Ymax, cs);
  const long long w = cells(static_cast<double>(head.Xmax) - head.Xmin, cs);
  const long long h = cells(static_cast<double>(head.Ymax) - head.Ymin, cs);

  // Outline pass: each edge is walked from the cell of its start point to the cell of its end
  // point, so that it ends exactly where the next edge starts. A walk counted from the edge's
  // length in cells can stop one cell short of that, which leaves a gap in the outline.
  long long min_col = 0, max_col = -1, min_row = 0, max_row = -1;
  auto put = [&](long long c, long long r) {
    f.NestGrid(c, r) = outline;
    if (max_col < min_col) {
      min_col = max_col = c;
      min_row = max_row = r;
      return;
    }
    min_col = std::min(min_col, c);
    max_col = std::max(max_col, c);
    min_row = std::min(min_row, r);
    max_row = std::max(max_row, r);
  };
  for (std::int32_t j = 0; j <= head.BuhinTenKazu - 1; ++j) {
    const NestPart a = f.NestPartTable(column, j);
    const NestPart b = f.NestPartTable(column, j + 1);
    const long long c0 = cells(a.X - f.NcMadoXmin, cs), r0 = cells(f.NcMadoYmax - a.Y, cs);
    const long long c1 = cells(b.X - f.NcMadoXmin, cs), r1 = cells(f.NcMadoYmax - b.Y, cs);
    const long long steps = std::max(std::llabs(c1 - c0), std::llabs(r1 - r0));
    put(c0, r0);
    for (long long i = 1; i <= steps; ++i) {
      const double s = static_cast<double>(i) / static_cast<double>(steps);
      put(c0 + nearest(s * static_cast<double>(c1 - c0)),
          r0 + nearest(s * static_cast<double>(r1 - r0)));
    }
  }

  // The fill starts one cell left of and above the box and covers every cell the outline was
  // written into, so that no cell of the box's last column or row is left out: the part's cells
  // there would stay free, or survive the part being taken back.
  if (ix0 >= 1) --ix0;
  if (iy0 > 0) --iy0;
  long long col_end = ix0 + w, row_end = iy0 + h;
  if (max_col >= min_col) {
    ix0 = std::min(ix0, min_col);
    iy0 = std::min(iy0, min_row);
    col_end = std::max(col_end, max_col);
    row_end = std::max(row_end, max_row);
  }
  col_end = std::min(col_end, f.NestGrid.ColumnUpper());
  row_end = std::min(row_end, f.NestGrid.RowUpper());
  if (row_end < iy0 || col_end < ix0) return;

  // Fill pass. Whether a cell lies inside is decided at its centre from the outline's own
  // crossings of the row's centre line, not from the marks of the walk: where a thin spike or two
  // close edges share a cell, one cell cannot carry both the opening and the closing of the
  // inside, and a row read from such marks stays open to its end or closed over the part.
  const double half = cs / 2.0 - 0.5;  // a cell's centre, from its first whole unit
  const auto row_centre = [&](long long r) { return f.NcMadoYmax - (r * cs + half); };
  std::vector<std::vector<Crossing>> rows(static_cast<std::size_t>(row_end - iy0 + 1));
  for (std::int32_t j = 0; j <= head.BuhinTenKazu - 1; ++j) {
    const NestPart a = f.NestPartTable(column, j);
    const NestPart b = f.NestPartTable(column, j + 1);
    const double ax = a.X, ay = a.Y, bx = b.X, by = b.Y;
    if (ay == by) continue;
    const double lo = std::min(ay, by), hi = std::max(ay, by);
    const int turn = by < ay ? 1 : -1;
    // The rows whose centre line lies in [lo, hi), one more either side for the rounding.
    const long long first = std::max<long long>(
        iy0, static_cast<long long>(std::floor((f.NcMadoYmax - hi - half) / cs)) - 1);
    const long long last = std::min<long long>(
        row_end, static_cast<long long>(std::ceil((f.NcMadoYmax - lo - half) / cs)) + 1);
    for (long long r = first; r <= last; ++r) {
      const double y = row_centre(r);
      if (y < lo || y >= hi) continue;
      rows[static_cast<std::size_t>(r - iy0)].push_back(
          {ax + (y - ay) * (bx - ax) / (by - ay), turn});
    }
  }
  for (long long r = iy0; r <= row_end; ++r) {
    std::vector<Crossing>& row = rows[static_cast<std::size_t>(r - iy0)];
    std::sort(row.begin(), row.end(),
              [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    std::size_t next = 0;
    int winding = 0;
    for (long long k = ix0; k <= col_end; ++k) {
      const double x = f.NcMadoXmin + k * cs + half;
      while (next < row.size() && row[next].x < x) winding += row[next++].turn;
      std::int16_t& v = f.NestGrid(k, r);
      // The walked outline and whatever else lies in the range take the outline value.
      if (v > 0) v = outline;
      else if (v == 0 && winding > 0) v = inside;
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
