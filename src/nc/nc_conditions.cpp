#include "nc/nc_conditions.h"

#include "state/form1.h"

namespace vn {

NcConditions& NcJouken(Form1& f) { return f; }

}  // namespace vn
