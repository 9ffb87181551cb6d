// A nested sheet of rounded plates for the cutting-path benchmark: each plate a closed yellow
// outline of four lines and four corner arcs with ten green holes of one diameter in two rows,
// laid in rows on the sheet as a nesting leaves them. The holes share one diameter: every
// part's hole diameters take sizes of their own in the program's table of 1,000 hole sizes, so
// one diameter a plate lets a sheet hold up to 1,000 plates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/stores.h"
#include "state/form1.h"

namespace vn::bench {

inline constexpr std::int32_t kSheetYellow = 0x00FFFF, kSheetGreen = 0x00FF00;

inline void SheetLine(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour) {
  SenStockPub(f, x1, y1, x2, y2, colour, 0);
  f.SenJoutai[f.StockNo] = 1;
  f.SenIro[f.StockNo] = colour;
}

inline void SheetArc(Form1& f, double cx, double cy, double r, double start, double end,
                     std::int32_t colour) {
  f.PenCX = cx;
  f.PenCY = cy;
  f.PenR = r;
  f.PenKaishiKaku = start;
  f.PenShuuryouKaku = end;
  EnStock(f);
  f.EnJoutai[f.StockNo] = 1;
  f.EnIro[f.StockNo] = colour;
}

inline constexpr int kPlateHoles = 10;

// Plate k of a sheet `per_row` plates wide: 60 x 40, corners of radius 6, ten holes of
// diameter 6 on a 10 x 16 grid; 4 apart.
inline void SheetPlate(Form1& f, int k, int per_row) {
  const double w = 60, h = 40, r = 6, gap = 4;
  const double x = (k % per_row) * (w + gap), y = (k / per_row) * (h + gap);
  SheetLine(f, x + r, y, x + w - r, y, kSheetYellow);
  SheetArc(f, x + w - r, y + r, r, 270, 360, kSheetYellow);
  SheetLine(f, x + w, y + r, x + w, y + h - r, kSheetYellow);
  SheetArc(f, x + w - r, y + h - r, r, 0, 90, kSheetYellow);
  SheetLine(f, x + w - r, y + h, x + r, y + h, kSheetYellow);
  SheetArc(f, x + r, y + h - r, r, 90, 180, kSheetYellow);
  SheetLine(f, x, y + h - r, x, y + r, kSheetYellow);
  SheetArc(f, x + r, y + r, r, 180, 270, kSheetYellow);
  for (int i = 0; i < kPlateHoles; ++i)
    SheetArc(f, x + 10 + 10 * (i % 5), y + 12 + 16 * (i / 5), 3, 0, 360, kSheetGreen);
}

// `parts` plates in rows of about the square root of their count.
inline void NestedSheet(Form1& f, int parts) {
  const int per_row = std::max(1, static_cast<int>(std::lround(std::sqrt(parts * 1.5))));
  for (int k = 0; k < parts; ++k) SheetPlate(f, k, per_row);
}

}  // namespace vn::bench
