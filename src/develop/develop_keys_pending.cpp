#include "develop/develop_keys_pending.h"

namespace vn {

void HEnsuiMageKakudo(Form1&, double) {}

}  // namespace vn
