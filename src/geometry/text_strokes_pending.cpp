#include "geometry/text_strokes_pending.h"

namespace vn {

void MojiSenka(Form1&) {}

}  // namespace vn
