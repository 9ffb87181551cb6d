// The dimension picks and the digits box the erase commands use, and the split of a dimension
// code.
#pragma once

#include <cstdint>

#include "annotate/dimension_lists.h"
#include "annotate/dimension_number.h"

namespace vn {

struct Form1;

// Splits the dimension code in Groopkk into SunpouShurui (code / 200) and SunpouBangou
// (code mod 200).
void SunpouBangouSet(Form1& f);

}  // namespace vn
