#include "solid/solid_turn.h"

#include "solid/transform/solid_transforms.h"

namespace vn {

void Kaiten3DChuusinSet(Form1& f, double x, double y) { Ryouiki3DKrickHantei(f, x, y); }

}  // namespace vn
