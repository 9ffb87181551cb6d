#include "annotate/dimension_pick_pending.h"

#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

void SunpouBangouSet(Form1& f) {
  f.SunpouShurui = static_cast<std::int16_t>(f.Groopkk / kSunpouCodeBase);
  f.SunpouBangou = f.Groopkk % kSunpouCodeBase;
}

}  // namespace vn
