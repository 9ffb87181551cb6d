// Candidate circles of the constructions, as the redraws use them (built in
// candidate_circles.cpp).
#pragma once

namespace vn {

struct Form1;

// Draws candidate circle `no`: in the current colour when it is the only one, red otherwise.
void SetsuEnKouhoPrint(Form1& f, int no);

}  // namespace vn
