// Candidate circles of the constructions, as the redraws use them; not built yet (see
// PENDING.md).
#pragma once

namespace vn {

struct Form1;

// Highlights candidate circle `no`; does nothing yet.
void SetsuEnKouhoPrint(Form1& f, int no);

}  // namespace vn
