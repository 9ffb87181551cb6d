// Nesting: the part table (one column per figure taking part in a run, the sheet frame in the
// last column), the base copy of the working contour with its turn and place, and the occupancy
// raster of the sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "base/runtime_error.h"
#include "state/outline_contour.h"
#include "state/slots.h"

namespace vn {

// A nesting part is round (EnFlag).
namespace EnFlag {
enum : std::int16_t { Outline = 0, Round = -1 };
static_assert(Outline == 0 && Round == -1);
}  // namespace EnFlag

// One element of the part table. Element (column, 0) carries the figure's summary with its
// first contour point; elements (column, k > 0) use only X and Y.
struct NestPart {
  float X = 0;
  float Y = 0;
  std::int16_t BuhinTenKazu = 0;  // index of the closing point; 0 a free column
  float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
  std::int32_t Menseki = 0;  // box area, the sort key
  std::int32_t Kakudo = 0;   // placed turn, whole degrees
  std::int16_t Groop = 0;    // group of the figure; 8 for the fixed contours in the frame
  std::int32_t OkiX = 0, OkiY = 0;    // turn centre where placed
  std::int32_t MotoX = 0, MotoY = 0;  // turn centre before placing
  std::int32_t Kosuu = 0;             // quantity
  std::int16_t EnFlag = 0;            // -1 a round part
  float Chokkei = 0;                  // diameter of a round part
  // A part of the automatic run still where it was drawn, off the sheet (it and the copy made
  // from it until either is placed): the fit test looks past it.
  bool Waiting = false;
};

inline constexpr long long kNestSheetColumn = 1999;
inline constexpr long long kNestLastColumn = 1999;

// The part table, indexed (column, point): columns 0..ColumnUpper(), points 0..PointUpper().
// A column keeps storage only for the points written to it, so the table costs what its
// contours hold rather than every column times the longest contour; an unwritten point reads
// as zero. An index outside the bounds raises error 9.
class NestPartColumns {
 public:
  // Columns 0..columns, points 0..points, every element zero.
  void Fresh(long long columns, long long points) {
    cols_.assign(static_cast<std::size_t>(columns < 0 ? 0 : columns + 1), {});
    points_ = points;
  }
  // Points 0..points, keeping what lies below.
  void RedimPoints(long long points) {
    points_ = points;
    for (std::vector<NestPart>& c : cols_)
      if (static_cast<long long>(c.size()) > points + 1) c.resize(static_cast<std::size_t>(points + 1));
  }
  long long ColumnUpper() const { return static_cast<long long>(cols_.size()) - 1; }
  long long PointUpper() const { return points_; }

  NestPart& operator()(long long column, long long point) {
    CheckIndex(column, ColumnUpper());
    CheckIndex(point, points_);
    std::vector<NestPart>& c = cols_[static_cast<std::size_t>(column)];
    if (static_cast<long long>(c.size()) <= point) c.resize(static_cast<std::size_t>(point + 1));
    return c[static_cast<std::size_t>(point)];
  }
  const NestPart& operator()(long long column, long long point) const {
    CheckIndex(column, ColumnUpper());
    CheckIndex(point, points_);
    const std::vector<NestPart>& c = cols_[static_cast<std::size_t>(column)];
    static const NestPart kZero{};
    return point < static_cast<long long>(c.size()) ? c[static_cast<std::size_t>(point)] : kZero;
  }

 private:
  std::vector<std::vector<NestPart>> cols_;
  long long points_ = -1;
};

// The occupancy raster, indexed (column, row): columns grow with x from the frame's left edge,
// rows downwards from its top edge. An index outside the bounds raises error 9.
class NestGridCells {
 public:
  void Fresh(long long columns, long long rows) {
    cols_ = columns < 0 ? 0 : columns + 1;
    rows_ = rows < 0 ? 0 : rows + 1;
    v_.assign(static_cast<std::size_t>(cols_ * rows_), 0);
  }
  void Free() { Fresh(-1, -1); }
  long long ColumnUpper() const { return cols_ - 1; }
  long long RowUpper() const { return rows_ - 1; }
  std::int16_t& operator()(long long column, long long row) {
    CheckIndex(column, cols_ - 1);
    CheckIndex(row, rows_ - 1);
    return v_[static_cast<std::size_t>(column * rows_ + row)];
  }
  std::int16_t operator()(long long column, long long row) const {
    CheckIndex(column, cols_ - 1);
    CheckIndex(row, rows_ - 1);
    return v_[static_cast<std::size_t>(column * rows_ + row)];
  }

 private:
  long long cols_ = 0, rows_ = 0;
  std::vector<std::int16_t> v_;
};

struct NestingState {
  NestPartColumns NestPartTable;
  std::int32_t NestMaxTen = 0;       // the largest BuhinTenKazu of any column
  std::uint8_t NestSortStart = 0;    // leading fixed-contour columns, not sorted
  std::vector<NestPart> NestPartTmp;  // one column, the exchange buffer
  // The group of the figure being placed (a part's when above 9), the raster cell of its last
  // fit, its placing angle in whole degrees, and the counts of the part table's figures and parts.
  std::int16_t NestGroopBangou = 0;
  std::int16_t NestMasuX = 0, NestMasuY = 0;
  std::int32_t NestKaitenKaku = 0;
  std::int32_t NestZukeiKazu = 0;
  std::int32_t NestPartKazu = 0;
  // The stop request of the automatic run: Esc sets it, the run ends at its next part.
  std::int16_t NestJidouTeishi = 0;

  // The base copy of the working contour, which the turn starts from every time.
  Slots<GaikeiRecord> ImtoMoto;
  // The turn centre, where it lies now, the turned contour's extents about it (x: min, max;
  // y: max, min) and the turn in whole degrees.
  std::int32_t NestCx = 0, NestCy = 0;
  std::int32_t NestIchiX = 0, NestIchiY = 0;
  std::int32_t NestHaniX[2] = {0, 0};
  std::int32_t NestHaniY[2] = {0, 0};
  std::int32_t NestKakudo = 0;

  // The gap between parts in drawing units, fraction and all (a typed 0.5 is half a
  // millimetre, not none), and the raster's cell size in whole units (at least 1).
  double NestSukima = 0;
  std::int16_t NestCellSize = 1;
  // The raster over the frame window NcMado, with its size in cells.
  NestGridCells NestGrid;
  std::int32_t NestGridX = 0, NestGridY = 0;
};

// The search state the slide tests share with their callers .
struct NestSearchState {
  // The key of the part being searched (the callers set it; a new sheet sets 99999).
  std::int32_t NestGenzai = 0;
  // The key at the last success; 100000 once a search has screened a position.
  std::int32_t NestSeikouNo = 0;
  // The offsets (column, row) the next search starts from while the two keys agree.
  std::int32_t NestSaikaiIchi[2] = {0, 0};
  // The cell of the last find: its column offset and its rows below the frame top, less one.
  std::int16_t NestOkiIchi[2] = {0, 0};
  // The running search's start, whole seconds.
  std::int32_t NestKaishiByou = 0;
};

}  // namespace vn
