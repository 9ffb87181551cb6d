#include "edit/edit_pending.h"

namespace vn {

void Groopkk2000(Form1&) {}

}  // namespace vn
