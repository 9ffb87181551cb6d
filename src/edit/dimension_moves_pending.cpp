// The dimensions of the selected-dimension list moved and scaled with the selection. They are
// stored again through the provisional dimension of the dimension table, which is not built
// yet (see PENDING.md): until then the listed dimensions stay where they are.
#include "edit/transform.h"

namespace vn {

void SunpouHeikouIdou(Form1&, double, double) {}
void SunpouDaisyou(Form1&, double, double, double) {}

}  // namespace vn
