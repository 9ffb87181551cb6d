// The slide tests: the first place on the sheet raster where the working contour fits, scanned
// from a corner of the frame in the order the placement setting NestHaichi chooses, turning the
// contour by a step when an angle gives no room, for at most 30 seconds.
#pragma once

#include <cstdint>

#include "state/nesting.h"

namespace vn {

struct Form1;

// The search state of f's slide tests, which they share with their callers.
NestSearchState& NestSearch(Form1& f);

// The clock the slide tests time their limit on, in milliseconds.
class NestClock {
 public:
  virtual ~NestClock() = default;
  virtual std::int64_t Milliseconds() = 0;
};
// The clock the slide tests read from now on; nullptr gives them the system's clock again.
void SetNestClock(NestClock* clock);
// The time on that clock, in milliseconds; the automatic run times its report on it.
std::int64_t NestClockNow();

// Each test lays the contour into its start corner and walks it by whole cells from the offsets
// (column, row) (rounded to whole cells), starting at the angle NestKakudo and turning by
// `step` degrees (whole, 5 to 359) until it passes 360. True when a position fits: the contour
// stands there, NestKakudo holds its angle, NestOkiIchi the cell found. False when none fits,
// a circular part does not fit at its one angle, or 30 seconds have passed.
// Rows from the top, each left to right (placement 1, and any value but 2, 3 and 4).
bool nesthanteir(Form1& f, float column, float row, double step);
// Columns from the left, each from the top down (placement 2).
bool nesthanteiD(Form1& f, float column, float row, double step);
// Rows from the top, each right to left (placement 3); a start column of 0 is the right edge.
bool nesthanteil(Form1& f, float column, float row, double step);
// Columns from the right, each from the top down (placement 4); a start column of 0 is the
// right edge.
bool nesthanteiRD(Form1& f, float column, float row, double step);
// The test of the current placement setting NestHaichi.
bool nesthantei2(Form1& f, float column, float row, double step);

}  // namespace vn
