#include "app/app_pending.h"

namespace vn {

void zukeibackcolorreset(Form1&) {}
void Text1Kakudai(Form1&) {}

}  // namespace vn
