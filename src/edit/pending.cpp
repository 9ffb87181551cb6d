// The edits of dimensions, which store them again through the provisional dimension of the
// dimension table; not built yet, so the listed dimensions stay where they are (PENDING.md).
#include "edit/transform.h"
#include "edit/trims.h"

namespace vn {

void SunpouHeikouIdou(Form1&, double, double) {}
void SunpouDaisyou(Form1&, double, double, double) {}
void StrechSunpou(Form1&, double, double) {}

}  // namespace vn
