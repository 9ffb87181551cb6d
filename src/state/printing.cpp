#include "state/printing.h"

namespace vn {

PrintState& PrintVars() {
  static PrintState vars;
  return vars;
}

}  // namespace vn
