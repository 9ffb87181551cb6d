/*
 * Defines SetsuEnKouhoPrint with an empty body, so a call draws nothing and ignores both
 * arguments.
 */
#include "geometry/candidate_circle_pending.h"

namespace vn {

void SetsuEnKouhoPrint(Form1&, int) {}

}  // namespace vn
