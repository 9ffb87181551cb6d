#include "model/new_solid.h"

#include "model/view.h"
#include "state/block_array.h"
#include "state/form1.h"

namespace vn {

void ShowAsNewSolid(const Form1& f, Block3DRecord& b, std::uint8_t kata, std::int16_t vertices) {
  b.Iro = f.GenzaiIro;
  b.SenShu = CanvasDrawStyle(f);
  b.Kata = kata;
  b.ChoutenKazu = vertices;
  b.Joutai = Block3DJoutai::Shown;
}

}  // namespace vn
