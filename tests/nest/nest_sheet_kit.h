// A sheet for the fit and slide tests without the set-up click: columns of the part table
// written from point lists, the frame window and an empty raster over it.
#pragma once

#include <algorithm>
#include <vector>

#include "nest/nesting.h"
#include "nest/slide_search.h"
#include "state/form1.h"
#include "nest_contour_kit.h"

namespace vn::test {

// Column k := the closed outline of the points (the first repeated at the end), with its box.
inline void set_column(Form1& f, long long k, const std::vector<Pt>& pts) {
  const long long n = static_cast<long long>(pts.size());
  if (f.NestPartTable.PointUpper() < n) f.NestPartTable.RedimPoints(n);
  NestPart& head = f.NestPartTable(k, 0);
  head.BuhinTenKazu = static_cast<std::int16_t>(n);
  float xmax = -1e6f, ymax = -1e6f, xmin = 1e6f, ymin = 1e6f;
  for (long long i = 0; i <= n; ++i) {
    NestPart& p = f.NestPartTable(k, i);
    p.X = static_cast<float>(pts[static_cast<std::size_t>(i % n)].x);
    p.Y = static_cast<float>(pts[static_cast<std::size_t>(i % n)].y);
    xmax = std::max(xmax, p.X);
    ymax = std::max(ymax, p.Y);
    xmin = std::min(xmin, p.X);
    ymin = std::min(ymin, p.Y);
  }
  NestPart& h = f.NestPartTable(k, 0);
  h.Xmax = xmax;
  h.Ymax = ymax;
  h.Xmin = xmin;
  h.Ymin = ymin;
}

// Counter-clockwise rectangle from its lower left corner.
inline std::vector<Pt> rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// An empty table with the rectangular frame (x0, y0)-(x1, y1) in column 1999, the frame window
// over it and an empty raster of cells of `cell` units.
inline void empty_sheet(Form1& f, double x0, double y0, double x1, double y1, std::int16_t cell) {
  f.NestPartTable.Fresh(kNestSheetColumn, 0);
  f.NestSortStart = 0;
  set_column(f, kNestSheetColumn, rect(x0, y0, x1, y1));
  f.NcMadoXmin = x0;
  f.NcMadoYmin = y0;
  f.NcMadoXmax = x1;
  f.NcMadoYmax = y1;
  f.NestCellSize = cell;
  f.NestGridX = 1 + static_cast<std::int32_t>((x1 - x0) / cell);
  f.NestGridY = 1 + static_cast<std::int32_t>((y1 - y0) / cell);
  f.NestGrid.Fresh(f.NestGridX + 5, f.NestGridY + 5);
}

// The working contour := the points as its base copy too, turned about (cx, cy), at angle 0.
inline void set_part(Form1& f, const std::vector<Pt>& pts, std::int32_t cx, std::int32_t cy) {
  set_contour(f, pts);
  f.ImtoMoto = f.ImtoTen;
  f.NestCx = cx;
  f.NestCy = cy;
  f.NestKakudo = 0;
}

}  // namespace vn::test
