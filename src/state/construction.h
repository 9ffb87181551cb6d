// The result variables of the small construction routines (the foot of a perpendicular, the
// rotated point), read by the caller right after the call.
#pragma once

namespace vn {

struct ConstructionResults {
  double SuisenAshiX = 0, SuisenAshiY = 0;  // foot of the perpendicular
  double SuisenKyori = 0;  // signed distance, positive to the right of the line's direction
  double KaitenTenX = 0, KaitenTenY = 0;  // the rotated point
};

}  // namespace vn
