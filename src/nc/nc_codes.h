// The path keeps each element's kind (NcShurui) and move (NcIdou) in double columns. A column
// holds a code when it equals the code's value; these compare the two as doubles, so that no
// enumeration is converted to floating point in a comparison.
#pragma once

#include <cstdint>

#include "state/nc_path.h"

namespace vn {

constexpr bool NcHolds(double stored, std::int16_t code) {
  return stored == static_cast<double>(code);
}

// The kinds whose element begins a cut with the beam on: the lead-ins, the punch, the open
// inner chain.
constexpr bool NcOpensACut(double kind) {
  return NcHolds(kind, NcShurui::OuterLeadIn) || NcHolds(kind, NcShurui::Punch) ||
         NcHolds(kind, NcShurui::InnerLeadIn) || NcHolds(kind, NcShurui::OpenInner);
}

}  // namespace vn
