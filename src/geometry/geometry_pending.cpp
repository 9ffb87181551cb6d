// Construction-geometry calls whose part is not built yet (see PENDING.md). Each does nothing
// until it lands; its real definition replaces the one here.
#include "geometry/candidate_circles.h"

namespace vn {

void SetsuEnKouhoKettei(Form1&) {}

}  // namespace vn
